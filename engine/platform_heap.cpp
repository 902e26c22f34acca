#include "engine/platform_heap.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <new>

#include <malloc.h>
#include <sys/mman.h>

namespace {
constexpr std::size_t smallPage = 4096;
constexpr std::size_t largePage = std::size_t(2) << 20;
// Small allocations made between release and the one the room is for are cut from its start.
constexpr std::size_t margin = 2 * largePage;
// What glibc's own thresholds settle to once the program has freed a large block.
constexpr int settledMappingThreshold = 32 << 20;
constexpr int settledTrimThreshold = 2 * settledMappingThreshold;
// AddressSanitizer's allocator takes no advice and keeps freed blocks apart: under it a
// room would only add its pages.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitizedAllocator = true;
#else
constexpr bool sanitizedAllocator = false;
#endif

void keepInHeap(std::size_t bytes) {
    // Above the mapping threshold an allocation gets fresh pages of its own; above the
    // trim threshold, memory freed at the heap's end goes back to the system.
    const auto limit = static_cast<int>(std::min<std::size_t>(2 * bytes + margin, INT_MAX));
    mallopt(M_MMAP_THRESHOLD, limit);
    mallopt(M_TRIM_THRESHOLD, limit);
}
}  // namespace

HeapRoom::~HeapRoom() { std::free(block); }

void HeapRoom::reserve(std::size_t bytes) {
    if (sanitizedAllocator) return;
    keepInHeap(bytes);
    size = bytes + margin;
    block = std::malloc(size);
    if (!block) throw std::bad_alloc();
}

void HeapRoom::touch() {
    if (!block) return;
    // Large pages where the system grants them: a few faults instead of one per 4 KB.
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t aligned = (start + largePage - 1) & ~(largePage - 1);
    madvise(reinterpret_cast<void*>(aligned), size - (aligned - start), MADV_HUGEPAGE);
    // A write per small page faults every page in; the system hands them over cleared.
    volatile auto* bytes = static_cast<std::uint8_t*>(block);
    for (std::size_t offset = 0; offset < size; offset += smallPage) bytes[offset] = 0;
}

void HeapRoom::release() {
    std::free(block);
    block = nullptr;
}

void HeapRoom::close() {
    mallopt(M_MMAP_THRESHOLD, settledMappingThreshold);
    mallopt(M_TRIM_THRESHOLD, settledTrimThreshold);
    malloc_trim(0);
    size = 0;
}
