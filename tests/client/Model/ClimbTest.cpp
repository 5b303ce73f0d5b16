/*
 * Follows the climb record from memory to its JSON file and back, and through the result of a
 * battle. SaveTwoStages fills the player's record and saves it; the tests then read the file
 * directly, damage it or reload it through the player. ReadText writes any JSON to the same file
 * and returns the reader's verdict. The last test applies one battle twice, first lost and then
 * won.
 */
#include "Data/JsonObject.h"
#include "Model/Climb/ClimbBattleResult.h"
#include "Model/Climb/ClimbRecord.h"
#include "Model/Team/Team.h"
#include "tests/client/Model/ModelTest.h"

namespace {

class ClimbTest : public ModelTest {
protected:
    static constexpr const char* kFile = "nwrcd77_0_0.dat";

    static NWRcdT<NWRcdFile_1_1>& record() { return *player().GetNoisyWelkenRecord(); }

    static void SaveTwoStages() {
        _tagSERVER_HERO_INFO enemy = RecordOf(kMage, 40);
        // The values are chosen at the edge of 32 bits: 0xFFFFFFF0 is written as -16, while a life
        // of 0xFFFFFFFF stays 4294967295. Either must return with the same bits.
        enemy.addValues.set(20, 0xFFFFFFF0);
        enemy.equipIds.set(5, kRobe);
        record().heroes.push_back({kWarrior, 0xFFFFFFFF, 250, false});
        record().stages[12] = {"Guard", 4'000'000'000, 55, {{}, {kMage, 40, true, enemy}}, true};
        record().stages[3] = {};
        player().SaveZorevEvadidRecord();
    }

    FileReadResult ReadText(const std::string& text) const {
        JsonObject json;
        json.parseJson(text);
        json.saveToFile(SaveFile(kFile));
        return NWRcdFileSelector().ReadFile(record(), SaveFile(kFile));
    }
};

TEST_F(ClimbTest, TheRecordRoundTrips) {
    SaveTwoStages();
    const auto saved = record().stages[12].enemies[1].hero;

    JsonObject json;
    ASSERT_EQ(json.loadFromFile(SaveFile(kFile)), JsonObject::kLoaded);
    // Keys number the stages from 0 in ascending order, so stage 3 becomes stage0 and stage 12
    // becomes stage1; the real number is kept in idx.
    EXPECT_EQ(json.values()["stages"]["stage1"]["idx"].text(), "12");
    EXPECT_EQ(json.values()["stages"]["stage1"]["hero1"]["heroaddval20"].text(), "-16");
    EXPECT_EQ(json.values()["heros"]["hero0"]["life"].text(), "4294967295");

    // The record in memory is cleared first, so whatever is found after the reload must come from
    // the file.
    record().Clear();
    player().SetReloadNWRFile();
    ASSERT_EQ(record().stages.size(), 2u);
    const auto& stage = *record().GetStageRecord(12);
    EXPECT_EQ(std::tie(stage.roleName, stage.roleId, stage.roleLevel, stage.passed),
              std::tuple("Guard", 4'000'000'000u, 55, true));
    ASSERT_EQ(stage.enemies.size(), 2u);
    EXPECT_TRUE(stage.enemies[1].dead);
    // Comparing the bytes covers the hero's whole record, including fields that no line here
    // names.
    EXPECT_TRUE(std::ranges::equal(BytesOf(stage.enemies[1].hero), BytesOf(saved)));
    EXPECT_EQ(record().GetHeroRecord(kWarrior)->life, 0xFFFFFFFF);
}

TEST_F(ClimbTest, ABadFileIsRefusedWholeAndALoginStartsEmpty) {
    SaveTwoStages();
    JsonObject json;
    json.loadFromFile(SaveFile(kFile));
    const auto damaged = [good = json.generateJsonString()](const std::string& part, const std::string& replacement) {
        // The last occurrence is replaced, so the damage comes late in the file, after parts that
        // read well. A part that does not occur would make replace throw.
        return std::string(good).replace(good.rfind(part), part.size(), replacement);
    };
    EXPECT_EQ(ReadText(damaged("heroanger", "other")), FileReadResult::Unreadable);
    EXPECT_EQ(ReadText(damaged("minorNum", "other")), FileReadResult::NoVersion);
    EXPECT_EQ(ReadText(R"({"mainNum": 1, "minorNum": 2})"), FileReadResult::Incompatible);
    EXPECT_EQ(ReadText(R"({"mainNum": 1, "minorNum": 1, "heros": {"count": -1}})"), FileReadResult::Unreadable);
    // None of the refused reads touched the record: the two stages saved at the start are still
    // there.
    EXPECT_EQ(record().stages.size(), 2u);

    // ReadText has overwritten the file, so a good one is saved again before it is cut. Unlike a
    // direct read, the player's reload then leaves the record empty.
    player().SaveZorevEvadidRecord();
    CutInHalf(kFile);
    player().SetReloadNWRFile();
    EXPECT_TRUE(record().stages.empty());
    EXPECT_TRUE(record().heroes.empty());
}

TEST_F(ClimbTest, OnlyAWinRestoresAndTheFallenLeaveTheLineUp) {
    Team& team = *Team::singleton();
    team.AddTeamer(TEAM_TYPE::ZorevEvadid, Own(kWarrior)->GetID());
    team.AddTeamer(TEAM_TYPE::ZorevEvadid, Own(kMage)->GetID());
    record().stages[4] = {};
    Hero archer;
    archer.SerializeInfo(RecordOf(kArcher, 9));

    ClimbBattleResult battle;
    battle.own[0] = {kWarrior, 1, false, 200, 300, nullptr};
    battle.own[1] = {kMage, 1, true, 0, 0, nullptr};
    battle.enemies[2] = {kArcher, 9, false, 55, 66, &archer};
    player().UpdateNoisyWelkenRecord(4, battle);
    // After a defeat the warrior keeps the 200 life he ended with, the stage stays open and the
    // enemy in place 2 keeps his remaining 55.
    EXPECT_EQ(record().GetHeroRecord(kWarrior)->life, 200u);
    EXPECT_FALSE(record().stages[4].passed);
    EXPECT_EQ(+record().stages[4].enemies.at(2).hero.nwkHP, 55);
    EXPECT_TRUE(player().IsHeroDeadInNoisyWelken(kMage));
    EXPECT_FALSE(player().IsHeroDeadInNoisyWelken(kWarrior));
    // Loading the line-up drops the fallen mage, leaving the warrior alone.
    team.LoadTeamData(TEAM_TYPE::ZorevEvadid);
    EXPECT_EQ(team.GetTeamerNum(TEAM_TYPE::ZorevEvadid), 1u);

    battle.won = true;
    // The same battle is applied again as a win: life goes from 200 to 230 and anger from 300 to
    // 400. The heroes are updated, not added a second time, so two remain.
    player().UpdateNoisyWelkenRecord(4, battle);
    EXPECT_EQ(record().GetHeroRecord(kWarrior)->life, 230u);
    EXPECT_EQ(record().GetHeroRecord(kWarrior)->anger, 400u);
    EXPECT_TRUE(record().stages[4].passed);
    EXPECT_EQ(record().heroes.size(), 2u);
}

}  // namespace
