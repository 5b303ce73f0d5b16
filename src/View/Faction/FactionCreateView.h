#pragma once

#include "View/Framework/GameUILayer.h"
#include "Widgets/EditBox.h"

// Founds a faction for diamonds under a name of the player's choosing.
class FactionCreateView : public Screen<FactionCreateView> {
public:
    FactionCreateView()
        : Screen({.name = "FactionCreateView", .type = eUITYPE::FactionCreate, .unique = true, .z = kZPopup}) {}

    // The message that refuses the name, or 0 when it may be sent.
    static uint32_t JudgeName(const std::string& name);

private:
    bool init() override;
    void OnTap(int tag) override;
    void OnEventConfirmBtnClicked();
    void OnEventRandomName();
    void SendMsg2GameServer(const std::string& name);

    Ref<EditBox> m_name;
};
