/*
 * Runs both updaters, the manager with its view and the upgrade layer, against packages published
 * on the test web server. A package is announced, downloaded to a temporary name, unpacked and
 * recorded in the settings as the installed version, and the tests step the game through this
 * until a final status shows. They compare versions, files on disk and requests made, for good
 * packages, failed downloads, refused entries, restarts and updaters that vanish half way. Each
 * test starts at version 1.0.0.4.
 */
#include "Core/FileIo.h"
#include "Platform/PlatformHelpers.h"
#include "Platform/Update/PackageFiles.h"
#include "Platform/Update/UpdateManager.h"
#include "Platform/Update/UpdateView.h"
#include "Platform/Update/UpgradeLayer.h"
#include "Services/Files.h"
#include "Services/Settings.h"
#include "tests/support/Zip.h"
#include "tests/threads/WebTest.h"

#include <sys/resource.h>
#include <sys/stat.h>

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace {

const std::string kResources = "/vq/vq-resource/";

class Update : public WebTest {
protected:
    using Entry = testing_support::ZipEntry;

    Update() { Settings::instance().setString(kCurrentVersionKey, "1.0.0.4"); }
    // The manager outlives a test unless it is dropped here, and with it any download it still has
    // running.
    ~Update() override { UpdateManager::cleanupSingleton(); }

    static UpdateManager& manager() { return *UpdateManager::singleton(); }
    static std::string version() { return Settings::instance().getString(kCurrentVersionKey); }
    static std::string downloaded() { return Settings::instance().getString(kDownloadedVersionKey); }
    // A file that cannot be read gives "missing", which then shows in the failed comparison.
    static std::string resource(const std::string& name) { return Files::instance().read(name).value_or("missing"); }

    std::string publish(const std::string& name, const std::vector<Entry>& entries) const {
        std::string path = m_updates.path() / name;
        testing_support::writeZip(path, entries);
        return path;
    }

    void announce(const std::string& text) const { replaceFile(m_updates.path() / "version.txt", text); }

    /// One cycle, driven as the update screen does. Gives the last status before Failed, or Finished.
    UpdateStatus install(const std::string& url) {
        EXPECT_TRUE(manager().InitUpdate(url) && manager().StartUpdate());
        // While a cycle is running a second one must be refused.
        EXPECT_FALSE(manager().InitUpdate(url));
        UpdateStatus last = UpdateStatus::None;
        EXPECT_TRUE(stepUntil([&] {
            const UpdateStatus status = manager().GetStatus();
            // Keeps the status from before Failed, which tells a download that failed from a
            // package that could not be unpacked.
            if (status != UpdateStatus::Failed) last = status;
            return status == UpdateStatus::Finished || status == UpdateStatus::Failed;
        }));
        return last;
    }

    /// Runs an upgrade layer until its updater has reported, which puts its directory first.
    Weak<UpgradeLayer> upgrade() {
        const std::vector<std::string> paths = Files::instance().searchPaths();
        // Cuts the list to one path, so a size of 2 means that the layer has added its own
        // directory. The weak reference returned turns empty when the layer goes.
        Files::instance().setSearchPaths({paths.back()});
        const Weak<UpgradeLayer> layer = root()->addChild(UpgradeLayer::create());
        EXPECT_TRUE(stepUntil([] { return Files::instance().searchPaths().size() == 2; }));
        return layer;
    }

    /// The files of the data folder and of the folder around it, but for the settings.
    static std::map<std::string, std::string> files() {
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(GetFullPath("..")))
            if (entry.is_regular_file() && entry.path().filename() != Settings::kFileName)
                found[entry.path()] = *readWholeFile(entry.path());
        return found;
    }
};

TEST_F(Update, ClimbsOneVersionAtATimeAndWinsAfterARestart) {
    writeFile("a.txt", "shipped");
    const std::vector<std::string> shippedPaths = Files::instance().searchPaths();
    publish("res_1.0.0.5.zip", {{"a.txt", "5"}, {"b.txt", "5"}, {"empty/", ""}});
    publish("res_1.0.0.6.zip", {{"deep/er/c.txt", "6"}});
    publish("res_1.0.0.7.zip", {{"a.txt", "7"}});
    // The highest number of all, but not a zip, so it must not be taken for a package.
    publish("res_1.0.0.10.txt", {});
    // With no mask in force, the 0755 checked below must come from the installer itself.
    umask(0);

    for (const char* expected : {"1.0.0.5", "1.0.0.6", "1.0.0.7"}) {
        ASSERT_EQ(install(m_web.newestPackage().url), UpdateStatus::Finished);
        EXPECT_EQ(manager().GetLatestVer(), expected);
        EXPECT_EQ(m_web.requests().back(), "GET " + kResources + "res_" + expected + ".zip");
    }
    EXPECT_EQ(manager().GetUpdateVersion(), "1.0.0.7");
    // The record holds the version before the latest one.
    EXPECT_EQ(manager().GetRecordVer(), "1.0.0.6");
    EXPECT_TRUE(fs::is_empty(GetFullPath("tmpdir")));
    EXPECT_EQ(fs::status(GetFullPath("empty")).permissions(), fs::perms(0755));

    // Imitates a restart: the manager and the search paths it set are gone, and initGame has to
    // bring the paths back from what was stored.
    UpdateManager::cleanupSingleton();
    Files::instance().setSearchPaths(shippedPaths);
    GameController::singleton()->initGame();
    // Each file comes from the last package that had it: a.txt from 7, b.txt from 5 and c.txt from
    // 6. The shipped a.txt must not win.
    EXPECT_EQ(resource("a.txt") + resource("b.txt") + resource("deep/er/c.txt"), "756");
}

TEST_F(Update, AFailureChangesNothingAndARetrySucceeds) {
    const std::string name = "res_1.0.0.5.zip";
    // An entry without content holds "new", as the last read of a.txt shows. It comes before the
    // entry that gets damaged, so unpacking straight into place would already have replaced the
    // old file.
    const std::string path = publish(name, {{"a.txt"}, {"b.txt", "checked"}});
    const std::string bytes = *readWholeFile(path);
    std::string corrupt = bytes;
    // Changes one letter of the stored content and leaves the archive's structure whole, so it is
    // the checksum that no longer fits. This needs the entry to be stored uncompressed, or the
    // text would not be found.
    corrupt[corrupt.find("checked")] = 'C';
    replaceFile(GetFullPath("a.txt"), "old");

    const std::vector<std::pair<Fault, UpdateStatus>> cases = {
        {{404, bytes}, UpdateStatus::DownloadFailed},
        {{200, bytes, Fault::Ending::Cut}, UpdateStatus::DownloadFailed},
        {{.status = 302, .location = "file://" + path}, UpdateStatus::DownloadFailed},
        {{200, corrupt}, UpdateStatus::UnzipFailed},
        {{200, "no archive"}, UpdateStatus::UnzipFailed},
    };
    for (const auto& [fault, status] : cases) {
        m_web.failOnce(kResources + name, fault);
        EXPECT_EQ(install(m_web.packageUrl(name)), status);
        // Both settings in one check: the text equals the old version just when no downloaded
        // version is recorded.
        EXPECT_EQ(version() + downloaded(), "1.0.0.4");
        EXPECT_EQ(readWholeFile(GetFullPath("a.txt")), "old");
    }
    EXPECT_EQ(install("file://" + path), UpdateStatus::DownloadFailed);
    EXPECT_FALSE(manager().InitUpdate("http://host/res_1.0.0.5.rar"));

    EXPECT_EQ(install(m_web.packageUrl(name)), UpdateStatus::Finished);
    EXPECT_EQ(readWholeFile(GetFullPath("a.txt")), "new");
    EXPECT_EQ(version(), "1.0.0.5");
}

TEST_F(Update, TheInstalledVersionIsFetchedAgainAndCanFail) {
    // No such package is published. An updater that took the installed version for done would
    // report success without asking the server.
    EXPECT_EQ(install(m_web.packageUrl("res_1.0.0.4.zip")), UpdateStatus::DownloadFailed);
}

TEST_F(Update, APackageLeftByAnInterruptedRunIsNotFetchedAgain) {
    CreateDirectories(GetFullPath("tmpdir"));
    fs::rename(publish("left.zip", {{"a.txt"}}), GetFullPath("tmpdir/") + kTempPackageName);
    // The recorded version matches the one asked for, so the package in the temporary folder is
    // used as it is. None is published under that name, so a fetch would fail.
    Settings::instance().setString(kDownloadedVersionKey, "1.0.0.5");
    EXPECT_EQ(install(m_web.packageUrl("res_1.0.0.5.zip")), UpdateStatus::Finished);
    EXPECT_THAT(m_web.requests(), IsEmpty());
}

TEST_F(Update, AHostilePackageFailsInBothUpdaters) {
    replaceFile(GetFullPath("Account.dat"), "mine");
    announce("1.0.0.5");
    const auto before = files();
    // Names that lead out of the data folder by dots, an absolute path or a backslash, names of
    // files the game keeps itself, also in other spellings, and one that is too long.
    for (const std::string& name :
         std::vector<std::string>{"../x", "a/../../x", GetFullPath("abs"), "..\\x", "Account.dat", "./ACCOUNT.DAT",
                                  "Server.dat/", "Settings.xml", "ChannelKeys.plist", std::string(600, 'n')}) {
        SCOPED_TRACE(name);
        // A harmless entry comes first, so a package that is unpacked before all its names are
        // checked leaves a file behind. The same content is published once for each updater.
        publish("res_1.0.0.5.zip", {{"first.txt"}, {name}});
        publish("update.zip", {{"first.txt"}, {name}});
        EXPECT_EQ(install(m_web.packageUrl("res_1.0.0.5.zip")), UpdateStatus::UnzipFailed);
        const Weak<UpgradeLayer> layer = upgrade();
        // Longer than a layer stays after a success, which is under 1.9 seconds in the next test.
        run(2);
        ASSERT_TRUE(layer) << "it stays after an unzip error";
        layer->close();
        EXPECT_EQ(version() + downloaded(), "1.0.0.4");
        EXPECT_EQ(files(), before);
    }
}

TEST_F(Update, UpgradeLayerInstallsThenFindsNothingNew) {
    announce("1.0.0.9\n");
    publish("update.zip", {{"a.txt"}});
    m_web.failOnce(kResources, {500, "1.0.0.8"});
    for (const char* expected : {"1.0.0.4", "1.0.0.9"}) {
        const Weak<UpgradeLayer> layer = upgrade();
        // The layer stays a while after its updater has reported: still there after 1.4 seconds,
        // gone after 1.9.
        run(1.4f);
        EXPECT_TRUE(layer);
        run(0.5f);
        EXPECT_FALSE(layer);
        EXPECT_EQ(version(), expected);
    }
    const Weak<UpgradeLayer> layer = upgrade();
    step(2);
    EXPECT_FALSE(layer);
    EXPECT_EQ(resource("a.txt"), "new");
    // Three layers ran, but just the second one had a reason to download.
    EXPECT_THAT(m_web.requests(), Contains(EndsWith("update.zip")).Times(1));
}

TEST_F(Update, UpgradeLayerMayGoDuringItsDownload) {
    announce("1.0.0.9");
    m_web.failOnce(kResources + "update.zip", {200, std::string(100'000, 'z'), Fault::Ending::Stalled});
    const Weak<UpgradeLayer> layer = root()->addChild(UpgradeLayer::create());
    const std::string package = GetFullPath("resUpDir/") + kTempPackageName;
    // Waits until part of the package is on disk, so the layer is closed in the middle of the
    // transfer.
    ASSERT_TRUE(stepUntil([&] { return fs::exists(package) && fs::file_size(package) > 0; }));
    layer->close();
    step(3);
    EXPECT_FALSE(layer);
    EXPECT_EQ(version() + downloaded(), "1.0.0.4");
}

TEST_F(Update, UpdateViewShowsProgressAndHandsOverTheVersions) {
    // These numbers must match the tags that the view gives its children.
    enum Tag { kStatusLabel = 1, kProgressBar = 2 };
    const std::string name = "res_1.0.0.5.zip";
    publish(name, {{"a.txt"}});
    // A stalled reply announces twice what it sends: 300 KB arrive of 600 KB, which makes the 50
    // percent awaited below.
    m_web.failOnce(kResources + name, {200, std::string(300 * 1024, 'z'), Fault::Ending::Stalled});
    std::string versions;
    const auto onUpdated = [&](const std::string& from, const std::string& to) { versions = from + " to " + to; };
    const Weak<UpdateView> view = root()->addChild(UpdateView::CreateGameUILayer(onUpdated));

    manager().Init(m_web.packageUrl(name));
    ASSERT_TRUE(stepUntil([&] { return view->Get<ProgressBar>(kProgressBar).getPercent() == 50; }));
    step();
    EXPECT_EQ(view->Get<Label>(kStatusLabel).getText(), "Downloading the update: 300 KB of 600 KB");

    // Takes the manager away from under the open view. The view must carry on with the new one,
    // whose request gets the real package because the fault was good for one reply.
    UpdateManager::cleanupSingleton();
    manager().Init(m_web.packageUrl(name));
    ASSERT_TRUE(stepUntil([&] { return !view; }));
    EXPECT_EQ(versions, "1.0.0.4 to 1.0.0.5");
    EXPECT_THAT(m_log.errors, IsEmpty());
}

TEST_F(Update, ALargePackageIsStreamed) {
    // Linux gives ru_maxrss in kilobytes, so the division makes megabytes. It is the highest value
    // so far and never falls.
    const auto peakMegabytes = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss / 1024;
    };
    publish("res_1.0.0.5.zip", {{"small.txt"}});
    publish("res_1.0.0.6.zip", {{"large.bin", std::string(1 << 20, 'z'), 200}});
    // A small update first, so that what is set up once for any download is already part of the
    // first reading.
    ASSERT_EQ(install(m_web.packageUrl("res_1.0.0.5.zip")), UpdateStatus::Finished);
    const long before = peakMegabytes();
    ASSERT_EQ(install(m_web.packageUrl("res_1.0.0.6.zip")), UpdateStatus::Finished);
    EXPECT_EQ(fs::file_size(GetFullPath("large.bin")), 200u << 20);
    // The block of 1 MB is written 200 times. Holding the unpacked file in memory would add about
    // 200 MB, ten times what is allowed.
    EXPECT_LT(peakMegabytes() - before, 20);
}

}  // namespace
