#include "engine/platform_claim.h"

#include "tests/engine/scratch_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <functional>

namespace {
using State = ExclusiveClaim::State;

// Root may read and write any folder whatever its mode; a player may not. The
// body runs in a child process that has given root up, and exits 0 when it passes.
void expectAsPlayer(const std::function<bool()>& body) {
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && setuid(65534) != 0) std::exit(2);
            std::exit(body() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
}  // namespace

// The lock file is made where it is missing; a second claim on it is refused until
// the first is let go.
TEST(ExclusiveClaim, OneHolderAtATime) {
    ScratchFolder folder;
    const std::filesystem::path lock = folder.path / "Progress.db.lock";
    {
        ExclusiveClaim first(lock);
        EXPECT_EQ(first.state(), State::held);
        EXPECT_TRUE(std::filesystem::exists(lock));
        ExclusiveClaim second(lock);
        EXPECT_EQ(second.state(), State::heldElsewhere);
        EXPECT_FALSE(second.held());
        ExclusiveClaim moved = std::move(first);
        EXPECT_TRUE(moved.held());
        EXPECT_EQ(ExclusiveClaim(lock).state(), State::heldElsewhere);
    }
    EXPECT_TRUE(ExclusiveClaim(lock).held());
}

// A folder the player may write but not read (mode 0300) still takes the claim and
// keeps a second claim out; a lock file that cannot be made is never taken for a
// free claim.
TEST(ExclusiveClaim, AFolderThatCannotBeReadStillClaimsAndOneThatCannotBeWrittenRefuses) {
    ScratchFolder folder;
    const std::filesystem::path writeOnly = folder.path / "write-only";
    const std::filesystem::path readOnly = folder.path / "read-only";
    std::filesystem::create_directories(writeOnly);
    std::filesystem::create_directories(readOnly);
    [[maybe_unused]] const int owned = chown(writeOnly.c_str(), 65534, 65534);  // as root; a player owns it anyway
    std::filesystem::permissions(writeOnly, std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                               std::filesystem::perms::others_read |
                                               std::filesystem::perms::others_exec);
    std::filesystem::permissions(folder.path, std::filesystem::perms::all);
    expectAsPlayer([&] {
        ExclusiveClaim first(writeOnly / "Progress.db.lock");
        ExclusiveClaim second(writeOnly / "Progress.db.lock");
        ExclusiveClaim refused(readOnly / "Progress.db.lock");
        return first.held() && second.state() == State::heldElsewhere && refused.state() == State::noLockFile &&
               refused.error() == EACCES;
    });
}

// A lock file deleted, or replaced by another file or a link to it, no longer keeps
// out a claim asked for afterwards; its holder can tell.
TEST(ExclusiveClaim, TellsWhetherItsLockFileIsStillInPlace) {
    ScratchFolder folder;
    const std::filesystem::path lock = folder.path / "Progress.db.lock";
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"deleted", [&] { std::filesystem::remove(lock); }},
        {"replaced", [&] { std::filesystem::rename(folder.write("copy", ""), lock); }},
        {"a link to itself", [&] {
             std::filesystem::rename(lock, folder.path / "moved");
             std::filesystem::create_symlink(folder.path / "moved", lock);
         }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(lock);
        const ExclusiveClaim claim(lock);
        EXPECT_TRUE(claim.lockFileInPlace()) << c.name;
        c.change();
        EXPECT_FALSE(claim.lockFileInPlace()) << c.name;
    }
    EXPECT_FALSE(ExclusiveClaim().lockFileInPlace());
}

// A link at the lock file's name is never followed, so that a claim makes nothing
// where it points; a folder reached through a link claims as any other.
TEST(ExclusiveClaim, ALinkAtTheLockFilesNameIsRefusedAndAFolderThroughALinkIsNot) {
    ScratchFolder folder;
    std::filesystem::create_directories(folder.path / "real" / "elsewhere");
    std::filesystem::create_directory_symlink(folder.path / "real", folder.path / "linked");
    const std::filesystem::path target = folder.path / "real" / "elsewhere" / "Progress.db.lock";
    const std::filesystem::path existing = folder.write("existing.lock", "");
    for (const std::filesystem::path& pointedAt : {target, existing}) {
        std::filesystem::create_symlink(pointedAt, folder.path / "real" / "Progress.db.lock");
        const ExclusiveClaim refused(folder.path / "real" / "Progress.db.lock");
        EXPECT_EQ(refused.state(), State::noLockFile) << pointedAt;
        EXPECT_EQ(refused.error(), ELOOP) << pointedAt;
        EXPECT_FALSE(std::filesystem::exists(target)) << pointedAt;
        std::filesystem::remove(folder.path / "real" / "Progress.db.lock");
    }
    EXPECT_TRUE(ExclusiveClaim(folder.path / "linked" / "Progress.db.lock").held());
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.path / "real" / "Progress.db.lock"));
}
