#include "engine/platform_claim.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// flock, not fcntl's record locks: those belong to the process, so a second claim
// from the same process would succeed, and closing any other descriptor of the path
// would drop them. The file is opened for writing, which the holder must be able to
// do in the folder anyway; a folder it may write but not read still works.
ExclusiveClaim::ExclusiveClaim(const std::filesystem::path& lockFile)
    : path(lockFile), descriptor(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644)) {
    if (descriptor < 0) {
        failure = errno;
        outcome = State::noLockFile;
        return;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        outcome = State::held;
        return;
    }
    failure = errno;
    outcome = failure == EWOULDBLOCK ? State::heldElsewhere : State::lockingRefused;
    release();
}

ExclusiveClaim::ExclusiveClaim(ExclusiveClaim&& other) noexcept
    : path(std::move(other.path)),
      descriptor(std::exchange(other.descriptor, -1)),
      outcome(std::exchange(other.outcome, State::unasked)),
      failure(std::exchange(other.failure, 0)) {}

ExclusiveClaim& ExclusiveClaim::operator=(ExclusiveClaim&& other) noexcept {
    if (this != &other) {
        release();
        path = std::move(other.path);
        descriptor = std::exchange(other.descriptor, -1);
        outcome = std::exchange(other.outcome, State::unasked);
        failure = std::exchange(other.failure, 0);
    }
    return *this;
}

ExclusiveClaim::~ExclusiveClaim() { release(); }

// The same file is the same device and inode; lstat, so that a link put at the name
// does not count as the file it points to.
bool ExclusiveClaim::lockFileInPlace() const {
    struct stat held {};
    struct stat atPath {};
    return descriptor >= 0 && ::fstat(descriptor, &held) == 0 && ::lstat(path.c_str(), &atPath) == 0 &&
           held.st_dev == atPath.st_dev && held.st_ino == atPath.st_ino;
}

// Closing lets the claim go; an explicit unlock would also take it from a child
// process that inherited the descriptor.
void ExclusiveClaim::release() {
    if (descriptor >= 0) ::close(std::exchange(descriptor, -1));
}
