/*
 * Plays music and effects through the one shared Audio, with an SDL driver that does not exist or
 * with the dummy one, and checks its state, the mixer's channels and the error lines. A test picks
 * its driver before it plays anything, and the fixture's destructor ends and silences the shared
 * object so that the next test starts quiet.
 */
#include "Audio/Audio.h"

#include "tests/support/StageTest.h"

#include <SDL2/SDL_mixer.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Sound : public testing_support::StageTest {
protected:
    ~Sound() override {
        m_audio.end();
        m_audio.setAudible(false);
    }

    void useDriver(const char* driver) {
        // SDL reads this variable when its audio starts, so it has to be set before sound is
        // turned on.
        setenv("SDL_AUDIODRIVER", driver, 1);
        m_audio.setAudible(true);
    }

    Audio& m_audio = Audio::instance();
};

TEST_F(Sound, WithoutADeviceItKeepsItsStateAndStillReportsMissingFiles) {
    useDriver("none-such");
    m_audio.playMusic("main_bgm.mp3", true);
    // Asks again for the current track by the name Audio itself gives out; the name must come
    // through unchanged.
    m_audio.playMusic(m_audio.music(), true);
    m_audio.playEffect("ui_close.mp3");
    m_audio.playEffect("absent.mp3");
    EXPECT_EQ(m_audio.music(), "main_bgm.mp3");
    EXPECT_EQ(m_audio.lastEffect(), "ui_close.mp3");
    EXPECT_THAT(std::exchange(m_log.errors, {}), ElementsAre(HasSubstr("absent.mp3")));
}

TEST_F(Sound, EffectsPlayAfterTheEndAtTheVolumeSetBefore) {
    useDriver("dummy");
    m_audio.setEffectsVolume(0.5F);
    m_audio.playMusic("main_bgm.mp3", true);
    EXPECT_TRUE(Mix_PlayingMusic());
    m_audio.end();
    m_audio.playEffect("battle_win.mp3");
    EXPECT_EQ(Mix_Playing(-1), 1);
    // A volume of -1 only queries channel 0. Half of the mixer's 128 is 64.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    EXPECT_FALSE(Mix_PlayingMusic());
    m_audio.stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_THAT(m_log.errors, IsEmpty());
}

TEST_F(Sound, ADamagedFileGivesOneErrorLine) {
    useDriver("dummy");
    writeFile("noise.wav", "RIFF but no more");
    m_audio.playEffect("noise.wav");
    // The second try must add no line, as the check below accepts exactly one.
    m_audio.playEffect("noise.wav");
    EXPECT_THAT(std::exchange(m_log.errors, {}), ElementsAre(HasSubstr("noise.wav")));
}

}  // namespace
