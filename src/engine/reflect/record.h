// Reflected values as JSON records: field names are the keys, base fields come first, enumerations
// are integers, 64-bit integers are exact, and a missing key keeps the field's default. An absent
// member leaves an optional or shared field empty, which tells it apart from an empty list.
#pragma once

#include <memory>
#include <string>

#include "engine/base/json.h"
#include "engine/reflect/type.h"

namespace Braxo {

// Resolves a link written in a record (an object path inside a template, or an asset path) to an
// object; returns none when it cannot. Used when templates are loaded; plain records have no links.
using LinkResolver = std::function<Ref<Object>(const FieldInfo& field, const Json& written)>;

// Reads `json` into `object` of type `type`. A member of the wrong shape is skipped and noted in
// `error` (when given); reading never throws and never crashes.
bool readRecord(const Json& json, const TypeInfo& type, void* object, std::string* error = nullptr,
                const LinkResolver& links = {});
Json writeRecord(const TypeInfo& type, const void* object);

template <class T>
bool fromJson(const Json& json, T& out, std::string* error = nullptr) {
    return readRecord(json, typeOf<T>(), &out, error);
}
template <class T>
Json toJson(const T& value) {
    return writeRecord(typeOf<T>(), &value);
}

}  // namespace Braxo
