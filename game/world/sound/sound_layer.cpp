/*
 * Turns world positions into level and pan for voices on one shared audio bus. The bus and the
 * listener are file-wide state set through SoundLayer; SoundSet picks a sound at random from its
 * ids, resolves it in the bus's bank and starts it with a placement, and moveVoice later retargets
 * a playing voice. Every call made without a bus plays nothing.
 */
#include "game/world/sound/sound_layer.h"

#include "engine/random.h"
#include "engine/sound_bank.h"
#include "game/world/sound/sound_set.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float distanceUnit = 120.0f;

AudioBus* gameBus = nullptr;
Vec2 listenerPosition;

float levelOfGain(float gain) { return gain > 0.0f ? 20.0f * std::log10(gain) : -60.0f; }

// One sound of the set, or noSound for an empty set or an id the bank lacks. The
// pick draws from the program-wide source with or without a bus, so headless runs
// repeat the random sequence of runs with sound.
std::uint32_t pickSound(const SoundSet& set) {
    if (set.count == 0) return noSound;
    const SoundId id = set.ids[xorshift128() % set.count];
    return gameBus && gameBus->bank ? gameBus->bank->findSound(id) : noSound;
}

VoiceHandle startVoice(std::uint32_t bankIndex, SoundPlacement placement, float panSpeed, bool loop) {
    // bankIndex differs from noSound only when pickSound found a bus with a bank, so gameBus is
    // set below.
    if (bankIndex == noSound) return {};
    VoiceParams params;
    params.rate = {1.0f, 1.0f, 1.0f};
    params.volume = {placement.level, placement.level, 60.0f};
    params.pan = {placement.pan, placement.pan, panSpeed};
    params.lowPassCutoff = {20000.0f, 20000.0f, 10.0f};
    params.highPassCutoff = {20.0f, 20.0f, 10.0f};
    VoiceFlags flags;
    flags.loop = loop ? 1 : 0;
    return gameBus->play(bankIndex, params, flags);
}

}  // namespace

SoundPlacement placeSound(Vec2 position, Vec2 listener, float volume) {
    const float dx = (position.x - listener.x) / distanceUnit;
    const float dy = (position.y - listener.y) / distanceUnit;
    // The distance is floored at 1 unit, so nearer sounds neither get louder nor divide by zero.
    // Example: 360 world units to the right at volume 1 gives dx 3, d 3, gain 0.233, about -12.6
    // dB, and pan 1.
    const float d = std::max(std::sqrt(dx * dx + dy * dy), 1.0f);
    return {levelOfGain(volume * 0.7f / d), std::clamp(dx / d, -1.0f, 1.0f)};
}

float centredLevel(float volume) { return levelOfGain(volume * 0.7f); }

void SoundLayer::setBus(AudioBus* bus) { gameBus = bus; }

void SoundLayer::setListener(Vec2 position) { listenerPosition = position; }

void SoundLayer::moveVoice(VoiceHandle handle, Vec2 position, float volume) {
    if (!isPlaying(handle)) return;
    const SoundPlacement placement = placeSound(position, listenerPosition, volume);
    gameBus->setVoiceVolume(handle, {placement.level, 1, 0.0f});
    gameBus->setVoiceParam(handle, VoiceParam::Pan, {placement.pan, 1});
}

bool SoundLayer::isPlaying(VoiceHandle handle) { return gameBus && gameBus->isVoiceActive(handle); }

void SoundLayer::stop(VoiceHandle& handle) {
    if (isPlaying(handle)) gameBus->stopVoice(handle);
    handle = {};
}

void SoundSet::playAt(Vec2 position, float volume) const { startAt(position, volume, false); }

void SoundSet::play(float volume) const {
    startVoice(pickSound(*this), {centredLevel(volume), 0.0f}, 1.0f, false);
}

VoiceHandle SoundSet::startAt(Vec2 position, float volume, bool loop) const {
    return startVoice(pickSound(*this), placeSound(position, listenerPosition, volume), 0.0f, loop);
}
