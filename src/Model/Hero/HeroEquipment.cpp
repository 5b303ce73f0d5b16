// A hero's equipment slots and fight power.
#include <map>

#include "Data/ParserManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Item/ItemManager.h"
#include "Model/Lookup.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/FightPower.h"

namespace {

enum MakeKind : uint32_t { kNoRecipe = 0, kFromMaterials = 1, kFromChips = 2 };

const _tagRES_ITEM_TYPE* ItemRow(uint32_t itemId) {
    return ParserManager::singleton()->Get_RES_ITEM_TYPE_Data(itemId);
}

// The table key is the sum of hero id and quality, so hero 1000 at quality 3 reads row 1003. Hero
// ids must therefore lie further apart than the range of qualities, or two heroes would share
// rows.
const _tagRES_HERO_EQUIP_RELATION* EquipRow(uint32_t heroId, eHERO_QUALITY quality) {
    return ParserManager::singleton()->Get_RES_HERO_EQUIP_RELATION_Data(heroId + quality);
}

// Walks a recipe tree, setting aside what each branch uses so that the next sees only the rest.
class RecipeCheck {
public:
    // Tells whether `count` more of an item can be made, whatever the bag already holds of the
    // item itself. An unknown item, a count beyond 32 bits or an item already being made further
    // up the tree ends the branch with false.
    bool CanMake(uint32_t itemId, uint64_t count) {
        const auto* row = ItemRow(itemId);
        if (!row || count > UINT32_MAX || Contains(m_path, itemId)) return false;
        if (row->makeKind == kFromChips)
            return m_bag.FindItem(row->chipId) && m_bag.GetItemNum(row->chipId) >= count * row->chipCount;
        if (row->makeKind != kFromMaterials) return false;

        // Equal materials are merged first: a recipe that lists material 7 twice, made 3 times,
        // needs 6 of it in one entry. An id of 0 is an unused place in the recipe.
        std::map<uint32_t, uint64_t> needs;
        for (const uint32_t material : row->materialIds) {
            if (material != 0) needs[material] += count;
        }
        m_path.push_back(itemId);
        // The walk stops at the first material that cannot be provided. What was reserved until
        // then stays reserved, which does no harm because one failure fails the whole tree.
        const bool enough = std::all_of(needs.begin(), needs.end(),
                                        [this](const auto& need) { return CanProvide(need.first, need.second); });
        m_path.pop_back();
        return enough;
    }

private:
    // Takes what the bag still has unreserved and tries to make the rest. With 5 in the bag, 3
    // reserved and 4 needed, it takes 2 and asks CanMake for the other 2. The reserved amount
    // never passes the bag's count, so the subtraction cannot wrap.
    bool CanProvide(uint32_t material, uint64_t count) {
        uint64_t& reserved = m_reserved[material];
        const uint64_t taken = std::min(m_bag.GetItemNum(material) - reserved, count);
        reserved += taken;
        return taken == count || CanMake(material, count - taken);
    }

    ItemManager& m_bag = *Player::singleton()->GetItemManager();
    std::map<uint32_t, uint64_t> m_reserved;
    std::vector<uint32_t> m_path;  // the items being made; meeting one again is a cycle
};

}  // namespace

uint32_t Hero::GetItemCanEquip(eEQUIP_POS_INDEX slot) const {
    const auto* row = EquipRow(GetID(), GetQuality());
    return row && slot < kEquipSlots ? row->itemIds[slot] : 0;
}

eEQUIP_STATUS Hero::GetItemPosStatus(eEQUIP_POS_INDEX slot) const {
    using enum eEQUIP_STATUS;
    const auto* item = ItemRow(GetItemCanEquip(slot));
    if (!item) return Unobtainable;

    const bool levelSuffices = GetLevel() >= item->requiredLevel;
    // The order of the tests decides the answer: owning the item outranks being able to make it,
    // and that outranks merely having a recipe.
    if (Player::singleton()->GetItemManager()->FindItem(item->id)) return levelSuffices ? Wearable : OwnedLevelLow;
    if (SynthesisEnable(item->id, 1)) return levelSuffices ? Makeable : MakeableLevelLow;
    if (item->makeKind != kNoRecipe) return levelSuffices ? LacksMaterials : LacksMaterialsLevelLow;
    return levelSuffices ? Unobtainable : UnobtainableLevelLow;
}

bool Hero::HasItemToEquip() const {
    for (eEQUIP_POS_INDEX slot = 0; slot < kEquipSlots; ++slot) {
        // Only empty slots count, so a better item for a filled slot does not make this true.
        // Neither does an item whose level requirement is not met.
        if (GetItemEquiped(slot) != 0) continue;
        const eEQUIP_STATUS status = GetItemPosStatus(slot);
        if (status == eEQUIP_STATUS::Wearable || status == eEQUIP_STATUS::Makeable) return true;
    }
    return false;
}

// Each call starts with nothing reserved, so two separate questions may both count on the same
// materials.
bool Hero::SynthesisEnable(uint32_t itemId, uint32_t count) {
    return RecipeCheck().CanMake(itemId, count);
}

uint32_t Hero::GetFightPower() const {
    return GetFightPowerParts(*ParserManager::singleton(), m_info).Total();
}

uint32_t Hero::GetBaseFightPower() const {
    return GetFightPowerParts(*ParserManager::singleton(), m_info).base;
}

uint32_t Hero::GetFightPowerAddByLevel() const {
    // The missing row is only logged; the level part is still worked out and returned.
    if (m_row && !ParserManager::singleton()->Get_RES_HERO_ADDSTAR_Data(GetStarLevel()))
        logWarning("\r\nNo add star res!");
    return GetFightPowerParts(*ParserManager::singleton(), m_info).level;
}

uint32_t Hero::GetFightPowerAddByHeroAdvance() const {
    return GetFightPowerParts(*ParserManager::singleton(), m_info).advance;
}

uint32_t Hero::GetFightPowerAddByEquip() const {
    return GetFightPowerParts(*ParserManager::singleton(), m_info).equipment;
}

uint32_t Hero::GetFightPowerAddBySkills() const {
    return GetFightPowerParts(*ParserManager::singleton(), m_info).skills;
}

uint32_t Hero::GetFightPowerAddByQuality() const {
    return GetFightPowerParts(*ParserManager::singleton(), m_info).quality;
}
