// Content's way of writing values, turned into the records the reflection reads. Not for use
// outside engine/assets/.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/handler_binding.h"
#include "engine/base/json.h"
#include "engine/reflect/type.h"

namespace Braxo::detail {

struct AdaptedRecord {
    Json json;
    std::vector<std::string> unknownFields;  // keys that name no field of the type
    std::vector<std::string> errors;
    std::vector<HandlerBinding> handlers;  // every handler met, to be checked against the tree
};

// Rewrites the members of `written` for readRecord: vectors, rotations, colours and rectangles
// given as lists of numbers, colours as "#rrggbb" text, and handlers {method, target, args} as
// HandlerBinding records. Members named in `skip` are left out.
AdaptedRecord adaptRecord(const TypeInfo& type, const Json& written,
                          std::initializer_list<std::string_view> skip = {});

}  // namespace Braxo::detail
