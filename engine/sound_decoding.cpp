/*
 * Runs a list of jobs on background threads and on threads that wait for a sound: one page check
 * per bank, then one decode per sound. A job's atomic state leaves Waiting only through claim, so
 * each job runs once, wherever it runs. run stores Done or Damaged under mutex and wakes changed.
 * A waiter that claims a job decodes it itself; one that finds it Running sleeps on changed.
 * running counts live background threads so damagedFile can wait for all of them.
 */
#include "engine/sound_decoding.h"

#include "engine/ogg_pages.h"
#include "engine/platform.h"
#include "engine/sound_bank.h"

#include <algorithm>
#include <numeric>

namespace {

// The longest sounds are the slowest to decode when first wanted, so they go first.
std::vector<std::uint32_t> jobOrder(std::span<const SoundEntry> entries, std::uint32_t firstSoundJob) {
    // Jobs are numbered 0 to firstSoundJob + n - 1. Only the sound jobs are sorted, and stably, so
    // equal lengths keep their sound order: valueCount {10, 30, 20} gives order {0, 1, 3, 4, 2}.
    std::vector<std::uint32_t> order(firstSoundJob + entries.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin() + firstSoundJob, order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return entries[a - firstSoundJob].valueCount > entries[b - firstSoundJob].valueCount;
    });
    return order;
}

}  // namespace

SoundDecoding::SoundDecoding(std::span<const SoundEntry> entries, std::array<DecodingBank, 2> banks,
                             std::int32_t threads)
    : entries(entries), banks(std::move(banks)), order(jobOrder(entries, firstSoundJob)),
      states(firstSoundJob + entries.size()) {
    // Threads start in the body, after order and states exist; every state starts as Waiting, the
    // enum's zero.
    for (std::int32_t i = 0; i < threads; ++i) startThread(true);
}

void SoundDecoding::startThread(bool lowPriority) {
    {
        const std::lock_guard lock(mutex);
        // Counted before the thread exists, so damagedFile never sees zero while a thread is yet
        // to start.
        ++running;
    }
    threads.emplace_back([this, lowPriority](const std::stop_token& stop) {
        if (lowPriority) lowerThisThreadsPriority();
        decodeInBackground(stop);
    });
}

void SoundDecoding::hurry() {
    if (hurried) return;
    hurried = true;
    startThread(false);
}

std::size_t SoundDecoding::bankOf(std::uint32_t job) const {
    // A check job's number is its bank's; a sound goes to bank 0 when mono and to bank 1
    // otherwise.
    return job < firstSoundJob ? job : entries[job - firstSoundJob].channels == 1 ? 0 : 1;
}

bool SoundDecoding::claim(std::uint32_t job) {
    State waiting = State::Waiting;
    // Only the caller that finds Waiting wins; the others see Running, Done or Damaged and leave
    // the job alone.
    return states[job].compare_exchange_strong(waiting, State::Running);
}

void SoundDecoding::run(std::uint32_t job, VorbisReader& reader) {
    const std::size_t bank = bankOf(job);
    bool whole = false;
    if (job < firstSoundJob) {
        // Each sound is decoded on its own, so a page missing or changed anywhere would
        // otherwise go unnoticed in the sounds after it.
        whole = hasIntactOggPages(banks[bank].file);
    } else if (!damaged[bank]) {
        // byteOffset / 2 is the sound's first value in the bank, and that divided by channels is
        // its first frame: 4000 bytes of stereo is value 2000, frame 1000. Once a bank is damaged,
        // its later sounds are marked Damaged without decoding.
        const SoundEntry& entry = entries[job - firstSoundJob];
        const std::span<std::int16_t> values(banks[bank].data + entry.byteOffset / 2, entry.valueCount);
        whole = reader.decode(entry.byteOffset / 2 / entry.channels, values);
    }
    if (!whole) damaged[bank] = true;
    {
        // Stored under mutex so a waiter between testing its predicate and sleeping cannot miss
        // the notify.
        const std::lock_guard lock(mutex);
        states[job].store(whole ? State::Done : State::Damaged, std::memory_order_release);
    }
    changed.notify_all();
}

void SoundDecoding::decodeInBackground(const std::stop_token& stop) {
    // Each thread opens its own reader per bank, since a reader keeps its stream position.
    std::array<VorbisReader, 2> readers;
    for (std::size_t bank = 0; bank < readers.size(); ++bank) readers[bank].open(banks[bank].file);
    for (const std::uint32_t job : order) {
        if (stop.stop_requested()) break;
        if (claim(job)) run(job, readers[bankOf(job)]);
    }
    {
        const std::lock_guard lock(mutex);
        --running;
    }
    changed.notify_all();
}

bool SoundDecoding::await(std::uint32_t job) {
    if (states[job].load(std::memory_order_acquire) == State::Done) return true;
    // A job nobody has started runs here; the request readers are shared, so requests lets one
    // thread in at a time.
    if (claim(job)) {
        const std::lock_guard lock(requests);
        run(job, banks[bankOf(job)].requests);
    }
    std::unique_lock lock(mutex);
    // Damaged comes after Done in the enum, so this wakes for either outcome.
    changed.wait(lock, [&] { return states[job].load(std::memory_order_acquire) >= State::Done; });
    return states[job].load(std::memory_order_relaxed) == State::Done;
}

bool SoundDecoding::waitFor(std::uint32_t sound) {
    // The check is awaited first; when it reports damage, && skips the sound.
    const std::uint32_t job = firstSoundJob + sound;
    // A bank's check job has the bank's number.
    return await(static_cast<std::uint32_t>(bankOf(job))) && await(job);
}

const std::filesystem::path* SoundDecoding::damagedFile() {
    if (!damaged[0] && !damaged[1]) return nullptr;
    std::unique_lock lock(mutex);
    // Waiting for every background thread means no flag changes after the choice below.
    changed.wait(lock, [&] { return running == 0; });
    return &banks[damaged[0] ? 0 : 1].fileName;
}
