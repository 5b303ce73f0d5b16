/*
 * Runs the table manager against small enciphered files written to a temporary content directory.
 * Write builds a file from a type line, a line of names and the rows; a getter of the manager then
 * loads the table on first use and finds a row by its key. The tests follow a cell into its
 * member, the way each table forms its key, and what a reload does to rows already handed out. The
 * captured log shows which failures are reported.
 */
#include "Data/ParserManager.h"

#include "Core/FileIo.h"
#include "Data/GetMSG.h"
#include "Data/Tables/RecordType.h"
#include "Services/Files.h"
#include "tests/client/Data/TableFixtures.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class Tables : public testing::Test {
protected:
    Tables() {
        // The manager outlives a test, so it is dropped before and after; otherwise tables loaded
        // from an earlier folder would still answer.
        ParserManager::cleanupSingleton();
        engine::Files::instance().setContentDirectory(folder.path());
    }
    ~Tables() override { ParserManager::cleanupSingleton(); }

    /// `types` has a letter per column: i, f or s.
    void Write(const std::string& table, std::string_view types, const std::string& rows) {
        std::string text;
        for (const char type : types) text += type == 'i' ? "INT\t" : type == 'f' ? "FLOAT\t" : "STRING\t";
        ASSERT_TRUE(engine::replaceFile(folder.path() / (table + ".zy"), Enciphered(text + "\nnames\n" + rows)));
    }

    static ParserManager& manager() { return *ParserManager::singleton(); }

    testing_support::TempDirectory folder;
    testing_support::LogCapture log;
};

// Update files are made for these layouts, so a member that comes or goes must not pass unnoticed.
TEST_F(Tables, RecordsHaveTheColumnsOfTheFileFormat) {
    std::vector<size_t> counts;
    for (const TableInfo& table : AllTables()) counts.push_back(table.record.columns.size());
    EXPECT_EQ(counts,
              (std::vector<size_t>{17, 28, 8, 4, 30, 3, 2, 22, 22, 18, 8, 7, 2,  5, 37, 2,  2,  7,  21, 3, 5,  4, 3,
                                   8,  8,  8, 8, 8,  8, 8, 2,  15, 14, 3, 2, 18, 6, 10, 2,  3,  16, 3,  5, 12, 7, 11,
                                   20, 6,  2, 5, 10, 6, 5, 36, 4,  2,  7, 4, 6,  6, 7,  12, 16, 2,  19, 7, 7,  5, 30}));
}

TEST_F(Tables, ColumnsFillNestedMembersInOrder) {
    // Three effects of four cells each fill the last twelve columns. The second and third both
    // have 50 and 2, and the lookup returns 2.5 from the earlier one rather than 9. A text cell
    // holding just 0 becomes an empty text.
    Write("status_base", "isssiiiiiffffffffffff",
          "7\tBurn\t0\tfx\t4\t5\t6\t7\t8\t50\t1\t1.5\t0\t50\t2\t2.5\t0\t50\t2\t9\t0.25");
    const auto* status = manager().Get_RES_STATUS_Data(7);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->name, "Burn");
    EXPECT_EQ(status->landingText, "");
    EXPECT_EQ(status->period, 8u);
    EXPECT_EQ(status->effects[2].valuePerLevel, 0.25f);
    EXPECT_EQ(status->GetAblityValueByType(50, 2), 2.5f);
    EXPECT_EQ(status->GetAblityValueByType(51, 1), 0);

    Write("battle", "iiiissssiiiiiiiiii", "1\t0\t0\t256\ta\tb\tc\td\t8\t9\t10\t11\t12\t13\t14\t15\t16\t17");
    const auto* stage = manager().Get_RES_BATTLE_Data(1);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->enabled, 0) << "a byte keeps the low eight bits";
    // Columns 8 to 16 hold their own number and give it back. Any other column asked for, 17
    // included, falls back to the value of column 8.
    for (int column = 0; column < 20; ++column)
        EXPECT_EQ(stage->GetBattleData(column), column >= 8 && column <= 16 ? uint32_t(column) : 8u);
}

TEST_F(Tables, CellsThatDoNotMatchTheirMembers) {
    // The name keeps 30 characters, counted after each /n has become one line break: 29 letters
    // and the first break fit, the rest is cut. The number 16961 is 0x4241, whose bytes in memory
    // read as the text AB.
    Write("items", "isisf", "1\t" + std::string(29, 'x') + "/n/nrest\t16961\ta/nb\t0");
    const auto* item = manager().Get_RES_ITEM_TYPE_Data(1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->name, std::string(29, 'x') + "\n");
    EXPECT_EQ(item->description, "AB");
    EXPECT_EQ(item->usageText, "a\nb");
    EXPECT_EQ(item->fightPowerPerLevel, 0u) << "the file lacks this column";

    // Cells are copied by their bytes, not converted: the float 1 arrives in an integer as
    // 0x3F800000. A text in a four-byte member keeps three letters and a closing zero.
    Write("hero_position", "ifs", "1\t1\tABCDE");
    EXPECT_EQ(manager().Get_RES_HERO_POSITION_Data(1)->x, 0x3F800000);
    EXPECT_EQ(manager().Get_RES_HERO_POSITION_Data(1)->y, 0x00434241);
}

TEST_F(Tables, Keys) {
    // The tables get the same two rows but build their keys differently. Members of one byte keep
    // 300 as 44 and 259 as 3, hence 44, 44003 (44 * 1000 + 3) and 303 (300 + 3). Others use the
    // second column alone, 300 * 1000 + 259, or the sum 559.
    for (const char* table : {"recharge", "summonlist", "dialogmessage", "sign_reward", "makelist", "hero_equips",
                              "drop_group", "faction_skill"})
        Write(table, "ii", "300\t259\n2000001\t1000001");
    EXPECT_NE(manager().recharge().FindData(44), nullptr);
    EXPECT_NE(manager().summonlist().FindData(259), nullptr);
    EXPECT_NE(manager().dialogmessage().FindData(300259), nullptr);
    EXPECT_NE(manager().sign_reward().FindData(44003), nullptr);
    // The key is 2000001 * 10000000 + 1000001 cut to 32 bits, so the lookup has to cut it in the
    // same way.
    EXPECT_NE(manager().makelist().FindData(static_cast<uint32_t>(20000011000001)), nullptr);
    EXPECT_NE(manager().hero_equips().FindData(559), nullptr);
    EXPECT_NE(manager().drop_group().FindData(559), nullptr);
    EXPECT_NE(manager().faction_skill().FindData(303), nullptr);
}

TEST_F(Tables, AnUpdateMergesInPlace) {
    // Rows are walked by ascending id, and of two rows with id 3 the later one wins, giving 30.
    Write("hero_upgrade", "ii", "9\t90\n3\t1\n5\t50\n3\t30");
    for (const char* table : {"faction_base", "sdk"}) Write(table, "ii", "1\t1");
    const auto* level = manager().Get_RES_HERO_UPGRADE_EXPNEED_Data(5);
    const auto* faction = manager().Get_RES_FACTION_BASE_Data(1);
    const auto* channel = manager().Get_RES_SDK_Data(1);

    Write("hero_upgrade", "ii", "5\t55\n4\t40\n10\t100\n1\t10");
    for (const char* table : {"faction_base", "sdk", "hero"}) Write(table, "ii", "1\t2");
    manager().ReinitAfterLocalUpdate();

    std::vector<uint32_t> walked;
    for (const auto& row : manager().hero_upgrade()) walked.push_back(row.expNeeded);
    EXPECT_THAT(walked, ElementsAre(10, 30, 40, 55, 90, 100));
    // Id 5 now holds 55 at the same address as before, so a pointer taken before the update stays
    // valid and sees the new value.
    EXPECT_EQ(manager().hero_upgrade().FindDataByIndex(3), level);
    EXPECT_EQ(manager().hero_upgrade().FindDataByIndex(6), nullptr);
    // An update refreshes only tables that were already loaded, so hero stays unloaded although
    // its file exists. The sdk table is passed over here and waits for Init, and faction_base
    // keeps its first values through both.
    EXPECT_FALSE(manager().IsLoaded(TableId::hero));
    EXPECT_EQ(channel->useLogin, 1u);

    manager().Init();
    EXPECT_EQ(channel->useLogin, 2u);
    EXPECT_EQ(faction->constructionNeeded, 1u);
}

TEST_F(Tables, AMissingFileIsRetriedAndADamagedOneChangesNothing) {
    EXPECT_EQ(manager().Get_RES_PLAYER_Data(1), nullptr);
    EXPECT_THAT(log.errors, ElementsAre("Error to Read Data File(player.zy)"));

    Write("player", "ii", "1\t8");
    ASSERT_NE(manager().Get_RES_PLAYER_Data(1), nullptr);
    // An unknown id in a loaded table gives null without a log entry, unlike a file that cannot be
    // read.
    EXPECT_EQ(manager().Get_RES_PLAYER_Data(2), nullptr);
    EXPECT_EQ(log.errors.size(), 1u);

    // The header promises nine rows of two columns but only one row follows. Had it been taken,
    // row 1 would now read 99.
    engine::replaceFile(folder.path() / "player.zy", Enciphered(Words({0xDDBBCC00, 2, 9, 0, 0, 0, 1, 99})));
    manager().ReinitAfterLocalUpdate();
    EXPECT_EQ(manager().Get_RES_PLAYER_Data(1)->expNeeded, 8u);
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(Tables, MessageTexts) {
    Write("messageinfo", "is", "0\tnone\n10021\tOK/nthen\n10625\t0");
    EXPECT_EQ(GetMSG(10021), "OK\nthen");
    // The digits are picked out of the name. A name without digits counts as id 0, which here has
    // a text of its own.
    EXPECT_EQ(GetMSG("MSG10021_ok"), "OK\nthen");
    EXPECT_EQ(GetMSG("x"), "none");
    EXPECT_EQ(GetMSG(10625), "");
    EXPECT_THAT(log.errors, testing::IsEmpty());

    EXPECT_EQ(GetMSG(4294967295), "-1");
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(Tables, ScreenSoundsAreFoundAmongTheFirstIdsOnly) {
    Write("ui_soundeffect", "iissssss", "1\t77\tHome.json\topen.mp3\t0\tmusic.mp3\n5\t0\tFar.json\topen.mp3");
    EXPECT_STREQ(manager().Get_RES_UISoundEffect_Data("Home.json", kUiSoundOpenMusic), "music.mp3");
    EXPECT_EQ(manager().Get_RES_UISoundEffect_Data("Home.json", kUiSoundCloseEffect), nullptr);
    // Row 5 does have an opening sound, but with ids 1 and 5 in the table the search by screen
    // name does not reach it.
    EXPECT_EQ(manager().Get_RES_UISoundEffect_Data("Far.json", kUiSoundOpenEffect), nullptr);
}

TEST_F(Tables, TheServerListKeepsTheFirstRowOfAnId) {
    manager().Add_RES_SERVER_LIST({.id = 8, .name = "first"});
    manager().Add_RES_SERVER_LIST({.id = 2, .name = "lowest"});
    // Unlike rows from a file, where the last one wins, a second entry with id 8 is dropped.
    manager().Add_RES_SERVER_LIST({.id = 8, .name = "second"});
    ASSERT_EQ(manager().Get_RES_SERVER_LIST_Size(), 2u);
    EXPECT_EQ(manager().Get_RES_SERVER_LIST_DataByIndex(0)->name, "lowest");
    EXPECT_EQ(manager().Get_RES_SERVER_LIST_Data(8)->name, "first");

    manager().Release_RES_SERVER_LIST();
    EXPECT_EQ(manager().Get_RES_SERVER_LIST_Data(8), nullptr);
}

}  // namespace
