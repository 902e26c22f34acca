/*
 * A single-writer, single-reader ring: written and framesRead are ever-growing frame counts, and a
 * frame's slot is its count modulo the ring size.
 */
#include "engine/audio_output_tap.h"

#include <algorithm>

void OutputTap::reset(std::uint64_t frames) {
    ring.assign(frames, StereoFrame{0.0f, 0.0f});
    written.exchange(0);
    framesRead.exchange(0);
    dropped.exchange(0);
}

void OutputTap::write(const float* interleaved, std::uint64_t count) {
    const std::uint64_t capacity = ring.size();
    if (capacity == 0) {
        return;
    }
    const std::uint64_t start = written.load(std::memory_order_relaxed);
    // Free slots are those the reader has already passed: with 4096 slots, 1000 read and 5000
    // written, 96 fit and the rest of the block is dropped.
    const std::uint64_t space = framesRead.load(std::memory_order_acquire) + capacity - start;
    if (space < count) {
        dropped.fetch_add(count - space);
        count = space;
    }
    for (std::uint64_t i = 0; i < count; ++i) {
        ring[(start + i) % capacity] = {interleaved[2 * i], interleaved[2 * i + 1]};
    }
    // Release publishes the copied frames before the reader can see the new count.
    written.store(start + count, std::memory_order_release);
}

std::uint64_t OutputTap::read(StereoFrame* out, std::uint64_t count) {
    const std::uint64_t capacity = ring.size();
    if (capacity == 0) {
        return 0;
    }
    const std::uint64_t start = framesRead.load(std::memory_order_relaxed);
    const std::uint64_t available = written.load(std::memory_order_acquire) - start;
    const std::uint64_t taken = std::min(available, count);
    for (std::uint64_t i = 0; i < taken; ++i) {
        out[i] = ring[(start + i) % capacity];
    }
    // Release lets the writer treat these slots as free only after they have been copied out.
    framesRead.store(start + taken, std::memory_order_release);
    return taken;
}
