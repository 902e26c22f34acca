#include "engine/platform_claim.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// flock, not fcntl's record locks: those belong to the process, so a second claim
// from the same process would succeed, and closing any other descriptor of the path
// would drop them.
ExclusiveClaim::ExclusiveClaim(const std::filesystem::path& path)
    : descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (descriptor < 0 || ::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
    elsewhere = errno == EWOULDBLOCK;
    release();
}

ExclusiveClaim::ExclusiveClaim(ExclusiveClaim&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), elsewhere(other.elsewhere) {}

ExclusiveClaim& ExclusiveClaim::operator=(ExclusiveClaim&& other) noexcept {
    if (this != &other) {
        release();
        descriptor = std::exchange(other.descriptor, -1);
        elsewhere = other.elsewhere;
    }
    return *this;
}

ExclusiveClaim::~ExclusiveClaim() { release(); }

// Closing lets the claim go; an explicit unlock would also take it from a child
// process that inherited the descriptor.
void ExclusiveClaim::release() {
    if (descriptor >= 0) ::close(std::exchange(descriptor, -1));
}
