/*
 * Plays one piece of music at a time and many effects over it through SDL_mixer. The device opens
 * with the first sound to be played, in output, and Mixer owns it together with the loaded sounds.
 * Audio keeps the names, volumes and pause flag itself, so they can be set while no device is
 * open. If opening fails, m_audible turns false and later sounds are skipped without another
 * attempt, until setAudible turns it on again.
 */
#include "Audio/Audio.h"

#include "Core/Log.h"
#include "Services/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <map>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
// At most this many effects sound at once; with all channels busy SDL_mixer does not play a
// further one.
constexpr int kVoices = 24;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

std::string findSound(std::string_view name) {
    std::string path = Files::instance().find(name);
    if (path.empty()) logError("sound %s is missing", std::string(name).c_str());
    return path;
}

// Passes null on after logging it, so the caller still has to test the result.
template <class T>
T* checked(T* sound, const std::string& path) {
    if (!sound) logError("sound %s is damaged: %s", path.c_str(), Mix_GetError());
    return sound;
}

}  // namespace

/// The open audio device and the sounds loaded for it.
class Mixer {
public:
    static std::unique_ptr<Mixer> open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, kBufferSamples) != 0) {
            // SDL counts the users of a subsystem, so the successful start above has to be paired
            // even when the device fails.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mix_AllocateChannels(kVoices);
        return std::make_unique<Mixer>();
    }

    ~Mixer() {
        // The sounds must go before the device closes. Left to the members' own destructors, they
        // would be freed only after this body.
        m_music.reset();
        m_effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::string& path, bool loop) {
        m_music.reset(checked(Mix_LoadMUS(path.c_str()), path));
        // The two counts differ in SDL_mixer: music takes the number of plays, so 1 is once, while
        // an effect takes the number of extra repeats, so 0 is once.
        if (m_music) Mix_PlayMusic(m_music.get(), loop ? kForever : 1);
    }

    void playEffect(const std::string& path) {
        // Each file is loaded once and kept. A damaged one keeps its null entry, so it is neither
        // loaded nor logged again.
        const auto [entry, isNew] = m_effects.try_emplace(path);
        if (isNew) entry->second.reset(checked(Mix_LoadWAV(path.c_str()), path));
        if (entry->second) Mix_PlayChannel(kAnyChannel, entry->second.get(), 0);
    }

private:
    struct Free {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    };

    std::unique_ptr<Mix_Music, Free> m_music;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> m_effects;
};

Audio::Audio() = default;
Audio::~Audio() = default;

Audio& Audio::instance() {
    static Audio audio;
    return audio;
}

void Audio::setAudible(bool audible) {
    m_audible = audible;
    // Closes the device and drops the loaded effects. Turning sound on again opens nothing until
    // the next sound is played.
    if (!audible) m_mixer.reset();
}

void Audio::end() {
    stopMusic();
    stopAllEffects();
    m_mixer.reset();
}

Mixer* Audio::output() {
    if (m_audible && !m_mixer) {
        m_mixer = Mixer::open();
        m_audible = m_mixer != nullptr;
        if (!m_audible) logInfo("playing without sound: %s", SDL_GetError());
        // Volumes set while there was no device were only stored, and take effect here.
        applyVolumes();
    }
    return m_mixer.get();
}

void Audio::playMusic(std::string_view name, bool loop) {
    const std::string path = findSound(name);
    std::string next(path.empty() ? "" : name);  // `name` may be a view of m_music
    // A missing file still ends the current music and leaves the name empty. With a file found,
    // the name is kept even when there is no device.
    stopMusic();
    m_music = std::move(next);
    if (!path.empty() && output()) m_mixer->playMusic(path, loop);
}

void Audio::stopMusic() {
    m_music.clear();
    m_musicPaused = false;
    if (m_mixer) Mix_HaltMusic();
}

void Audio::pauseMusic() {
    m_musicPaused = true;
    if (m_mixer) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    m_musicPaused = false;
    if (m_mixer) Mix_ResumeMusic();
}

void Audio::playEffect(std::string_view name) {
    const std::string path = findSound(name);
    // A missing effect leaves m_lastEffect as it was.
    if (path.empty()) return;
    m_lastEffect = name;
    if (output()) m_mixer->playEffect(path);
}

void Audio::stopAllEffects() {
    m_lastEffect.clear();
    if (m_mixer) Mix_HaltChannel(kAnyChannel);
}

void Audio::resumeAllEffects() {
    if (m_mixer) Mix_Resume(kAnyChannel);
}

void Audio::setMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.0F, 1.0F);
    applyVolumes();
}

void Audio::setEffectsVolume(float volume) {
    m_effectsVolume = std::clamp(volume, 0.0F, 1.0F);
    applyVolumes();
}

void Audio::applyVolumes() {
    if (!m_mixer) return;
    // Volumes run from 0 to 1 here and from 0 to 128 in SDL_mixer, so 0.5 becomes 64.
    Mix_VolumeMusic(static_cast<int>(m_musicVolume * MIX_MAX_VOLUME));
    Mix_Volume(kAnyChannel, static_cast<int>(m_effectsVolume * MIX_MAX_VOLUME));
}

}  // namespace engine
