/*
 * Runs GameController and the singletons it works with against a temporary folder, which serves as
 * the writable directory and the search path. Some tests write small enciphered tables there and
 * check what the controller makes of them; others let it write its save files and read them back.
 * ParserManager and SoundMgr outlive a test unless they are dropped, so the fixture cleans them up
 * at the end, while tests that change Player release it themselves. A table has to be written
 * before a test takes references from ParserManager, since writing discards that singleton.
 */
#include <gmock/gmock.h>

#include "Audio/Audio.h"
#include "Controller/GameController.h"
#include "Controller/KeyWordFilter.h"
#include "Controller/ResourceManager.h"
#include "Controller/SoundMgr.h"
#include "Core/FileIo.h"
#include "Data/JsonObject.h"
#include "Data/ParserManager.h"
#include "Data/Tables/FileTool.h"
#include "Model/Hero/Hero.h"
#include "Model/Hero/HeroSort.h"
#include "Model/Item/Item.h"
#include "Model/Item/ItemManager.h"
#include "Model/Player/Player.h"
#include "Platform/Host.h"
#include "Platform/Update/UpdateManager.h"
#include "Services/Files.h"
#include "Services/Settings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"

namespace {

using engine::Files;

struct GameControllerTest : testing::Test {
    GameControllerTest() {
        Files::instance().setContentDirectory(testing_support::contentDirectory());
        Files::instance().setWritableDirectory(folder.path());
        Files::instance().setSearchPaths({folder.path()});
    }
    // The body runs before the members are destroyed, so both singletons go while the folder still
    // exists.
    ~GameControllerTest() override {
        ParserManager::cleanupSingleton();
        SoundMgr::cleanupSingleton();
    }

    std::string PathOf(const std::string& name) const { return folder.path() / name; }

    // Takes the text by value because it is enciphered in place. Dropping the singleton makes the
    // next use read the new file, and leaves references into the old tables dangling.
    void WriteTable(const std::string& name, std::string text) {
        FileTool::UnitEncrypt(text.data(), text.size());
        ASSERT_TRUE(engine::replaceFile(PathOf(name + ".zy"), text));
        ParserManager::cleanupSingleton();
    }

    // Declared before the controller, so it is created earlier and removed later.
    testing_support::TempDirectory folder;
    GameController controller;
};

TEST_F(GameControllerTest, ConstantsHaveDefaultsAndABound) {
    controller.SetGSServerCFGValue(100, 5);
    controller.SetGSServerCFGValue(99, 6);
    // Index 99 is the last that can be set. The 5 written to 100 is discarded, and reading there
    // or at the largest index gives 0.
    const std::pair<uint32_t, uint32_t> expected[] = {{18, 11}, {43, 550}, {50, 600}, {61, 1412031400}, {69, 25},
                                                      {72, 1},  {73, 0},   {99, 6},   {100, 0},         {~0u, 0}};
    for (const auto& [index, value] : expected) EXPECT_EQ(controller.GetGSServerCFGValue(index), value) << index;
}

TEST_F(GameControllerTest, BattleIdsFallIntoNormalEliteAndOther) {
    // The pairs sit on both sides of each border: elite starts at 20000 and other at 30000.
    const std::pair<uint32_t, BattleType> cases[] = {{0, kBattleNormal},    {19999, kBattleNormal},
                                                     {20000, kBattleElite}, {29999, kBattleElite},
                                                     {30000, kBattleOther}, {~0u, kBattleOther}};
    for (const auto& [id, type] : cases) EXPECT_EQ(GameController::GetBattleType(id), type) << id;
    EXPECT_EQ(GameController::GetBattleType(nullptr), kBattleNone);
}

TEST_F(GameControllerTest, TheAccountIsSavedEncipheredAndLoadedOnlyWithItsPassword) {
    controller.OnSaveAccountandPSD("name", "secret99", true, false, "Lin");
    SavedAccount saved = controller.OnLoadAccontandPSD();
    EXPECT_EQ(saved.account + saved.password + saved.roleName, "namesecret99Lin");
    EXPECT_TRUE(saved.tourist);
    // Reads the raw file, to see that the password does not stand in it as plain text.
    EXPECT_THAT(*engine::readWholeFile(PathOf("Account.dat")), testing::Not(testing::HasSubstr("secret99")));
    controller.OnSaveAccountandPSD("name", "secret99", true, true, "");
    EXPECT_FALSE(controller.OnLoadAccontandPSD().tourist);

    // A save with an account but no password: the account comes back empty, yet the flag beside it
    // is still read.
    JsonObject partial;
    partial.parseJson(R"({"AccountInfo": {"Account": "name", "SaveFlag": true}})");
    partial.saveToFile(PathOf("Account.dat"));
    saved = controller.OnLoadAccontandPSD();
    EXPECT_EQ(saved.account, "");
    EXPECT_TRUE(saved.saveFlag);
}

TEST_F(GameControllerTest, ADamagedSaveLeavesTheDefaults) {
    controller.OnSaveServer(3);
    // 4000000000 is above 2147483647, so it would come back wrong if it passed through a signed
    // 32-bit number.
    controller.OnSaveRoleData(1, 4000000000, 3);
    uint32_t level = 7, coins = 7, diamonds = 7;
    controller.OnLoadRoleData(level, coins, diamonds);
    EXPECT_EQ(coins, 4000000000);
    EXPECT_EQ(controller.OnLoadServer(), 3u);

    // Capturing starts after the good loads, so the two errors counted below come from the two
    // shortened files.
    const testing_support::LogCapture log;
    for (const char* name : {"Server.dat", "RoleData.dat"}) std::filesystem::resize_file(PathOf(name), 16);
    controller.OnLoadRoleData(level, coins, diamonds);
    // A failed load leaves the caller's variables as they were, here at the value from the earlier
    // load, while the server falls back to 0.
    EXPECT_EQ(coins, 4000000000);
    EXPECT_EQ(controller.OnLoadServer(), 0u);
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(GameControllerTest, ObserverChangesWaitForTheEndOfANotice) {
    struct Listener : GameListener {
        void OnSelectRole() override {
            ++calls;
            // Only the leaver gets an action, and calling an empty std::function would throw.
            if (act) act();
        }
        int calls = 0;
        std::function<void()> act;
    } leaver, stayer, newcomer;
    // The first notice reaches leaver and stayer although the list changes meanwhile; the second
    // reaches stayer and newcomer. That gives 1, 2 and 1 calls.
    leaver.act = [&] {
        controller.removeLoginGameObserver(&leaver);
        controller.addLoginGameObserver(&newcomer);
    };
    controller.addLoginGameObserver(&leaver);
    controller.addLoginGameObserver(&stayer);
    controller.NoticeSelectRole();
    controller.NoticeSelectRole();
    EXPECT_THAT((std::array{leaver.calls, stayer.calls, newcomer.calls}), testing::ElementsAre(1, 2, 1));
}

TEST_F(GameControllerTest, CallingAHeroNeedsSoulsAndThenSilver) {
    WriteTable("summonlist", "INT\tINT\tINT\tINT\nn\thero\tstars\tprice\n1\t901000\t2\t500\n");
    // The hero starts at 2 stars, and the souls of both star rows add up: 10 + 20 makes the 30
    // needed.
    WriteTable("hero_stars", "INT\tINT\tINT\tINT\nstars\tsouls\tgrowth\tprice\n1\t10\t0\t0\n2\t20\t0\t0\n");
    const auto obstacle = [&] {
        // Also checks on each call that the result and the reason agree.
        HeroCallObstacle reason{};
        const bool possible = controller.CheckHero(901000, 2, &reason);
        EXPECT_EQ(possible, reason == HeroCallObstacle::None);
        return reason;
    };
    constexpr uint32_t kSoul = 4000901;
    // The tables are handed out as const, so the cast is needed to add a row for the soul. It must
    // follow the WriteTable calls, which discard the manager and this row with it.
    const_cast<Parser<_tagRES_ITEM_TYPE>&>(ParserManager::singleton()->items()).Add(kSoul, {.id = kSoul});
    Player* player = Player::singleton();
    player->GetItemManager()->AddItem(Item({kSoul, 29}));
    player->SetSliverCoin(499);
    uint32_t owned = 0, needed = 0;
    EXPECT_FALSE(controller.HeroCallProgress(901000, &owned, &needed));
    EXPECT_EQ(std::pair(owned, needed), std::pair(29u, 30u));
    EXPECT_EQ(obstacle(), HeroCallObstacle::NotEnoughSouls);

    player->GetItemManager()->FindItem(kSoul)->SetNum(30);
    EXPECT_TRUE(controller.HeroCallProgress(901000));
    EXPECT_EQ(obstacle(), HeroCallObstacle::NotEnoughSilver);
    player->SetSliverCoin(500);
    EXPECT_EQ(obstacle(), HeroCallObstacle::None);
    player->Release();
}

TEST_F(GameControllerTest, HeroesAreFilteredIntoSortedGroups) {
    WriteTable("summonlist", "INT\tINT\tINT\tINT\nn\thero\tstars\tprice\n1\t901000\t0\t0\n2\t902000\t1\t0\n"
                             "3\t903000\t0\t0\n4\t904000\t0\t0\n");
    auto* hero = engine::make<Hero>();
    hero->SerializeInfo(_tagCLIENT_HERO_PACKET{.id = 904000});
    Player::singleton()->AddHero(hero);
    GameController::HeroIds callable, notCallable;
    controller.FilterHero(callable, notCallable, eHeroPostion::Any);
    // The owned hero 904000 comes after those not yet owned, and 902000 needs a star for which
    // there are no souls.
    EXPECT_THAT(callable, testing::ElementsAre(903000, 901000, 904000));
    EXPECT_THAT(notCallable, testing::ElementsAre(902000));

    struct : HeroArrangeBase {
        int GroupCount() override { return 2; }
        // Group 1 would accept 901000 too, but a hero goes to the first group that takes it.
        // 904000 fits neither and is left out.
        bool IsGroupHero(uint32_t heroId, int group) override { return heroId <= (group == 0 ? 901000u : 903000u); }
    } arrange;
    std::vector<GameController::HeroIds> groups;
    controller.FilterHero(groups, arrange, eHeroPostion::Any);
    EXPECT_EQ(groups, (std::vector<GameController::HeroIds>{{901000}, {902000, 903000}}));
    // The vector still holds the former groups, so this also shows that old results are cleared.
    controller.FilterHero(groups, arrange, eHeroPostion::Front);
    EXPECT_THAT(groups, testing::Each(testing::IsEmpty()));
    Player::singleton()->Release();
}

TEST_F(GameControllerTest, DownloadsOlderThanTheAppAreDroppedByNumberNotByText) {
    struct App : Host {
        // Every call to the host is answered with the version.
        HostValue Call(const HostCall&) override { return version; }
        std::string version;
    } app;
    Host::Install(&app);
    controller.OnSaveServer(3);
    const auto survives = [&](const char* installed, const char* appVersion) {
        app.version = appVersion;
        UpdateManager::singleton()->SetLastestVersion(installed);
        engine::replaceFile(PathOf("update.png"), "x");
        controller.initGame();
        EXPECT_EQ(UpdateManager::singleton()->GetLastestVersion(), "1.0.0.10");
        return std::filesystem::exists(PathOf("update.png"));
    };
    EXPECT_TRUE(survives("1.0.0.10", "1.0.0.9"));
    EXPECT_FALSE(survives("1.0.0.9", "1.0.0.10"));
    // Dropping the downloads must leave the player's own saves alone.
    EXPECT_EQ(controller.OnLoadServer(), 3u);
    // The app is a local variable, so the host has to let go of it before the test returns.
    Host::Install(nullptr);
}

TEST_F(GameControllerTest, MusicSwitchedOffIsNeitherPlayedNorRemembered) {
    const engine::Audio& audio = engine::Audio::instance();
    SoundMgr* sound = SoundMgr::singleton();
    sound->initSoundOpt(true, true);
    EXPECT_EQ(audio.music(), "main_bgm.mp3");

    uint32_t number = 0;
    std::string team;
    controller.DefaultRoleBaseConfig(10, 101000, "team");
    // With true stored under "music" the loaded settings turn the music off, while effects stay
    // on.
    engine::Settings::instance().setBool("music", true);
    controller.OnLoadRoleBaseConfig(number, number, team, number);
    sound->playBackground("other.mp3", true);
    EXPECT_EQ(audio.music(), "");
    EXPECT_TRUE(sound->getIsPlayEffect());

    // Switching music on again starts nothing by itself. The empty name then plays the main track
    // and not "other.mp3", which was refused while music was off.
    sound->initSoundOpt(true, true);
    EXPECT_EQ(audio.music(), "");
    sound->playBackground("", true);
    EXPECT_EQ(audio.music(), "main_bgm.mp3");
}

TEST_F(GameControllerTest, BannedWordsAreMaskedOnceAndByCharacter) {
    // Ids run from 1 to 3 and then jump to 9; the word behind the gap is not banned. Nor is "ABC",
    // as case matters.
    WriteTable("keyword", "INT\tSTRING\nid\tword\n1\tabc\n2\t0\n3\t\xE4\xB8\xAD\xE6\x96\x87\n9\tbeyond\n");
    const KeyWordFilter* filter = KeyWordFilter::singleton();
    for (const char* text : {"", "ABC", "beyond"}) EXPECT_TRUE(filter->IsStringValid(text)) << text;
    std::string text = "abc abc \xE4\xB8\xAD\xE6\x96\x87!";
    EXPECT_FALSE(filter->IsStringValid(text));
    EXPECT_TRUE(filter->Filter(text));
    // Only the first "abc" is masked. The Chinese word has two characters of three bytes each and
    // becomes two stars, not six.
    EXPECT_EQ(text, "*** abc **!");
}

TEST_F(GameControllerTest, MissingResourcesHaveStandIns) {
    ASSERT_TRUE(engine::replaceFile(PathOf("card_901000.png"), "x"));
    EXPECT_EQ(ResourceManager::singleton()->GetHeroPic(901000), "card_901000.png");
    // Without a card of its own a hero gets that of 101000, and an unknown item is named by its
    // number.
    EXPECT_EQ(ResourceManager::singleton()->GetHeroPic(902000), "card_101000.png");
    EXPECT_EQ(ResourceManager::singleton()->GetItemName(9999999), "9999999");
}

}  // namespace
