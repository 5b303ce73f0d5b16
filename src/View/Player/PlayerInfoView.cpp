#include "View/Player/PlayerInfoView.h"

#include "Controller/GameController.h"
#include "Data/ParserManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ServerConstants.h"
#include "View/Framework/GuiMgr.h"
#include "View/Player/FeedBackView.h"
#include "View/Player/PlayerExchangeCodeView.h"
#include "View/Widgets/PlayerHeadView2.h"

namespace {
enum Tag {
    kClose = 1,
    kDialog = 95,
    kOutside = 96,
    kChangeHead = 97,
    kRename = 98,
    kSettings = 99,
    kName = 100,
    kLevel = 101,
    kExp = 102,
    kMaxLevel = 103,
    kHead = 120,
    kExchangeCode = 406,
    kFeedBack = 407,
    kRoleId = 1063,
};

constexpr uint32_t kShownRoleIdMask = 0x5A3C;
}  // namespace

uint32_t ShownRoleId(uint32_t roleId) {
    return roleId ^ kShownRoleIdMask;
}

bool PlayerInfoView::init() {
    const bool codes = GetConstValue(kConstHideCodesAndPromotions) != 1;
    SetWidgetVisible(kExchangeCode, codes);
    EnableWidgt(kExchangeCode, codes);
    SetText(kRoleId, std::to_string(ShownRoleId(Player::singleton()->GetRoleID())));
    scheduleUpdate();
    return true;
}

// The smaller dialogs opened from here take its place while they are open, so that its frame does not show around them.
void PlayerInfoView::update(float) {
    const GuiMgr& gui = *GuiMgr::singleton();
    const bool covered = m_exchangeCode || gui.getPlayerChangeNameView() || gui.getPlayerChangeSysConfigView() ||
                         gui.getPlayerExchangeCodeRewardView();
    SetWidgetVisible(kDialog, !covered);
}

void PlayerInfoView::UpdateData() {
    const Player& player = *Player::singleton();
    UpdateHeroHead(player.GetRoleHead());
    UpdateHeroName(player.GetRoleName());
    UpdateHeroLevel(player.GetRoleLevel());
    UpdateExp();
    UpdateMaxLevel();
}

void PlayerInfoView::UpdateHeroHead(uint32_t headCode) {
    Place(kHead, PlayerHeadView2::AddPlayerHeadView2(headCode, 1));
}

void PlayerInfoView::UpdateHeroName(const std::string& name) {
    SetText(kName, name);
}

void PlayerInfoView::UpdateHeroLevel(uint32_t level) {
    SetNumber(kLevel, level);
}

void PlayerInfoView::UpdateExp() {
    const Player& player = *Player::singleton();
    const _tagRES_PLAYER* row = ParserManager::singleton()->Get_RES_PLAYER_Data(player.GetRoleLevel());
    SetText(kExp, std::to_string(player.GetRoleExp()) + "/" + (row ? std::to_string(row->expNeeded) : "-"));
}

void PlayerInfoView::UpdateMaxLevel() {
    const _tagRES_PLAYER* row = ParserManager::singleton()->Get_RES_PLAYER_Data(Player::singleton()->GetRoleLevel());
    SetText(kMaxLevel, row ? std::to_string(row->heroLevelLimit) : "-");
}

PlayerExchangeCodeView* PlayerInfoView::getPlayerExchangeCodeView() const {
    return m_exchangeCode.get();
}

void PlayerInfoView::setPlayerExchangeCodeView(PlayerExchangeCodeView* view) {
    m_exchangeCode = view;
}

void PlayerInfoView::close() {
    GuiMgr::singleton()->ClosePlayerInfoView();
}

void PlayerInfoView::OnTap(int tag) {
    GuiMgr& gui = *GuiMgr::singleton();
    switch (tag) {
    case kClose:
    case kOutside: close(); break;
    case kChangeHead: gui.OpenPlayerChangeHeadPhotoView(); break;
    case kRename: gui.OpenPlayerChangeNameView(); break;
    case kSettings: gui.OpenPlayerChangeSysConfigView(); break;
    case kExchangeCode:
        if (!getPlayerExchangeCodeView())
            setPlayerExchangeCodeView(PlayerExchangeCodeView::OpenPlayerExchangeCodeView(this));
        break;
    case kFeedBack: FeedBackView::OpenFeedBackView(this); break;
    }
}
