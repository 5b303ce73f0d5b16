#pragma once

#include "tests/support/Paths.h"
#include "tools/drive/Driver.h"

#include <gmock/gmock.h>

namespace testing_support {

/// Declared ahead of the driver, so that the folder outlasts the game.
struct JourneyFiles {
    const TempDirectory m_files;
};

/// The real game on the packed content, with a sandbox and a data folder of its own. Prepare server(), launch(), then
/// play with the Driver's steps. Any error line or failed check that was not expected fails the journey.
class Journey : public testing::Test, private JourneyFiles, public drive::Driver {
protected:
    Journey();
    void TearDown() override;

    /// Saves build/gallery/NAME.png, and beside it NAME.screens: the classes of the screens in it.
    void shot(const std::string& name);
    /// From now on, error lines that contain the text are allowed, and one must come.
    void expectError(std::string text);
    /// Plays an earlier run of the game, in a process of its own. What it leaves in the data folder and the sandbox's
    /// database is there for the next one. Call it first, before server() and launch().
    void earlierRun(const std::function<void()>& play);

    std::filesystem::path dataDirectory() const { return m_setup.game.dataDirectory; }
    /// What the sandbox's web server offers for download.
    std::filesystem::path updateDirectory() const { return m_setup.updateDirectory; }

private:
    struct ExpectedError {
        std::string text;
        bool seen = false;
    };

    void judgeErrors();

    std::vector<ExpectedError> m_expectedErrors;
};

}  // namespace testing_support
