#pragma once

#include "View/Framework/GameUILayer.h"
#include "View/Framework/RowList.h"

struct MSG_CG_FACTION_MEMBERTEAMINFO_G2C;
class ArenaMirrorRankingCellView;

// The mirror's ranking: the top hundred by damage. A row's touch asks for that player's line-up.
class ArenaMirrorRankingListView : public Screen<ArenaMirrorRankingListView> {
public:
    ArenaMirrorRankingListView()
        : Screen({.name = "ArenaMirrorRankingListView", .type = eUITYPE::ArenaMirrorRankingList, .z = kZPopup}) {}

    // Over `parent`, as a child widget when it is one.
    static ArenaMirrorRankingListView* OpenArenaMirrorRankingListView(Node* parent);
    void InitView();
    // The line-up pop-up, for a player in the ranking.
    void OpenMemberTeamInfo(const MSG_CG_FACTION_MEMBERTEAMINFO_G2C& reply);

    void close() override { removeFromParent(); }

private:
    void OnTap(int tag) override;

    RowList<ArenaMirrorRankingCellView>* m_rows = nullptr;
};

// A row of the mirror's ranking.
class ArenaMirrorRankingCellView : public Screen<ArenaMirrorRankingCellView> {
public:
    ArenaMirrorRankingCellView() : Screen({.name = "ArenaMirrorRankingCellView"}) {}

    // Entry i of the ranking, from 0.
    void InitView(int index);

    void close() override {}

private:
    void OnTap(int tag) override;

    int m_index = 0;
};
