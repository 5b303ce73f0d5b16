/*
 * Gathers received rewards in m_rewards and shows them as a list, with an effect and a separate
 * screen for each hero. The InitData() variants differ in how they read their source; each appends
 * its entries and ends in Refresh(), which works on the whole list. Entries add up over calls
 * until InitView() empties them, so a caller that wants a fresh list calls that first. init() has
 * to run before any of these, since it creates m_list.
 */
#include "View/Item/ChestRewardView.h"

#include "Common/Format.h"
#include "Data/ParserManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Item/ItemLore.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "View/Framework/GuiMgr.h"
#include "View/Hero/GotHeroView.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/LightObjectView.h"
#include "View/Widgets/Rewards.h"
#include "View/Widgets/ScrollBorder.h"

namespace {
enum Tag { kBackground = 3, kList = 149, kEffect = 161, kOkButton = 162 };
enum RowTag { kIcon = 159, kLabel = 160 };

// Heroes and items live in separate tables, so the kind of id decides which one is asked.
bool HasRow(uint32_t id) {
    return ItemId::IsHero(id) ? ParserManager::singleton()->Get_RES_HERO_Data(id) != nullptr : ItemRow(id) != nullptr;
}

// An entry that names only a converted hero is shown as that hero's soul stones.
uint32_t ShownIdOf(const _tagChestRewardItem& reward) {
    if (reward.id != 0) return reward.id;
    const uint32_t heroId = reward.convertedHeroId;
    // Without a table row for the soul stones, the hero's own id is kept.
    return ItemId::IsHero(heroId) && HasRow(ItemId::SoulOf(heroId)) ? ItemId::SoulOf(heroId) : heroId;
}
}  // namespace

void ChestRewardCellView::InitView(const _tagChestRewardItem& reward) {
    const uint32_t id = ShownIdOf(reward);
    // When the role has a hero of this id, the head is drawn from that Hero instead of as a plain
    // reward.
    if (const Hero* hero = Player::singleton()->GetHeroInfoFormHeroListByID(id)) {
        HeroHeadView::In(Get(kIcon)).InitView(*hero);
    } else {
        ShowReward(Get(kIcon), id, reward.count);
    }
    // An id without a table row gets an empty label, as it has no name to look up.
    SetText(kLabel, HasRow(id) ? StringWithFormat("%s * %d", RewardName(id), reward.count) : "");
}

bool ChestRewardView::init() {
    m_list = RowList<ChestRewardCellView>::In(Get(kList),
                                              [this](ChestRewardCellView& row, int i) { row.InitView(m_rewards[i]); });
    AddScrollViewTopBottomBorder(*m_list);
    return true;
}

void ChestRewardView::InitView() {
    m_rewards.clear();
    // The count follows the cleared vector, so that no row asks for an index that is gone.
    m_list->SetCount(0);
}

void ChestRewardView::InitData(std::span<const _tagChestRewardItem> rewards) {
    m_rewards.insert(m_rewards.end(), rewards.begin(), rewards.end());
    Refresh();
}

void ChestRewardView::InitData(const MSG_CG_ITEM_OPEN_CHEST_G2C& reply) {
    std::ranges::copy_if(reply.rewards, std::back_inserter(m_rewards), [](const auto& slot) { return slot.id != 0; });
    Refresh();
}

// Five slots of an activity's prize; an empty id leaves its slot out.
template <class Reply>
void ChestRewardView::AddSlots(const Reply& reply) {
    for (size_t slot = 0; slot < kActivityPrizeSlots; ++slot) {
        if (reply.itemIds[slot] == 0) continue;
        m_rewards.push_back(
            {.convertedHeroId = reply.convertedHeroIds[slot], .id = reply.itemIds[slot], .count = reply.counts[slot]});
    }
    Refresh();
}

void ChestRewardView::InitData(const MSG_CG_ACTIVITY_GETPRIZE_G2C& reply) {
    AddSlots(reply);
}

void ChestRewardView::InitData(const MSG_CG_WONDERFUL_ACTIVITY_GET_REWARD_G2C& reply) {
    AddSlots(reply);
}

void ChestRewardView::InitDataHero(uint32_t convertedHeroId, uint32_t count) {
    // Anything but a hero id is ignored, and the pop-up then stays as it was.
    if (!ItemId::IsHero(convertedHeroId)) return;
    m_rewards.push_back({.convertedHeroId = convertedHeroId, .count = count});
    Refresh();
}

void ChestRewardView::InitDataItem(uint32_t itemId, uint32_t count) {
    if (itemId == 0 || count == 0) return;
    m_rewards.push_back({.id = itemId, .count = count});
    Refresh();
}

void ChestRewardView::Refresh() {
    SetEnable(true);
    m_list->SetCount(static_cast<int>(m_rewards.size()));

    Widget& effects = Get(kEffect);
    // Refresh() can run several times on one pop-up; clearing first keeps the effects from piling
    // up.
    effects.removeAllNodes();
    LightObjectView::CreateLightObject(SpecialEffect::GiftBagPrize, &effects, effects.getLocalBox().center());
    LightObjectView::Decorate(SpecialEffect::GiftBagPrizeLoop, &effects, effects.getLocalBox().center());

    // Backwards, so that the first hero ends on top.
    for (auto reward = m_rewards.rbegin(); reward != m_rewards.rend(); ++reward) {
        // A hero in id was received as such; one named only in convertedHeroId was converted,
        // which the last argument tells the hero screen.
        if (ItemId::IsHero(reward->id)) {
            GotHeroView::OpenGotHeroView(GuiMgr::singleton(), reward->id, false);
        } else if (ItemId::IsHero(reward->convertedHeroId)) {
            GotHeroView::OpenGotHeroView(GuiMgr::singleton(), reward->convertedHeroId, true);
        }
    }
}

void ChestRewardView::OnTap(int tag) {
    if (tag == kBackground || tag == kOkButton) GuiMgr::Close<ChestRewardView>();
}
