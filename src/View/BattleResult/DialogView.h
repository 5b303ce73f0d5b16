#pragma once

#include "View/Framework/GameUILayer.h"

#include <deque>

struct _tagRES_DialogMessage;

// When a stage's lines are spoken: the hundreds digit of their keys, less one.
enum class DIALOGVIEW_TYPE { BeforeStageInfo, BattleStart, DuringBattle, AfterWin, AfterGo };

// A piece of the story, a line for each touch. When it ends, the screen that it held up goes on.
class DialogView : public Screen<DialogView> {
public:
    DialogView() : Screen({.name = "DialogView", .type = eUITYPE::Dialog, .unique = true, .z = kZTip}) {}

    // The key of an occasion's first line in "dialogmessage".
    static constexpr uint32_t KeyOf(uint32_t stageId, DIALOGVIEW_TYPE occasion) {
        return stageId * 1000 + (static_cast<uint32_t>(occasion) + 1) * 100;
    }

    void close() override {}

    // The lines of one occasion of a stage (KeyOf).
    void InitView(uint32_t key);

private:
    void OnTap(int /*tag*/) override { ReFresh(); }
    void ReFresh();
    void HeroSpeaking(const _tagRES_DialogMessage& line);
    void Finish();

    std::deque<const _tagRES_DialogMessage*> m_lines;
    DIALOGVIEW_TYPE m_occasion = DIALOGVIEW_TYPE::AfterGo;
};
