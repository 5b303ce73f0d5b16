/*
 * Opens the player's dialogs for GuiMgr and reports with a bool whether each one came up. Four go
 * through Open with a member that belongs to the dialog, and three of those pass a call that fills
 * the view; the code reward dialog is replaced by hand.
 */
#include "View/Framework/GuiMgr.h"
#include "View/Player/PlayerChangeHeadPhotoView.h"
#include "View/Player/PlayerChangeNameView.h"
#include "View/Player/PlayerChangeSysConfigView.h"
#include "View/Player/PlayerExchangeCodeView.h"
#include "View/Player/PlayerInfoView.h"

bool GuiMgr::OpenPlayerInfoView() {
    return Open(m_PlayerInfoView, kZPopup, [](PlayerInfoView& view) { view.UpdateData(); }) != nullptr;
}

bool GuiMgr::OpenPlayerChangeHeadPhotoView() {
    return Open(m_PlayerChangeHeadPhotoView, kZPopup, [](PlayerChangeHeadPhotoView& view) { view.InitView(); }) !=
           nullptr;
}

bool GuiMgr::OpenPlayerChangeNameView() {
    return Open(m_PlayerChangeNameView, kZPopup) != nullptr;
}

bool GuiMgr::OpenPlayerChangeSysConfigView() {
    return Open(m_PlayerChangeSysConfigView, kZPopup, [](PlayerChangeSysConfigView& view) { view.InitView(); }) !=
           nullptr;
}

bool GuiMgr::OpenPlayerExchangeCodeRewardView() {
    // The reward view reads its items once, in init, so an open one is closed and a new one made
    // to show the latest.
    if (getPlayerExchangeCodeRewardView()) getPlayerExchangeCodeRewardView()->close();
    setPlayerExchangeCodeRewardView(PlayerExchangeCodeRewardView::OpenPlayerExchangeCodeRewardView(this));
    if (auto* view = getPlayerExchangeCodeRewardView()) view->setZOrder(kZConfirm);
    return getPlayerExchangeCodeRewardView() != nullptr;
}
