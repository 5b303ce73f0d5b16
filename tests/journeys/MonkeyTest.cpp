// A seeded monkey plays the veteran's game: it taps and drags anywhere, presses what it has not pressed yet, goes back,
// sends the game to the background and cuts the line. Now and then it must find its way back to the town by the
// screens' own buttons. Any crash, leak, error line or screen that cannot be left fails it. Every fourth seed plays a
// role made that hour, with its guides; the others a veteran in a lively world. MELQUIN_MONKEY_SEED and
// MELQUIN_MONKEY_ACTIONS change the run; MELQUIN_MONKEY_REACH names a folder where it lists the screens it saw.

#include <fstream>
#include <random>
#include <set>

#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/StoredValues.h"
#include "Platform/Entry.h"
#include "Scene/Stage.h"
#include "View/Framework/GameUILayer.h"
#include "View/Guide/NewbieGuide.h"
#include "Widgets/Button.h"
#include "sandbox/World.h"
#include "sandbox/features/Broadcasts.h"
#include "sandbox/features/Faction.h"
#include "sandbox/features/FactionWar.h"
#include "sandbox/features/Mail.h"
#include "tests/support/InWorld.h"
#include "tools/drive/Sight.h"

namespace {

constexpr int kActionsPerReturn = 100;
constexpr int kTriesToLeave = 100;
constexpr int kTapAnywhereEvery = 3;  // of the tries to leave
constexpr int kFreshRoleEvery = 4;    // of the seeds
// Where the seeds begin in turn, as seconds after the first day's 10:00, so that each of the day's events falls into
// some runs: the dinner at 20:00 and the war decided then, the war's afternoon, the closed war, the turn of the game
// day at 05:00 and the war's last hour; the fresh roles begin in the morning and the afternoon.
constexpr int64_t kHour = 3600;
constexpr int64_t kStarts[] = {
    0,                     // 10:00
    9 * kHour + 52 * 60,   // 19:52
    4 * kHour,             // 14:00
    10 * kHour + 4 * 60,   // 20:04
    6 * kHour + 30 * 60,   // 16:30
    13 * kHour + 15 * 60,  // 23:15
    18 * kHour + 50 * 60,  // 04:50
    9 * kHour,             // 19:00
};
constexpr uint32_t kGuildMatesFromTheWorld = 2;
constexpr uint32_t kEscortEnemies = 3;
constexpr uint32_t kHeroesPastTheLastAdvance = 4;
constexpr eHERO_QUALITY kPastTheLastAdvance = 11;
constexpr uint32_t kWeakGuard = 101000;  // the veteran's weakest hero: the mates guard an exploration's houses with it
constexpr uint32_t kNewsEvery = 10 * 60;
constexpr uint32_t kExpInTheGift = 50;
enum Tag { kBackToTown = 61, kEnter = 13 };

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

class Monkey : public testing_support::InWorld, public testing::WithParamInterface<int> {
protected:
    void act() {
        switch (std::uniform_int_distribution(0, 99)(m_random)) {
        case 0 ... 19: tapAnywhere(); break;
        case 20 ... 69: pressSomethingNew(); break;
        case 70 ... 79: drag(x(), y(), x(), y()); break;
        case 80 ... 89: goBack(); break;
        case 90 ... 94: run(std::uniform_real_distribution<float>(0.1F, 3)(m_random)); break;
        case 95 ... 97:
            melquin::enterBackground();
            run(0.5F);
            melquin::enterForeground();
            run(0.5F);
            break;
        default: server().cutLines(); run(1);
        }
    }

    // The way back that every screen shows, or else a pop-up's buttons (its close button lies top right), must
    // lead to the town.
    void returnToTown() {
        for (int attempt = 0; attempt < kTriesToLeave; ++attempt) {
            if (atHome()) return;
            // A guide holds a new player until its lesson is done; random play follows where it points.
            if (isShowing("NewbieGuideUI")) return;
            if (isShowing("LaunchView1") && enterAgain()) continue;  // logged out
            // Every third try is a tap anywhere: the background closes many a pop-up, and a button near the top right
            // may belong to the title bar over it.
            if (!goBack() && (attempt % kTapAnywhereEvery == kTapAnywhereEvery - 1 || !tapAButtonNearTheTopRight())) {
                tapAnywhere();
            }
        }
        const NewbieGuide& guide = *NewbieGuide::singleton();
        FAIL() << "could not find the way back to the town at guide step " << guide.GetExecuteProgress().Id()
               << (guide.IsGuiding() ? " (guiding)" : "") << " from:\n"
               << tree();
    }

    bool enterAgain() {
        try {
            tap("LaunchView1", kEnter);
            waitGone("LoadingView");
            return true;
        } catch (const drive::Failure&) {  // an account dialog lies over it
            return false;
        }
    }

    bool goBack() {
        try {
            if (!widget("PlayerHeadView", kBackToTown).isVisible()) return false;
            tap("PlayerHeadView", kBackToTown);
            return true;
        } catch (const drive::Failure&) {
            return false;
        }
    }

    bool tapAButtonNearTheTopRight() {
        std::vector<drive::Node*> buttons = drive::findVisible(engine::Stage::instance().root(), [](const auto& node) {
            return dynamic_cast<const engine::Button*>(&node) && drive::obstacleTo(node).empty();
        });
        if (buttons.empty()) return false;
        std::ranges::sort(buttons, std::greater{}, [](const drive::Node* button) {
            const engine::Vec2 centre = drive::centreOf(*button);
            return centre.x + centre.y;  // y up
        });
        const size_t pick = std::uniform_int_distribution<size_t>(0, std::min<size_t>(2, buttons.size() - 1))(m_random);
        const engine::Vec2 centre = drive::centreOf(*buttons[pick]);
        tap(centre.x, 640 - centre.y);
        return true;
    }

    bool atHome() {
        try {
            wait("HomePageView", 2);  // on top, and at rest
            return !isShowing("TimeLostView");
        } catch (const drive::Failure&) {
            return false;
        }
    }

    // A widget that takes touches and has not been pressed yet on its screen, else any that takes them.
    void pressSomethingNew() {
        std::vector<drive::Node*> fresh;
        std::vector<drive::Node*> any;
        for (drive::Node* node : drive::findVisible(engine::Stage::instance().root(), [](const auto& node) {
                 const auto* widget = dynamic_cast<const engine::Widget*>(&node);
                 return widget && widget->isTouchEnabled() && drive::obstacleTo(node).empty();
             })) {
            any.push_back(node);
            if (!m_pressed.contains(keyOf(*node))) fresh.push_back(node);
        }
        const std::vector<drive::Node*>& choice = fresh.empty() ? any : fresh;
        if (choice.empty()) return tapAnywhere();
        drive::Node& pick = *choice[std::uniform_int_distribution<size_t>(0, choice.size() - 1)(m_random)];
        m_pressed.insert(keyOf(pick));
        const engine::Vec2 centre = drive::centreOf(pick);
        tap(centre.x, 640 - centre.y);
    }

    // The widget's class and tag on the screen or row that holds it.
    static std::string keyOf(const drive::Node& node) {
        const drive::Node* holder = node.getParent();
        while (holder && !dynamic_cast<const GameUILayer*>(holder)) holder = holder->getParent();
        return (holder ? drive::classOf(*holder) : "") + "/" + drive::classOf(node) + "/" +
               std::to_string(node.getTag());
    }

    void noteScreens() {
        const auto isScreen = [](const drive::Node& node) { return dynamic_cast<const GameUILayer*>(&node); };
        for (const drive::Node* screen : drive::findVisible(engine::Stage::instance().root(), isScreen))
            m_seen.insert(drive::classOf(*screen));
    }

    // One class a line, for cmake/MonkeyReach.cmake.
    void writeReach(int seed) const {
        const char* folder = std::getenv("MELQUIN_MONKEY_REACH");
        if (!folder) return;
        std::filesystem::create_directories(folder);
        std::ofstream list(std::filesystem::path(folder) / ("seed-" + std::to_string(seed) + ".screens"));
        for (const std::string& screen : m_seen) list << screen << '\n';
    }

    void tapAnywhere() { tap(x(), y()); }
    float x() { return std::uniform_real_distribution<float>(0, 1136)(m_random); }
    float y() { return std::uniform_real_distribution<float>(0, 640)(m_random); }

    // The veteran's world as a busy server has it: the seeded roles chat, two of them in its guild; the game masters
    // send news; its guild's war teams are made and, while the war is open, it has joined; three of the world have
    // robbed its convoys; its heroes have the souls for their next star, a few are past the last advance, and it is a
    // fight, or a mail of experience, short of its next level. Its mates guard an exploration's houses weakly, so that
    // its prizes come.
    void livenUp() {
        sandbox::World& world = server().world();
        server().settings().liveWorld = true;
        const std::vector<sandbox::Role*> mates = openEveryDoor();
        sandbox::Role& own = role();
        sandbox::FactionState& guild = *sandbox::factionOf(world, own.id);
        uint32_t joined = 0;
        uint32_t enemies = 0;
        for (sandbox::Role* other : world.population()) {
            if (joined < kGuildMatesFromTheWorld && !sandbox::factionOf(world, other->id)) {
                guild.members.push_back({.roleId = other->id, .joinedAt = world.now() - 24 * kHour});
                other->shownOnline = true;
                ++joined;
            } else if (enemies < kEscortEnemies) {
                own.value(static_cast<eUSERDWORDVAL_TYPE>(static_cast<uint32_t>(eUSERDWORDVAL_TYPE::FirstEscortRobber) +
                                                          enemies++)) = other->id;
            }
        }
        world.state<sandbox::Broadcasts>().entries.push_back(
            {.text = "The guild war's halls are open until 20:00: take a stronghold for your guild!",
             .repeats = 2,
             .pauseMs = 2000,
             .periodSeconds = kNewsEvery,
             .nextAt = world.now() + kNewsEvery / 5});

        std::vector<uint32_t> heroIds;
        heroIds.reserve(own.heroes.size());
        for (const auto& [heroId, hero] : own.heroes) heroIds.push_back(heroId);
        std::ranges::sort(heroIds, std::greater{}, [&](uint32_t heroId) { return own.heroes.at(heroId).quality; });
        for (size_t nth = 0; nth < heroIds.size(); ++nth) {
            sandbox::HeroState& hero = own.heroes.at(heroIds[nth]);
            if (nth < kHeroesPastTheLastAdvance) hero.quality = std::max(hero.quality, kPastTheLastAdvance);
            if (const auto* next = own.tables().hero_stars().FindData(hero.stars + 1))
                own.grant(ItemId::SoulOf(heroIds[nth]), next->soulsNeeded);
        }
        own.exp = own.tables().player().FindData(own.level)->expNeeded - 1;
        _tagCLIENT_MAIL_INFO_PACKET gift{.title = std::string_view("A gift from the masters"),
                                         .message =
                                             std::string_view("Thank you for playing. Here is some experience.")};
        gift.itemIds.set(0, ItemId::kRoleExp);
        gift.itemCounts.set(0, kExpInTheGift);
        own.state<sandbox::Mailbox>().waiting.push_back(gift);

        const sandbox::LineUp attack = own.lineUps.at(TEAM_TYPE::Attack);
        sandbox::LineUp second{};
        auto free =
            std::ranges::find_if(heroIds, [&](uint32_t heroId) { return std::ranges::count(attack, heroId) == 0; });
        for (uint32_t& place : second) place = free != heroIds.end() ? *free++ : 0;
        sandbox::enlistInFactionWar(own, std::vector{attack, second}, true);

        for (sandbox::Role* mate : mates) {
            mate->heroes[kWeakGuard] = own.heroes.at(kWeakGuard);
            mate->lineUps[TEAM_TYPE::Defence] = sandbox::LineUp{kWeakGuard};
        }
    }

    // A new player's role, from its first battle on, with every guide to come.
    void startAfresh() {
        server().settings().guideNewRoles = true;
        newRole();
    }

    const int m_seed = FromEnvironment("MELQUIN_MONKEY_SEED", GetParam());
    std::mt19937 m_random{static_cast<uint32_t>(m_seed)};
    std::set<std::string> m_pressed;
    std::set<std::string> m_seen;
};

TEST_P(Monkey, CannotHarmTheGame) {
    skipTime(kStarts[static_cast<size_t>(m_seed) % std::size(kStarts)]);
    m_seed % kFreshRoleEvery == 0 ? startAfresh() : livenUp();
    enterWorld();
    const int actions = FromEnvironment("MELQUIN_MONKEY_ACTIONS", 300);
    for (int action = 1; action <= actions && !HasFatalFailure(); ++action) {
        act();
        noteScreens();
        if (action % kActionsPerReturn == 0) returnToTown();
    }
    returnToTown();
    writeReach(m_seed);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Values(1, 2));

}  // namespace
