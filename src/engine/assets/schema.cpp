/*
 * Describes the registered classes and their enumerations as one JSON object, for checking content
 * without running the classes. contentSchema walks the types in name order, writes each one's own
 * fields and methods, and gathers the enumerations it meets on the way, which are written last.
 * Inherited members are not repeated; a reader follows "base" to find them.
 */
#include "engine/assets/schema.h"

#include <map>

namespace Braxo {

std::string_view fieldKindName(FieldKind kind) {
    // Indexed by the value of FieldKind, so the names must stay in the order of its enumerators. A
    // value past the end of the table gives "?".
    static constexpr std::string_view names[] = {
        "Bool",    "Int8",   "Int16",  "Int32",  "Int64",   "UInt8",   "UInt16",  "UInt32",     "UInt64",
        "Float",   "Double", "String", "Enum",   "Vector2", "Vector3", "Vector4", "Quaternion", "Color",
        "Color32", "Rect",   "Link",   "Record", "Shared",  "List",    "Optional"};
    auto index = static_cast<size_t>(kind);
    return index < std::size(names) ? names[index] : std::string_view("?");
}

Json contentSchema() {
    std::vector<const TypeInfo*> types = TypeInfo::all();
    // Sorting makes the output independent of the order in which types were registered.
    std::sort(types.begin(), types.end(), [](auto* a, auto* b) { return a->name() < b->name(); });
    // Keyed by name, so an enumeration used by many fields is written once, and in sorted order.
    std::map<std::string, const EnumInfo*> enums;
    // Follows the element types down, so a list of optional enum values still brings its
    // enumeration into the schema.
    auto noteEnums = [&](const FieldType* type) {
        for (; type; type = type->element)
            if (type->kind == FieldKind::Enum && type->enumInfo)
                enums[type->enumInfo->name()] = type->enumInfo;
    };

    Json classes = Json::array();
    for (const TypeInfo* type : types) {
        Json k = Json::object();
        k.set("name", type->name());
        k.set("base", type->base() ? type->base()->name() : std::string());
        Json fields = Json::array();
        for (const FieldInfo& field : type->ownFields()) {
            Json f = Json::object();
            f.set("name", field.name);
            f.set("kind", fieldKindName(field.type->kind));
            if (field.required) f.set("required", true);
            // `target` is a function that may be unset or give no type; both are tested before the
            // name is read, and the key is then left out.
            if (field.type->kind == FieldKind::Link && field.type->target && field.type->target())
                f.set("target", field.type->target()->name());
            if (field.type->kind == FieldKind::Enum && field.type->enumInfo)
                f.set("enum", field.type->enumInfo->name());
            noteEnums(field.type);
            fields.push(std::move(f));
        }
        k.set("fields", std::move(fields));
        Json methods = Json::array();
        for (const MethodInfo& method : type->ownMethods()) methods.push(method.name);
        k.set("methods", std::move(methods));
        classes.push(std::move(k));
    }

    Json enumList = Json::array();
    for (const auto& [name, info] : enums) {
        Json e = Json::object();
        e.set("name", name);
        Json values = Json::array();
        for (const EnumInfo::Entry& entry : info->entries()) values.push(entry.name);
        e.set("values", std::move(values));
        enumList.push(std::move(e));
    }
    Json schema = Json::object();
    schema.set("classes", std::move(classes));
    schema.set("enums", std::move(enumList));
    return schema;
}

}  // namespace Braxo
