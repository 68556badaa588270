/*
 * Switches LeakSanitizer's tracking off in the constructor and on again in the destructor where
 * __has_feature reports address_sanitizer, and does nothing in other builds.
 */
#include "engine/base/leak_check.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define BRAXO_LEAK_CHECKER 1
#endif
#endif

namespace Braxo {

#ifdef BRAXO_LEAK_CHECKER
UntrackedAllocations::UntrackedAllocations() {
    __lsan_disable();
}
UntrackedAllocations::~UntrackedAllocations() {
    __lsan_enable();
}
#else
UntrackedAllocations::UntrackedAllocations() = default;
UntrackedAllocations::~UntrackedAllocations() = default;
#endif

}  // namespace Braxo
