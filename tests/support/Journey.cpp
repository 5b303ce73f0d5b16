/*
 * Sets up a test's directories and process settings, and turns the game's logged errors into test
 * failures. judgeErrors() drains the log and compares it with the texts given to expectError(),
 * and TearDown() does the last reckoning after quitting. earlierRun() plays a first session in a
 * child process, which hands over its database and its clock through files.
 */
#include "tests/support/Journey.h"

#include "Core/Clock.h"
#include "Scene/Stage.h"
#include "View/Framework/GameUILayer.h"

#include <fstream>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

Journey::Journey()
    : Driver({.game = {.contentDirectory = contentDirectory(), .dataDirectory = m_files.path() / "data"},
              .sandbox = {.tableDirectory = contentDirectory(),
                          .seedDirectory = sourceDirectory() / "content/sandbox/accounts",
                          .underTest = true,
                          // Journeys prepare their roles at the guide steps that they play.
                          .settings = {.guideNewRoles = false}},
              .updateDirectory = m_files.path() / "updates"}) {
    std::filesystem::create_directories(dataDirectory());
    std::filesystem::create_directories(updateDirectory());
    // A fixed zone keeps local times and day boundaries the same on every machine; tzset() makes
    // the C library take up the new value.
    setenv("TZ", "UTC", 1);
    tzset();
    if (!std::getenv("MELQUIN_VERBOSE")) engine::setLogThreshold(engine::LogLevel::Warning);
}

// Errors are judged before the picture, so that they count as a reason to take it, and the picture
// needs the game still running. The second judgement catches what quitting logs, which may still
// satisfy an expected error.
void Journey::TearDown() {
    judgeErrors();
    if (HasFailure() && isLaunched()) {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("failed-") + test->test_suite_name() + "." + test->name();
        // Parameterised tests have slashes in their names, which would be read as directories:
        // "All/Shop.Opens/0" becomes "All-Shop.Opens-0".
        std::ranges::replace(name, '/', '-');
        shot(name);
    }
    quit();
    judgeErrors();
    for (const ExpectedError& error : m_expectedErrors) {
        if (!error.seen) ADD_FAILURE() << "The expected error did not come: " << error.text;
    }
}

void Journey::shot(const std::string& name) {
    const auto gallery = buildDirectory().parent_path() / "gallery";
    std::filesystem::create_directories(gallery);
    saveScreenshot(gallery / (name + ".png"));
    // The screens in the picture, one class a line, for the gallery's index.
    std::set<std::string> screens;
    const auto isScreen = [](const drive::Node& node) { return dynamic_cast<const GameUILayer*>(&node) != nullptr; };
    for (const drive::Node* screen : drive::findVisible(engine::Stage::instance().root(), isScreen)) {
        screens.insert(drive::classOf(*screen));
    }
    std::ofstream list(gallery / (name + ".screens"));
    for (const std::string& screen : screens) list << screen << '\n';
}

void Journey::expectError(std::string text) {
    // Errors logged up to now are judged without the new text, so it can't excuse them.
    judgeErrors();
    m_expectedErrors.push_back({std::move(text)});
}

void Journey::judgeErrors() {
    std::set<std::string> unexpected;
    for (const std::string& line : takeErrors()) {
        bool expected = false;
        for (ExpectedError& error : m_expectedErrors) {
            // The search goes on after a match, so one line can satisfy several expectations, and
            // one expectation excuses every line that contains its text.
            if (line.find(error.text) != std::string::npos) expected = error.seen = true;
        }
        if (!expected) unexpected.insert(line);
    }
    for (const std::string& line : unexpected) ADD_FAILURE() << "The game logged an error: " << line;
}

void Journey::earlierRun(const std::function<void()>& play) {
    if (hasStarted()) fail("an earlier run must come before server(), web() and launch()");
    // Set before the fork, so that both processes use the same database.
    m_setup.sandbox.databaseFile = m_files.path() / "sandbox.db";
    const auto clockFile = m_files.path() / "clock";
    // Output still buffered here would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            play();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        // The child leaves through _exit(), so the framework never tears it down; it must quit the
        // game itself before its end time is written.
        EXPECT_NO_THROW(TearDown());
        std::ofstream(clockFile) << engine::WallClock::seconds();
        std::fflush(nullptr);
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    // A non-zero status covers both a failed check and a crash in the child.
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0) fail("the earlier run failed");
    int64_t endTime = 0;
    std::ifstream(clockFile) >> endTime;
    // The clock moves to one second past the earlier run's end: if that was 1000 and it is now
    // 940, it skips 61 seconds.
    skipTime(endTime + 1 - engine::WallClock::seconds());
}

}  // namespace testing_support
