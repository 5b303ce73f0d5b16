#pragma once

#include <string_view>

#include "sandbox/Role.h"
#include "tests/support/Journey.h"

namespace testing_support {

/// A journey that begins in the town.
class InWorld : public Journey {
protected:
    /// The sandbox's role that enterWorld() logs in: the veteran, unless newRole() was called. Change it freely.
    sandbox::Role& role() { return server().prepareRole(m_account, m_password); }
    /// Plays a role that has only just been created instead.
    sandbox::Role& newRole();

    /// Launches as a returning player, whose account is saved, and waits for the launch screen's buttons.
    void reachLaunchScreen();
    /// The same, then taps Enter and waits until the loading screen has gone.
    void enterWorld();
    /// Scrolls the open task list until the task of this name is in sight, and gives its row.
    size_t taskInSight(std::string_view name);

private:
    std::string m_account = "veteran";
    std::string m_password = "veteran1";
};

}  // namespace testing_support
