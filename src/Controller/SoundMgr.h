#pragma once

#include <string>
#include <string_view>

// Music and effects, behind the player's two switches.
class SoundMgr {
public:
    // In the settings store, where true means switched off.
    static constexpr const char* kMusicOffKey = "music";
    static constexpr const char* kEffectsOffKey = "effect";
    static constexpr const char* kMainMusic = "main_bgm.mp3";

    static SoundMgr* singleton();
    static void cleanupSingleton();

    bool getIsPlayEffect() const { return m_effectsOn; }
    void setIsPlayEffect(bool on) { m_effectsOn = on; }
    bool getIsPlayBgSound() const { return m_musicOn; }
    void setIsPlayBgSound(bool on) { m_musicOn = on; }
    // Sets the switches, then updateSoundOpt.
    void initSoundOpt(bool music, bool effects);
    // Starts the main music or stops the music; resumes or stops the effects.
    void updateSoundOpt(bool music, bool effects);

    // An empty name restarts the music last played.
    void playBackground(std::string_view name, bool loop);
    void stopBGMusic();
    // These two only turn the volume up and down: the music runs on.
    void playBackground();
    void stopBackground();
    void pauseBackground();
    void resumeBackground();

    void playEffect(std::string_view name);
    void playEffectAfterStopEffect(std::string_view name);
    // Resumes paused effects.
    void playEffect();
    void stopAllEffect();
    void stopEffect() { stopAllEffect(); }

private:
    bool m_effectsOn = true;
    bool m_musicOn = true;
    std::string m_music;
};
