/*
 * Shows the role's details and opens the dialogs around them. init sets the shown id and the code
 * button, which UpdateData does not touch; UpdateData fills the rest from Player, and the smaller
 * Update methods refresh one part each. The scheduled update hides the dialog while certain others
 * are open, and OnTap leads from each button to its view.
 */
#include "View/Player/PlayerInfoView.h"

#include "Controller/GameController.h"
#include "Data/ParserManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ServerConstants.h"
#include "View/Framework/GuiMgr.h"
#include "View/Player/FeedBackView.h"
#include "View/Player/PlayerChangeHeadPhotoView.h"
#include "View/Player/PlayerChangeNameView.h"
#include "View/Player/PlayerChangeSysConfigView.h"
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
    // XOR with the same mask undoes itself, so applying this to a shown id gives the real one
    // back. Role 1000 is 0x03E8, which becomes 0x59D4 and is shown as 22996.
    return roleId ^ kShownRoleIdMask;
}

bool PlayerInfoView::init() {
    // Only the value 1 takes the button away; with any other it is shown and enabled.
    const bool codes = GetConstValue(kConstHideCodesAndPromotions) != 1;
    SetWidgetVisible(kExchangeCode, codes);
    EnableWidgt(kExchangeCode, codes);
    SetText(kRoleId, std::to_string(ShownRoleId(Player::singleton()->GetRoleID())));
    scheduleUpdate();
    return true;
}

// The smaller dialogs opened from here take its place while they are open, so that its frame does not show around them.
void PlayerInfoView::update(float) {
    // Polling spares these views from having to report when they open or close. The head and
    // feedback views are not among them, so the dialog stays visible under those.
    const bool covered = GuiMgr::Find<PlayerExchangeCodeView>() || GuiMgr::Find<PlayerChangeNameView>() ||
                         GuiMgr::Find<PlayerChangeSysConfigView>() || GuiMgr::Find<PlayerExchangeCodeRewardView>();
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

// Changes the number alone. UpdateExp and UpdateMaxLevel read the level from Player, so after a
// level change they must run too, once Player holds the new level.
void PlayerInfoView::UpdateHeroLevel(uint32_t level) {
    SetNumber(kLevel, level);
}

void PlayerInfoView::UpdateExp() {
    const Player& player = *Player::singleton();
    const _tagRES_PLAYER* row = ParserManager::singleton()->Get_RES_PLAYER_Data(player.GetRoleLevel());
    // Experience held over what the level needs, as in 120/300, or 120/- when the table has no row
    // for the level.
    SetText(kExp, std::to_string(player.GetRoleExp()) + "/" + (row ? std::to_string(row->expNeeded) : "-"));
}

void PlayerInfoView::UpdateMaxLevel() {
    const _tagRES_PLAYER* row = ParserManager::singleton()->Get_RES_PLAYER_Data(Player::singleton()->GetRoleLevel());
    SetText(kMaxLevel, row ? std::to_string(row->heroLevelLimit) : "-");
}

void PlayerInfoView::close() {
    GuiMgr::Close<PlayerInfoView>();
}

void PlayerInfoView::OnTap(int tag) {
    switch (tag) {
    case kClose:
    case kOutside: close(); break;
    case kChangeHead:
        // The head and settings views get their content from InitView, so it must be passed along;
        // the rename view fills itself in init.
        GuiMgr::Open<PlayerChangeHeadPhotoView>([](PlayerChangeHeadPhotoView& view) { view.InitView(); });
        break;
    case kRename: GuiMgr::Open<PlayerChangeNameView>(); break;
    case kSettings:
        GuiMgr::Open<PlayerChangeSysConfigView>([](PlayerChangeSysConfigView& view) { view.InitView(); });
        break;
    case kExchangeCode: GuiMgr::OpenOn<PlayerExchangeCodeView>(*this); break;
    case kFeedBack: GuiMgr::OpenOn<FeedBackView>(*this, [](FeedBackView& form) { form.setAnchor({0, 0}); }); break;
    }
}
