/*
 * Drives one role's state through the player, its managers and the team: frames move stamina and
 * countdowns, messages fill statuses and line-ups, and amounts and line-ups go to save files and
 * are read back. Player and team are singletons, so a case changes shared state and relies on the
 * base fixture for a level-1 role to start from. Table rows must be added before the call that
 * looks them up. One case logs out and in again to show that nothing of the first role is left for
 * the second.
 */
#include "Controller/GameController.h"
#include "Model/Account/Account.h"
#include "Model/Activity/ActivityManager.h"
#include "Model/Climb/ClimbRecord.h"
#include "Model/Faction/FactionFightEnemyDataManager.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Mail/MailManager.h"
#include "Model/Mission/MissionManager.h"
#include "Model/Pray/PrayMgr.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/RoleReplies.h"
#include "Model/Status/StatusManager.h"
#include "Model/Team/Team.h"
#include "tests/client/Model/ModelTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum eOPERATE;

class PlayerTest : public ModelTest {
protected:
    static Team& team() { return *Team::singleton(); }

    // Reads by index, so the result shows the order in which the heroes stand, not the order in
    // which they were added.
    static std::vector<uint32_t> LineUp(TEAM_TYPE type) {
        std::vector<uint32_t> ids;
        for (size_t i = 0; i < team().GetTeamerNum(type); ++i) ids.push_back(team().GetHeroIDByIndex(type, i));
        return ids;
    }

    // Four frames of 0.25 make a second. A quarter is exact in binary, so the sum does not drift
    // and 299 seconds stay short of a 300-second limit.
    static void Pass(int seconds) {
        for (int frame = 0; frame < seconds * 4; ++frame) player().Update(0.25f);
    }
};

TEST_F(PlayerTest, StaminaRegeneratesUpToTheCap) {
    player().ChangeRoleExecution(kStaminaCap - 2, Set);
    // A point takes 300 seconds: 299 leave the stamina at 58 and one more makes it 59.
    Pass(299);
    EXPECT_EQ(player().GetRoleExecution(), kStaminaCap - 2);
    Pass(1);
    EXPECT_EQ(player().GetRoleExecution(), kStaminaCap - 1);
    // 1000 seconds would cover three periods, but only one point is missing. The rest is not saved
    // up: at the cap the time to the next point stands at the full 300.
    Pass(1000);
    EXPECT_EQ(player().GetRoleExecution(), kStaminaCap);
    EXPECT_EQ(player().getExecutionTime(), 300);

    // After the upgrade the old cap of 60 no longer holds the stamina back, so one more period
    // brings 61.
    player().RoleUpgrade(1);
    Pass(300);
    EXPECT_EQ(player().GetRoleExecution(), kStaminaCap + 1);
}

TEST_F(PlayerTest, CountdownsTakeOneStepAFrame) {
    using enum eUSERWORDVAL_TYPE;
    player().SetDWORDVAL(eUSERDWORDVAL_TYPE::ArenaCooldown, 10);
    player().SetWORDVAL(Shop2Countdown, 1);
    player().SetWORDVAL(Sweeps, 5);
    player().SetWORDVAL(FactionDinnerCountdown, 1202);
    // Three seconds arrive in one frame but only one step is taken, 10 to 9; the other two seconds
    // are carried over. The dinner countdown steps from 1202 onto 1201 and reads 0 at once.
    player().Update(3);
    EXPECT_EQ(player().GetDWORDVAL(eUSERDWORDVAL_TYPE::ArenaCooldown), 9u);
    EXPECT_EQ(player().GetWORDVAL(FactionDinnerCountdown), 0);

    player().SetWORDVAL(FactionDinnerCountdown, 1201);
    // Frames of no length use up the two seconds carried over, one each, and the remaining three
    // frames change nothing: 9 becomes 7. A dinner countdown that starts at 1201 is not cut to 0
    // but goes on to 1199. The shop countdown stays at 0 without wrapping, and the sweeps are no
    // countdown at all.
    for (int frame = 0; frame < 5; ++frame) player().Update(0);
    EXPECT_EQ(player().GetDWORDVAL(eUSERDWORDVAL_TYPE::ArenaCooldown), 7u);
    EXPECT_EQ(player().GetWORDVAL(FactionDinnerCountdown), 1199);
    EXPECT_EQ(player().GetWORDVAL(Shop2Countdown), 0);
    EXPECT_EQ(player().GetWORDVAL(Sweeps), 5);
}

TEST_F(PlayerTest, StoredValuesByByteAndOutOfRange) {
    constexpr auto kGuide = eUSERDWORDVAL_TYPE::GuideProgress0;
    player().SetDWORDVAL(kGuide, 0x11223344);
    // Byte 0 is the lowest, so byte 3 turns 0x11 into 0xFF and byte 1 reads 0x33. A value has no
    // byte 4, and that write is ignored.
    player().SetDWORDVAL_BYTE(kGuide, 3, 0xFF);
    player().SetDWORDVAL_BYTE(kGuide, 4, 0x99);
    EXPECT_EQ(player().GetDWORDVAL(kGuide), 0xFF223344);
    EXPECT_EQ(player().GetDWORDVAL_BYTE(kGuide, 1), 0x33);

    // Past the end of the stored values a write is dropped and a read gives 0; a daily state out
    // of range reads as 255.
    player().SetDWORDVAL(eUSERDWORDVAL_TYPE{72}, 5);
    EXPECT_EQ(player().GetDWORDVAL(eUSERDWORDVAL_TYPE{72}), 0u);
    EXPECT_EQ(player().GetDailyState(eDAILYSTATE_TYPE{36}), 255);
}

TEST_F(PlayerTest, AmountsStayWithinTheirBoundsAndAreSaved) {
    player().SetSliverCoin(5);
    // Each sum would wrap in its own type: silver to 4, tokens to 5, and stamina, which has 16
    // bits, to 9. They stop at their upper bounds instead, which for stamina is 1060.
    player().ChangeSilverCoin(UINT32_MAX, Add);
    player().SetRoleToken(UINT32_MAX - 1);
    player().ChangeRoleToken(7, Add);
    player().ChangeRoleExecution(10, Set);
    player().ChangeRoleExecution(UINT16_MAX, Add);
    EXPECT_EQ(player().GetRoleExecution(), kStaminaCap + 1000);

    uint32_t level = 0, silver = 0, tokens = 0;
    // Nothing here asks for a save, so the changes themselves must have written the amounts that
    // are loaded.
    GameController::singleton()->OnLoadRoleData(level, silver, tokens);
    EXPECT_EQ(std::tuple(level, silver, tokens), std::tuple(1u, kMaxSilver, UINT32_MAX));

    // Taking one more than is held leaves 0 instead of wrapping.
    player().ChangeSilverCoin(kMaxSilver + 1, Subtract);
    EXPECT_EQ(player().GetSilverCoin(), 0u);
}

TEST_F(PlayerTest, VipLevelFollowsTheRechargeTotalUpToTheServersLimit) {
    for (uint32_t level = 0; level < 20; ++level) {
        _tagRES_VIP_LEVEL_POWER row{};
        row.rechargeNeeded = level * 100;
        AddRow(tables().vip(), level, row);
    }
    // Level n needs n * 100, so 1499 is still level 14. The largest total would reach row 19 but
    // stops at 15. The closing 0 shows that the level is worked out afresh and can fall.
    for (const auto& [total, level] : {std::pair(99u, 0), {100u, 1}, {1499u, 14}, {UINT32_MAX, 15}, {0u, 0}}) {
        player().SetDWORDVAL(eUSERDWORDVAL_TYPE::RechargeTotal, total);
        player().SetRoleVipType();
        EXPECT_EQ(player().GetRoleVipType(), level) << total;
    }
}

TEST_F(PlayerTest, OnlyTheFirstCharacterIsKept) {
    player().SerializeCharacterPart({kRoleId + 1, "Second"});
    EXPECT_EQ(player().GetRoleID(), kRoleId);
    EXPECT_EQ(player().GetRoleName(), "Tester");
}

TEST_F(PlayerTest, AFreshInstallGetsTheDefaultRoleConfiguration) {
    // The save folder is new, so there is no configuration to find, and the values read back below
    // are the defaults.
    Account().OnLoadRoleBaseConfig();
    uint32_t level = 0, head = 0, heads = 0;
    std::string name;
    GameController::singleton()->OnLoadRoleBaseConfig(level, head, name, heads);
    EXPECT_EQ(std::tuple(level, head, name), std::tuple(10u, 101000u, "bajie"));
}

TEST_F(PlayerTest, TheBagSpansStacksOfOneItem) {
    Give(kOre, 40000);
    Give(kUnknownItem, 1);
    Give(kOre, 40000);
    Give(kSword, 1);
    // The bag holds 80000 ore in more than one stack, but the reported number stops at the 16-bit
    // maximum.
    EXPECT_EQ(bag().GetItemNum(kOre), 65535);
    EXPECT_EQ(bag().GetPackageUsedNum(), 1u);
    EXPECT_EQ(bag().FindItemByIndex(0), bag().FindItem(kUnknownItem));

    // The removal runs across stacks and counts from the true 80000, not the reported 65535, which
    // leaves 30000.
    bag().DelItemByCode(kOre, 50000);
    EXPECT_EQ(bag().FindItem(kOre)->GetNum(), 30000);
    // Asking for more than the 30000 left removes them all, and without a count the whole item
    // goes. Only the sword remains.
    bag().DelItem(kOre, 60000);
    bag().DelItem(kUnknownItem);
    EXPECT_EQ(bag().GetAllItemSize(), 1u);
}

TEST_F(PlayerTest, StatusMessagesRefreshAndAreCutToSix) {
    StatusManager& statuses = *player().GetStatusManager();
    std::vector<_tagCLIENT_STATUS_INFO_PACKET> packets(5, {kVigour, 1000});
    // The sixth packet is the last one taken, so its time replaces the earlier ones of the same
    // status, and the seventh, with another status, is cut off. 3599 seconds are shown as whole
    // minutes, 59. Statuses are indexed from 1.
    packets.push_back({kVigour, 3'599'000});
    packets.push_back({kFocus, 1000});
    statuses.SerializeInfo(packets);
    ASSERT_EQ(statuses.GetStatusNum(), 1);
    EXPECT_EQ(statuses.FindStatusByIndex(1)->GetRemainingTimeSingle(), "59m");
    EXPECT_EQ(statuses.FindStatusByIndex(0), nullptr);
}

TEST_F(PlayerTest, ALineUpHoldsFiveDifferentOwnedHeroesInStandOrder) {
    // The plus turns the enumerators into plain integers, so that the list has a single element
    // type.
    for (const uint32_t id : {+kWarrior, +kArcher, +kMage, 5u, 6u, 7u}) Own(id);
    MSG_CG_CHARINFO_TEAM_G2C_CMD message;
    // The repeated archer and the hero that is not owned are dropped, which leaves three. Heroes 5
    // and the warrior fill the line-up, so 7 is refused. Front, middle and back row come in that
    // order, whatever the order of arrival.
    message.heroIds.assign(std::array<uint32_t, 5>{6, kArcher, kArcher, kUnknownHero, kMage});
    team().InitTeam(message);
    EXPECT_TRUE(team().AddTeamer(TEAM_TYPE::Attack, 5));
    EXPECT_TRUE(team().AddTeamer(TEAM_TYPE::Attack, kWarrior));
    EXPECT_FALSE(team().AddTeamer(TEAM_TYPE::Attack, 7));
    EXPECT_THAT(LineUp(TEAM_TYPE::Attack), ElementsAre(kWarrior, kMage, kArcher, 5, 6));

    // These types have no line-up. The message must be ignored, and reading such a type must give
    // no heroes.
    for (const uint32_t type : {8u, 10u, UINT32_MAX}) {
        message.teamType = type;
        team().InitTeam(message);
        EXPECT_THAT(LineUp(TEAM_TYPE{type}), IsEmpty());
    }
}

TEST_F(PlayerTest, LineUpFilesRoundTripAndDamagedOnesReadAsEmpty) {
    for (const auto& [type, file] :
         {std::pair(TEAM_TYPE::TowerMagic, "0_3_77_team_mic.dat"), {TEAM_TYPE::ZorevEvadid, "team_nw77_0_3.dat"}}) {
        // The server number is part of both file names, as is role 77, so it has to be set before
        // anything is saved.
        GameController::singleton()->OnSaveServer(3);
        team().AddTeamer(type, Own(kArcher)->GetID());
        team().AddTeamer(type, Own(kMage)->GetID());
        team().SaveTeamData(type);
        team().ClearTeamer(type);
        // The line-up was just cleared and the message is empty, so the heroes can only come from
        // the file.
        team().InitTeam({});
        EXPECT_THAT(LineUp(type), ElementsAre(kMage, kArcher));

        CutInHalf(file);
        // Two heroes are still in the line-up here. A damaged file must empty it, not leave the
        // old members standing.
        team().LoadTeamData(type);
        EXPECT_THAT(LineUp(type), IsEmpty());
    }
}

TEST_F(PlayerTest, ARemovedHeroLeavesEveryLineUpAndIsFreed) {
    const Weak<Hero> hero = Own(kMage);
    team().AddTeamer(TEAM_TYPE::Attack, kMage);
    team().AddTeamer(TEAM_TYPE::FactionWar, kMage);
    TeamHeroIds ids;
    ids.set(2, kMage);
    FactionFightEnemyDataManager::singleton()->SetSelfTeamHeros(ids);
    ASSERT_EQ(FactionFightEnemyDataManager::singleton()->GetSelfHeroByIndex(2), hero.get());

    EXPECT_TRUE(player().DelHeroFromHeroListByID(kMage));
    // Removal takes the hero out of the list at once, but the object lives until the pool is
    // drained, so pointers to it hold until then.
    EXPECT_NE(hero.get(), nullptr);
    drainPool();
    EXPECT_EQ(hero.get(), nullptr);
    EXPECT_THAT(LineUp(TEAM_TYPE::Attack), IsEmpty());
    EXPECT_EQ(FactionFightEnemyDataManager::singleton()->GetSelfHeroByIndex(2), nullptr);
    EXPECT_FALSE(player().DelHeroFromHeroListByID(kMage));
}

TEST_F(PlayerTest, NothingOfOneRoleReachesTheNext) {
    const Weak<Hero> hero = Own(kWarrior, 10);
    team().AddTeamer(TEAM_TYPE::FactionWar, kWarrior);
    team().AddTeamer(TEAM_TYPE::ZorevEvadid, kWarrior);
    team().SaveTeamData(TEAM_TYPE::ZorevEvadid);
    player().GetNoisyWelkenRecord()->heroes.push_back({kWarrior, 0, 0, true});
    player().SaveZorevEvadidRecord();
    Give(kSword, 1);
    _tagRES_MISSION daily{};
    daily.classify = 2;
    AddRow(tables().mission(), 9, daily);
    player().GetMisssionManager()->AddMission(Mission({9, eMISSION_STATUS_TYPE::Done, 0, 0}));
    player().GetActivityManager()->AddActivity(Activity({4, eACTIVITY_STATUS_TYPE::Completed, 0}));
    player().GetMailManager()->AddMail(Mail());
    _tagCLIENT_FACTION_PART_PACKET faction;
    faction.id = 12;
    FactionManager::singleton()->SerializeInfo(faction);
    PrayMgr& pray = *PrayMgr::singleton();
    pray.SetPurchaseInfo(pray.GetPrayInterface(ePRAY_TYPE::Coin), 1);

    // Asks the same nine questions of whichever role is logged in. All must be true first, or the
    // later false answers would prove nothing.
    const auto traces = [] {
        return std::vector{player().HasItemToEquip(),
                           player().HasDailyMissionToCommit(),
                           player().GetActivityManager()->IsHasCompletedActivity(),
                           player().GetMailManager()->HasNewMail(),
                           player().IsHeroDeadInNoisyWelken(kWarrior),
                           team().IsTeamMember(TEAM_TYPE::FactionWar, kWarrior),
                           team().IsTeamMember(TEAM_TYPE::ZorevEvadid, kWarrior),
                           FactionManager::singleton()->GetFactionID() != 0,
                           !PrayMgr::singleton()->IsLastPurchaseFinish()};
    };
    EXPECT_EQ(traces(), std::vector(9, true));

    player().Release();
    // Unlike the removal of a single hero, a logout frees the heroes without the test draining the
    // pool.
    EXPECT_EQ(hero.get(), nullptr);
    LogIn(kRoleId + 1);
    // The next role owns the same hero at the same level, so the answers cannot turn false merely
    // because the hero is missing.
    Own(kWarrior, 10);
    team().InitTeam({});
    EXPECT_EQ(traces(), std::vector(9, false));
}

}  // namespace
