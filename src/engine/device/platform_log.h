// How the platform layer reports trouble that it recovers from.
#pragma once

#include <string_view>

namespace Braxo::detail {

void warnPlatform(std::string_view message);

}  // namespace Braxo::detail
