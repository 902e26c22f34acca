// A claim that only one process at a time can hold, such as the save file's, which
// two copies of the game would otherwise both write. It is taken on a lock file
// that the claim makes where it is missing, and keeps out only the processes that
// ask for it too. The system lets it go when its holder ends, however it ends, so
// no claim outlives a crash. A link at the lock file's name is refused, never
// followed, so that a claim makes nothing elsewhere; a folder reached through a
// link is fine.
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
    const std::filesystem::path& lockFile() const { return path; }
    // Whether the lock file held is still the one at its path. Another program may
    // delete it, or put another file there, and a claim asked for afterwards then
    // takes that one: it no longer keeps anyone out.
    bool lockFileInPlace() const;

private:
    void release();

    std::filesystem::path path;
    int descriptor = -1;
    State outcome = State::unasked;
    int failure = 0;
};
