// One of two real players on one sandbox: logs in by the account dialog and, until a given second, plays random
// actions aimed at its rival, by touch: chat lines, friend requests and stamina gifts, the guild (one founds it, the
// other applies), the dinner, arena challenges, the escort (one sends out convoys, the other robs them), random taps
// and the back action. When both are done it looks at what its screens show and writes it down as JSON, then quits.

#include "Common/Engine.h"
#include "Core/Clock.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Faction/FactionMember.h"
#include "Model/Friend/FriendManager.h"
#include "Model/Mail/MailManager.h"
#include "Model/Player/Player.h"
#include "Platform/Entry.h"
#include "Scene/Stage.h"
#include "View/Home/TownBuildings.h"
#include "Widgets/Button.h"
#include "hosts/desktop/Options.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Sight.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using drive::Failure;

// The tags by which a widget is found on its screen. A number has a meaning only together with the
// screen's name: 13 is the enter button, the private channel and the pop-up's OK, so a tag must
// not be used with another screen.
enum LaunchTag { kAccountButton = 11, kEnterButton = 13 };
enum AccountTag { kLogIn = 106 };
enum HomeTag { kChatButton = 19, kFriendsButton = 13813 };
enum TitleTag { kTitleBack = 61 };
enum TitleBarTag { kTitleSilver = 21, kTitleStamina = 23, kTitleDiamonds = 25 };
enum ChatTag { kChooser = 18, kPrivateChannel = 13, kSend = 14, kChatClose = 16 };
enum SocialTag { kFriendCount = 4255, kAddingTab = 4203, kGiftsTab = 4206, kSocialClose = 4220, kFind = 4259 };
enum SocialRowTag { kRowName = 14, kRowFirst = 4223, kRowSecond = 4229 };
enum AddFriendTag { kAddOk = 103 };
enum FactionListTag { kSearch = 545, kFound = 553, kListClose = 1744 };
enum FactionCellTag { kCellName = 2255, kApply = 2262 };
enum FactionCreateTag { kFoundIt = 21 };
enum FactionHomeTag { kHomeMembers = 90, kDinner = 94 };
enum FactionMemberTag { kMemberCount = 200, kAnswer = 300 };
enum ApplicantTag { kApplicantName = 531, kAccept = 535, kApplicantsClose = 878 };
enum DinnerTag { kDesk1 = 2581, kBig = 2639, kSmall = 2641 };
constexpr int kStakes[] = {2642, 2644, 2647};  // free, 1000 and 10000 silver
enum ArenaTag { kPlace = 21, kFirstName = 341, kFirstChallenge = 344, kClear = 5020 };
enum LineUpTag { kFight = 27 };
enum ResultTag { kLeaveLoss = 3, kLeaveWin = 6 };
enum PopTag { kPopOk = 13 };
enum EscortTag { kBuildConvoy = 358, kNoConvoy = 1811, kFirstConvoy = 2000, kEnemies = 340 };
enum EscortBuildTag { kSendOut = 397 };
enum EscortTeamTag { kRob = 480, kTeamClose = 485 };
enum EscortNodeTag { kRunnerNode = 10009, kOwnerNameNode = -1003 };
enum EnemyListTag { kEnemiesClose = 2023 };
// The slots have the tags 2000 to 2004, counted from kFirstConvoy.
constexpr size_t kRoadSlots = 5;
constexpr int kTriesToLeave = 60;
constexpr float kBattleLimit = 300;  // game seconds

// The two players share nothing but the sandbox and two paths: the file that one makes as `done`
// is the one that the other waits for as `rivalDone`.
struct Settings {
    std::string account, password, rival, guild;
    bool founder = false;  // founds the guild and sends out convoys; the other applies and robs
    uint32_t seed = 1;
    int64_t until = 0;        // seconds since 1970, real time: the last action starts before it
    int64_t clockOffset = 0;  // the sandbox's clock minus the real one
    fs::path done, rivalDone, report, shots;
};

// The system clock, since `until` is a date that both processes compare with; pauses within a run
// use the steady clock, which isn't moved when the date is set.
int64_t realSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Without a line break, find() gives npos and the whole text is returned.
std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// Each action starts from the town and may end on whatever screen it got to, because play() brings
// the game back after it. A step that doesn't work out throws Failure, which act() turns into an
// action given up. Findings are something else: errors that the game logged, and a town that
// couldn't be found again. Only they make the run fail.
class Rival : public drive::Driver {
public:
    Rival(Setup setup, Settings settings) : Driver(std::move(setup)), m_settings(std::move(settings)) {}

    // Plays until the set second, waits for the rival to finish too, looks, and says whether nothing went wrong.
    bool play() {
        launch();
        logIn();
        // The time is checked between actions only, so an action that has started runs to its end,
        // even a battle of minutes.
        while (realSeconds() < m_settings.until) {
            act();
            returnToTown();
        }
        // The stream is a temporary and closes at the end of this statement, so the file exists
        // before the wait begins. If the wait came first, both players would wait for each other.
        std::ofstream(m_settings.done) << "done\n";
        // A long limit, because the rival may still be in its last action and its way back.
        idleUntil(
            "the rival to finish", [&] { return fs::exists(m_settings.rivalDone); }, 900);
        idle(5);  // what the rival did last reaches this client
        look();
        idle(3);
        // Before quit(), as the report reads the player and the guild from the running game.
        writeReport();
        for (const auto& [action, count] : m_counts) std::cout << action << ": " << count << '\n';
        quit();
        return m_findings == 0;
    }

private:
    // Time

    // Frames at the pace of the real clock, so that the game never runs ahead of the sandbox.
    void idleUntil(std::string_view what, const std::function<bool()>& done, float limit) {
        waitInRealTime(what, done, limit);
    }
    void idle(float seconds) {
        // The pause ends by this time, and the limit passed below is only a backstop well behind
        // it: a pause of 0.5 seconds has a limit of 6.
        const auto end = Clock::now() + std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000));
        idleUntil(
            "a pause", [&] { return Clock::now() >= end; }, seconds * 2 + 5);
    }

    // Looking

    bool reachable(std::string_view screen, int tag, size_t nth = 0) {
        // A screen that isn't there, a missing widget, a hidden one and a covered one all give
        // false, so that callers can probe for a button without handling a Failure.
        if (!isShowing(screen)) return false;
        try {
            const drive::Node& node = widget(screen, tag, nth);
            return node.isShowing() && drive::obstacleTo(node).empty();
        } catch (const Failure&) {
            return false;
        }
    }
    bool showingText(std::string_view screen, int tag, std::string_view expected, size_t nth = 0) {
        // A widget that cannot be found counts as one that shows another text.
        try {
            return text(screen, tag, nth) == expected;
        } catch (const Failure&) {
            return false;
        }
    }
    // Waits for one of the screens, or a tip; gives the first that shows, or nothing.
    std::string awaitAny(std::initializer_list<std::string_view> screens, float limit = 6) {
        std::string found;
        // Running out of time is an answer here and not a failure: the result stays empty, and the
        // caller decides whether that ends its action.
        try {
            idleUntil(
                "a screen",
                [&] {
                    for (const std::string_view screen : screens) {
                        if (isShowing(screen)) found = screen;
                    }
                    return !found.empty();
                },
                limit);
        } catch (const Failure&) {
        }
        return found;
    }

    // The run

    void logIn() {
        wait("LaunchView1", 60);
        tap("LaunchView1", kAccountButton);
        wait("AccountView");
        // The fields have no tags and go by their order on the screen: 0 is the account, 1 the
        // password.
        tapField("AccountView", 0);
        type(m_settings.account);
        tapField("AccountView", 1);
        type(m_settings.password);
        tap("AccountView", kLogIn);
        waitGone("AccountView");
        enterWorld();
    }

    // Apart from logIn(), because returnToTown() also enters by it when the game has fallen back
    // to the launch screen.
    void enterWorld() {
        tap("LaunchView1", kEnterButton);
        wait("HomePageView", 60);
    }

    void act() {
        // Each bound is the sum of the shares so far, out of 100: 12 for world chat, 10 for
        // private chat, 14 for friends, 12 for the guild, 8 for dinner, 14 for the arena, 14 for
        // the escort and the remaining 16 for taps. A pick of 40 is past 36 and below 48, so it
        // goes to the guild. A changed share moves all the bounds after it.
        const auto pick = std::uniform_int_distribution(0, 99)(m_random);
        // Set before each call, so that the handler below can name the action that failed.
        std::string action;
        try {
            if (pick < 12) {
                action = "world chat";
                worldChat();
            } else if (pick < 22) {
                action = "private chat";
                privateChat();
            } else if (pick < 36) {
                action = "friends";
                friends();
            } else if (pick < 48) {
                action = "guild";
                guild();
            } else if (pick < 56) {
                action = "dinner";
                dinner();
            } else if (pick < 70) {
                action = "arena";
                arena();
            } else if (pick < 84) {
                action = "escort";
                escort();
            } else {
                action = "taps";
                randomTaps();
            }
            // Counts an action that came back without a Failure, also one that found nothing to
            // do. What was really achieved is counted by the steps themselves, such as "arena
            // fight".
            done(action);
        } catch (const Failure& failure) {
            // Giving up is expected now and then, for the rival changes things meanwhile, so it's
            // counted and pictured but isn't a finding.
            ++m_counts[action + " (gave up)"];
            std::cout << realSeconds() << ' ' << action << " gave up: " << firstLine(failure.what()) << std::endl;
            const fs::path shot = m_settings.shots / ("gave-up-" + std::to_string(++m_givenUp) + ".png");
            if (!m_settings.shots.empty()) saveScreenshot(shot);
            std::cout << failure.what() << std::endl;
        }
        // Runs after success and failure alike, so that errors are put down to the action they
        // came with.
        noteErrors(action);
    }

    void noteErrors(const std::string& during) {
        for (const std::string& error : takeErrors()) {
            ++m_findings;
            std::cout << "FINDING during " << during << ": the game logged: " << error << '\n';
        }
    }

    void done(const std::string& what) {
        ++m_counts[what];
        std::cout << realSeconds() << ' ' << what << std::endl;
    }

    // Chat

    void openChat() {
        tap("HomePageView", kChatButton);
        wait("ChatMsgView");
    }
    void write(const std::string& text, size_t field) {
        tapField("ChatMsgView", field);
        // The field may still hold the text of an earlier visit, and typing would add to it.
        erase();
        type(text);
    }
    // The chat lets a line go two seconds after the last.
    void send() {
        // 200 milliseconds more than the chat asks for. The time of the last line is kept across
        // visits, so a quick return to the chat waits as well.
        idleUntil(
            "the chat's pause", [&] { return Clock::now() >= m_lastLine + std::chrono::milliseconds(2200); }, 10);
        tap("ChatMsgView", kSend);
        m_lastLine = Clock::now();
    }
    // Number and account make each line of this run different and show who wrote it.
    std::string line() { return "line " + std::to_string(++m_lines) + " from " + m_settings.account; }

    void worldChat() {
        openChat();
        write(line(), 0);
        send();
        idle(1);
        tap("ChatMsgView", kChatClose);
    }

    void privateChat() {
        openChat();
        tap("ChatMsgView", kChooser);
        tap("ChatMsgView", kPrivateChannel);
        // In the private channel field 0 takes the name and the line moves to field 1.
        write(m_settings.rival, 0);
        write(line(), 1);
        send();
        idle(1);
        tap("ChatMsgView", kChatClose);
    }

    // Friends: asked by name, agreed from the requests, a gift of stamina given or taken.

    void friends() {
        tap("HomePageView", kFriendsButton);
        wait("SocialView");
        idle(0.5F);
        Player& player = *Player::singleton();
        tap("SocialView", kAddingTab);
        idle(0.5F);
        // Looked up while the adding tab is open, as the gifts tab shows other rows. Then one of
        // three things happens: a friend gets or gives a gift, a waiting request is agreed to, and
        // otherwise the rival is asked.
        const auto asked = rowNamed("FriendRequestCellView", kRowName, m_settings.rival);
        if (player.FindFriendByName(m_settings.rival)) {
            tap("SocialView", kGiftsTab);
            idle(0.5F);
            if (const auto row = rowNamed("FriendSendExeCellView", kRowName, m_settings.rival)) {
                // The first button of the row gives and the second takes. The step is counted by
                // the tap, whatever the sandbox makes of it.
                const bool give = std::bernoulli_distribution(0.5)(m_random);
                tap("FriendSendExeCellView", give ? kRowFirst : kRowSecond, *row);
                idle(1);
                done(give ? "gift given" : "gift taken");
            }
        } else if (asked) {
            tap("FriendRequestCellView", kRowFirst, *asked);
            idle(1);
            done("friend request agreed");
        } else {
            tapField("SocialView");
            erase();
            type(m_settings.rival);
            tap("SocialView", kFind);
            if (awaitAny({"AddFriendView"}) == "AddFriendView") {
                tap("AddFriendView", kAddOk);
                idle(1);
                done("friend asked");
            }
        }
        // Tapped only while it shows, so that a screen already gone doesn't turn a finished step
        // into a failure.
        if (isShowing("SocialView")) tap("SocialView", kSocialClose);
    }

    std::optional<size_t> rowNamed(std::string_view row, int tag, std::string_view name) {
        // Gives the place among all cells of this kind, which is what tap() takes as its last
        // argument. It holds only while the list stays as it is, so it's used at once.
        for (size_t nth = 0; nth < count(row); ++nth) {
            if (showingText(row, tag, name, nth)) return nth;
        }
        return std::nullopt;
    }

    // The town

    // Scrolls the town until the building can be touched, and touches it: first towards its left end, then right.
    void openBuilding(BuildingTag building) {
        wait("HomePageView");
        constexpr int kLeftward = 3, kStrokes = 8;
        // The first look comes before any stroke. Strokes 1 to 3 drag to the right, which brings
        // the left end in, and 4 to 8 drag to the left, two more than it takes to undo the first
        // three. That makes nine looks in all before giving up.
        for (int stroke = 0; stroke <= kStrokes; ++stroke) {
            if (stroke > 0) {
                stroke <= kLeftward ? drag(100, 420, 700, 420) : drag(1000, 420, 400, 420);
                // Lets the town come to rest, so that the building isn't tapped where it no longer
                // is.
                idle(0.8F);
            }
            if (reachable("HomePageView", building)) return tap("HomePageView", building);
        }
        fail("the building " + std::to_string(building) + " cannot be touched");
    }

    // The guild

    void guild() {
        openBuilding(kBuildingFaction);
        // The screen that opens tells whether the role has a guild: the list without one, the
        // guild's home page with one.
        const std::string shown = awaitAny({"FactionListView", "FactionHomePageView"});
        if (shown == "FactionListView") {
            m_settings.founder ? foundGuild() : applyToGuild();
        } else if (shown == "FactionHomePageView") {
            // Half the visits answer applications, a quarter go to the dinner and a quarter only
            // look. The range in a case label is an extension of GCC and Clang.
            switch (std::uniform_int_distribution(0, 3)(m_random)) {
            case 0 ... 1: answerApplications(); break;
            case 2: dinnerFromHome(); break;
            default: idle(1);  // a look at the page
            }
        }
    }

    void foundGuild() {
        tap("FactionListView", kFound);
        wait("FactionCreateView");
        tapField("FactionCreateView");
        erase();
        type(m_settings.guild);
        tap("FactionCreateView", kFoundIt);
        // Counted only once the guild's own page shows.
        if (awaitAny({"FactionHomePageView"}) == "FactionHomePageView") done("guild founded");
    }

    void applyToGuild() {
        tapField("FactionListView");
        erase();
        type(m_settings.guild);
        tap("FactionListView", kSearch);
        idle(1);
        // The rival may not have founded the guild yet, and a row can be there without a button
        // that can be touched. Either way the list is closed again below.
        if (const auto row = rowNamed("FactionListCellView", kCellName, m_settings.guild);
            row && reachable("FactionListCellView", kApply, *row)) {
            tap("FactionListCellView", kApply, *row);
            idle(1);
            done("guild applied to");
        }
        if (isShowing("FactionListView")) tap("FactionListView", kListClose);
    }

    void answerApplications() {
        tap("FactionHomePageView", kHomeMembers);
        wait("FactionMemberView");
        idle(0.6F);
        // Returning with the screen still open is fine here, because returnToTown() follows each
        // action.
        if (!reachable("FactionMemberView", kAnswer)) return;
        tap("FactionMemberView", kAnswer);
        if (awaitAny({"FactionApplyListView"}) != "FactionApplyListView") return;
        idle(0.6F);
        if (const auto row = rowNamed("FactionApplyCellView", kApplicantName, m_settings.rival)) {
            tap("FactionApplyCellView", kAccept, *row);
            idle(1);
            done("application accepted");
        }
        if (isShowing("FactionApplyListView")) tap("FactionApplyListView", kApplicantsClose);
    }

    // The dinner: seated at the first desk, a stake and a side, and most of a round of the dice.

    void dinner() {
        // Without a guild there is no dinner, so the turn goes to founding one or applying to it.
        // It still counts as "dinner".
        if (FactionManager::singleton()->GetFactionID() == 0) return guild();
        openBuilding(kBuildingFaction);
        if (awaitAny({"FactionHomePageView"}) == "FactionHomePageView") dinnerFromHome();
    }

    void dinnerFromHome() {
        idle(0.6F);
        tap("FactionHomePageView", kDinner);
        if (awaitAny({"FactionDinnerView"}, 4) != "FactionDinnerView") return;
        tap("FactionDinnerView", kDesk1);
        wait("FactionDinnerGameView");
        done("seated at dinner");
        // The dice can be in a phase where stake or side is out of reach, so both are tried and
        // neither is required; the visit lasts its time anyway.
        const int stake = kStakes[std::uniform_int_distribution<size_t>(0, std::size(kStakes) - 1)(m_random)];
        if (reachable("FactionDinnerGameView", stake)) tap("FactionDinnerGameView", stake);
        const int side = std::bernoulli_distribution(0.5)(m_random) ? kBig : kSmall;
        if (reachable("FactionDinnerGameView", side)) {
            tap("FactionDinnerGameView", side);
            done("dinner stake");
        }
        idle(std::uniform_real_distribution<float>(15, 42)(m_random));  // a round is 40 seconds
    }

    // The arena: the rival is challenged whenever it is on offer.

    void arena() {
        openBuilding(kBuildingArena);
        wait("ArenaView");
        waitGone("TimeLostView");
        idle(0.5F);
        std::optional<int> slot;
        for (int offered = 0; offered < 3; ++offered) {
            // The three offers lie ten tags apart: names at 341, 351 and 361, challenges at 344,
            // 354 and 364. The slot found here leads to the matching button below.
            if (showingText("ArenaView", kFirstName + 10 * offered, m_settings.rival)) slot = offered;
        }
        if (!slot) return;
        // Clearing only half of the time lets both cases occur: a fight at once, and a challenge
        // that is refused because the wait still runs.
        if (reachable("ArenaView", kClear) && std::bernoulli_distribution(0.5)(m_random)) {
            tap("ArenaView", kClear);
            if (awaitAny({"ComnPopView"}) == "ComnPopView") tap("ComnPopView", kPopOk);
            idle(1);
        }
        tap("ArenaView", kFirstChallenge + 10 * *slot);
        if (awaitAny({"TeamInfoView"}, 4) != "TeamInfoView") return;  // the wait after the last one runs
        tap("TeamInfoView", kFight);
        fight();
        done("arena fight");
        if (awaitAny({"ArenaPKNewPlaceView"}, 3) == "ArenaPKNewPlaceView") tapInstance("ArenaPKNewPlaceView");
    }

    // Plays a battle out at the game's own pace and leaves its result.
    void fight() {
        idleUntil(
            "the battle", [&] { return isShowing("FightSceneView"); }, 30);
        // `played` counts game seconds and not real ones. Win and loss are separate screens and
        // either ends the loop; past kBattleLimit the Failure makes act() give the action up.
        for (float played = 0; !isShowing("FightWinView") && !isShowing("FightLoseView"); played += 1) {
            if (played > kBattleLimit) throw Failure("the battle did not end");
            run(1);  // a battle asks nothing of the server while it runs
        }
        idle(0.5F);
        isShowing("FightWinView") ? tap("FightWinView", kLeaveWin) : tap("FightLoseView", kLeaveLoss);
        // Leaving passes through a loading screen, and taps made before both are gone would miss
        // the screen behind them.
        idleUntil(
            "the way back", [&] { return !isShowing("FightSceneView") && !isShowing("LoadingView"); }, 30);
    }

    // The escort: the founder keeps a convoy on the road, the other robs it.

    void escort() {
        openBuilding(kBuildingEscort);
        wait("EscortView");
        idle(0.5F);
        if (m_settings.founder) {
            // A new convoy is sent only when the sign for no convoy shows and the build button can
            // be touched. Otherwise the visit goes to the list of enemies.
            if (reachable("EscortView", kNoConvoy) && reachable("EscortView", kBuildConvoy)) {
                tap("EscortView", kBuildConvoy);
                if (awaitAny({"EscortBuildView"}, 3) == "EscortBuildView") {
                    tap("EscortBuildView", kSendOut);
                    idle(1);
                    done("convoy sent out");
                }
            } else if (reachable("EscortView", kEnemies)) {
                tap("EscortView", kEnemies);
                if (awaitAny({"EscortEnemyListView"}, 3) == "EscortEnemyListView") {
                    idle(1);
                    tap("EscortEnemyListView", kEnemiesClose);
                }
            }
            return;
        }
        for (size_t slot = 0; slot < kRoadSlots; ++slot) {
            // An empty slot gives an empty name and is passed over like one that belongs to
            // somebody else. The first convoy of the rival ends the search, whether or not the
            // robbery comes about.
            if (ownerOnRoad(slot) != m_settings.rival) continue;
            tap("EscortView", kFirstConvoy + static_cast<int>(slot));
            wait("EscortTeamInfoView");
            tap("EscortTeamInfoView", kRob);
            // No line-up screen means that the robbery wasn't let through, so the convoy's window
            // is closed if it still shows.
            if (awaitAny({"TeamInfoView"}, 3) != "TeamInfoView") {
                if (isShowing("EscortTeamInfoView")) tap("EscortTeamInfoView", kTeamClose);
                return;
            }
            tap("TeamInfoView", kFight);
            fight();
            done("robbery fought");
            return;
        }
    }

    // The owner's name on a road slot's runner; empty for a slot without a convoy.
    std::string ownerOnRoad(size_t slot) {
        const auto* panel = dynamic_cast<Widget*>(&widget("EscortView", kFirstConvoy + static_cast<int>(slot)));
        // The cast gives null for a node that isn't a Widget, and a slot without a runner has no
        // convoy; both count as empty.
        if (!panel || !panel->getNodeByTag(kRunnerNode)) return {};
        // The name's tag lies one level further down, so each child is asked for it in turn.
        for (const Ref<Node>& child : panel->getChildren()) {
            if (const auto* name = child->getChildByTag<Label>(kOwnerNameNode)) return name->getText();
        }
        return {};
    }

    // Random taps, drags and the back action, wherever they lead.

    void randomTaps() {
        const int actions = std::uniform_int_distribution(1, 6)(m_random);
        for (int action = 0; action < actions; ++action) {
            // Of ten draws, six tap, one drags and three go back. The back actions keep the walk
            // from only going deeper into the screens.
            switch (std::uniform_int_distribution(0, 9)(m_random)) {
            case 0 ... 5: tap(x(), y()); break;
            case 6: drag(x(), y(), x(), y()); break;
            default: back();
            }
            idle(0.3F);
        }
    }
    float x() { return std::uniform_real_distribution<float>(0, melquin::kDesignWidth)(m_random); }
    float y() { return std::uniform_real_distribution<float>(0, melquin::kDesignHeight)(m_random); }

    // The way back: the title bar's back, the back action, a pop-up's buttons, or an entry after a lost line.

    void returnToTown() {
        // Each round tries one way out and then looks again. Without a title bar, the rounds go
        // back, back, button and so on: attempts 2, 5 and 8 press a button, for screens that the
        // back action doesn't close.
        for (int attempt = 0; attempt < kTriesToLeave; ++attempt) {
            if (atHome()) return;
            try {
                if (isShowing("LaunchView1") && reachable("LaunchView1", kEnterButton)) {
                    enterWorld();
                    // No pause is needed, since enterWorld() has already waited for the town.
                    continue;
                }
                if (reachable("PlayerHeadView", kTitleBack)) {
                    tap("PlayerHeadView", kTitleBack);
                } else if (attempt % 3 == 2) {
                    tapAButtonNearTheTopRight();
                } else {
                    back();
                }
                idle(0.5F);
            } catch (const Failure&) {
            }
        }
        ++m_findings;
        std::cout << "FINDING: could not find the way back to the town from:\n" << tree();
        // play() calls this outside the handler in act(), so nothing there catches it and the run
        // ends here.
        throw Failure("lost");
    }

    bool atHome() {
        try {
            // Waits up to two seconds, because the town may still be opening. The town under a
            // TimeLostView doesn't count as reached.
            wait("HomePageView", 2);
            return !isShowing("TimeLostView");
        } catch (const Failure&) {
            return false;
        }
    }

    void tapAButtonNearTheTopRight() {
        // Covered buttons are left out, as a tap on one would land on whatever lies over it.
        std::vector<drive::Node*> buttons = drive::findVisible(engine::Stage::instance().root(), [](const auto& node) {
            return dynamic_cast<const engine::Button*>(&node) && drive::obstacleTo(node).empty();
        });
        if (buttons.empty()) return tap(x(), y());
        const auto nearness = [](const drive::Node* button) {
            const engine::Vec2 centre = drive::centreOf(*button);
            // The largest sum lies nearest the top right: a button at (900, 600) has 1500 and wins
            // over one at (300, 100) with 400.
            return centre.x + centre.y;  // y up
        };
        const drive::Node* best = *std::ranges::max_element(buttons, {}, nearness);
        const engine::Vec2 centre = drive::centreOf(*best);
        // Nodes count y from the bottom and taps from the top, so the height is turned over.
        tap(centre.x, melquin::kDesignHeight - centre.y);
    }

    // The end: what the screens show and the model holds.

    void look() {
        // The last action may have left any screen, and openBuilding() waits for the town. The way
        // home is taken again between the screens for the same reason.
        returnToTown();
        openBuilding(kBuildingArena);
        wait("ArenaView");
        waitGone("TimeLostView");
        idle(1);
        m_shown["arenaPlace"] = text("ArenaView", kPlace);
        returnToTown();
        tap("HomePageView", kFriendsButton);
        wait("SocialView");
        idle(1);
        m_shown["friends"] = text("SocialView", kFriendCount);
        tap("SocialView", kSocialClose);
        // Without a guild there is no member page, and "members" is then missing from the texts
        // shown.
        if (FactionManager::singleton()->GetFactionID() != 0) {
            openBuilding(kBuildingFaction);
            wait("FactionHomePageView");
            idle(0.6F);
            tap("FactionHomePageView", kHomeMembers);
            wait("FactionMemberView");
            idle(1);
            m_shown["members"] = text("FactionMemberView", kMemberCount);
        }
        returnToTown();
        // Read last and from the town, so that they're as fresh as the model's values in the
        // report.
        m_shown["silver"] = text("TitleUILayer", kTitleSilver);
        m_shown["diamonds"] = text("TitleUILayer", kTitleDiamonds);
        m_shown["stamina"] = text("TitleUILayer", kTitleStamina);
        // Errors logged during this look still count as findings, as the report is written after
        // it.
        noteErrors("the last look");
    }

    void writeReport() const {
        const Player& player = *Player::singleton();
        const FactionManager& faction = *FactionManager::singleton();
        // Joins ids into a JSON array: 7 and 9 become "[7, 9]", and no ids become "[]".
        const auto list = [](const std::vector<uint32_t>& ids) {
            std::string joined;
            for (const uint32_t id : ids) joined += (joined.empty() ? "" : ", ") + std::to_string(id);
            return "[" + joined + "]";
        };
        std::vector<uint32_t> friends, members, mails;
        for (size_t i = 0; i < player.GetFriendNum(); ++i) friends.push_back(player.FindFriendByIndex(i)->GetRoleID());
        for (size_t i = 0; i < faction.GetMemberNum(); ++i)
            members.push_back(faction.FindMemberByIndex(i)->GetMemberRoleID());
        for (const Mail* mail : player.GetMailManager()->InitDate()) mails.push_back(mail->GetMailID());
        std::ofstream out(m_settings.report);
        // The model's values stand beside the texts under "shown", so that the two can be compared
        // with each other and with the sandbox.
        out << "{\n"
            << "  \"account\": \"" << m_settings.account << "\",\n"
            << "  \"id\": " << player.GetRoleID() << ",\n"
            << "  \"silver\": " << player.GetSilverCoin() << ",\n"
            << "  \"diamonds\": " << player.GetRoleToken() << ",\n"
            << "  \"stamina\": " << player.GetRoleExecution() << ",\n"
            << "  \"friends\": " << list(friends) << ",\n"
            << "  \"guild\": " << faction.GetFactionID() << ",\n"
            << "  \"office\": " << static_cast<int>(faction.GetPowerLevel()) << ",\n"
            << "  \"members\": " << list(members) << ",\n"
            << "  \"mails\": " << list(mails) << ",\n"
            << "  \"shown\": {";
        for (const auto& [name, value] : m_shown) {
            // The map is sorted by name, so the comparison with its first key leaves out the comma
            // before the first entry only.
            out << (name == m_shown.begin()->first ? "" : ", ") << '"' << name << "\": \"" << value << '"';
        }
        out << "},\n"
            << "  \"findings\": " << m_findings << "\n"
            << "}\n";
    }

    Settings m_settings;
    // Initialised from m_settings, which therefore has to be declared before it: members are
    // initialised in the order of their declaration.
    std::mt19937 m_random{m_settings.seed};
    // Holds whole actions, the steps within them and, with "(gave up)" after the name, the actions
    // that failed.
    std::map<std::string, int> m_counts;
    int m_findings = 0;
    int m_lines = 0;
    int m_givenUp = 0;
    Clock::time_point m_lastLine;
    std::map<std::string, std::string> m_shown;  // the texts that the screens show at the end
};

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("One of two players on one sandbox, playing at random against the other.", "smoke_rival");
    HostOptions options;
    options.addTo(app);
    Settings settings;
    app.add_option("--account", settings.account)->required();
    app.add_option("--password", settings.password)->required();
    app.add_option("--rival", settings.rival, "The other player's role name")->required();
    app.add_option("--guild", settings.guild, "The name of the guild that the founder founds")->required();
    app.add_flag("--founder", settings.founder, "Founds the guild and sends out convoys");
    app.add_option("--seed", settings.seed);
    app.add_option("--until", settings.until, "Seconds since 1970 after which no action starts")->required();
    app.add_option("--clock-offset", settings.clockOffset, "The sandbox's clock minus the real one, in seconds");
    app.add_option("--done", settings.done, "Made when this player is done")->required();
    app.add_option("--rival-done", settings.rivalDone, "Made when the rival is done")->required();
    app.add_option("--report", settings.report, "Where what the client shows at the end goes")->required();
    app.add_option("--shots", settings.shots, "Where a picture of each action given up goes");
    // Returns from main() by itself when the arguments are wrong or only help is asked for.
    CLI11_PARSE(app, argc, argv);
    // These two come from the options that HostOptions adds and aren't marked as required here, so
    // they're checked by hand.
    if (!options.start.server) throw std::runtime_error("--server names the sandbox to play on");
    if (app.count("--data") == 0) throw std::runtime_error("--data names a folder of this player's own");

    engine::setLogThreshold(engine::LogLevel::Warning);
    // Built before `settings` is moved into the player. The start time puts the game on the
    // sandbox's clock: the real time plus the offset.
    drive::Driver::Setup setup{.game = options.start,
                               .startTime = engine::WallClock::seconds() + settings.clockOffset,
                               .firstSeed = settings.seed};
    Rival rival(std::move(setup), std::move(settings));
    // A run that went through but had findings also ends as a failure, so a caller needs only the
    // exit code.
    return rival.play() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    std::cerr << "smoke_rival: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
