#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Mixer;

/// Music and sound effects, by file name. Silent until the host calls setAudible(true), and where there is no audio
/// device; it then still keeps its state and logs missing files. Main thread only.
class Audio {
public:
    static Audio& instance();
    ~Audio();

    void setAudible(bool audible);
    /// Stops everything and lets go of the device and the loaded sounds. The next thing played takes the device again.
    void end();

    /// Replaces the current music, and starts from the beginning even when it is the same.
    void playMusic(std::string_view name, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// The music last started, or "" once it is stopped.
    const std::string& music() const { return m_music; }
    bool isMusicPaused() const { return m_musicPaused; }

    void playEffect(std::string_view name);
    void stopAllEffects();
    void resumeAllEffects();
    /// The effect last started, or "" once all are stopped.
    const std::string& lastEffect() const { return m_lastEffect; }

    // Volumes are clamped to 0..1, and outlast end().
    float musicVolume() const { return m_musicVolume; }
    void setMusicVolume(float volume);
    float effectsVolume() const { return m_effectsVolume; }
    void setEffectsVolume(float volume);

private:
    Audio();

    /// Opens the device if need be; null when silent.
    Mixer* output();
    void applyVolumes();

    std::unique_ptr<Mixer> m_mixer;
    std::string m_music;
    std::string m_lastEffect;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    bool m_audible = false;
    bool m_musicPaused = false;
};

}  // namespace engine
