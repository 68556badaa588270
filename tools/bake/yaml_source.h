// Reads a YAML source into a Node tree that keeps each value's line.
#pragma once

#include <string>
#include <string_view>

#include "bake/node.h"

namespace Braxo::Bake {

// Throws SourceError at the line of a syntax error or of a key written twice.
Node loadYaml(std::string_view text, const std::string& file);

}  // namespace Braxo::Bake
