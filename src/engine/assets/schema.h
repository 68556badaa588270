// The classes of the reflection as the bake checks content against them: every registered class
// with its base, its own fields (name, kind, whether a link is required, the enumeration of an
// enumerated field) and its bindable methods, and every enumeration those fields use.
//
//   {"classes": [{"name": "Braxo.Play.mbLantern", "base": "Braxo.Component",
//                 "fields": [{"name": "m_Fuse", "kind": "Float"}, ...], "methods": ["OnBurntOut"]}],
//    "enums": [{"name": "eElement", "values": ["None", "Flame", "Aqua"]}]}
#pragma once

#include <string_view>

#include "engine/base/json.h"
#include "engine/reflect/type.h"

namespace Braxo {

// Of every type registered so far, sorted by name.
Json contentSchema();

std::string_view fieldKindName(FieldKind kind);

}  // namespace Braxo
