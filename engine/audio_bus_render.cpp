// The audio thread's half of the mixer: every bus renders in blocks of at most 128
// frames, on the 16-bit scale, into its own interleaved stereo mix.
#include "engine/audio_bus.h"

#include "engine/sound_bank.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr std::uint64_t blockFrames = 128;
constexpr float fullScale = 1.0f / 32768.0f;

bool isRenderable(const Voice& voice) {
    return voice.generation.load() != 0 && voice.bankIndex.load(std::memory_order_relaxed) != noSound &&
           voice.paused.load(std::memory_order_relaxed) == 0;
}

void stepVoiceRamps(Voice& voice, float dt) {
    voice.rate.step(stepTimed, dt);
    voice.pan.step(stepTimed, dt);
    voice.volume.step(stepLinear, dt);
    voice.lowPassCutoff.step(stepLogFrequency, dt);
    voice.highPassCutoff.step(stepLogFrequency, dt);
}

// Ends a voice from the audio thread; its slot waits for the game thread to collect it.
void finishVoice(Voice& voice) { voice.generation.store(0); }

// The source frame of output frame j: the sample at or before the position, wrapping for loops.
// Wrapped before the conversion: at a huge rate the position passes the range of u64.
std::uint64_t sourceFrame(std::uint64_t j, double step, double position, std::uint64_t frames) {
    const double at = static_cast<double>(j) * step + position;
    const double length = static_cast<double>(frames);
    return static_cast<std::uint64_t>(at < length ? at : std::fmod(at, length));
}

// Frames of source per output frame. A rate that is not a number holds like 0, and an
// infinite one is kept finite so that positions stay numbers.
double stepOf(float rate) {
    return rate > 0.0f ? std::min(rate, std::numeric_limits<float>::max()) : 0.0f;
}

// The speed that covers the distance in the given time; no time means at once.
float speedOver(float seconds, float distance) {
    return seconds <= 0.0f ? std::numeric_limits<float>::infinity() : distance / seconds;
}

void addBlock(float* block, const float* source, std::uint64_t values) {
    for (std::uint64_t i = 0; i < values; ++i) {
        block[i] += source[i];
    }
}

void updatePeaks(std::atomic<float>& peakLeft, std::atomic<float>& peakRight, const float* block,
                 std::uint64_t frames) {
    float left = peakLeft.load(std::memory_order_relaxed);
    float right = peakRight.load(std::memory_order_relaxed);
    for (std::uint64_t j = 0; j < frames; ++j) {
        left = std::max(left, std::fabs(block[2 * j]));
        right = std::max(right, std::fabs(block[2 * j + 1]));
    }
    peakLeft.store(left, std::memory_order_relaxed);
    peakRight.store(right, std::memory_order_relaxed);
}

}  // namespace

void AudioBus::prepare(std::uint64_t frames) {
    mix.resize(2 * frames);
    peakLeft.store(0.0f, std::memory_order_relaxed);
    peakRight.store(0.0f, std::memory_order_relaxed);
    for (AudioBus* child : children) {
        child->prepare(frames);
    }
}

void AudioBus::render(std::uint64_t frames) {
    prepare(frames);
    for (std::uint64_t offset = 0; offset < frames; offset += blockFrames) {
        renderBlock(offset, std::min(blockFrames, frames - offset));
    }
}

void AudioBus::updateDuckTargets() {
    const bool ducked = duckSource->isAudible();
    const float seconds = ducked ? duckAttack : duckRelease;
    duckGain.target = ducked ? duckDb : 0.0f;
    duckGain.speed = speedOver(seconds, std::fabs(duckDb));
    const float octaves = duckCutoff < 20.0f ? std::log2(1000.0f) : std::log2(20000.0f / std::min(duckCutoff, 20000.0f));
    duckLowPass.target = ducked ? duckCutoff : 20000.0f;
    duckLowPass.speed = speedOver(seconds, octaves);
}

void AudioBus::renderBlock(std::uint64_t offset, std::uint64_t frames) {
    const float rate = static_cast<float>(sampleRate);
    const float dt = static_cast<float>(frames) / rate;
    volume.step(stepLinear, dt);
    lowPassCutoff.step(stepLogFrequency, dt);
    highPassCutoff.step(stepLogFrequency, dt);
    if (duckSource != nullptr) {
        updateDuckTargets();
    }
    duckGain.value = stepLinear(duckGain, dt);
    duckLowPass.value = stepLogFrequency(duckLowPass, dt);
    lowPass.cutoff = std::min(duckLowPass.value, lowPassCutoff.current());
    highPass.cutoff = highPassCutoff.current();

    const float gain = dbToGain(volume.current()) * dbToGain(duckGain.value);
    const bool silent = muted.load(std::memory_order_relaxed) != 0 || gain <= 0.0f;
    float* block = mix.data() + 2 * offset;
    std::fill(block, block + 2 * frames, 0.0f);
    mixedVoices.store(renderVoices(block, frames, dt, silent), std::memory_order_relaxed);
    renderChildren(offset, frames, block, silent);
    lowPass.processStereo(block, frames, rate);
    highPass.processStereo(block, frames, rate);
    // A silent bus still runs its filters, so their state carries on, but adds nothing:
    // a filter's ringing must not leak out of a muted bus at full level.
    if (silent) {
        std::fill(block, block + 2 * frames, 0.0f);
    } else if (gain != 1.0f) {
        std::transform(block, block + 2 * frames, block, [gain](float x) { return x * gain; });
    }
    if (metering.load(std::memory_order_relaxed)) {
        updatePeaks(peakLeft, peakRight, block, frames);
    }
    framesMixed.fetch_add(frames, std::memory_order_relaxed);
}

std::uint8_t AudioBus::renderVoices(float* block, std::uint64_t frames, float dt, bool busSilent) {
    renderPass.fetch_add(1);  // odd: the game thread must not recycle a slot now
    std::uint8_t rendered = 0;
    for (Voice& voice : voices) {
        if (!isRenderable(voice)) {
            continue;
        }
        stepVoiceRamps(voice, dt);
        rendered += renderVoice(voice, block, frames, busSilent) ? 1 : 0;
    }
    renderPass.fetch_add(1, std::memory_order_release);
    return rendered;
}

bool AudioBus::renderVoice(Voice& voice, float* block, std::uint64_t frames, bool busSilent) {
    const SoundEntry& entry = bank->entries[voice.bankIndex.load(std::memory_order_relaxed)];
    const std::uint64_t sourceFrames = entry.valueCount / entry.channels;
    const double position = voice.position;
    const bool looping = voice.loop.load(std::memory_order_relaxed) != 0;
    const double step = stepOf(voice.rate.current());
    std::uint64_t count = frames;
    if (!looping) {
        // The output frames until the source runs out: at a rate above 1 fewer than the
        // source frames left, so a sound that plays once never wraps to its start.
        const double left = static_cast<double>(sourceFrames) - position;
        // Compared before the conversion: at a very slow rate it passes the range of u64.
        const double untilEnd = step > 0.0 ? std::ceil(left / step) : static_cast<double>(frames);
        const bool endsInBlock = untilEnd < static_cast<double>(frames);
        count = left <= 0.0 ? 0 : endsInBlock ? static_cast<std::uint64_t>(untilEnd) : frames;
    }
    // An empty sound ends at once, looping or not: there is no frame to wrap to.
    if (count == 0 || sourceFrames == 0) {
        finishVoice(voice);
        return false;
    }
    const float gain = dbToGain(voice.volume.current());
    if (gain > 0.0f && !busSilent && voice.muted.load(std::memory_order_relaxed) == 0) {
        mixVoice(voice, sourceFrames, count, step, gain, block);
    }
    const double end = position + static_cast<double>(count) * step;
    if (looping) {
        voice.position = std::fmod(end, static_cast<double>(sourceFrames));
    } else if (end >= static_cast<double>(sourceFrames)) {
        voice.position = static_cast<double>(sourceFrames);
        finishVoice(voice);
    } else {
        voice.position = end;
    }
    return true;
}

void AudioBus::mixVoice(Voice& voice, std::uint64_t sourceFrames, std::uint64_t frames, double step, float gain,
                        float* block) {
    const SoundEntry& entry = bank->entries[voice.bankIndex.load(std::memory_order_relaxed)];
    const bool stereo = entry.channels == 2;
    const float rate = static_cast<float>(sampleRate);
    float* samples = scratch.data();
    for (std::uint64_t j = 0; j < frames; ++j) {
        const std::uint64_t k = sourceFrame(j, step, voice.position, sourceFrames);
        if (stereo) {
            samples[2 * j] = entry.samples[2 * k];
            samples[2 * j + 1] = entry.samples[2 * k + 1];
        } else {
            samples[j] = entry.samples[k];
        }
    }
    voice.lowPass.cutoff = voice.lowPassCutoff.current();
    voice.highPass.cutoff = voice.highPassCutoff.current();
    if (stereo) {
        voice.lowPass.processStereo(samples, frames, rate);
        voice.highPass.processStereo(samples, frames, rate);
    } else {
        voice.lowPass.processMono(samples, frames, rate);
        voice.highPass.processMono(samples, frames, rate);
    }
    // A pan that is not a number (a sound placed at no position) plays centred.
    const float rawPan = voice.pan.current();
    const float pan = std::isnan(rawPan) ? 0.0f : std::clamp(rawPan, -1.0f, 1.0f);
    const float left = (1.0f - std::max(pan, 0.0f)) * gain;
    const float right = (1.0f + std::min(pan, 0.0f)) * gain;
    for (std::uint64_t j = 0; j < frames; ++j) {
        const float l = stereo ? samples[2 * j] : samples[j];
        const float r = stereo ? samples[2 * j + 1] : samples[j];
        block[2 * j] += l * left;
        block[2 * j + 1] += r * right;
    }
}

void AudioBus::renderChildren(std::uint64_t offset, std::uint64_t frames, float* block, bool silent) {
    for (AudioBus* child : children) {
        if (child->skip.load(std::memory_order_relaxed)) {
            continue;
        }
        child->renderBlock(offset, frames);
        if (!silent) {
            addBlock(block, child->mix.data() + 2 * offset, 2 * frames);
        }
    }
}

bool AudioBus::isAudible() const {
    if (skip.load(std::memory_order_relaxed) || muted.load(std::memory_order_relaxed)) {
        return false;
    }
    for (const Voice& voice : voices) {
        if (isRenderable(voice) && voice.muted.load(std::memory_order_relaxed) == 0) {
            return true;
        }
    }
    return std::any_of(children.begin(), children.end(), [](const AudioBus* child) { return child->isAudible(); });
}

void MasterBus::renderMix(std::uint64_t frames) {
    AudioBus::render(frames);
    limiter.process(mix.data(), frames);
    if (OutputTap* listener = tap.load(std::memory_order_acquire)) {
        listener->write(mix.data(), frames);
    }
}

void MasterBus::render(float* out, std::uint64_t frames) {
    renderMix(frames);
    std::transform(mix.begin(), mix.begin() + 2 * frames, out, [](float x) { return x * fullScale; });
}

void MasterBus::renderI16(std::int16_t* out, std::uint64_t frames) {
    renderMix(frames);
    // Clamped first: a limiter set above full scale must not wrap a sample around.
    std::transform(mix.begin(), mix.begin() + 2 * frames, out,
                   [](float x) { return static_cast<std::int16_t>(std::clamp(x, -32768.0f, 32767.0f)); });
}
