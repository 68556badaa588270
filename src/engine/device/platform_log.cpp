/*
 * Writes one warning line to stderr; the precision bounds a view without terminator.
 */
#include "engine/device/platform_log.h"

#include <cstdio>

namespace Braxo::detail {

void warnPlatform(std::string_view message) {
    std::fprintf(stderr, "warning: %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace Braxo::detail
