// From the logos to the launch screen's Enter button, and through it.

#include "Controller/GameController.h"
#include "Core/FileIo.h"
#include "Data/Tables/FileTool.h"
#include "Model/Account/Account.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Login.h"
#include "Model/Protocol/LoginReplies.h"
#include "Model/Protocol/MessageBuilder.h"
#include "Model/Protocol/Role.h"
#include "Model/Protocol/RoleRecords.h"
#include "Model/Protocol/RoleReplies.h"
#include "Platform/Channel/Channel.h"
#include "Platform/HostEvents.h"
#include "Platform/Update/GameUpdater.h"
#include "Platform/Update/PackageFiles.h"
#include "Platform/Update/UpdateManager.h"
#include "Platform/Update/UpdateView.h"
#include "Services/Files.h"
#include "Services/Settings.h"
#include "View/Framework/GuiMgr.h"
#include "View/GameView.h"
#include "View/Login/GameUpdateView.h"
#include "View/Widgets/TimeLostView.h"
#include "kits/PluginScript.h"
#include "tests/support/InWorld.h"
#include "tests/support/Zip.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

namespace {

enum LaunchTag { kAccount = 11, kServer = 12, kEnter = 13, kVersion = 111, kServerName = 121, kInitialStatus = 427 };
// The account, change and register dialogs use the same tag for their confirm button, which is
// what lets submit() serve more than one of them.
enum DialogTag { kRegister = 101, kConfirm = 106, kNoticeOk = 410 };
enum UpdateTag { kBar = 101, kUpdateStatus = 102 };
enum LogoTag { kChannelLogo = -2257, kFirstLogo = -2258, kSecondLogo = -2259 };

// Tests of the way in, each of which picks how far the start is carried: launch() for the bare
// start, launchFresh() up to the version check, or the base class's helpers. Channels, server
// settings and faults that concern the start must be in place before that call.
class Launching : public testing_support::InWorld {
protected:
    // Both conditions are needed. The server list can be there while the version answer is still
    // awaited, and a tap at that moment would meet the waiting view.
    void launchFresh() {
        launch();
        waitUntil("the version check",
                  [] { return Account::singleton()->IsLoadedServerList() && !TimeLostView::IsWaiting(); });
    }

    // Fills the fields in order from the first one. Fewer texts than fields leave the rest as they
    // were, which a test uses to correct only a name. Each field is erased first, because a
    // refused dialog keeps its old input.
    void fillIn(std::string_view dialog, const std::vector<std::string>& texts) {
        for (size_t field = 0; field < texts.size(); ++field) {
            tapField(dialog, field);
            erase();
            type(texts[field]);
        }
    }

    // Returns right after the tap; the caller waits for the answer, be it a tip or the closing of
    // the dialog.
    void submit(std::string_view dialog, const std::vector<std::string>& texts) {
        fillIn(dialog, texts);
        tap(dialog, kConfirm);
    }

    void tapEnterAndArrive() {
        tap("LaunchView1", kEnter);
        wait("HomePageView");
    }

    // After a line broke off inside a message.
    void retryTheRoad() {
        // One broken line must give one pop-up, not one for each party that notices the loss.
        waitText("The server cannot be reached.", 1);
        EXPECT_EQ(count("ComnPopView"), 1u);
        // Forgets the requests of the broken attempt, so that a version request found below can
        // only come from the retry. Waiting for that request first matters too: right after the
        // tap nothing may be under way yet, and IsWaiting() alone would end the wait too early.
        server().clearRequests();
        tapText("Retry");
        waitUntil("the version check", [&] {
            return !server().requests<MSG_CL_EXPLORE_VERSION_C2L>().empty() && !TimeLostView::IsWaiting();
        });
    }

    // Ahead of the desktop's own plugins, which are then not loaded.
    static void useChannel(Channel channel) {
        // The channel number goes in as text, and the scripted user plugin reports a successful
        // login as "u77". Call this before launch().
        host_events::ScriptPlugins({.customParam = std::to_string(channel),
                                    .user = kits::UserPluginScript{
                                        .userId = "u77", .loginResult = kits::UserActionResultCode::kLoginSuccess}});
        host_events::InitPlugins();
    }

    // What is on the screen at each of those times, in seconds since the launch. 0 stands for the launch screen.
    void expectLogos(const std::vector<std::pair<float, int>>& timeline) {
        // The times count from the launch and must rise, since each step runs only the difference:
        // after 1, an entry at 2.4 runs another 1.4 seconds. An expected 0 matches no tag, so
        // every logo must then be hidden and the launch screen showing.
        for (const auto& [time, expected] : timeline) {
            run(time - static_cast<float>(g_dbGameTime));
            for (const int tag : {kChannelLogo, kFirstLogo, kSecondLogo}) {
                const Node* logo = GameView::singleton()->getChildByTag(tag);
                EXPECT_EQ(logo && logo->isVisible(), tag == expected) << tag << " at " << time;
                // Pictures are taken only at full opacity, so that none shows a logo in the middle
                // of a fade.
                if (logo && logo->getOpacity() == 255) shot("logo" + std::to_string(tag));
            }
            EXPECT_EQ(isShowing("LaunchView1"), expected == 0) << time;
        }
    }
};

// The samples lie 0.1 seconds to either side of the changes at about 2.5 and 4.5 seconds.
TEST_F(Launching, ShowsTheLogosInTurn) {
    launch();
    expectLogos({{1, kFirstLogo}, {2.4F, kFirstLogo}, {2.6F, kSecondLogo}, {4.4F, kSecondLogo}, {4.6F, 0}});
    EXPECT_EQ(host().CallsTo("addLocalNotification").size(), 3u);
}

// The channel's logo moves the rest back by two seconds: the launch screen, there by 4.6 seconds
// without it, now comes between 6.4 and 6.6.
TEST_F(Launching, PutsAChannelsLogoFirst) {
    useChannel(kChannelAnzhi);
    launch();
    expectLogos({{1, kChannelLogo}, {2.1F, kFirstLogo}, {4.6F, kSecondLogo}, {6.4F, kSecondLogo}, {6.6F, 0}});
}

// Runs the game twice on the same data. The first run registers, picks a server and creates a
// role; the second must know account, server and role again without asking, and must not play the
// opening video.
TEST_F(Launching, ANewPlayerRegistersAndIsRememberedAtTheNextStart) {
    const std::string password = "s3cretword";
    earlierRun([&] {
        std::string log;
        // Lets the Info lines through to the listener, which collects them for the search for the
        // password.
        engine::setLogThreshold(engine::LogLevel::Info);
        const engine::LogListener listener([&](engine::LogLevel, std::string_view line) { log += line; });
        server().prepareRole("taken1", "secret1");
        launchFresh();
        shot("launch");
        tap("LaunchView1", kEnter);
        EXPECT_TRUE(sees("Please log in or register first."));

        tap("LaunchView1", kAccount);
        tap("AccountView", kRegister);
        // The first two are refused by the client: "five5" has five characters where six are
        // needed, and the passwords of the second differ. Only the third is sent, hence the single
        // register request counted below.
        const std::pair<std::vector<std::string>, std::string> refusals[] = {
            {{"five5", password, password}, "6 to 12"},
            {{"walker1", password, "another"}, "differ"},
            {{"taken1", password, password}, "is taken"},
        };
        for (const auto& [texts, tip] : refusals) {
            submit("RegisterView", texts);
            waitText(tip, 1);
        }
        EXPECT_EQ(server().requests<MSG_CL_ACCOUNT_REGISTER_C2L>().size(), 1u);
        // Only the name is replaced. The two equal passwords are still there from the last
        // refusal.
        fillIn("RegisterView", {"walker1"});
        run(3);
        shot("register");
        tap("RegisterView", kConfirm);
        waitGone("RegisterView");

        tap("LaunchView1", kServer);
        tapText("Ember Vale");
        tap("LaunchView1", kEnter);
        waitUntil("the loading screen", [&] { return isShowing("LoadingView"); });
        run(0.5F);
        shot("loading");
        wait("HomePageView");
        const sandbox::Role* created = server().findRole("walker1", 3);
        // Inside the lambda a failed ASSERT leaves the lambda only, and the test goes on with the
        // second run. It still keeps the null pointer from being used below.
        ASSERT_TRUE(created);
        for (const std::string& shown :
             {created->name, std::to_string(created->silver), std::to_string(created->stamina) + "/"}) {
            EXPECT_TRUE(sees(shown)) << shown;
        }
        // The first half proves that the log was captured at all; an empty log would pass the
        // second half without meaning anything.
        EXPECT_THAT(log, testing::AllOf(HasSubstr("LoginServer"), Not(HasSubstr(password))));
    });
    // Covers everything written beside the data directory as well, so the password must not stand
    // in plain text in any file there.
    for (const auto& file : std::filesystem::recursive_directory_iterator(dataDirectory().parent_path())) {
        if (!file.is_regular_file()) continue;
        EXPECT_EQ(engine::readWholeFile(file.path())->find(password), std::string::npos) << file.path();
    }

    launchFresh();
    EXPECT_EQ(text("LaunchView1", kServerName), "Ember Vale");
    EXPECT_TRUE(host().CallsTo("playVideo").empty());
    tapEnterAndArrive();
    // The role of the first run is found, so no second one is created.
    EXPECT_TRUE(server().requests<MSG_CG_CHAR_CREATE_C2G>().empty());
}

// Starts out with the role of newRole(), so the name Veteran at the end tells that the second
// login took hold. The dialog stays open after the wrong password and takes the next attempt
// directly.
TEST_F(Launching, AWrongPasswordIsToldAndASecondTryGetsIn) {
    newRole();
    reachLaunchScreen();
    tap("LaunchView1", kAccount);
    shot("change-account");
    tap("ChangeAccountView", kConfirm);
    submit("AccountView", {"veteran", "mistaken"});
    waitText("The password is wrong.", 1);
    shot("account");
    submit("AccountView", {"veteran", "veteran1"});
    waitGone("AccountView");
    tapEnterAndArrive();
    EXPECT_TRUE(sees("Veteran"));
}

TEST_F(Launching, AServerInMaintenanceLeadsToTheNoticeAndAnotherIsChosen) {
    reachLaunchScreen();
    tap("LaunchView1", kServer);
    EXPECT_EQ(count("ServerListCellView"), 5u);
    shot("server-list");
    tapText("Moon Gate");
    wait("ServerMaintainView");
    shot("server-notice");
    // The notice is handed to the platform through JNI with its address, which must point to the
    // local test server. at(0) fails the test if no such call was made.
    EXPECT_THAT(std::get<std::string>(host().CallsTo("showNoticeViewJNI").at(0).arguments.at(0)),
                HasSubstr("http://127.0.0.1/"));
    tap("ServerMaintainView", kNoticeOk);
    // A server in maintenance is not taken over as the choice; the former one stays selected, and
    // the list is still open for the next tap.
    EXPECT_EQ(text("LaunchView1", kServerName), "Jade Peak");

    tapText("Cloud Harbour");
    EXPECT_EQ(text("LaunchView1", kServerName), "Cloud Harbour");
    // The server closes between the list and the login.
    server().settings().servers[1].status = sandbox::ServerStatus::Maintenance;
    // The client's list still shows the server as open, so the refusal has to come out of the
    // login itself.
    tap("LaunchView1", kEnter);
    wait("ServerMaintainView");
    // The plus turns the serial into an int, so that a failure prints a number even if the field
    // is a character type.
    EXPECT_EQ(+server().requests<MSG_CL_ACCOUNT_LOGIN_C2L>().at(0).serial, 2);
}

// The only way on is OK, and that ends the game. A mere reminder, in the next test, closes with
// the same button and lets the player in.
TEST_F(Launching, AForcedUpdateEndsTheGame) {
    server().settings().versionReply.result = VersionResult::ForcedUpdate;
    reachLaunchScreen();
    EXPECT_TRUE(sees("too old"));
    EXPECT_EQ(count("ComnPopView"), 1u);
    tapText("OK");
    EXPECT_TRUE(melquin::hasEnded());
}

TEST_F(Launching, AnUpdateReminderLetsThePlayerGoOn) {
    server().settings().versionReply.result = VersionResult::UpdateReminder;
    reachLaunchScreen();
    EXPECT_TRUE(sees("A newer version"));
    tapText("OK");
    tapEnterAndArrive();
}

TEST_F(Launching, AResourceUpdateIsRetriedAndChangesATextWithoutARestart) {
    // A table in the game's own form: a row of types, a row of names, then the data. It is
    // encrypted in place before packing. Message 11151 is the tip that Enter gives to a player
    // without an account, which is how the last line can see the new text.
    std::string table = "INT\tSTRING\nid\ttext\n11151\tWho goes there?\n";
    FileTool::UnitEncrypt(table.data(), table.size());
    testing_support::writeZip(updateDirectory() / "res_1.0.0.1.zip", {{"messageinfo.zy", table}});
    testing_support::writeZip(updateDirectory() / "res_1.0.0.2.zip", {{"other.txt"}});
    // Asked only after both packages are written, so that the version reply names the second one.
    server().settings().newestPackage = web().newestPackage();
    // The first request for the first package fails, and the retry gets the real file. The second
    // package must follow on its own.
    web().failOnce("/vq/vq-resource/res_1.0.0.1.zip", {.status = 503});

    launchFresh();
    // Downloads go over a real connection and take real time, so advancing the game's clock would
    // not be enough.
    waitInRealTime("the failure", [&] { return sees("could not be downloaded"); });
    tapText("Retry");
    waitInRealTime("both packages", [&] { return sees("The update is complete."); });
    waitGone("GameUpdateView");
    run(0.2F);
    EXPECT_EQ(text("LaunchView1", kVersion), "1.0.0.2");
    // A single status request shows that the launch was not run through again after the update.
    EXPECT_EQ(server().requests<MSG_CL_EXPLORE_STATUS_C2L>().size(), 1u);
    tap("LaunchView1", kEnter);
    EXPECT_TRUE(sees("Who goes there?"));
}

// The game itself opens GameUpdateView at the launch; this older view is shown over the launch screen as it would be.
TEST_F(Launching, TheUpdateProgressViewFollowsAPackageToItsInstallation) {
    enum ProgressTag { kProgressStatus = 1, kProgressBar = 2 };
    launchFresh();
    // A package as the sandbox offers it, with a new backdrop. The first try gets half of it, then the line stalls.
    const std::string name = "res_1.0.0.1.zip";
    // The game's own backdrop serves as content, so that the installed package leaves the picture
    // as it was.
    const std::string picture = Files::instance().read("n_bg_common_ui_bk.jpg").value();
    testing_support::writeZip(updateDirectory() / name, {{"n_bg_common_ui_bk.jpg", picture}});
    std::string package = readWholeFile(updateDirectory() / name).value();
    package.resize(package.size() / 2);
    // The view must work out its percentage from the full size, though only half of the bytes ever
    // arrive.
    web().failOnce("/vq/vq-resource/" + name, {.body = package, .ending = sandbox::WebServer::Fault::Ending::Stalled});
    std::string versions;
    // The weak handle turns empty when the view goes away, and the wait for the installation
    // relies on this.
    const Weak<UpdateView> view = GameView::singleton()->addChild(UpdateView::CreateGameUILayer(
        [&](const std::string& from, const std::string& to) { versions = from + " to " + to; }));
    UpdateManager::singleton()->Init(web().packageUrl(name));
    waitInRealTime("half the package", [&] { return view->Get<ProgressBar>(kProgressBar).getPercent() == 50; });
    run(0.1F);
    // package holds the first half only. For the total it is doubled before the division, so no
    // kilobyte is lost: 1536 bytes give 3 KB this way, while dividing first would give 2.
    const std::string kilobytes = std::to_string(package.size() / 1024);
    EXPECT_EQ(text("UpdateView", kProgressStatus),
              "Downloading the update: " + kilobytes + " KB of " + std::to_string(package.size() * 2 / 1024) + " KB");
    shot("update-progress");

    // Drops the manager along with its stalled download. The new one starts over, and as the fault
    // was for one request, it gets the whole package.
    UpdateManager::cleanupSingleton();
    UpdateManager::singleton()->Init(web().packageUrl(name));
    waitInRealTime("the installation", [&] { return !view; });
    EXPECT_EQ(versions, " to 1.0.0.1") << "nothing was installed before";
    EXPECT_EQ(Settings::instance().getString(kCurrentVersionKey), "1.0.0.1");
    EXPECT_EQ(UpdateManager::singleton()->GetLastestVersion(), "1.0.0.1");
}

// Stands in for the real updater, so that the screen can be put into any state without a download.
// The progress is fixed at 512 of 2048 KB, which is 25 percent; a test changes only the status.
struct ScriptedUpdater : _GAME_UPDATER {
    bool InitUpdate(const std::string&) override { return true; }
    bool StartUpdate() override { return true; }
    void PauseUpdate() override {}
    void AbortUpdate() override {}
    bool GetUpdateInfo(_GAME_UPDATE_INFO& info) const override {
        info = {.total = 2048 * 1024, .current = 512 * 1024};
        return true;
    }
    UpdateStatus GetStatus() override { return status; }
    std::string GetLatestVer() const override { return {}; }
    std::string GetRecordVer() const override { return {}; }
    std::string GetNewVer() const override { return {}; }
    std::string GetUpdateVersion() const override { return {}; }

    UpdateStatus status = UpdateStatus::Downloading;
};

TEST_F(Launching, TheUpdateScreenShowsProgressAndNamesTheStepThatFailed) {
    // Static because the view is given a reference to it and may outlive the test's body, up to
    // the tear-down.
    static ScriptedUpdater updater;
    launchFresh();
    GameView::singleton()->addChild(GameUpdateView::CreateGameUILayer(updater, "res.zip"));
    step();
    EXPECT_THAT(text("GameUpdateView", kUpdateStatus), EndsWith("(512kb/2048kb)"));
    EXPECT_EQ(dynamic_cast<ProgressBar&>(widget("GameUpdateView", kBar)).getPercent(), 25);
    shot("resource-update");
    // The general failure follows the failed unpacking. The screen must keep naming the step that
    // failed and not replace it with the later, vaguer status.
    for (const UpdateStatus status : {UpdateStatus::UnzipFailed, UpdateStatus::Failed}) {
        updater.status = status;
        step();
    }
    EXPECT_TRUE(sees("could not be installed"));
}

TEST_F(Launching, WithoutAServerThePlayerIsToldAndMayRetry) {
    // Nothing is expected to listen on port 1, so the connection is refused. The address has to be
    // changed before launch().
    m_setup.game.server = melquin::ServerAddress{"127.0.0.1", 1, 1};
    launch();
    run(4.5F);
    // The second round shows that a retry which fails again ends in the same state, with one
    // pop-up and not a second on top.
    for (int attempt = 0; attempt < 2; ++attempt) {
        waitInRealTime(
            "the message", [&] { return sees("The server cannot be reached."); }, 5);
        run(0.5F);
        EXPECT_EQ(count("ComnPopView"), 1u);
        EXPECT_EQ(text("LaunchView1", kInitialStatus), "Not connected") << "not \"connecting\" under the offer";
        shot("no-server");
        tapText("Retry");
    }
}

TEST_F(Launching, ASilentLoginServerIsAskedAgain) {
    server().withhold(MSG_CL_EXPLORE_SERVERLIST_C2L::kKey);
    launch();
    waitText("The server cannot be reached.", 21);
    // Without this the request of the first attempt would be counted along with that of the retry.
    server().clearRequests();
    EXPECT_EQ(text("LaunchView1", kInitialStatus), "Not connected");
    tapText("Retry");
    run(0.2F);
    EXPECT_EQ(server().requests<MSG_CL_EXPLORE_SERVERLIST_C2L>().size(), 1u);
    EXPECT_EQ(text("LaunchView1", kInitialStatus), "Connecting to the server...");
    // Lets the held answer go, and the server's name then shows that the list has arrived.
    server().release();
    waitText("Jade Peak");
}

TEST_F(Launching, AVersionAnswerThatBreaksOffIsToldAndRetriedIntoTheTown) {
    server().cutInside(MSG_CL_EXPLORE_VERSION_L2C::kKey);
    role();
    launch();
    // Hands over the account directly instead of through the dialogs, so that Enter works as soon
    // as the version check is done.
    GameController::singleton()->OnSaveAccountandPSD("veteran", "veteran1", false, true, "");
    run(5);  // the logos, then the launch screen's first questions
    retryTheRoad();
    tapEnterAndArrive();
}

TEST_F(Launching, ALoginAnswerThatBreaksOffIsToldAndTheNextTryGetsIn) {
    reachLaunchScreen();
    // Set only after the launch screen is reached, so the cut falls into the answer to the
    // dialog's login. AccountView survives the break and the retry, and can be submitted again.
    server().cutInside(MSG_CL_ACCOUNT_LOGIN_ERO::kKey);
    tap("LaunchView1", kAccount);
    tap("ChangeAccountView", kConfirm);
    submit("AccountView", {"veteran", "veteran1"});
    retryTheRoad();
    submit("AccountView", {"veteran", "veteran1"});
    waitGone("AccountView");
    tapEnterAndArrive();
}

// Here the line breaks after Enter, while the role's data is coming in. The retry has to lead back
// to the launch screen, from where a second Enter loads everything anew.
TEST_F(Launching, HeroesThatBreakOffOnTheWayInAreToldAndRetriedIntoTheTown) {
    reachLaunchScreen();
    server().cutInside(MSG_CG_CHARINFO_HERO_G2C_CMD::kKey);
    tap("LaunchView1", kEnter);
    retryTheRoad();
    tapEnterAndArrive();
    EXPECT_TRUE(sees("Veteran"));
}

TEST_F(Launching, ALoginTappedWhileTheVersionAnswerIsUnderWayReachesTheTown) {
    role();
    server().withhold(MSG_CL_EXPLORE_VERSION_C2L::kKey);
    server().withhold(MSG_CL_ACCOUNT_CHECK_C2L::kKey);
    launch();
    // The channel id is set by then, which serves as the sign that the list has come, while the
    // version answer is still held back.
    waitUntil("the server list", [&] { return Account::singleton()->GetChannelID() != 0; });
    // On a slow line the servers' status, which lifts the launch screen's mask, comes ahead of the version answer.
    MSG_CL_EXPLORE_STATUS_L2C_CMD status;
    // Has to agree with the number of packets appended below.
    status.count = 1;
    server().push(MessageBuilder(status).Append(_tagCLIENT_SERVER_STATUS_PACKET{sandbox::kFirstServer, 1}).Bytes(),
                  sandbox::Service::Login);
    tap("LaunchView1", kAccount);
    submit("AccountView", {"veteran", "veteran1"});
    // The version answer goes first and is handled in a step of its own, so that it meets a login
    // still under way. It must not undo that login, whose answer follows.
    server().release(MSG_CL_EXPLORE_VERSION_C2L::kKey);
    step();
    server().release(MSG_CL_ACCOUNT_CHECK_C2L::kKey);
    waitGone("AccountView");
    tapEnterAndArrive();
}

// Each message reaches the client in single bytes, and a request is answered only after the one
// before it. The whole entry must work without relying on how the data is cut up.
TEST_F(Launching, AServerThatWritesAByteAtATimeAndAnswersInTurnLetsThePlayerIn) {
    server().settings().maxBytesPerWrite = 1;
    server().settings().oneRequestAtATime = true;
    enterWorld();
    EXPECT_TRUE(sees("Veteran"));
}

// A role message arrives on the login line before the list does. It is handled there and sets the
// role id to 77, and the regular entry afterwards must still reach the right role.
TEST_F(Launching, ARoleMessageOnTheLoginLineDoesNotStopTheEntry) {
    role();
    server().withhold(MSG_CL_EXPLORE_SERVERLIST_C2L::kKey);
    launch();
    GameController::singleton()->OnSaveAccountandPSD("veteran", "veteran1", false, true, "");
    waitUntil("the list's request", [&] { return !server().requests<MSG_CL_EXPLORE_SERVERLIST_C2L>().empty(); });
    MSG_CG_CHARINFO_PROPERTY_G2C_CMD early;
    early.roleId = 77;
    server().push(MessageBuilder(early).Append(_tagCLIENT_PLAYER_INFO_PACKET{}).Bytes(), sandbox::Service::Login);
    step();
    EXPECT_EQ(Player::singleton()->GetRoleID(), 77u) << "both lines share one table of handlers";
    server().release();
    waitUntil("the version check",
              [] { return Account::singleton()->IsLoadedServerList() && !TimeLostView::IsWaiting(); });
    tapEnterAndArrive();
    EXPECT_TRUE(sees("Veteran"));
}

TEST_F(Launching, ARefusedRoleLeadsBackToTheLaunchScreen) {
    reachLaunchScreen();
    tap("LaunchView1", kServer);
    tapText("Ember Vale");
    // Holds back the real answer to the creation, so that the refusal pushed below is the one the
    // client gets.
    server().withhold(MSG_CG_CHAR_CREATE_C2G::kKey);
    tap("LaunchView1", kEnter);
    waitGone("LaunchView1");
    server().push(MSG_CG_CHAR_CREATE_ERO());
    waitText("did not let you in", 1);
    // The launch screen is back and still has the server chosen before.
    waitText("Ember Vale");
}

TEST_F(Launching, AChannelLoginReachesTheTown) {
    useChannel(kChannelWithoutFunctions);
    launchFresh();
    // The first tap only starts the channel's own login, and no login has gone to the server yet.
    // The second tap, with the user known, enters the game.
    tap("LaunchView1", kEnter);
    EXPECT_TRUE(server().requests<MSG_CL_SDK_ACCOUNT_LOGIN_C2L>().empty());
    tapEnterAndArrive();
    EXPECT_TRUE(server().findRole("u77_5"));
}

TEST_F(Launching, AfterALogoutAnotherAccountHasNothingOfTheFirst) {
    enterWorld();
    // The second role is made while the first is still in the world. Its name is kept, because the
    // final check looks for it and for the absence of the first one's.
    const std::string name = newRole().name;
    GuiMgr::singleton()->OnBackLaunchFrame();
    tap("LaunchView1", kAccount);
    tap("ChangeAccountView", kConfirm);
    submit("AccountView", {"newcomer", "newcomer1"});
    waitGone("AccountView");
    tapEnterAndArrive();
    EXPECT_TRUE(sees(name));
    EXPECT_FALSE(sees("Veteran"));
}

}  // namespace
