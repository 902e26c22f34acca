// A claim that only one process at a time can hold, such as the save file's, which
// two copies of the game would otherwise both write. It is taken on a lock file
// that the claim makes where it is missing, and keeps out only the processes that
// ask for it too. The system lets it go when its holder ends, however it ends, so
// no claim outlives a crash.
#pragma once

#include <filesystem>

class ExclusiveClaim {
public:
    enum class State {
        unasked,
        held,
        heldElsewhere,
        noLockFile,      // the lock file could neither be opened nor made
        lockingRefused,  // the file system cannot lock it
    };

    ExclusiveClaim() = default;
    // Asks once and never waits.
    explicit ExclusiveClaim(const std::filesystem::path& lockFile);
    ExclusiveClaim(ExclusiveClaim&& other) noexcept;
    ExclusiveClaim& operator=(ExclusiveClaim&& other) noexcept;
    ~ExclusiveClaim();

    State state() const { return outcome; }
    bool held() const { return outcome == State::held; }
    // The system's error number of the step that failed; 0 when held.
    int error() const { return failure; }

private:
    void release();

    int descriptor = -1;
    State outcome = State::unasked;
    int failure = 0;
};
