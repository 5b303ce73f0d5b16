#pragma once

#include "View/Framework/GameUILayer.h"

struct MSG_CG_ARENAMIRROR_GETMIRRORINFO_G2C;
class ArenaMirrorRankingListView;

// The arena's mirrors: copies of three other players' line-ups, each fought once for damage. It stays in place during
// its battles.
class ArenaMirrorView : public Screen<ArenaMirrorView> {
public:
    ArenaMirrorView()
        : Screen({.name = "ArenaMirrorView",
                  .type = eUITYPE::ArenaMirror,
                  .stack = Stack::Back,
                  .scene = eSceneType::ArenaMirror,
                  .origin = {eSceneType::ArenaMirror}}) {}

    void InitView();
    void InitMirror1Info(const MSG_CG_ARENAMIRROR_GETMIRRORINFO_G2C& mirror) { InitMirrorInfo(0, mirror); }
    void InitMirror2Info(const MSG_CG_ARENAMIRROR_GETMIRRORINFO_G2C& mirror) { InitMirrorInfo(1, mirror); }
    void InitMirror3Info(const MSG_CG_ARENAMIRROR_GETMIRRORINFO_G2C& mirror) { InitMirrorInfo(2, mirror); }
    void ChangeDamageCount();
    void ChangePlace();
    void OpenArenaMirrorRankingListView();

    // The mirror being fought.
    size_t GetCurrentMirror() const { return m_current; }
    // Null once the list has closed.
    ArenaMirrorRankingListView* GetRankingList() const;

private:
    void OnTap(int tag) override;
    void InitMirrorInfo(size_t card, const MSG_CG_ARENAMIRROR_GETMIRRORINFO_G2C& mirror);
    void OnEventClickedFightBtn(size_t mirror);

    size_t m_current = 0;
    ScreenSlot<ArenaMirrorRankingListView> m_rankingList;
};
