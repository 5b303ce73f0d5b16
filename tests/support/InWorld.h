#pragma once

#include <string_view>
#include <vector>

#include "sandbox/Role.h"
#include "tests/support/Journey.h"

namespace sandbox {
struct FactionState;
}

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
    /// Drags what holds the widget sideways, along the row `y` of the screen, until the widget is well inside it.
    void dragIntoView(std::string_view screen, int tag, float y);

    /// A new guild of the world's, led by `master`, whose other members follow in the order given; all joined a day
    /// ago, so that nothing waits for a newcomer's first day.
    sandbox::FactionState& foundGuild(sandbox::Role& master, std::string name,
                                      const std::vector<sandbox::Role*>& members = {});
    /// The veteran with every door open: a guild of its own whose three mates can guard an expedition and, as its
    /// friends beside three of the world's roles, lend their armies; line-ups for the climb and the friend copy; and a
    /// mail with diamonds to take. Gives the mates.
    std::vector<sandbox::Role*> openEveryDoor();
    /// Makes the two friends of each other, on both sides.
    static void befriend(sandbox::Role& one, sandbox::Role& other);

private:
    std::string m_account = "veteran";
    std::string m_password = "veteran1";
};

}  // namespace testing_support
