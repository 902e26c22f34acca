// Marks a call into the graphics driver whose allocations are the driver's own. In a
// sanitizer build the leak checker then leaves them out: Mesa's software renderer
// allocates on its first draw a block that it keeps in a global and never frees, and
// once the display closes and the driver is unloaded, the block reads as our leak.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

using DriverAllocationScope = __lsan::ScopedDisabler;
#else
struct DriverAllocationScope {
    DriverAllocationScope() {}
};
#endif
