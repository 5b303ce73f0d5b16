/*
 * Puts a music switch and an effects switch in front of the audio service. Starting a track or an
 * effect depends on its switch, while stopping works regardless.
 */
#include "Controller/SoundMgr.h"

#include "Audio/Audio.h"
#include "Common/Engine.h"
#include "Services/Settings.h"

namespace {
constexpr float kMusicVolume = 0.5f;
}

SoundMgr* SoundMgr::singleton() {
    static SoundMgr manager;
    return &manager;
}

// Resets the state in place, so pointers to the manager stay valid.
void SoundMgr::cleanupSingleton() {
    *singleton() = {};
}

void SoundMgr::initSoundOpt(bool music, bool effects) {
    // Set first, because the update starts sound through methods that read these switches.
    m_musicOn = music;
    m_effectsOn = effects;
    updateSoundOpt(music, effects);
}

void SoundMgr::updateSoundOpt(bool music, bool effects) {
    if (!music) {
        stopBGMusic();
    } else if (!Settings::instance().getBool(kMusicOffKey)) {
        playBackground(kMainMusic, true);
    }
    if (effects) {
        playEffect();
    } else {
        stopAllEffect();
    }
}

void SoundMgr::playBackground(std::string_view name, bool loop) {
    if (!m_musicOn) return;
    // An empty name replays the remembered track. While music is off, the return above keeps a new
    // name from being remembered.
    if (!name.empty()) m_music = name;
    if (!m_music.empty()) Audio::instance().playMusic(m_music, loop);
}

void SoundMgr::stopBGMusic() {
    Audio::instance().stopMusic();
}

// Undoes stopBackground, which only turns the volume to 0 and does not stop the track.
void SoundMgr::playBackground() {
    if (m_musicOn) Audio::instance().setMusicVolume(kMusicVolume);
}

void SoundMgr::stopBackground() {
    Audio::instance().setMusicVolume(0);
}

void SoundMgr::pauseBackground() {
    Audio::instance().pauseMusic();
}

void SoundMgr::resumeBackground() {
    Audio::instance().resumeMusic();
}

void SoundMgr::playEffect(std::string_view name) {
    if (m_effectsOn) Audio::instance().playEffect(name);
}

void SoundMgr::playEffectAfterStopEffect(std::string_view name) {
    if (m_effectsOn) stopAllEffect();
    playEffect(name);
}

void SoundMgr::playEffect() {
    if (m_effectsOn) Audio::instance().resumeAllEffects();
}

void SoundMgr::stopAllEffect() {
    Audio::instance().stopAllEffects();
}
