/*
 * Runs a board of prize boxes from three arrays that share one slot index: goods, sold marks and
 * opened marks. Server messages fill the arrays, ResetView draws them together with the day's
 * counters and prices, and taps send draw or reset requests. Data and drawing are kept apart: the
 * flag setters and UpdateGoodsState change nothing on screen until ResetView runs. Free turns and
 * prices are worked out from the player's daily counts at each use, so no copy of them has to be
 * kept in step.
 */
#include "View/Faction/FactionPrizeView.h"

#include <algorithm>

#include "Common/Msg.h"
#include "Data/ParserManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/StoredValues.h"
#include "Model/Requests/PackSend.h"
#include "View/Widgets/ComnPopView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/Rewards.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag {
    kFirstPrize = 4001,
    kFirstSoldMark = 6000,
    kFirstBox = 5000,
    kReset = 2594,
    kFreeResets = 2593,
    kFreeResetsCaption = 2595,
    kResetPrice = 2592,
    kDrawPrice = 2620,
    kFreeDraws = 2621,
    kDiamond = 4145,
};
enum Text : uint32_t {
    kFreeDraw = 10915,
    kFreeDrawsLeft = 10916,
    kDrawFor = 10917,
    kAlreadyOpen = 10918,
    kAskFreeReset = 10925,
    kResetFor = 11079,
    kAskReset = 11080,
    kAllWon = 11081,
    kOk = 10021,
    kCancel = 10022,
};

constexpr uint32_t kCostRow = 14;  // of "cost_inc", for draws and resets alike
constexpr uint32_t kTwoFreeResetsVip = 4;
constexpr float kTipShift = 30;  // the board's item tips stand a little to the right of the pop-up's

uint32_t DrawsToday() {
    return Player::singleton()->GetDailyState(eDAILYSTATE_TYPE::FactionPrizesOpened);
}

uint32_t ResetsToday() {
    return Player::singleton()->GetDailyState(eDAILYSTATE_TYPE::FactionPrizeResets);
}

// The widgets of a slot are found by adding its number to the first tag: slot 3 has its prize at
// 4004, its box at 5003 and its sold mark at 6003.
int Offset(int first, size_t slot) {
    return first + static_cast<int>(slot);
}
}  // namespace

uint32_t FactionPrizeView::FreeDraws() {
    return Player::singleton()->GetRoleVipType() != 0 ? 3 : 2;
}

uint32_t FactionPrizeView::FreeResets() {
    return Player::singleton()->GetRoleVipType() >= kTwoFreeResetsVip ? 2 : 1;
}

_tagMoneyPrice FactionPrizeView::NextDrawPrice() {
    const uint32_t made = DrawsToday();
    const uint32_t free = FreeDraws();
    // Paid draws are counted from 1: with 2 free draws and 4 made, the next is paid draw 4 - 2 + 1
    // = 3. The comparison comes first because the unsigned difference would wrap while free draws
    // remain. Callers take an amount of 0 to mean free.
    return made < free ? _tagMoneyPrice{} : GetIncPrice(kCostRow, made - free + 1);
}

_tagMoneyPrice FactionPrizeView::NextResetPrice() {
    const uint32_t made = ResetsToday();
    const uint32_t free = FreeResets();
    // Counts like NextDrawPrice and reads the same cost row, but by the day's resets: with 1 free
    // and 1 made, the next is paid reset 1.
    return made < free ? _tagMoneyPrice{} : GetIncPrice(kCostRow, made - free + 1);
}

void FactionPrizeView::InitView(const MSG_CG_STORE_CAN_REFRESHCHOUJIANG_G2C& board) {
    TakeGoods(board.goods);
    for (size_t slot = 0; slot < kSlots; ++slot) m_opened[slot] = board.opened[slot];
    ResetView();
}

void FactionPrizeView::RefreshGoods(const MSG_CG_STORE_REFRESH_ERO& reply) {
    TakeGoods(reply.goods);
    m_opened = {};
    ResetView();
}

void FactionPrizeView::UpdateGoodsState(const MSG_CG_STORE_NEW_COMMODITY_G2C& push) {
    // Goods of another mall type are ignored, so a board must have been taken before a push can
    // match. The opened marks stay as they are.
    if (push.goods.mallType == m_type) TakeGoods(push.goods);
}

// Replaces the goods and sold marks and remembers their mall type. The opened marks are left to
// the caller: InitView copies them, RefreshGoods clears them and UpdateGoodsState keeps them.
void FactionPrizeView::TakeGoods(const MallGoodsPacket& goods) {
    m_type = goods.mallType;
    for (size_t slot = 0; slot < kSlots; ++slot) {
        m_goods[slot] = goods.goodsIds[slot];
        m_sold[slot] = goods.sold[slot];
    }
}

void FactionPrizeView::SetSaleFlag(size_t slot, uint8_t value) {
    if (slot < kSlots) m_sold[slot] = value;
}

void FactionPrizeView::SetOpenFlag(size_t slot, uint8_t value) {
    if (slot < kSlots) m_opened[slot] = value;
}

void FactionPrizeView::ResetView() {
    for (size_t slot = 0; slot < kSlots; ++slot) {
        ShowPrize(slot);
        SetWidgetVisible(Offset(kFirstSoldMark, slot), m_sold[slot] != 0);
        SetOpenPrizeImg(slot);
    }

    const uint32_t resets = ResetsToday();
    const uint32_t freeResets = FreeResets();
    // With 2 free resets and 1 made, the counter reads 1/2; after the second it gives way to the
    // price. The subtraction below relies on this test to stay above zero.
    const bool resetIsFree = resets < freeResets;
    SetWidgetVisible(kFreeResets, resetIsFree);
    SetWidgetVisible(kFreeResetsCaption, resetIsFree);
    SetWidgetVisible(kResetPrice, !resetIsFree);
    if (resetIsFree) {
        SetText(kFreeResets, StringWithFormat("%u/%u", freeResets - resets, freeResets));
    } else {
        SetText(kResetPrice, FormatMSG(kResetFor, NextResetPrice().amount));
    }

    const uint32_t draws = DrawsToday();
    const uint32_t freeDraws = FreeDraws();
    const bool drawIsFree = draws < freeDraws;
    SetWidgetVisible(kFreeDraws, drawIsFree);
    SetWidgetVisible(kDiamond, !drawIsFree);
    if (drawIsFree) {
        SetText(kDrawPrice, GetMSG(kFreeDraw));
        SetText(kFreeDraws, FormatMSG(kFreeDrawsLeft, freeDraws - draws, freeDraws));
    } else {
        SetText(kDrawPrice, FormatMSG(kDrawFor, NextDrawPrice().amount));
    }
    // With every box open there is nothing left to draw: the board waits for a reset.
    if (std::ranges::all_of(m_opened, [](uint8_t opened) { return opened != 0; })) {
        // Has to come after the block above, which has just shown one of these two widgets and
        // written a price or the free text.
        SetWidgetVisible(kFreeDraws, false);
        SetWidgetVisible(kDiamond, false);
        SetText(kDrawPrice, GetMSG(kAllWon));
    }
}

// A goods id without a row leaves its slot empty.
void FactionPrizeView::ShowPrize(size_t slot) {
    const int tag = Offset(kFirstPrize, slot);
    const _tagRES_SHOP_GOODS* row = ParserManager::singleton()->Get_RES_SHOP_GOODS7_Data(m_goods[slot]);
    if (!row || row->itemId == 0) {
        Place<Node>(tag, nullptr);
        return;
    }
    ShowReward(Get(tag), row->itemId, row->count).EnableTipOnIcon({kTipShift, 0});
}

void FactionPrizeView::SetOpenPrizeImg(size_t slot) {
    SetPicture(Offset(kFirstBox, slot),
               m_opened[slot] != 0 ? "n_icon_factionprize_goldopen.png" : "n_icon_factionprize_gold.png");
}

void FactionPrizeView::OnTap(int tag) {
    if (tag == kReset) return OnEventReset();
    // With twelve slots this takes tags 5000 to 5011, and the difference is the slot number.
    if (tag >= kFirstBox && tag < Offset(kFirstBox, kSlots)) OnEventOpenPrize(static_cast<size_t>(tag - kFirstBox));
}

// The box counts as opened from the moment its request leaves; only a redrawn board says otherwise.
void FactionPrizeView::OnEventOpenPrize(size_t slot) {
    if (slot >= kSlots) return;
    if (m_opened[slot] != 0) return ShowTip(kAlreadyOpen);
    // A free draw skips the purse check. When the check fails nothing has been marked yet, so the
    // same box can be tapped again.
    if (const _tagMoneyPrice price = NextDrawPrice(); price.amount != 0 && !CanPayOrPrompt(price)) return;
    // Marked before the request is sent, so a second tap on this box ends in the tip above and not
    // in a second draw.
    m_opened[slot] = 1;
    // A refused draw is answered with the board as the server has it.
    TimeLostView::OpenTimeLostView({MSG_CG_STORE_FACTIONCHOUJIANG_G2C::kKey, MSG_CG_STORE_NEW_COMMODITY_G2C::kKey});
    PackSend::singleton()->SendFactionChouJiang(static_cast<uint8_t>(slot));
}

void FactionPrizeView::OnEventReset() {
    const _tagMoneyPrice price = NextResetPrice();
    // The purse is checked before the question, so only a player who can pay is asked. The request
    // itself carries no price.
    if (price.amount != 0 && !CanPayOrPrompt(price)) return;
    const std::string question = price.amount == 0 ? GetMSG(kAskFreeReset) : FormatMSG(kAskReset, price.amount);
    // The answer comes later, when the board may have closed, so the callback is bound to the
    // board through guarded.
    ComnPopView::popOkCancel(question, GetMSG(kOk), GetMSG(kCancel),
                             {.ok = guarded(this, [this] { RefreshMallFaction_CHOUJANG(); })});
}

void FactionPrizeView::RefreshMallFaction_CHOUJANG() {
    TimeLostView::OpenTimeLostView({MSG_CG_STORE_REFRESH_ERO::kKey});
    PackSend::singleton()->SendMallRefresh(eTYPE_MALL_VIEW::Faction_CHOUJIANG, 0);
}
