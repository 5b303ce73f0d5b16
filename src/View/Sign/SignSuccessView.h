#pragma once

#include "View/Framework/GameUILayer.h"

// The pop-up of one or two rewards: of the sign-in, of a finished mission, and of the faction's fight and worship.
class SignSuccessView : public Screen<SignSuccessView> {
public:
    static constexpr int kMissionTag = 14112011;

    SignSuccessView() : Screen({.name = "SignSuccessView", .guideLimit = true}) {}

    // A mission's rewards, replacing the one shown before.
    static SignSuccessView* OpenSignSuccessView(Node* node, uint32_t missionId);
    static SignSuccessView* OpenSignSuccessView(Node* node, uint32_t item1, uint32_t count1, uint32_t item2,
                                                uint32_t count2, const std::string& title);
    static SignSuccessView* OpenSignSuccessView(Node* node, uint32_t item, uint32_t count, const std::string& title);
    // The sign-in's, under the layout's own title.
    static SignSuccessView* OpenSignSuccessView(Node* node, uint32_t item, uint32_t count);

private:
    static SignSuccessView* Open(Node* node, uint32_t item1, uint32_t count1, uint32_t item2, uint32_t count2,
                                 const std::string* title);
    void ShowItem(int textTag, int iconTag, uint32_t item, uint32_t count);
    void GrowForTwo();
    void OnTap(int tag) override;
};
