#pragma once

#include "View/Framework/GameUILayer.h"

#include <optional>

enum class eGUIDEUI_MODE {
    TextBox,   // a picture, a text or both
    Speaker,   // a speaking character, and a pointer over the guide point
    AreaOnly,  // the guide point takes the tap, unmarked
};

enum class eGUIDEUI_ROLE_DIALOGUE_TYPE {
    None,
    WuKong,  // a hero, in a box along the bottom
    Enemy,   // the same from the other side
    XianZi,  // the guide herself, with a speech bubble
};

struct GuideDialogue {
    eGUIDEUI_MODE mode = eGUIDEUI_MODE::Speaker;
    eGUIDEUI_ROLE_DIALOGUE_TYPE speaker = eGUIDEUI_ROLE_DIALOGUE_TYPE::None;
    // An empty text leaves what the layout has.
    std::string name = {};
    std::string image = {};
    std::string text = {};
    std::optional<Vec2> guidePoint = {};
    // The lower-left corner of the guide's panel. Without it she stands clear of the guide point.
    std::optional<Vec2> speakerPoint = {};
    bool mirror = false;
};

// A guide step's dialogue. A tap on the guide point finishes the step; without one, a tap anywhere does.
class NewbieGuideUI : public Screen<NewbieGuideUI> {
public:
    NewbieGuideUI()
        : Screen({.name = "GuideUI", .type = eUITYPE::NewbieGuideUI, .layout = "NewbieGuideUI.json", .silent = true}) {}

    static NewbieGuideUI* Create(GuideStep step, GuideDialogue dialogue);
    // The pointer at a point and, with a message id, the guide saying it.
    static NewbieGuideUI* Pointing(GuideStep step, std::optional<Vec2> point, uint32_t message = 0);

    void SetGuideParam(GuideStep step, GuideDialogue dialogue);
    // The step then ends by itself after that time, and by no tap.
    void SetShowPeriod(float seconds);
    void EnableTouchHandle(bool enabled);

    void onEnter() override;

private:
    bool init() override;
    void OnTap(int tag) override;
    void SetGuideRoleInfo();
    void PlaceGuide();
    void SetUI();
    void Finish() const;

    GuideStep m_step{};
    GuideDialogue m_dialogue;
    bool m_timed = false;
};
