/*
 * Declares three dialogs that keep a reference to the launch screen and call back into it to open
 * and close one another. Each prepares its edit boxes or text in init and then acts on button tags
 * in OnTap, so the click handlers can rely on init having run.
 */
#pragma once

// The launch screen's dialogs for the game's own accounts. Each is that screen's child.

#include "View/Framework/GameUILayer.h"
#include "Widgets/EditBox.h"

class LaunchView1;

class AccountView : public Screen<AccountView> {
public:
    explicit AccountView(LaunchView1& launch)
        : Screen({.name = "AccountView", .unique = true, .plainClose = true}), m_launch(launch) {}

private:
    bool init() override;
    void OnTap(int tag) override;
    void OnLoginClicked();

    // A reference, so the launch screen must outlive the dialog.
    LaunchView1& m_launch;
    Ref<EditBox> m_account;
    Ref<EditBox> m_password;
};

class RegisterView : public Screen<RegisterView> {
public:
    explicit RegisterView(LaunchView1& launch)
        : Screen({.name = "RegisterView", .unique = true, .plainClose = true}), m_launch(launch) {}

private:
    bool init() override;
    void OnTap(int tag) override;
    void OnRegisterClicked();

    LaunchView1& m_launch;
    Ref<EditBox> m_account;
    Ref<EditBox> m_password;
    // Only compared with m_password; it isn't sent.
    Ref<EditBox> m_passwordAgain;
};

class ChangeAccountView : public Screen<ChangeAccountView> {
public:
    explicit ChangeAccountView(LaunchView1& launch)
        : Screen({.name = "ChangeAccountView", .unique = true, .plainClose = true}), m_launch(launch) {}

private:
    bool init() override;
    void OnTap(int tag) override;
    void OnChangeClicked();

    LaunchView1& m_launch;
};
