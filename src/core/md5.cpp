/*
 * Hands the text to the engine's hash helper and returns its result unchanged.
 */
#include "core/md5.h"

#include "engine/base/md5.h"

namespace Braxo::Sys {

std::string cMd5::get(std::string_view text) {
    return md5Hex(text);
}

}  // namespace Braxo::Sys
