/*
 * Brings a test's player into the town and shapes the sandbox world around it. role() prepares
 * whichever account m_account and m_password name, so newRole() has to come before the launch
 * steps for the newcomer to be the one who logs in. Guilds and friendships are written straight
 * into the sandbox's state, without going through the game's screens.
 */
#include "tests/support/InWorld.h"

#include "Controller/GameController.h"
#include "Model/Account/Account.h"
#include "Scene/Stage.h"
#include "View/Widgets/TimeLostView.h"
#include "sandbox/World.h"
#include "sandbox/features/Faction.h"
#include "sandbox/features/Friends.h"
#include "tools/drive/Sight.h"

namespace testing_support {

namespace {
constexpr int kEnterButton = 13;
enum TaskTag { kTaskName = 3, kTaskGoto = 260 };
constexpr float kDesignHeight = 640;
constexpr int64_t kDay = 24 * 3600;
constexpr size_t kWorldFriends = 3;
constexpr uint32_t kReceiptProduct = 4;   // its receipt brings diamonds
constexpr uint32_t kFirstBadge = 101000;  // a founded guild's badge
}  // namespace

sandbox::Role& InWorld::newRole() {
    m_account = "newcomer";
    m_password = "newcomer1";
    return role();
}

// role() is called for its effect: the account has to exist in the sandbox before its name and
// password are saved for the game to log in with.
void InWorld::reachLaunchScreen() {
    role();
    launch();
    GameController::singleton()->OnSaveAccountandPSD(m_account, m_password, false, true, "");
    waitUntil("the version check",
              [] { return Account::singleton()->IsLoadedServerList() && !TimeLostView::IsWaiting(); });
}

void InWorld::enterWorld() {
    // A test that has already stopped at the launch screen carries on from there instead of
    // launching twice.
    if (!isLaunched()) reachLaunchScreen();
    tap("LaunchView1", kEnterButton);
    // Waiting for the screen to appear comes first, or waitGone() could succeed before loading had
    // even begun.
    waitUntil("the loading screen", [this] { return isShowing("LoadingView"); });
    waitGone("LoadingView");
}

size_t InWorld::taskInSight(std::string_view name) {
    // A drag moves the list by about a row and a half, and the daily list is longer than eight rows past the screen.
    constexpr int kMostDrags = 24;
    constexpr float kDragLength = 200;
    constexpr float kMiddle = kDesignHeight / 2;
    for (int drags = 0; drags < kMostDrags; ++drags) {
        // While the task has no row yet, this stays true and the drags keep to one direction, from
        // 320 to 120. Once its row exists but is covered, the position of its button picks between
        // 120 and 520.
        bool below = true;
        for (size_t nth = 0; nth < count("TaskBar"); ++nth) {
            if (text("TaskBar", kTaskName, nth) != name) continue;
            const engine::Node& go = widget("TaskBar", kTaskGoto, nth);
            if (drive::obstacleTo(go).empty()) return nth;
            below = drive::centreOf(go).y < kMiddle;
        }
        // From the middle of the list, wherever that falls between its rows.
        drag(568, kMiddle, 568, below ? kMiddle - kDragLength : kMiddle + kDragLength);
        run(0.5F);
    }
    ADD_FAILURE() << "no task " << name << " in sight";
    // The failure above doesn't stop the test, so the caller goes on with row 0.
    return 0;
}

void InWorld::dragIntoView(std::string_view screen, int tag, float y) {
    for (int drags = 0; drags < 12; ++drags) {
        const float x = drive::centreOf(widget(screen, tag)).x;
        // The accepted band is centred on 568. A widget at x = 1000 is outside it and gets a drag
        // from 800 to 400. Running out of drags reports nothing.
        if (x > 150 && x < 986) return;
        x > 568 ? drag(800, y, 400, y) : drag(400, y, 800, y);
        run(0.5F);
    }
}

sandbox::FactionState& InWorld::foundGuild(sandbox::Role& master, std::string name,
                                           const std::vector<sandbox::Role*>& members) {
    sandbox::Factions& all = sandbox::factions(server().world());
    // The counter is raised before use, so a world whose lastId is 7 gets guild 8, and lastId
    // stays the highest id given out.
    sandbox::FactionState& guild = all.byId[++all.lastId];
    guild.id = all.lastId;
    guild.name = std::move(name);
    guild.masterId = master.id;
    guild.headCode = kFirstBadge;
    const int64_t joined = server().world().now() - kDay;
    guild.createdAt = joined;
    guild.members.push_back({.roleId = master.id, .post = FACTION_MEMBER_POWER_LEVEL::Master, .joinedAt = joined});
    for (const sandbox::Role* member : members) guild.members.push_back({.roleId = member->id, .joinedAt = joined});
    return guild;
}

std::vector<sandbox::Role*> InWorld::openEveryDoor() {
    sandbox::Role& own = role();
    own.lineUps[TEAM_TYPE::ZorevEvadid] = own.lineUps[TEAM_TYPE::Attack];
    own.lineUps[TEAM_TYPE::FriendCopy] = own.lineUps[TEAM_TYPE::Attack];
    std::vector<sandbox::Role*> mates;
    for (const char* account : {"mate", "guard1", "guard2"}) {
        sandbox::Role& mate = server().prepareRole(account, std::string(account) + "1");
        mate.level = own.level;
        const auto& defence = own.lineUps.at(TEAM_TYPE::Defence);
        for (const uint32_t heroId : defence) {
            // A zero in the line-up is an empty place. The other heroes are copied from the
            // player, so the mate owns each one that its line-ups name.
            if (heroId != 0) mate.heroes[heroId] = own.heroes.at(heroId);
        }
        mate.lineUps[TEAM_TYPE::Defence] = defence;
        mate.lineUps[TEAM_TYPE::Attack] = defence;
        befriend(own, mate);
        mates.push_back(&mate);
    }
    foundGuild(own, "Emberwatch", mates);
    const std::vector<sandbox::Role*> others = server().world().population();
    // A smaller population simply gives fewer friends.
    for (size_t nth = 0; nth < kWorldFriends && nth < others.size(); ++nth) befriend(own, *others[nth]);
    own.emit(sandbox::Done{sandbox::Deed::Recharged, 1, kReceiptProduct});
    return mates;
}

void InWorld::befriend(sandbox::Role& one, sandbox::Role& other) {
    one.state<sandbox::Friendships>().friends.insert(other.id);
    other.state<sandbox::Friendships>().friends.insert(one.id);
}

}  // namespace testing_support
