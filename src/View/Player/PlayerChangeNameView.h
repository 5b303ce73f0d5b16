#pragma once

#include "View/Framework/GameUILayer.h"
#include "Widgets/EditBox.h"

// Renames the role: the first time for free, then for rising prices in diamonds.
class PlayerChangeNameView : public Screen<PlayerChangeNameView> {
public:
    PlayerChangeNameView()
        : Screen({.name = "PlayerChangeNameView",
                  .type = eUITYPE::PlayerChangeName,
                  .openStyle = UIStyle::Popup,
                  .dimTag = 103,
                  .unique = true,
                  .z = kZPopup}) {}

    static std::string GetRandomName();
    // The diamonds that a rename costs after `renames` of them.
    static uint32_t RenamePrice(uint32_t renames);
    // The message that refuses the name, or 0 when it may be sent.
    static uint32_t JudgeNameIsCorrect(const std::string& name);

    void close() override;

private:
    bool init() override;
    void OnTap(int tag) override;
    void OnEditEvent(EditBox* box, EditEvent event);
    void OnConfirm();

    Ref<EditBox> m_name;
    uint32_t m_price = 0;
};
