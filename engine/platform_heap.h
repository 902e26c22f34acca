// Room in the heap for one large allocation that a library makes later, on the
// thread that reserved the room: the software renderer keeps each texture's storage
// there, and clears and fills it when the texture is made. On a virtual machine the
// first touch of each fresh page costs more than filling it, so the room's pages are
// touched beforehand, on a thread of their own, while the program does other work.
// Only advice to the allocator: however it places the allocation, the program runs the same.
#pragma once

#include <cstddef>

class HeapRoom {
public:
    HeapRoom() = default;
    HeapRoom(const HeapRoom&) = delete;
    HeapRoom& operator=(const HeapRoom&) = delete;
    ~HeapRoom();

    // Takes room for an allocation of up to `bytes` in the calling thread's heap,
    // and keeps allocations that large in the heap until close.
    void reserve(std::size_t bytes);
    // Touches every page of the room; from any thread, before release.
    void touch();
    // Hands the room back to the heap, where the next allocation of up to its size finds it.
    void release();
    // Once that allocation is made: large allocations get mappings of their own again, and
    // whatever of the room nothing took goes back to the system.
    void close();

private:
    void* block = nullptr;
    std::size_t size = 0;
};
