/*
 * Answers questions about an item by scanning the tables and by setting its recipe against the
 * bag. Both stage searches go through StageDropping, which leads from a wave to its stage. Whether
 * an item can be made is decided by a TreeWalk that lives for one question, since its reservations
 * and path belong to that question alone. Nothing is cached and the bag is only read.
 */
#include "Model/Item/ItemLore.h"

#include <algorithm>
#include <map>

#include "Controller/GameController.h"
#include "Data/ParserManager.h"
#include "Data/Tables/Recipe.h"
#include "Model/Hero/Hero.h"
#include "Model/Item/ItemManager.h"
#include "Model/Player/Player.h"

namespace {

// A fight id is the stage id times ten plus the wave: fight 1013 is wave 3 of stage 101.
constexpr uint32_t kFightsPerStage = 10;
constexpr uint32_t kLastWave = 3;
constexpr uint32_t kLastCampaignFight = 300000;

// The stage of a wave that drops the item; null for any other wave.
const _tagRES_BATTLE* StageDropping(const _tagRES_FIGHT& fight, uint32_t itemId) {
    const bool drops = std::ranges::any_of(fight.drops, [itemId](const auto& drop) { return drop.itemId == itemId; });
    return drops ? ParserManager::singleton()->Get_RES_BATTLE_Data(fight.id / kFightsPerStage) : nullptr;
}

// What one branch of the tree has counted on is not there for the next.
class TreeWalk {
public:
    bool CanMake(uint32_t itemId, uint64_t count) {
        const _tagRES_ITEM_TYPE* item = ItemRow(itemId);
        // The path holds the items being made above this one. An item that needs itself further
        // down cannot be made, and without this test the recursion would not end.
        const bool inCycle = std::ranges::find(m_path, itemId) != m_path.end();
        // The limit on count keeps each product below within 64 bits.
        if (!item || inCycle || count > UINT32_MAX) return false;
        std::map<uint32_t, uint64_t> needs;
        // Entries for the same material are added up before the bag is consulted.
        for (const TableReward& material : MaterialsOf(*item)) needs[material.itemId] += material.count * count;
        // An item without a recipe can only come from the bag, which the caller has already drawn
        // on.
        if (needs.empty()) return false;

        m_path.push_back(itemId);
        for (const auto& [materialId, needed] : needs) {
            uint64_t& reserved = m_reserved[materialId];
            // With 5 owned, 3 reserved and 4 needed, 2 are taken and the other 2 must be made.
            // Reserved never exceeds what is owned, so the subtraction cannot wrap.
            const uint64_t taken = std::min(OwnedCount(materialId) - reserved, needed);
            reserved += taken;
            // A failure passes straight up through all callers and ends the walk, so the path need
            // not be popped here.
            if (taken < needed && !CanMake(materialId, needed - taken)) return false;
        }
        m_path.pop_back();
        return true;
    }

private:
    std::map<uint32_t, uint64_t> m_reserved;
    std::vector<uint32_t> m_path;
};

}  // namespace

const _tagRES_ITEM_TYPE* ItemRow(uint32_t itemId) {
    return ParserManager::singleton()->Get_RES_ITEM_TYPE_Data(itemId);
}

uint32_t OwnedCount(uint32_t itemId) {
    // GetItemNum stops at 65535, so a larger holding counts as that many.
    return Player::singleton()->GetItemManager()->GetItemNum(itemId);
}

std::vector<uint32_t> ItemsMadeFrom(uint32_t itemId) {
    std::vector<uint32_t> made;
    for (const auto& row : ParserManager::singleton()->makelist()) {
        if (row.materialId == itemId) made.push_back(row.itemId);
    }
    return made;
}

std::vector<eItemCanEquipHero> HeroesWhoEquip(uint32_t itemId) {
    std::vector<eItemCanEquipHero> heroes;
    for (const auto& row : ParserManager::singleton()->hero_equips()) {
        if (std::ranges::count(row.itemIds, itemId) > 0 && Hero::GetSummonRes(row.heroId)) {
            heroes.push_back({row.heroId, static_cast<eHERO_QUALITY>(row.quality)});
        }
    }
    return heroes;
}

std::vector<uint32_t> StagesThatDrop(uint32_t itemId) {
    std::vector<uint32_t> stages;
    for (const auto& fight : ParserManager::singleton()->fights()) {
        // Leaving the loop instead of skipping the row counts on fights() running in rising id
        // order.
        if (fight.id > kLastCampaignFight) break;
        const _tagRES_BATTLE* stage = StageDropping(fight, itemId);
        if (stage && stage->starStage == 1) stages.push_back(stage->id);
    }
    return stages;
}

std::vector<uint32_t> StagesToFarm(uint32_t itemId, size_t limit) {
    std::vector<uint32_t> stages;
    for (const auto& fight : ParserManager::singleton()->fights()) {
        if (stages.size() == limit) break;
        const _tagRES_BATTLE* stage = fight.id % kFightsPerStage == kLastWave ? StageDropping(fight, itemId) : nullptr;
        if (stage && stage->starStage != 0 && GameController::GetBattleType(stage) < kBattleOther) {
            stages.push_back(stage->id);
        }
    }
    return stages;
}

std::vector<MaterialShare> MaterialSharesOf(uint32_t itemId) {
    const _tagRES_ITEM_TYPE* item = ItemRow(itemId);
    if (!item) return {};
    std::vector<TableReward> materials = MaterialsOf(*item);
    // Sorting puts entries for one material side by side, so the loop need only look at the last
    // share.
    std::ranges::sort(materials, {}, &TableReward::itemId);

    std::vector<MaterialShare> shares;
    for (const TableReward& material : materials) {
        uint32_t owned = OwnedCount(material.itemId);
        // With 4 owned and entries needing 2 and 3, the first keeps 2 and the second gets the
        // remaining 2, one short.
        if (!shares.empty() && shares.back().itemId == material.itemId) {
            MaterialShare& earlier = shares.back();
            const uint32_t kept = std::min(earlier.owned, earlier.needed);
            owned = earlier.owned - kept;
            earlier.owned = kept;
        }
        shares.push_back({material.itemId, material.count, owned});
    }
    return shares;
}

bool IsItemCanMateria(uint32_t itemId, uint32_t count) {
    // Stacks of the item itself are not counted, only its materials. A count of 0 is true for an
    // item that has a recipe.
    return TreeWalk().CanMake(itemId, count);
}
