// A claim that only one process at a time can hold on a file or folder, such as
// the folder of a save file two copies of the game would otherwise both write.
// It keeps out only the processes that ask for it too. The system lets it go when
// its holder ends, however it ends, so no claim outlives a crash.
#pragma once

#include <filesystem>

class ExclusiveClaim {
public:
    ExclusiveClaim() = default;
    // Asks once and never waits.
    explicit ExclusiveClaim(const std::filesystem::path& path);
    ExclusiveClaim(ExclusiveClaim&& other) noexcept;
    ExclusiveClaim& operator=(ExclusiveClaim&& other) noexcept;
    ~ExclusiveClaim();

    // Whether another holder had the claim when it was asked for. A path that
    // could not be asked (missing, or on a file system without claims) is held by
    // nobody known, so it answers false.
    bool heldElsewhere() const { return elsewhere; }

private:
    void release();

    int descriptor = -1;
    bool elsewhere = false;
};
