/*
 * Checks which units each kind of battle puts on the field, with what level, HP and anger, and
 * which side is held to have won. A test first fills the source its scene type draws on, such as
 * table rows, other players' records or the climb's record, because Start and NextWave build the
 * armies from it. It then compares the living units as one string. For outcomes, a side is wiped
 * out by hand, the end flag is set and the recorded winner is read back.
 */
#include "Model/Arena/ArenaManager.h"
#include "Model/Climb/ClimbRecord.h"
#include "Model/Faction/FactionExploreInfo.h"
#include "Model/Faction/FactionFightEnemyDataManager.h"
#include "Model/Faction/FactionMember.h"
#include "Model/Friend/FriendManager.h"
#include "Model/Team/Team.h"
#include "View/Guide/NewbieGuide.h"
#include "tests/client/Battle/BattleTest.h"

namespace {

using enum eCampType;

class Armies : public BattleTest {
protected:
    // The living, as "thousands of the id:level:HP".
    static std::string Roll(eCampType camp) {
        // Units appear in the scene's order, so the string checks the ranks as well as the values.
        // An empty side gives an empty string.
        std::string roll;
        for (const MoveObject* unit : scene().GetLivingUnits(camp))
            roll += std::to_string(unit->getMoveObjID() / 1000) + ":" + std::to_string(unit->getLevel()) + ":" +
                    std::to_string(unit->getCurHP()) + " ";
        return roll;
    }
    static void Wipe(eCampType camp) {
        // The largest uint32_t outweighs any HP a unit can have. The tests rely on HP stopping at
        // 0, which leaves the camp without living units.
        for (MoveObject* unit : scene().GetLivingUnits(camp)) unit->ChangeHP(eOPERATE::Subtract, UINT32_MAX);
    }
};

TEST_F(Armies, AWaveClosesItsRanksByReach) {
    // Slots 0 and 3 hold heroes with reaches of 400 and 200. The zeros are skipped and the shorter
    // reach goes in front, so unit 0 is the hero from slot 3 and its config index still names that
    // slot.
    std::ranges::copy(std::array<uint32_t, 5>{EnemyId(3), 0, 0, EnemyId(1), 0}, fight().enemyIds);
    fight().enemyLevel = 120;
    Start();
    EXPECT_EQ(Roll(Enemy), "402:120:1000 404:120:1000 ");
    EXPECT_EQ(enemy(0).getConfigIndex(), 3);
    EXPECT_EQ(scene().GetFightingHeroNum(Enemy), 2);
}

TEST_F(Armies, OtherPlayersHeroesAreCopied) {
    auto far = RecordOf(EnemyId(4), 100), near = RecordOf(EnemyId(0), 7);
    near.addValues.set(static_cast<size_t>(eHERO_ADDVAL_TYPE::HP), 500);

    ArenaContestant contestant;
    scene().Choices().duelist = makeRef<FactionMember>();
    scene().Choices().exploration = makeRef<FactionExploreInfo>();
    // The far hero takes slot 0 and the near one slot 2, so an army kept in slot order would fail
    // the comparison.
    for (const auto& [slot, record] : {std::pair(0u, far), {2u, near}}) {
        contestant.heroIds.set(slot, record.id);
        contestant.heroLevels.set(slot, record.level);
        contestant.heroes[slot] = record;
        scene().Choices().duelist->SerializeInfo(slot, record);
        scene().Choices().exploration->SerializeInfo(slot, record);
        ArenaManager::singleton()->SerializeMirrorDeffenceInfo(slot, record);
        // The hero is read back from ArenaManager's slot, so this has to follow the line that
        // fills it.
        FactionFightEnemyDataManager::singleton()->AddHero(ArenaManager::singleton()->GetHeroByIndex(slot), slot);
    }
    ArenaManager::singleton()->AddArenaContestantInChallengeList(1, contestant);
    ArenaManager::singleton()->SetIndex(1);

    // The near hero has 1000 + 500 HP. These three types multiply HP by 1.2, giving 1800 and 1200;
    // the two types further down leave it at 1500 and 1000.
    for (const eSceneType type : {eSceneType::Arena, eSceneType::FactionMember, eSceneType::FactionWar}) {
        Start(type);
        EXPECT_EQ(Roll(Enemy), "401:7:1800 405:100:1200 ");
    }
    for (const eSceneType type : {eSceneType::Explore, eSceneType::ArenaMirror}) {
        Start(type);
        EXPECT_EQ(Roll(Enemy), "401:7:1500 405:100:1000 ");
    }
    // With the choices cleared there is no exploration to copy from, and the enemy side simply
    // stays empty.
    scene().Choices() = {};
    Start(eSceneType::Explore);
    EXPECT_EQ(Roll(Enemy), "");
}

TEST_F(Armies, TheScriptedBattles) {
    // Rows 0 to 4 are the first battle's own side and row 5 the second's; rows 6 to 10 and row 11
    // are their enemies. A level is its row plus 1, so it tells where a unit came from: 401 has
    // level 11 because row 10 names EnemyId(0).
    for (uint32_t row = 0; row < 12; ++row)
        AddRow(tables().newbie_battle(), row + 1,
               {row + 1, row < 6 ? OwnId(row % 5) : EnemyId(row % 5), row + 1, 1, 1});
    NewbieGuide::singleton()->Init();

    // The default constants give own HP 0.7, 2.8, 1, 1.25, 1.75 and enemy HP, on top of a boss's 1.2, 0.9,
    // 1, 1.4, 1.25, 1.
    Start(eSceneType::FirstNewbie);
    EXPECT_EQ(Roll(eCampType::Own), "301:1:700 302:2:2800 303:3:1000 304:4:1250 305:5:1750 ");
    EXPECT_EQ(Roll(Enemy), "401:11:1080 402:7:1200 403:8:1680 404:9:1500 405:10:1200 ");
    EXPECT_EQ(enemy(0).getCurAnger(), 450u);
    own(0).ChangeAnger(eOPERATE::Add, 110);
    EXPECT_EQ(own(0).getCurAnger(), 0u);
    // Even a certain dodge does not stop the blow, and it shows as critical without any critical
    // chance: the scripted battle overrides the usual rolls.
    Afflict(enemy(0), {Flat(Ability::DodgeUp, 10000)});
    Scene::ObjAttactOtherObj(&own(0), kBlow);
    EXPECT_EQ(own(0).getAttackInfo(true).effects[0].display, eAttackObjectState::Critical);

    Start(eSceneType::SecondNewbie);
    EXPECT_EQ(Roll(eCampType::Own) + Roll(Enemy), "301:6:1000 402:12:1200 ");
    EXPECT_EQ(Team::singleton()->GetTeamerNum(TEAM_TYPE::NewbieBattle), 1u);
    NewbieGuide::cleanupSingleton();
}

TEST_F(Armies, TheClimbCarriesWoundsInAndOut) {
    const auto carry = [](uint32_t index, int32_t hp, int32_t anger) {
        player().GetHeroInfoFormHeroListByID(OwnId(index))->SetNwkHP(hp);
        player().GetHeroInfoFormHeroListByID(OwnId(index))->SetNwkAnger(anger);
    };
    // Hero 1 has no HP left and is not fielded. Hero 3's INT32_MAX is cut to the maximum, which is
    // 1200 in this scene.
    carry(0, 400, 90), carry(1, 0, 0), carry(2, 800, 500), carry(3, INT32_MAX, 0);
    auto& record = *player().GetNoisyWelkenRecord();
    // The record's 600 HP takes precedence over the 800 that hero 2 carries itself.
    record.heroes = {{OwnId(2), 600, 700, false}};
    auto wounded = RecordOf(EnemyId(2));
    wounded.nwkHP = 55;
    // The enemy marked true stays away, the wounded one returns with 55 HP, and the one with a
    // blank record starts at its full 1200.
    record.stages[1].enemies = {{EnemyId(2), 9, false, wounded}, {EnemyId(0), 9, true, {}}, {EnemyId(1), 9, false, {}}};

    Start(eSceneType::ZorevEvadid);
    EXPECT_EQ(Roll(eCampType::Own), "301:1:400 303:1:600 304:1:1200 305:1:1200 ");
    EXPECT_EQ(Roll(Enemy), "402:9:1200 403:9:55 ");
    EXPECT_TRUE(scene().GetNwkHeroState().empty());

    scene().SetFightEndFlag(eCampType::Own);
    std::string carried;
    for (const auto& hero : scene().GetNwkHeroState())
        carried += std::to_string(hero.hp) + "/" + std::to_string(hero.anger) + " ";
    // A survivor gains 30 HP and 70 anger, so 400/90 becomes 430/160, while the fallen hero gains
    // nothing. Hero 2's 570 is its own 500 plus 70, not the record's 700.
    EXPECT_EQ(carried, "430/160 0/0 630/570 1230/70 1230/70 ");
}

TEST_F(Armies, TheFriendTakesOverAgainstWhatIsLeft) {
    _tagCLIENT_FRIENDID_INFO_PACKET packet;
    packet.level = 33;
    scene().Choices().helper = makeRef<Friend>(packet);
    scene().Choices().helper->SerializeInfo(0, RecordOf(EnemyId(4), 8));
    // Integer division drops the last two digits of the fight id, so the row's key is 101000.
    AddRow(tables().friendcopy_stages(), kFirstFight / 100 * 100, {});
    Start(eSceneType::FriendCopy);
    EXPECT_EQ(enemy(0).getLevel(), 33);
    enemy(0).setCurHP(5);
    Wipe(eCampType::Own);
    // The helper's hero has yet to fight, so an empty own side decides nothing, and even an end
    // flag for the enemy records no winner.
    EXPECT_EQ(scene().CalWinCampType(), None);
    scene().SetFightEndFlag(Enemy);
    EXPECT_EQ(scene().getWinCampType(), None);

    NextWave();
    EXPECT_EQ(Roll(eCampType::Own), "405:8:1000 ");
    // The enemy is carried over rather than rebuilt, so its 5 HP remain.
    EXPECT_EQ(enemy(0).getCurHP(), 5u);
    Wipe(eCampType::Own);
    scene().SetFightEndFlag(scene().CalWinCampType());
    EXPECT_EQ(scene().getWinCampType(), Enemy);
}

TEST_F(Armies, AStageIsWonByItsLastWaveAndLostByAny) {
    m_screen->ownDead = 2;
    for (int wave = 1; wave <= 3; ++wave) {
        if (wave > 1) NextWave();
        EXPECT_EQ(scene().CalWinCampType(), None);
        Wipe(Enemy);
        scene().SetFightEndFlag(scene().CalWinCampType());
        // A cleared wave ends the stage only when it is the third; the first two leave the stage's
        // winner at None and use the shorter exit delay.
        EXPECT_EQ(scene().getGuankaWinType(), wave == 3 ? eCampType::Own : None);
        EXPECT_EQ(m_screen->exitDelay, wave == 3 ? 3.5f : 2.0f);
    }
    EXPECT_EQ(scene().GetCurEndInfo().starGrade, 1);

    Start();
    Wipe(Enemy);
    // With both sides dead the enemy is the winner, so losing the own side outweighs clearing the
    // wave.
    Wipe(eCampType::Own);
    scene().SetFightEndFlag(scene().CalWinCampType());
    EXPECT_EQ(scene().getWinCampType(), Enemy);
}

}  // namespace
