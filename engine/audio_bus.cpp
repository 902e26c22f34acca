/*
 * Game-thread side of the voice pool. play takes a free slot and publishes it, and a handle
 * reaches its voice only while the generations match. A voice leaves play when its generation
 * becomes 0. Its slot then stays out of the pool, marked by a bankIndex other than noSound, until
 * collectFinishedVoices or stopAllVoices has waited out the audio thread's current stretch. Both
 * of those calls handle the children before the bus itself.
 */
#include "engine/audio_bus.h"

#include "engine/sound_bank.h"

#include <thread>

namespace {

// 8192 floats where float is four bytes. Reserving once here means the mix vector reallocates only
// if a later resize goes past this capacity.
constexpr std::size_t mixReserveFloats = 32 * 1024 / sizeof(float);
constexpr std::size_t scratchFloats = 256;

// Templates so that the const queries and the setters share one choice of field.
template <class V>
auto& paramRamp(V& voice, VoiceParam which) {
    // Any value other than Rate selects pan, just as anything other than LowPass selects the
    // high-pass cutoff below.
    return which == VoiceParam::Rate ? voice.rate : voice.pan;
}

template <class V>
auto& cutoffRamp(V& voice, VoiceFilter which) {
    return which == VoiceFilter::LowPass ? voice.lowPassCutoff : voice.highPassCutoff;
}

template <class V>
auto& flagOf(V& voice, VoiceFlag which) {
    switch (which) {
    case VoiceFlag::Loop: return voice.loop;
    case VoiceFlag::Muted: return voice.muted;
    case VoiceFlag::Paused: break;
    }
    // Paused, and any value outside the enum, both land on the paused flag.
    return voice.paused;
}

// The target is always replaced. The speed changes only when the change gives one above 0, and
// without ramp the value jumps as well. Example: {target -12, ramp 0, speed 0} sets both value and
// target to -12 and keeps the old speed.
void applyChange(SharedRamp& ramp, const VolumeChange& change) {
    ramp.target.store(change.target, std::memory_order_relaxed);
    if (change.speed > 0.0f) {
        ramp.speed.store(change.speed, std::memory_order_relaxed);
    }
    if (!change.ramp) {
        ramp.value.store(change.target, std::memory_order_relaxed);
    }
}

bool isFinished(const Voice& voice) {
    // Stopped or ended but not yet returned: the generation is 0 while bankIndex still names a
    // sound. Free slots carry noSound, which resetPool and collectFinishedVoices set.
    return voice.generation.load() == 0 && voice.bankIndex.load(std::memory_order_relaxed) != noSound;
}

}  // namespace

Voice* AudioBus::find(VoiceHandle handle) {
    return const_cast<Voice*>(static_cast<const AudioBus*>(this)->find(handle));
}

const Voice* AudioBus::find(VoiceHandle handle) const {
    // Generation 0 never matches, so a default handle, or the one play returns on failure, finds
    // nothing. A slot index past the pool finds nothing as well.
    if (handle.generation == 0 || handle.slot >= voices.size()) {
        return nullptr;
    }
    const Voice& voice = voices[handle.slot];
    return voice.generation.load() == handle.generation ? &voice : nullptr;
}

void AudioBus::setVoiceCount(std::uint8_t count) {
    // Replacing the vector drops every voice. generationCounter is not reset, so no handle from
    // before can match a new voice.
    voices = std::vector<Voice>(count);
    mix.reserve(mixReserveFloats);
    scratch.assign(scratchFloats, 0.0f);
    resetPool();
}

void AudioBus::resetPool() {
    for (Voice& voice : voices) {
        voice.generation.store(0);
        voice.bankIndex.store(noSound, std::memory_order_relaxed);
    }
    freeSlots.clear();
    for (std::size_t slot = 0; slot < voices.size(); ++slot) {
        // Slots go in ascending order and play takes from the back, so with 4 voices the first
        // play gets slot 3.
        freeSlots.push_back(static_cast<std::uint8_t>(slot));
    }
}

// Returns once the audio thread is not among this bus's voices, or has left the
// stretch it was in; its writes to the voices are then visible here.
void AudioBus::waitUntilVoicesReleased() const {
    const std::uint64_t pass = renderPass.load();
    if (pass % 2 == 0) {
        return;
    }
    while (renderPass.load(std::memory_order_acquire) == pass) {
        std::this_thread::yield();
    }
}

VoiceHandle AudioBus::play(std::uint32_t bankIndex, const VoiceParams& params, const VoiceFlags& flags) {
    // Each failure returns a default handle, whose generation 0 no call accepts.
    if (bank == nullptr || bankIndex >= bank->entries.size() || freeSlots.empty()) {
        return {};
    }
    // The audio thread reads the samples from the voice's first frame on.
    bank->waitForSound(bankIndex);
    const std::uint8_t slot = freeSlots.back();
    freeSlots.pop_back();
    // Incremented before use, so the first handle has generation 1 and a playing voice never has
    // 0.
    ++generationCounter;
    Voice& voice = voices[slot];
    voice.bankIndex.store(bankIndex, std::memory_order_relaxed);
    voice.position = 0.0;
    voice.rate.store(params.rate);
    voice.volume.store(params.volume);
    voice.pan.store(params.pan);
    voice.lowPassCutoff.store(params.lowPassCutoff);
    voice.highPassCutoff.store(params.highPassCutoff);
    voice.loop.store(flags.loop, std::memory_order_relaxed);
    voice.muted.store(flags.muted, std::memory_order_relaxed);
    voice.paused.store(flags.paused, std::memory_order_relaxed);
    voice.lowPass.mix = 1.0f;
    voice.highPass.mix = 1.0f;
    // Written last, with release, so an audio thread that sees this generation also sees every
    // field set above.
    voice.generation.store(generationCounter, std::memory_order_release);
    return {slot, generationCounter};
}

bool AudioBus::isVoiceActive(VoiceHandle handle) const { return find(handle) != nullptr; }

bool AudioBus::stopVoice(VoiceHandle handle) {
    Voice* voice = find(handle);
    if (voice == nullptr) {
        return false;
    }
    // Only the generation is cleared. bankIndex stays, so the slot counts as finished and rejoins
    // the pool through collectFinishedVoices.
    voice->generation.store(0);
    return true;
}

void AudioBus::setVoiceParam(VoiceHandle handle, VoiceParam which, ParamChange change) {
    if (Voice* voice = find(handle)) {
        SharedRamp& ramp = paramRamp(*voice, which);
        ramp.target.store(change.value, std::memory_order_relaxed);
        if (!change.ramp) {
            ramp.value.store(change.value, std::memory_order_relaxed);
        }
    }
}

void AudioBus::setVoiceVolume(VoiceHandle handle, const VolumeChange& change) {
    if (Voice* voice = find(handle)) {
        applyChange(voice->volume, change);
    }
}

void AudioBus::setVoiceFilter(VoiceHandle handle, VoiceFilter which, const VolumeChange& change) {
    if (Voice* voice = find(handle)) {
        applyChange(cutoffRamp(*voice, which), change);
    }
}

float AudioBus::voiceVolume(VoiceHandle handle) const {
    const Voice* voice = find(handle);
    // An invalid handle reads as -60 dB. voiceParam gives 0, and voiceFilterCutoff gives 20000 or
    // 20, the cutoffs VoiceParams starts with.
    return voice != nullptr ? voice->volume.current() : -60.0f;
}

float AudioBus::voiceParam(VoiceHandle handle, VoiceParam which) const {
    const Voice* voice = find(handle);
    return voice != nullptr ? paramRamp(*voice, which).current() : 0.0f;
}

float AudioBus::voiceFilterCutoff(VoiceHandle handle, VoiceFilter which) const {
    if (const Voice* voice = find(handle)) {
        return cutoffRamp(*voice, which).current();
    }
    return which == VoiceFilter::LowPass ? 20000.0f : 20.0f;
}

void AudioBus::setVoiceFlag(VoiceHandle handle, VoiceFlag which, std::uint8_t value) {
    if (Voice* voice = find(handle)) {
        flagOf(*voice, which).store(value, std::memory_order_relaxed);
    }
}

std::uint8_t AudioBus::voiceFlag(VoiceHandle handle, VoiceFlag which) const {
    const Voice* voice = find(handle);
    return voice != nullptr ? flagOf(*voice, which).load(std::memory_order_relaxed) : 0;
}

VoiceState AudioBus::voiceState(VoiceHandle handle) const {
    const Voice* voice = find(handle);
    if (voice == nullptr) {
        return VoiceState::Invalid;
    }
    // Paused outranks muted, and both outrank looping: a voice that is paused and looping reports
    // Paused.
    if (voice->paused.load(std::memory_order_relaxed)) {
        return VoiceState::Paused;
    }
    if (voice->muted.load(std::memory_order_relaxed)) {
        return VoiceState::Muted;
    }
    return voice->loop.load(std::memory_order_relaxed) ? VoiceState::Looping : VoiceState::PlayingOnce;
}

void AudioBus::stopAllVoices() {
    for (AudioBus* child : children) {
        child->stopAllVoices();
    }
    for (Voice& voice : voices) {
        voice.generation.store(0);
    }
    // Waiting before resetPool keeps the audio thread's last writes out of slots that play can
    // hand out again.
    waitUntilVoicesReleased();
    resetPool();
}

void AudioBus::collectFinishedVoices() {
    for (AudioBus* child : children) {
        child->collectFinishedVoices();
    }
    bool anyFinished = false;
    for (const Voice& voice : voices) {
        anyFinished = anyFinished || isFinished(voice);
    }
    // With no finished voice, the call returns without waiting on the audio thread.
    if (!anyFinished) {
        return;
    }
    waitUntilVoicesReleased();
    for (std::size_t slot = 0; slot < voices.size(); ++slot) {
        if (isFinished(voices[slot])) {
            // bankIndex is cleared as the slot is pushed, so a later call cannot push the same
            // slot again.
            voices[slot].bankIndex.store(noSound, std::memory_order_relaxed);
            freeSlots.push_back(static_cast<std::uint8_t>(slot));
        }
    }
}

void AudioBus::setMetering(std::uint8_t on) {
    metering.store(on, std::memory_order_relaxed);
    for (AudioBus* child : children) {
        child->setMetering(on);
    }
}

std::uint32_t AudioBus::mixedVoiceCount() const {
    // Relaxed loads, so the sum may combine counts taken at different moments.
    std::uint32_t count = mixedVoices.load(std::memory_order_relaxed);
    for (const AudioBus* child : children) {
        count += child->mixedVoiceCount();
    }
    return count;
}
