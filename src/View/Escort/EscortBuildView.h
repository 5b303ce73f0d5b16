#pragma once

#include "View/Framework/GameUILayer.h"
#include "View/Widgets/SpecialEffect.h"

// Sending out a convoy: its grade, what it brings, and the refresh that may raise the grade.
class EscortBuildView : public Screen<EscortBuildView> {
public:
    EscortBuildView()
        : Screen({.name = "EscortBuildView", .type = eUITYPE::EscortBuild, .unique = true, .z = kZPopup}) {}

    // 0 starts from the grade last built. A higher grade than the one shown becomes the shown one, with a flourish.
    void InitView(uint8_t grade);
    uint8_t getCurTuLvID() const { return m_grade; }

private:
    void OnTap(int tag) override;
    void OnEventBuild();
    void OnEventRefresh();
    void ShowGradeEffect(SpecialEffect effect, int z);
    void ShowGrade();

    uint8_t m_grade = 1;
};
