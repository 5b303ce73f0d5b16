// Many rounds of a veteran's day, each from the town and back by touch: a campaign fight, the guild's donation, tree
// and member list, an arena fight, a climb stage, a friend copy stage and a mail to take. The living nodes and the
// heap are watched for growth. MELQUIN_SOAK_ROUNDS sets the number of rounds; the check plays a few.

#include "Data/GetMSG.h"
#include "Model/Stage/Campaign.h"
#include "Model/Team/Team.h"
#include "Scene/Node.h"
#include "View/Battle/FightSceneTags.h"
#include "View/Battle/FightSceneView.h"
#include "View/Framework/GuiMgr.h"
#include "View/FriendCopy/FriendCopyView.h"
#include "View/Home/TownBuildings.h"
#include "View/Widgets/TimeLostView.h"
#include "sandbox/World.h"
#include "tests/support/InWorld.h"

#include <malloc.h>

#include <cstdlib>
#include <fstream>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MELQUIN_HEAP_FROM_SANITIZER 1
#endif
#endif
#ifdef MELQUIN_HEAP_FROM_SANITIZER
#include <sanitizer/allocator_interface.h>
#endif

namespace {

constexpr const char* kBattle = "FightSceneView";
constexpr const char* kWin = "FightWinView";
constexpr const char* kLoss = "FightLoseView";
enum : int { kInfoFight = 14, kTeamFight = 27, kLeaveWin = 6, kLeaveLoss = 3, kTitleBack = 61, kPopOk = 13 };
enum GuildTag { kDonate = 37, kTreeButton = 95, kMembersButton = 90, kSilverCasting = 300 };
enum ArenaTag { kFirstChallenge = 344 };
enum ClimbTag { kClimbReset = 123, kClimbFight = 1413, kFirstClimbStage = 112, kFirstClimbBox = 1117 };
enum FriendCopyTag { kChooseFriend = 4223, kOpenStages = 15921, kResetRun = 16106, kFriendFirst = 16087 };
enum FriendArmyTag { kFriendArmyFallenOk = 16275 };
enum MailTag { kMailList = 1, kMailAction = 113 };
constexpr uint32_t kEndRun = 10844;
constexpr uint32_t kOk = 10021;
constexpr uint32_t kStage = 10101;
constexpr uint32_t kReceiptProduct = 4;
constexpr int64_t kDay = 24 * 3600;
constexpr int64_t kHourOfPlay = 9;  // well clear of the 05:00 reset
constexpr int kDefaultRounds = 6;
// Caches fill during the first rounds; growth is judged against this round, or half the run when it is shorter.
constexpr int kSettledRound = 10;
constexpr double kAllowedGrowth = 0.05;
constexpr float kRoundLimit = 300;

struct Sample {
    size_t nodes;
    size_t heapBytes;
    size_t residentBytes;
};

size_t heapInUse() {
#ifdef MELQUIN_HEAP_FROM_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

int rounds() {
    const char* setting = std::getenv("MELQUIN_SOAK_ROUNDS");
    const int wanted = setting ? std::atoi(setting) : kDefaultRounds;
    return wanted > 1 ? wanted : kDefaultRounds;
}

class Soak : public testing_support::InWorld {
protected:
    // A new day, then each part of it from the town and back to the town.
    void playRound() {
        server().clearRequests();  // the sandbox's log of them is not the game's memory
        startNextDay();
        fightInTheCampaign();
        spendTheGuildsDay();
        fightInTheArena();
        climbAStage();
        fightInTheFriendCopy();
        takeAMail();
    }

    // The clock moves on to the next day's playing hour, and the game hears the day's reset.
    void startNextDay() {
        const sandbox::World& world = server().world();
        const int64_t sinceMidnight = (world.now() % kDay + kDay) % kDay;
        skipTime(kDay - sinceMidnight + kHourOfPlay * 3600);
        run(2);
        waitAtHome();
    }

    // Town, stage map, line-up, the fight to its win panel, and back to the town by touch.
    void fightInTheCampaign() {
        openBuilding(kBuildingBattle);
        wait("BattleManagerView");
        run(1);
        tap(FindStage(kStage)->mapX, 640 - FindStage(kStage)->mapY);
        hearOut();
        tap("FightInfoView", kInfoFight);
        wait("TeamInfoView");
        run(0.5F);
        tap("TeamInfoView", kTeamFight);
        if (!fightToTheEnd()) fail("the campaign's fight was lost");
        wait("BattleManagerView");
        backToTown();
    }

    // A donation, a casting on the tree and a look at the members.
    void spendTheGuildsDay() {
        openBuilding(kBuildingFaction);
        wait("FactionHomePageView");
        run(0.6F);
        tap("FactionHomePageView", kDonate);
        wait("ComnPopView");
        tapText(GetMSG(kOk));
        waitText("Construction +");
        run(1.2F);
        tap("FactionHomePageView", kTreeButton);
        wait("FactionTreeView");
        run(0.5F);
        tap("FactionTreeView", kSilverCasting);
        wait("ComnPopView");
        tap("ComnPopView", kPopOk);
        waitGone("ComnPopView");
        waitIdle();
        tap("PlayerHeadView", kTitleBack);
        waitGone("FactionTreeView");
        tap("FactionHomePageView", kMembersButton);
        wait("FactionMemberView");
        run(0.5F);
        backToTown();
    }

    // A challenge of the first card, won or lost, and back to the arena.
    void fightInTheArena() {
        openBuilding(kBuildingArena);
        wait("ArenaView");
        waitIdle();
        tap("ArenaView", kFirstChallenge);
        wait("TeamInfoView");
        tap("TeamInfoView", kTeamFight);
        fightToTheEnd();
        wait("ArenaView");
        waitIdle();
        if (isShowing("ArenaPKNewPlaceView")) {
            tapInstance("ArenaPKNewPlaceView");
            waitGone("ArenaPKNewPlaceView");
        }
        backToTown();
    }

    // The day's reset takes the climb back to its first stage, which is then fought, and its box opened if won.
    void climbAStage() {
        openBuilding(kBuildingClimb);
        wait("ZorevEvadidView");
        run(1);
        tap("ZorevEvadidView", kClimbReset);
        tap("ComnPopView", kPopOk);
        waitIdle();
        run(1);
        dragIntoView("ZorevEvadidView", kFirstClimbStage, 170);
        tap("ZorevEvadidView", kFirstClimbStage);
        waitUntil("the guard", [this] { return widget("ZorevEvadidView", kClimbFight).isShowing(); });
        tap("ZorevEvadidView", kClimbFight);
        wait("TeamInfoView");
        run(1);
        if (Team::singleton()->GetTeamerNum(TEAM_TYPE::ZorevEvadid) == 0) {
            for (size_t cell = 0; cell < kTeamSize; ++cell) tapInstance("HeroCellViewInTeamInfo", cell);
        }
        tap("TeamInfoView", kTeamFight);
        const bool won = fightToTheEnd();
        wait("ZorevEvadidView");
        run(1);
        if (won) {
            dragIntoView("ZorevEvadidView", kFirstClimbBox, 170);
            tap("ZorevEvadidView", kFirstClimbBox);
            wait("ZorevEvadidRewardView", 10);
            tap(568, 600);
            waitGone("ZorevEvadidRewardView");
        }
        backToTown();
    }

    // A run beside a friend's army through the first stage, which is then ended for the next day's.
    void fightInTheFriendCopy() {
        openBuilding(kBuildingFriendCopy);
        wait("FriendCopyView");
        run(0.5F);
        tap("SocialCellInCopyView", kChooseFriend);
        waitUntil("the friend's line-up", [] { return GetFriend() != nullptr; });
        tap("FriendCopyView", kOpenStages);
        wait("FriendCopyGuanKaMgrView");
        run(0.5F);
        tap("FriendCopyGuanKaCellView", kFriendFirst);
        fightToTheEnd();
        wait("FriendCopyGuanKaMgrView", 30);
        run(1);
        tap("PlayerHeadView", kTitleBack);
        wait("FriendCopyView");
        run(1);
        tap("FriendCopyView", kResetRun);
        waitText(GetMSG(kEndRun));
        tapText(GetMSG(kOk));
        waitUntil("the run ended", [] { return GetFriend() == nullptr; });
        backToTown();
    }

    // A recharge's receipt arrives and is read in the mail box, which keeps only its newest mails.
    void takeAMail() {
        role().emit(sandbox::Done{sandbox::Deed::Recharged, 1, kReceiptProduct});
        run(1);
        openBuilding(kBuildingMail);
        wait("MailView");
        waitIdle();
        tapInstance("MailCellView", 0);
        wait("MailOpenView");
        tap("MailOpenView", kMailAction);
        waitGone("MailOpenView");
        waitIdle();
        tap("MailView", kMailList);
        waitGone("MailView");
        waitAtHome();
    }

    // Plays the battle that the line-up began to its end and leaves its result; true when it was won.
    bool fightToTheEnd() {
        for (int frame = 0; !isShowing(kWin) && !isShowing(kLoss); ++frame) {
            if (frame > static_cast<int>(kRoundLimit * 40)) fail("the fight did not end");
            if (isShowing("DialogView")) {
                tap(568, 320);  // a drop box opens by itself
            } else if (isShowing("FriendArmyFightingLoseView")) {
                tap("FriendArmyFightingLoseView", kFriendArmyFallenOk);
            } else if (isShowing(kBattle) && widget(kBattle, FightTag::kGo).isShowing()) {
                tap(kBattle, FightTag::kGo);
            } else {
                step();
            }
        }
        const bool won = isShowing(kWin);
        run(2.1F);
        won ? tap(kWin, kLeaveWin) : tap(kLoss, kLeaveLoss);
        waitUntil("the way back", [this] { return !isShowing(kBattle) && !isShowing("LoadingView"); });
        return won;
    }

    void openBuilding(int building) {
        dragIntoView("HomePageView", building, 560);
        run(0.3F);
        tap("HomePageView", building);
    }

    // The back button of the title bar, until the town is on top.
    void backToTown() {
        for (int press = 0; press < 5 && !atHome(); ++press) tap("PlayerHeadView", kTitleBack);
        waitAtHome();
    }

    bool atHome() {
        try {
            wait("HomePageView", 1);  // on top, and at rest
            return true;
        } catch (const drive::Failure&) {
            return false;
        }
    }

    void waitAtHome() {
        wait("HomePageView");
        run(1);
    }

    void waitIdle() {
        waitUntil("the server's answer", [] { return !TimeLostView::IsWaiting(); });
    }

    void hearOut() {
        while (isShowing("DialogView")) tap(568, 320);
    }

    static Sample sample() { return {Node::livingCount(), heapInUse(), residentBytes()}; }
};

TEST_F(Soak, RoundsOfAVeteransDayLeaveNodesAndHeapFlat) {
    // The map opens on the first chapter.
    role().stages.clear();
    for (uint32_t stage = kStage; stage < kStage + 3; ++stage) role().stages[stage].stars = 3;
    role().stamina = 60000;
    role().silver = 50'000'000;
    openEveryDoor();
    enterWorld();
    const int total = rounds();
    const int settled = std::min(kSettledRound, total / 2);
    std::vector<Sample> samples;
    for (int round = 1; round <= total; ++round) {
        playRound();
        samples.push_back(sample());
        const Sample& now = samples.back();
        std::printf("round %d: %zu nodes, %zu heap bytes, %zu resident bytes\n", round, now.nodes, now.heapBytes,
                    now.residentBytes);
    }
    const Sample& base = samples[settled - 1];
    for (int round = settled + 1; round <= total; ++round) {
        const Sample& now = samples[round - 1];
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_LE(now.nodes, base.nodes * (1 + kAllowedGrowth));
        EXPECT_LE(now.heapBytes, base.heapBytes * (1 + kAllowedGrowth));
    }
}

}  // namespace
