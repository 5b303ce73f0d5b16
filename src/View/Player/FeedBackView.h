#pragma once

#include "View/Framework/GameUILayer.h"
#include "Widgets/EditBox.h"

// A suggestion or a bug report, with optional ways to answer the player. It removes itself once sent.
class FeedBackView : public Screen<FeedBackView> {
public:
    FeedBackView() : Screen({.name = "FeedBackView", .type = eUITYPE::FeedBack, .unique = true}) {}

    struct Fields {
        std::string text;
        std::string phone;
        std::string qq;
        std::string email;
    };
    // The message that refuses the fields, or 0 when they may be sent.
    static uint32_t CheckFields(const Fields& fields);

    void close() override;

private:
    enum Box : uint8_t { kTextBox, kPhoneBox, kQqBox, kEmailBox, kBoxes };

    bool init() override;
    void OnTap(int tag) override;
    void OnEditEvent(Box box, EditEvent event);
    void ChooseKind(bool bugReport);
    void MoveFields(float rise);
    void Send();

    std::array<Ref<EditBox>, kBoxes> m_boxes;
    float m_formY = 0;
};
