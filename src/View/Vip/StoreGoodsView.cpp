#include "View/Vip/StoreGoodsView.h"

#include "Common/Format.h"
#include "Controller/GameController.h"
#include "Data/GetMSG.h"
#include "Data/ParserManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ServerConstants.h"
#include "View/Framework/GuiMgr.h"
#include "View/Vip/VipStoreCell.h"
#include "View/Vip/VipView.h"

namespace {
enum Tag { kTouchArea = 10, kIcon = 11, kRecommended = 12, kName = 13, kPrice = 14, kBonus = 15 };
enum Text : uint32_t { kDiamonds = 10031, kPriceFormat = 10366 };

constexpr uint32_t kFlaggedPackages = 8;  // one byte of first-recharge bits
constexpr uint32_t kCardIconShift = 4;

std::string OrEmpty(const std::string& text) {
    return text == "NULL" ? std::string() : text;
}

VipView* Store() {
    return GuiMgr::Find<VipView>();
}
}  // namespace

bool StoreGoodsView::GetChargeFlag(uint32_t packageId) {
    if (packageId < 1 || packageId > kFlaggedPackages) return false;
    const uint8_t bits = Player::singleton()->GetOtherState(eOTHERSTATE_TYPE::RechargeProductsBought);
    return (bits >> (packageId - 1) & 1) != 0;
}

void StoreGoodsView::InitView(uint32_t packageId) {
    m_packageId = packageId;
    const _tagRES_VIP_STORE* row = ParserManager::singleton()->Get_RES_VIP_STORE_Data(packageId);
    getRootPanel()->setVisible(row != nullptr);
    if (row) UpDateViewInfo(*row);
}

void StoreGoodsView::UpDateViewInfo(const _tagRES_VIP_STORE& row) {
    SetText(kName, row.name);
    const bool firstBonus = row.hasFirstBonus == 1 && !GetChargeFlag(row.id);
    SetText(kBonus, OrEmpty(firstBonus ? row.firstBonusText : row.bonusText));
    SetText(kPrice, StringWithFormat(GetMSG(kPriceFormat), row.price));
    SetPicture(kIcon, StringWithFormat("icon_diamond_type%d.png", row.icon));
    SetWidgetVisible(kRecommended, row.recommended != 0);
    if (GetConstValue(kConstHideCodesAndPromotions) == 1 && (row.id == 1 || row.id == 2)) {
        SetText(kName, StringWithFormat("%d%s", row.diamonds, GetMSG(kDiamonds)));
        SetText(kBonus, row.firstBonusText);
        SetPicture(kIcon, StringWithFormat("icon_diamond_type%d.png", row.icon - kCardIconShift));
    }
}

void StoreGoodsView::touchEvent(Widget* sender, TouchPhase phase) {
    GameUILayer::touchEvent(sender, phase);
    if (sender && sender->getTag() == kTouchArea && phase == TouchPhase::Ended && Store())
        VipStoreCell::OnEventAddPlayerDiamond(m_packageId);
}
