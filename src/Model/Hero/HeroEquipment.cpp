// A hero's equipment slots and fight power.
#include <map>

#include "Data/ParserManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Item/ItemManager.h"
#include "Model/Lookup.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Arithmetic.h"

namespace {

enum MakeKind : uint32_t { kNoRecipe = 0, kFromMaterials = 1, kFromChips = 2 };

constexpr eHERO_QUALITY kHighestQuality = 15;
constexpr uint32_t kPowerPerQuality = 5;
constexpr uint32_t kPowerPerSkillLevel = 4;
// Opening a skill slot counts as this many skill levels.
constexpr uint32_t kSkillSlotHeadStart[kSkillSlots] = {0, 0, 0, 20, 40};

const _tagRES_ITEM_TYPE* ItemRow(uint32_t itemId) {
    return ParserManager::singleton()->Get_RES_ITEM_TYPE_Data(itemId);
}

const _tagRES_HERO_EQUIP_RELATION* EquipRow(uint32_t heroId, eHERO_QUALITY quality) {
    return ParserManager::singleton()->Get_RES_HERO_EQUIP_RELATION_Data(heroId + quality);
}

// Walks a recipe tree, setting aside what each branch uses so that the next sees only the rest.
class RecipeCheck {
public:
    bool CanMake(uint32_t itemId, uint64_t count) {
        const auto* row = ItemRow(itemId);
        if (!row || count > UINT32_MAX || Contains(m_path, itemId)) return false;
        if (row->makeKind == kFromChips)
            return m_bag.FindItem(row->chipId) && m_bag.GetItemNum(row->chipId) >= count * row->chipCount;
        if (row->makeKind != kFromMaterials) return false;

        std::map<uint32_t, uint64_t> needs;
        for (const uint32_t material : row->materialIds) {
            if (material != 0) needs[material] += count;
        }
        m_path.push_back(itemId);
        const bool enough = std::all_of(needs.begin(), needs.end(),
                                        [this](const auto& need) { return CanProvide(need.first, need.second); });
        m_path.pop_back();
        return enough;
    }

private:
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
    if (Player::singleton()->GetItemManager()->FindItem(item->id)) return levelSuffices ? Wearable : OwnedLevelLow;
    if (SynthesisEnable(item->id, 1)) return levelSuffices ? Makeable : MakeableLevelLow;
    if (item->makeKind != kNoRecipe) return levelSuffices ? LacksMaterials : LacksMaterialsLevelLow;
    return levelSuffices ? Unobtainable : UnobtainableLevelLow;
}

bool Hero::HasItemToEquip() const {
    for (eEQUIP_POS_INDEX slot = 0; slot < kEquipSlots; ++slot) {
        if (GetItemEquiped(slot) != 0) continue;
        const eEQUIP_STATUS status = GetItemPosStatus(slot);
        if (status == eEQUIP_STATUS::Wearable || status == eEQUIP_STATUS::Makeable) return true;
    }
    return false;
}

bool Hero::SynthesisEnable(uint32_t itemId, uint32_t count) {
    return RecipeCheck().CanMake(itemId, count);
}

uint32_t Hero::GetFightPower() const {
    return GetBaseFightPower() + GetFightPowerAddByLevel() + GetFightPowerAddByHeroAdvance() +
           GetFightPowerAddByEquip() + GetFightPowerAddBySkills() + GetFightPowerAddByQuality();
}

uint32_t Hero::GetBaseFightPower() const {
    return m_row ? m_row->baseFightPower : 0;
}

uint32_t Hero::GetFightPowerAddByLevel() const {
    if (!m_row) return 0;
    if (!ParserManager::singleton()->Get_RES_HERO_ADDSTAR_Data(GetStarLevel())) logWarning("\r\nNo add star res!");
    const float power = static_cast<float>(m_row->fightPowerPerLevel) * StarFactor() * static_cast<float>(GetLevel());
    return static_cast<uint32_t>(Truncate(power));
}

// The equipment that earlier advances used up.
uint32_t Hero::GetFightPowerAddByHeroAdvance() const {
    uint32_t power = 0;
    for (eHERO_QUALITY quality = 1; quality < GetQuality() && quality <= kHighestQuality; ++quality) {
        const auto* set = EquipRow(GetID(), quality);
        if (!set) continue;
        for (const uint32_t itemId : set->itemIds) {
            if (const auto* item = ItemRow(itemId)) power += item->fightPower;
        }
    }
    return power;
}

uint32_t Hero::GetFightPowerAddByEquip() const {
    uint32_t power = 0;
    for (eEQUIP_POS_INDEX slot = 0; slot < kEquipSlots; ++slot) {
        if (GetItemEquiped(slot) == 0) continue;
        if (const auto* item = ItemRow(GetItemEquiped(slot)))
            power += item->fightPower + item->fightPowerPerLevel * (GetItemLvl(slot) - 1u);
    }
    return power;
}

uint32_t Hero::GetFightPowerAddBySkills() const {
    if (GetQuality() == 0) return 0;
    uint32_t levels = 0;
    for (size_t slot = kAngerSkillSlot; slot < kSkillSlots; ++slot) {
        if (GetSkillOpenState(slot)) levels += GetSkillLevel(slot) + kSkillSlotHeadStart[slot];
    }
    return kPowerPerSkillLevel * levels;
}

uint32_t Hero::GetFightPowerAddByQuality() const {
    return kPowerPerQuality * GetQuality();
}
