#pragma once

#include "View/Framework/GameUILayer.h"
#include "View/Framework/RowList.h"

// A row of the invitation list: a member of the faction and the button that invites the member.
class FactionExploreInviteCellView : public Screen<FactionExploreInviteCellView> {
public:
    FactionExploreInviteCellView() : Screen({.name = "FactionExploreInviteCellView"}) {}

    void InitView(size_t memberIndex, size_t invitationsLeft);

private:
    void OnTap(int tag) override;
    void OnEventInvite();

    uint32_t m_roleId = 0;
    size_t m_invitationsLeft = 0;
};

// The other members of the faction, to invite to the player's own exploration.
class FactionExploreInviteListView : public Screen<FactionExploreInviteListView> {
public:
    FactionExploreInviteListView()
        : Screen({.name = "FactionExploreInviteListView",
                  .type = eUITYPE::FactionExploreInviteList,
                  .unique = true,
                  .z = kZPopup}) {}

    // Saves the inviter list and brings the exploration screen's invite button up to date.
    static void AfterClose();

    void InitView();
    void Refresh();
    // After an invitation succeeded; never below none.
    void DecInvitationsLeft();
    size_t GetInvitationsLeft() const { return m_invitationsLeft; }

private:
    void OnTap(int tag) override;
    void ShowInvitationsLeft();

    RowList<FactionExploreInviteCellView>* m_table = nullptr;
    size_t m_invitationsLeft = 5;
};
