// Names made from a pattern and the columns of a table row: "unit{id:D4}" with id 7 gives
// "unit0007"; "{name}" is the cell as written.
#pragma once

#include <map>
#include <set>
#include <string>

#include "bake/node.h"

namespace Braxo::Bake {

// Throws SourceError at `where` for a column the row does not have or a cell that is not a
// whole number where a width is asked for.
std::string formatName(const std::string& pattern, const std::map<std::string, std::string>& cells,
                       const Where& where);

}  // namespace Braxo::Bake
