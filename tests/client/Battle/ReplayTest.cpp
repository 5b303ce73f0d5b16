/*
 * Checks that a recorded fight survives being written as text, packed, sent in chunks and played
 * back. The text and download tests use a hand-made record with a single hit, while the fixture
 * tests mostly run whole fights. There a small loop takes the place of the view: it asks the
 * replay manager whether a unit acts in the current frame, carries out the blow and logs each hit.
 * A live fight draws its seed from the wall clock, which the fixture controls, and its replay must
 * give the same log. Recording and playback share one singleton, so starting order matters.
 */
#include "Core/Clock.h"
#include "Model/Arena/ArenaManager.h"
#include "Model/Battle/FightReplayManager.h"
#include "Model/Battle/ReplayTransfer.h"
#include "Network/Wire/CompressionManager.h"
#include "tests/client/Battle/BattleTest.h"

namespace {

using enum eABILITY_TYPE;

FightReplayManager& replays() {
    return *FightReplayManager::singleton();
}

// The recursion ends only at exactly zero, so the count must not be negative.
std::string Repeat(const std::string& text, int times) {
    return times == 0 ? "" : text + Repeat(text, times - 1);
}

// One attacker, of level 9 with one item, who at frame 40 hits one defender; a second action never came to a hit.
const std::string kHeroText = "H9H2H3H1000001H5H4" + Repeat("H0", 15) + "H1H2H3H4H5H6H7H8" + Repeat("H0", 20) + "H77";
// Each side has five hero slots, where a lone H0 is an empty one, followed by five tracks. The
// attacker thus sits in slot 0 and the defender, after one H0, in slot 1.
std::string RecordText(const std::string& firstTrack) {
    return "O7O6O4000000000O#H301000" + kHeroText + "H0H0H0H0H$" + firstTrack + "K0K0K0K0KAH0H401000" + kHeroText +
           "H0H0H0H$K0K0K0K0K0K";
}
// K40 is the frame under which the action is filed. K401000K2 names the target and its camp, and
// K100K25K0K3K4K1 fills the fields of DAMAGE_INFO in order.
const std::string kHit = "K301000K40K1K30100000K0K401000K2K100K25K0K3K4K1K0K0K0K0";

TEST(ReplayText, HasItsLayout) {
    const auto record = ReplayRecord::Parse(RecordText("K2" + kHit + "K0"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->seed, 4'000'000'000u);
    // Fields are read purely by position: after level, quality and star come six items of three
    // numbers each, five skill levels, three maturities and the added values. One H0 too few in
    // kHeroText would shift all that follows, so the 77 at index 20 proves the whole count.
    const _tagSERVER_HERO_INFO& hero = record->defenders.heroes[1];
    EXPECT_THAT((std::vector<uint32_t>{hero.level, hero.quality, hero.star, hero.equipIds[0], hero.equipExp[0],
                                       hero.equipLevels[0], hero.skillLevels[4], hero.maturity[0], hero.addValues[20]}),
                testing::ElementsAre(9, 2, 3, 1000001, 5, 4, 5, 6, 77));
    const KEY_FRAME_DATA& action = record->attackers.tracks[0].at(40);
    EXPECT_TRUE(action.continued && !action.broken);
    EXPECT_EQ(action.targets[0].result, (DAMAGE_INFO{100, 25, false, 3, 4, true}));
    // The input announced two actions, K2, the second being just K0. That empty one is not kept,
    // so the text written back says K1.
    EXPECT_EQ(record->ToText(), RecordText("K1" + kHit));
}

TEST(ReplayText, ADamagedOneChangesNothing) {
    const std::string text = RecordText("K1" + kHit);
    // With an argument Serialize reads a record in; without one it writes the current record out.
    ASSERT_TRUE(replays().Serialize(text));
    // Each proper prefix is tried, from nothing up to the text without its last character.
    for (size_t length = 0; length < text.size(); ++length)
        EXPECT_FALSE(replays().StartReplay(text.substr(0, length))) << length;
    // As counts of actions these are the largest 32-bit number, one past 32 bits, a negative, a
    // letter and no digits at all.
    for (const char* track : {"K4294967295", "K99999999999", "K-1", "Kx", "K"})
        EXPECT_FALSE(replays().StartReplay(RecordText(track))) << track;
    EXPECT_EQ(replays().Serialize(), text);
}

TEST(ReplayDownload, ChecksAndOrdersItsChunks) {
    const std::string text = RecordText("K1" + kHit);
    std::vector<uint8_t> room(CompressionManager::GetCompressOutLen(text.size()));
    const auto packed = CompressionManager::Compress(std::vector<uint8_t>(text.begin(), text.end()), room);
    // The packed text must be longer than 20 bytes, or the unsigned subtraction would wrap, and
    // its rest must fit into one chunk.
    ReplayChunk first{.index = 0, .length = 20},
        second{.index = 1, .length = static_cast<uint32_t>(packed.size() - 20)};
    std::ranges::copy(packed.first(20), first.data);
    std::ranges::copy(packed.subspan(20), second.data);

    auto& download = *ComposeArenaPKDataManager::singleton();
    const auto receive = [&](uint32_t reportId, uint32_t count, const std::vector<ReplayChunk>& chunks) {
        return download.ComposeArenaPKData({.reportId = reportId, .totalCount = 2, .count = count}, chunks);
    };
    // False covers both a refusal and a report that still lacks chunks; this call and the next
    // deliver good chunks, the two after them bad ones.
    EXPECT_FALSE(receive(4, 1, {first}));
    EXPECT_FALSE(receive(5, 1, {second})) << "another report starts afresh";
    EXPECT_FALSE(receive(5, 2, {first})) << "more chunks than the body holds";
    EXPECT_FALSE(receive(5, 1, {{.length = 1025}}));
    // Chunk 1 of report 5 came first and has outlasted both refused calls, so chunk 0 now
    // completes the report and the pieces are joined by index, not by arrival.
    EXPECT_TRUE(receive(5, 1, {first}));
    EXPECT_EQ(download.GetData(), text);
    // Chunk 0 twice reaches the expected two pieces, so true tells that enough were counted, not
    // that they differ.
    EXPECT_TRUE(receive(6, 2, {first, first}));
    EXPECT_EQ(download.GetData(), "");
}

class Replays : public BattleTest {
protected:
    Replays() {
        ArenaContestant contestant;
        for (uint32_t index = 0; index < kTeamSize; ++index) {
            contestant.heroIds.set(index, EnemyId(index));
            contestant.heroLevels.set(index, 1);
            contestant.heroes[index] = RecordOf(EnemyId(index));
            contestant.heroes[index].addValues.set(static_cast<size_t>(eHERO_ADDVAL_TYPE::Dodge), 2000);
            contestant.heroes[index].addValues.set(static_cast<size_t>(eHERO_ADDVAL_TYPE::PhysicalCrit), 4000);
        }
        ArenaManager::singleton()->AddArenaContestantInChallengeList(0, contestant);
    }
    // The clock source is shared by the whole process; left in place, the fixed time would leak
    // into later tests.
    ~Replays() override { WallClock::setSource({}); }

    // The clock is fixed before the fight is set up, since the seed comes from it: equal values
    // give equal fights. The lambda copies the value because it outlives this call.
    void StartArena(int64_t clock) {
        WallClock::setSource([clock] { return clock; });
        scene().SetSelfArmyData({.sceneType = eSceneType::Arena});
        NextWave();
    }
    // A failed ASSERT_TRUE leaves only this helper, not the test that called it.
    void StartReplay(const std::string& text) {
        ASSERT_TRUE(replays().Serialize(text));
        scene().SetReplayAttackArmyData();
        NextWave();
    }

    // The least that a view does: a blow lands as it starts, unless the attacker is stunned.
    void Blow(MoveObject& unit) {
        // In a replay the recorded skill takes the place of the one that the unit would choose
        // itself.
        const uint32_t skillId = replays().GetAttackSkillID(unit, unit.GetAttackSkillID());
        if (replays().IsAttackBreaked(unit)) return;
        // The skill is noted before the stun check, so a stunned attacker still leaves an action,
        // marked as broken. In the replay the check above then ends that blow early.
        replays().AddAttackSkillID(unit, skillId);
        if (unit.HasStatus(Stun)) return replays().SetAttackBreaked(unit);
        if (Scene::ObjAttactOtherObj(&unit, skillId) <= 0) return;
        for (const _tagOBJ_EFFECT& hit : unit.getAttackInfo(true).Targets()) {
            MoveObject* target = scene().GetFightingHeroByIndex(hit.camp, hit.index);
            target->ChangeHP(eOPERATE::Subtract, hit.value);
            m_log += Names({&unit, target}) + " " + std::to_string(hit.value) + (target->IsDead() ? " dead\n" : "\n");
        }
    }

    // A frame lasts 0.025 seconds, so the limit of 3600 frames is about 90 seconds of fight. More
    // than one sub-step asks for the same frame again, as a display running at another speed
    // would, and must not repeat a blow.
    std::string Fight(int subSteps = 1) {
        m_log.clear();
        for (uint16_t frame = 1; frame < 3600 && scene().CalWinCampType() == eCampType::None; ++frame) {
            // The list is taken once per frame. A unit killed by an earlier one in the same frame
            // is still in it, hence the IsDead test before each step.
            UnitList living = scene().GetLivingUnits(eCampType::Own);
            for (MoveObject* unit : living.AddAll(scene().GetLivingUnits(eCampType::Enemy))) {
                body(*unit).frame = frame;
                unit->UpdateBuffer(0.025f);
                for (int step = 0; step < subSteps && !unit->IsDead(); ++step) {
                    // Unit 0 strikes at frames 30, 60 and so on, unit 1 at 31, 62. This holds for
                    // each sub-step of a live fight, so live fights use just one; outside the
                    // arena only the recorded keys cause blows.
                    const bool due =
                        scene().getSceneType() == eSceneType::Arena && frame % (30 + unit->getObjIndex()) == 0;
                    if (due) replays().AddAttackKey(*unit, false);
                    if (due || replays().KeyFrameAttack(*unit) != ReplayAction::None) Blow(*unit);
                }
            }
        }
        EXPECT_NE(scene().CalWinCampType(), eCampType::None);
        return m_log;
    }

    std::string m_log;
};

TEST_F(Replays, RepeatTheFightAtAnySpeedAsDoesTheSameSeed) {
    const auto arm = [this](uint32_t hero, uint32_t aim, Effect effect) {
        _tagRES_HERO_SKILL& blow = skill(hero * 100);
        blow.aimType = aim;
        blow.aimWidth = 2;
        blow.targetStatusChance = 3000;
        _tagRES_STATUS& status = NewStatus({effect});
        // At 10'000 to the second this is 1.5 seconds, or 60 frames.
        status.duration = 15'000;
        blow.targetStatusId = status.id;
    };
    arm(OwnId(0), 3, Flat(Stun, 1));
    arm(OwnId(1), 2, Flat(Shield, 60));  // six targets, while an ally is confused
    arm(OwnId(2), 17, {});               // mostly none
    arm(EnemyId(0), 3, Flat(Confusion, 1));
    arm(EnemyId(1), 9, Share(Reflection, 2000));

    StartArena(1111);
    const std::string fought = Fight();
    // Taken before the next StartArena, because the same manager goes on to record that fight.
    const std::string text = replays().Serialize();
    StartArena(2222);
    EXPECT_NE(Fight(), fought);
    StartArena(1111);
    EXPECT_EQ(Fight(), fought);
    for (const int subSteps : {1, 2}) {
        StartReplay(text);
        EXPECT_EQ(Fight(subSteps), fought);
    }
}

TEST_F(Replays, AnAngerSkillClosesTheBlowThatItCutShort) {
    StartArena(1);
    // The track is keyed by frame, so the repeated 10 leaves two actions, at 10 and 12. The normal
    // skill goes to the first; the anger skill then moves on to the second, although the first
    // never hit.
    for (const uint16_t frame : {10, 10, 12}) {
        body(own(0)).frame = frame;
        replays().AddAttackKey(own(0), false);
    }
    replays().AddAttackSkillID(own(0), kBlow);
    replays().AddAttackSkillID(own(0), kAngerSkill);
    Scene::ObjAttactOtherObj(&own(0), kAngerSkill);

    StartReplay(replays().Serialize());
    body(own(0)).frame = 10;
    EXPECT_EQ(replays().KeyFrameAttack(own(0)), ReplayAction::NormalAttack);
    body(own(0)).frame = 12;
    EXPECT_EQ(replays().KeyFrameAttack(own(0)), ReplayAction::AngerSkill);
    EXPECT_EQ(Scene::ObjAttactOtherObj(&own(0), kAngerSkill), 1);
}

TEST_F(Replays, RepeatedTargetIdsAreBounded) {
    ReplayRecord record;
    record.attackers.heroes[0] = RecordOf(OwnId(0));
    // All defenders bear one id and all stored targets name it, so every target fits every enemy.
    // The number of hits must still stop at ten.
    record.defenders.heroes.fill(RecordOf(EnemyId(0)));
    KEY_FRAME_DATA& action = record.attackers.tracks[0][0];
    action.heroId = OwnId(0);
    action.skillId = kBlow;
    action.targets.fill({EnemyId(0), eCampType::Enemy, {.value = 1, .shield = 1}});
    StartReplay(record.ToText());
    // This call makes the action of frame 0 the current one; the attack below reads its targets
    // from there.
    replays().KeyFrameAttack(own(0));
    EXPECT_EQ(Scene::ObjAttactOtherObj(&own(0), kBlow), 10);
}

}  // namespace
