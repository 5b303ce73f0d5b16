/*
 * Drives the player's own screens: name, head, settings, gift codes, feedback and level-up. A
 * check usually has three sides: the text on the screen, the client's Player and the sandbox role
 * on the server. Input that the client can judge itself must show a tip and send nothing, so the
 * tests count requests as well as reading texts. Screens are reached through the information
 * screen, which openInfo() opens from the head in the title bar.
 */
#include "Model/Player/Player.h"
#include "Audio/Audio.h"
#include "Controller/SoundMgr.h"
#include "Data/ParserManager.h"
#include "Model/Item/ItemManager.h"
#include "Model/Protocol/Activity.h"
#include "Model/Protocol/Role.h"
#include "Model/Protocol/RoleReplies.h"
#include "Model/Protocol/Setting.h"
#include "Services/Settings.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/PlayerHeadView.h"
#include "View/Home/TitleUILayer.h"
#include "View/Player/PlayerChangeHeadPhotoView.h"
#include "View/Widgets/PlayerHeadView2.h"
#include "tests/support/InWorld.h"

namespace {

constexpr const char* kInfo = "PlayerInfoView";
constexpr const char* kRename = "PlayerChangeNameView";
constexpr const char* kHeads = "PlayerChangeHeadPhotoView";
constexpr const char* kSettings = "PlayerChangeSysConfigView";
constexpr const char* kFeedBack = "FeedBackView";
constexpr const char* kCode = "PlayerExchangeCodeView";
constexpr const char* kGifts = "PlayerExchangeCodeRewardView";
enum HomeTag { kHomeHead = 222, kHomeName = 52 };
enum InfoTag {
    kInfoClose = 1,
    kChangeHead = 97,
    kOpenRename = 98,
    kOpenSettings = 99,
    kName = 100,
    kLevel = 101,
    kExp = 102,
    kMaxLevel = 103,
    kOpenCode = 406,
    kOpenFeedBack = 407,
    kRoleId = 1063,
};
enum RenameTag { kRandom = 102, kConfirmName = 104 };
enum SettingsTag { kEffectState = 11, kMusicState = 12, kAccount = 13, kToggleMusic = 15, kSwitchAccount = 16 };
enum FeedBackTag { kSend = 1, kChooseBug = 8, kBugTick = 10, kShownText = 11 };
enum CodeTag { kRedeem = 374 };
enum GiftTag { kGiftOk = 376, kFirstGiftName = 617, kSecondGiftName = 621, kThirdGiftName = 631 };
enum LaunchTag { kServer = 12, kEnter = 13 };

class PlayerScreens : public testing_support::InWorld {
protected:
    void openInfo() {
        tap("PlayerHeadView", kHomeHead);
        wait(kInfo);
    }

    // Erases before typing, so the new text replaces what the field held. An empty `typed`
    // therefore leaves the field empty, which the refusal of a missing name relies on.
    void typeInto(std::string_view screen, std::string_view typed, size_t field = 0) {
        tapField(screen, field);
        erase();
        type(typed);
    }

    // Counts the requests received so far, including those the server turned down, not just the
    // names that were changed.
    size_t renames() { return server().requests<MSG_CG_CHAR_CHANGE_NAME_C2G>().size(); }

    // Compares the client's copy of the player with the server's role after changes that touch
    // several values. For the bag it checks that each item is known to the client, not how many
    // there are.
    void expectAgreement() {
        const Player& player = *Player::singleton();
        EXPECT_EQ(player.GetRoleName(), role().name);
        EXPECT_EQ(player.GetRoleHead(), role().head);
        EXPECT_EQ(player.GetRoleToken(), role().diamonds);
        EXPECT_EQ(player.GetSilverCoin(), role().silver);
        for (const auto& [id, count] : role().bag) EXPECT_TRUE(player.GetItemManager()->FindItem(id)) << id;
    }
};

TEST_F(PlayerScreens, ANewRoleIsNamedAtRandomAndShowsItsMaskedHead) {
    reachLaunchScreen();
    tap("LaunchView1", kServer);
    tapText("Ember Vale");
    tap("LaunchView1", kEnter);
    wait("HomePageView");
    const sandbox::Role* created = server().findRole("veteran", 3);
    ASSERT_TRUE(created);
    const auto createdName = server().requests<MSG_CG_CHAR_CREATE_C2G>().at(0).name.str();
    EXPECT_EQ(created->name, createdName);
    bool fromParts = false;
    // Tries each first part with each second part, because the two halves of a name may come from
    // different rows of the table.
    for (const auto& first : ParserManager::singleton()->player_name())
        for (const auto& second : ParserManager::singleton()->player_name())
            fromParts |= createdName == first.firstPart + second.secondPart;
    EXPECT_TRUE(fromParts) << createdName;
    EXPECT_EQ(text("PlayerHeadView", kHomeName), createdName);
    const PlayerHeadView* title = GuiMgr::Find<TitleUILayer>()->getPlayerHeadView();
    // The title bar keeps the head inside a placeholder, so the view is fetched from there. The
    // cast gives null if something else sits in it, and the assertion stops the test before it is
    // used.
    const auto* head = dynamic_cast<const PlayerHeadView2*>(GameUILayer::PlacedIn(title->Get(kHomeHead)));
    ASSERT_TRUE(head);
    EXPECT_TRUE(head->getHeadImage()) << "the head is masked into its round frame";
    shot("home-new-role");

    openInfo();
    run(0.5F);
    EXPECT_EQ(text(kInfo, kName), createdName);
    EXPECT_EQ(text(kInfo, kLevel), "1");
    EXPECT_EQ(text(kInfo, kExp), "0/8");
    EXPECT_EQ(text(kInfo, kMaxLevel), "10");
    // The shown id is the real one with some bits flipped by XOR: id 1 would read 23101. The same
    // XOR turns it back.
    EXPECT_EQ(text(kInfo, kRoleId), std::to_string(created->id ^ 0x5A3C));
    EXPECT_NE(text(kInfo, kRoleId), std::to_string(created->id)) << "the id is shown masked";
    shot("player-info");
}

TEST_F(PlayerScreens, TheHeadAndTheMusicSwitchOutlastARestartAndAnotherAccountSeesNoneOfIt) {
    earlierRun([&] {
        // One below the quality 7 that unlocks a hero's head, so this hero must be listed as
        // locked and not as available.
        role().heroes[201000].quality = 6;
        enterWorld();
        openInfo();
        tap(kInfo, kChangeHead);
        wait(kHeads);
        run(1);
        const PlayerChangeHeadPhotoView& heads = *GuiMgr::Find<PlayerChangeHeadPhotoView>();
        EXPECT_THAT(heads.getLocked(), testing::Contains(201000U)) << "below quality 7";
        EXPECT_THAT(heads.getAvailable(), testing::Not(testing::Contains(201000U)));
        shot("player-heads");
        tapInstance("HeroHeadView", 2);
        waitGone(kHeads);
        // The choice must have reached the server's role as well as the client, or it could not
        // survive the restart.
        EXPECT_EQ(role().head, 205000U);
        EXPECT_EQ(Player::singleton()->GetRoleHead(), 205000U);

        tap(kInfo, kOpenSettings);
        wait(kSettings);
        EXPECT_EQ(text(kSettings, kMusicState), "On");
        EXPECT_EQ(text(kSettings, kAccount), "veteran");
        tap(kSettings, kToggleMusic);
        EXPECT_EQ(text(kSettings, kMusicState), "Off");
        EXPECT_EQ(text(kSettings, kEffectState), "On");
        EXPECT_TRUE(engine::Settings::instance().getBool(SoundMgr::kMusicOffKey)) << "true while the music is off";
        EXPECT_EQ(engine::Audio::instance().music(), "");
        shot("player-settings");
    });

    // Copied now, to be searched for on the screen after the other account has logged in.
    const std::string veteranName = role().name;
    server().prepareRole("newcomer", "newcomer1");
    enterWorld();
    // After the restart the music setting comes back from the local settings, and the head from
    // the role on the server.
    EXPECT_FALSE(SoundMgr::singleton()->getIsPlayBgSound());
    EXPECT_EQ(engine::Audio::instance().music(), "");
    EXPECT_EQ(Player::singleton()->GetRoleHead(), 205000U);
    openInfo();
    tap(kInfo, kOpenSettings);
    EXPECT_EQ(text(kSettings, kMusicState), "Off");

    tap(kSettings, kSwitchAccount);
    wait("LaunchView1");
    tap("LaunchView1", 11);
    tap("ChangeAccountView", 106);
    typeInto("AccountView", "newcomer", 0);
    typeInto("AccountView", "newcomer1", 1);
    tap("AccountView", 106);
    waitGone("AccountView");
    tap("LaunchView1", kEnter);
    wait("HomePageView");
    // Fetched after the login, so the texts are compared with what the server holds for the second
    // account by then.
    const sandbox::Role& second = *server().findRole("newcomer");
    EXPECT_EQ(Player::singleton()->GetRoleName(), second.name);
    openInfo();
    EXPECT_EQ(text(kInfo, kName), second.name);
    EXPECT_EQ(text(kInfo, kRoleId), std::to_string(second.id ^ 0x5A3C));
    EXPECT_FALSE(sees(veteranName));
}

TEST_F(PlayerScreens, TheFirstRenameIsFreeTheSecondAsksAndRefusedNamesSendNothing) {
    // Takes the name in advance, so that a rename to it passes the client's checks and fails at
    // the server.
    server().prepareRole("rival", "rival1").name = "Rival";
    role().diamonds = 1000;
    // No rename used yet makes the first one free: the 1000 diamonds must be untouched after it.
    role().value(eOTHERSTATE_TYPE::Renames) = 0;
    enterWorld();
    openInfo();
    tap(kInfo, kOpenRename);
    wait(kRename);
    run(0.5F);
    shot("player-rename");
    tap(kRename, kRandom);
    tap(kRename, kConfirmName);
    waitGone(kRename);
    ASSERT_EQ(renames(), 1U);
    const std::string randomName = server().requests<MSG_CG_CHAR_CHANGE_NAME_C2G>()[0].name.str();
    EXPECT_EQ(role().name, randomName);
    EXPECT_EQ(text(kInfo, kName), randomName);
    EXPECT_EQ(text("PlayerHeadView", kHomeName), randomName);
    EXPECT_EQ(role().diamonds, 1000U);

    tap(kInfo, kOpenRename);
    // Each name breaks one rule. "Abcdefghi" has nine letters, one too many, while "bigidiot" has
    // exactly eight, so its length passes and the word itself is what gets refused.
    const std::pair<std::string, std::string> refusals[] = {
        {"", "Type a name first"},
        {"Abcdefghi", "at most eight"},
        {"bigidiot", "not allowed"},
    };
    for (const auto& [name, tip] : refusals) {
        typeInto(kRename, name);
        tap(kRename, kConfirmName);
        waitText(tip, 1);
    }
    // Still the one from the random name: the three refusals were made by the client.
    EXPECT_EQ(renames(), 1U);

    typeInto(kRename, "Rival");
    tap(kRename, kConfirmName);
    waitText("100 diamonds");
    EXPECT_TRUE(sees("it will cost 500"));
    tapText("OK");
    waitText("That name is taken");
    // The price was agreed to, but a name the server refuses is not charged.
    EXPECT_EQ(role().diamonds, 1000U);

    typeInto(kRename, "Lumi Sky");
    tap(kRename, kConfirmName);
    tapText("OK");
    waitGone(kRename);
    // The random name, the taken one and this one; the refused request counts too.
    EXPECT_EQ(renames(), 3U);
    EXPECT_EQ(role().name, "Lumi Sky");
    // One paid rename, 1000 - 100. "Lumi Sky" is eight characters with its space, the longest that
    // is allowed.
    EXPECT_EQ(role().diamonds, 900U);
    EXPECT_EQ(text(kInfo, kName), "Lumi Sky");
    expectAgreement();

    tap(kInfo, kInfoClose);
    waitGone(kInfo);
    MSG_CG_CHAR_CHANGE_HEADCODE_G2C head;
    head.headCode = 206000;
    // Sent without a request and with the information screen closed, so the change has to be taken
    // up by the player's data and not by an open view.
    server().push(head);
    run(0.2F);
    EXPECT_EQ(Player::singleton()->GetRoleHead(), 206000U) << "a head change needs no open information screen";
}

TEST_F(PlayerScreens, ALowerCaseGiftCodeGivesItsRewardsOnce) {
    enterWorld();
    // Kept to measure the reward as a difference, whatever the role starts with.
    const uint32_t diamonds = role().diamonds;
    openInfo();
    tap(kInfo, kOpenCode);
    wait(kCode);
    typeInto(kCode, "short");
    tap(kCode, kRedeem);
    waitText("A gift code has 12 characters.", 1);
    EXPECT_TRUE(server().requests<MSG_CG_REDEEMCODE_C2G>().empty());

    // Twelve characters in mixed case; the request below must carry them in capitals.
    typeInto(kCode, "melquinStart");
    run(3);
    shot("player-gift-code");
    tap(kCode, kRedeem);
    wait(kGifts);
    EXPECT_EQ(server().requests<MSG_CG_REDEEMCODE_C2G>().at(0).code.str(), "MELQUINSTART");
    EXPECT_EQ(text(kGifts, kFirstGiftName), "Diamonds*100");
    EXPECT_EQ(text(kGifts, kSecondGiftName), "Silver*5000");
    EXPECT_EQ(text(kGifts, kThirdGiftName), "Honey Drop*2");
    EXPECT_FALSE(widget(kGifts, 633).isShowing());
    EXPECT_FALSE(isShowing(kCode)) << "the code dialog goes once it has worked";
    run(0.5F);
    shot("player-gifts");
    tap(kGifts, kGiftOk);
    waitGone(kGifts);
    EXPECT_EQ(role().diamonds, diamonds + 100);
    expectAgreement();

    tap(kInfo, kOpenCode);
    // The same code as before once its case is levelled, so the server must know it as used and
    // the diamonds must stay at one reward.
    typeInto(kCode, "MELQUINSTART");
    tap(kCode, kRedeem);
    waitText("already been used", 1);
    EXPECT_FALSE(isShowing(kGifts));
    EXPECT_EQ(role().diamonds, diamonds + 100);

    MSG_CG_REDEEMCODE_G2C cut;
    cut.result = RedeemResult::Redeemed;  // the counts would start at 32
    // The result itself reports success, so the missing bytes are the one reason for the client to
    // ignore this reply.
    server().push(ByteView(BytesOf(cut)).first(32));
    run(0.2F);
    EXPECT_FALSE(isShowing(kGifts)) << "a reply without its counts is dropped";
}

TEST_F(PlayerScreens, FeedBackIsCheckedThenSentAsABugReport) {
    enterWorld();
    openInfo();
    tap(kInfo, kOpenFeedBack);
    wait(kFeedBack);
    tap(kFeedBack, kSend);
    waitText("Please write something first", 1);

    typeInto(kFeedBack, "The lanterns flicker on the bridge.", 0);
    EXPECT_EQ(text(kFeedBack, kShownText), "The lanterns flicker on the bridge.");
    // Field 3 is the e-mail address, checked by the client after the text; field 0 holds the text.
    typeInto(kFeedBack, "me.example.com", 3);
    tap(kFeedBack, kSend);
    waitText("no @ in it", 1);
    typeInto(kFeedBack, "me@example.com", 3);
    tap(kFeedBack, kChooseBug);
    EXPECT_TRUE(widget(kFeedBack, kBugTick).isShowing());
    run(3);
    shot("player-feedback");
    tap(kFeedBack, kSend);
    waitText("Thank you");
    EXPECT_FALSE(isShowing(kFeedBack));
    const auto sent = server().requests<MSG_CG_SETTING_FEEDBACK_ADD_C2G>();
    // Two earlier taps on send were refused by the client, so a single request has arrived,
    // carrying the corrected address.
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(+sent[0].kind, 1);
    // The text and the address must arrive in their own fields, and the phone field, which was
    // left alone, arrives empty.
    EXPECT_EQ(sent[0].text.str(), "The lanterns flicker on the bridge.");
    EXPECT_EQ(sent[0].email.str(), "me@example.com");
    EXPECT_EQ(sent[0].phone.str(), "");
}

TEST_F(PlayerScreens, GainingTwoLevelsComparesTheOldRowWithTheNewAndTellsWhatOpens) {
    role().level = 6;
    role().exp = 0;
    enterWorld();
    // Given in one go after entering: 26 completes level 6 and 30 completes level 7, so the role
    // lands exactly on 8.
    role().addExp(26 + 30);
    wait("PlayerUpgrade");
    run(1);
    shot("player-level-up");
    EXPECT_EQ(text("PlayerUpgrade", 41), "6");
    // One screen covers both steps, from 6 straight to 8; the row of level 7 must not appear as
    // the new one.
    EXPECT_EQ(text("PlayerUpgrade", 51), "8");
    EXPECT_EQ(text("PlayerUpgrade", 43), "65");
    EXPECT_EQ(text("PlayerUpgrade", 53), "67");
    EXPECT_EQ(text("PlayerUpgrade", 62), "The travelling merchant is in town");
    EXPECT_FALSE(widget("PlayerUpgrade", 98).isShowing());
    tapText("OK");
    waitGone("PlayerUpgrade");
    EXPECT_EQ(+Player::singleton()->GetRoleLevel(), 8);
}

}  // namespace
