#include "app/music_player.h"

#include "engine/sound_bank.h"

#include <cmath>

namespace {
constexpr float silenceDb = -60.0f;
constexpr float fadeOutSpeed = 60.0f;   // dB per second: about 0.9 s from half volume
constexpr float fadeInSpeed = 2000.0f;  // a few hundredths of a second from silence

bool isSilent(float db) { return db <= silenceDb || std::pow(10.0f, db * 0.05f) <= 0.0f; }
}  // namespace

float volumeDb(float volume) { return volume <= 0.0f ? silenceDb : 20.0f * std::log10(volume); }

void MusicPlayer::play(const MusicRequest& request) {
    if (request.id == queued.id || request.id == -1) {
        // Only the target changes: a fade under way goes on at its own speed.
        if (request.id == current.id) bus->setVoiceVolume(current.voice, {volumeDb(request.volume), 1, 0.0f});
        return;
    }
    const std::uint32_t index = bus->bank->findSound(static_cast<SoundId>(request.id));
    queued = {request.id, request.volume, request.loop, index == soundNotFound ? -1 : static_cast<std::int32_t>(index),
              {}};
    if (current.id == queued.id) return;
    bus->setVoiceVolume(current.voice, {silenceDb, 1, fadeOutSpeed});
}

void MusicPlayer::stop() {
    bus->stopVoice(current.voice);
    current = {};
    queued = {};
}

void MusicPlayer::update() {
    if (queued.id == current.id || !isSilent(bus->voiceVolume(current.voice))) return;
    bus->stopVoice(current.voice);
    current = queued;
    VoiceParams params;
    params.volume = {silenceDb, volumeDb(current.volume), fadeInSpeed};
    // A missing track or a full voice pool leaves the track current but silent.
    current.voice = bus->play(static_cast<std::uint32_t>(current.bankIndex), params, {current.loop, 0, 0});
}
