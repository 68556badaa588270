/*
 * Looks up, lists and copies reflected members by walking a type's base chain, and keeps the table
 * that finds types by name. Copying goes round in a loop: copyFields pairs up the base parts of
 * two objects, copyValue handles one field by its kind, and a nested or shared record leads back
 * to copyFields. The table is filled by enroll while a type is being built, so a lookup sees just
 * the types asked for before it.
 */
#include "engine/reflect/type.h"
#include <cstring>

#include <map>

namespace Braxo {

namespace {

// A local static is built on first call, so a type enrolled during static initialisation finds a
// ready table. The transparent std::less<> lets find search with a string_view without making a
// std::string.
std::map<std::string, const TypeInfo*, std::less<>>& registry() {
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}

// The chain from the root base down to `type`, with the address of each part of `object`.
struct Part {
    const TypeInfo* type;
    void* address;
};
// Walks up from the derived type and then reverses, so Leaf, Mid, Root comes back as Root, Mid,
// Leaf. The address is converted one step at a time because a base part may lie at an offset
// within its derived object.
std::vector<Part> partsOf(const TypeInfo& type, void* object) {
    std::vector<Part> parts;
    for (const TypeInfo* t = &type; t; t = t->base()) {
        parts.push_back({t, object});
        object = t->toBase(object);
    }
    return {parts.rbegin(), parts.rend()};
}

template <class V>
void assign(const void* from, void* to) {
    *static_cast<V*>(to) = *static_cast<const V*>(from);
}

// Both addresses must hold live values of the C++ type that the descriptor stands for, since the
// casts here are unchecked.
void copyValue(const FieldType& type, const void* from, void* to) {
    switch (type.kind) {
        case FieldKind::Bool:
            return assign<bool>(from, to);
        case FieldKind::Int8:
            return assign<int8_t>(from, to);
        case FieldKind::Int16:
            return assign<int16_t>(from, to);
        case FieldKind::Int32:
            return assign<int32_t>(from, to);
        case FieldKind::Int64:
            return assign<int64_t>(from, to);
        case FieldKind::UInt8:
            return assign<uint8_t>(from, to);
        case FieldKind::UInt16:
            return assign<uint16_t>(from, to);
        case FieldKind::UInt32:
            return assign<uint32_t>(from, to);
        case FieldKind::UInt64:
            return assign<uint64_t>(from, to);
        case FieldKind::Float:
            return assign<float>(from, to);
        case FieldKind::Double:
            return assign<double>(from, to);
        case FieldKind::String:
            return assign<std::string>(from, to);
        case FieldKind::Enum:
            std::memcpy(to, from, type.enumSize);
            return;
        case FieldKind::Vector2:
            return assign<Vector2>(from, to);
        case FieldKind::Vector3:
            return assign<Vector3>(from, to);
        case FieldKind::Vector4:
            return assign<Vector4>(from, to);
        case FieldKind::Quaternion:
            return assign<Quaternion>(from, to);
        case FieldKind::Color:
            return assign<Color>(from, to);
        case FieldKind::Color32:
            return assign<Color32>(from, to);
        case FieldKind::Rect:
            return assign<Rect>(from, to);
        case FieldKind::Link:
            // A target that does not accept the object is emptied rather than left with its old
            // link.
            if (!type.setLink(to, type.getLink(from))) type.setLink(to, Ref<Object>());
            return;
        case FieldKind::Record:
            type.target()->copyFields(from, to);
            return;
        case FieldKind::List: {
            void* source = const_cast<void*>(from);
            size_t n = type.listSize(from);
            // Elements already in the target stay in place and are written over, so members of a
            // record that are not reflected keep their old values there.
            type.listResize(to, n);
            for (size_t i = 0; i < n; ++i)
                copyValue(*type.element, type.listAt(source, i), type.listAt(to, i));
            return;
        }
        case FieldKind::Optional:
        case FieldKind::Shared: {
            // A shared record is copied deeply: a copy owns its own records.
            if (!type.hasValue(from)) {
                type.resetValue(to);
                return;
            }
            const void* inner = type.valueOf(const_cast<void*>(from));
            // A new default value is put in place first, so nothing of the old one remains.
            void* target = type.emplace(to);
            if (type.kind == FieldKind::Optional)
                copyValue(*type.element, inner, target);
            else
                type.target()->copyFields(inner, target);
            return;
        }
    }
}

}  // namespace

// The search stops at '<' so that dots in template arguments do not count:
// "Braxo.Pair<Braxo.Item>" is cut at 10, the last dot before that is at 5, and "Pair<Braxo.Item>"
// is returned.
std::string_view TypeInfo::shortName() const {
    std::string_view name = m_Name;
    size_t end = name.find('<');
    size_t dot = name.substr(0, end).rfind('.');
    return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

bool TypeInfo::isA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->m_Base)
        if (t == &other) return true;
    return false;
}

std::vector<const FieldInfo*> TypeInfo::allFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->m_Base) chain.push_back(t);
    std::vector<const FieldInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const FieldInfo& f : (*it)->m_Fields) out.push_back(&f);
    return out;
}

// The search begins at the type itself, so a derived field hides a base field of the same name,
// though allFields lists both.
const FieldInfo* TypeInfo::field(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->m_Base)
        for (const FieldInfo& f : t->m_Fields)
            if (f.name == name) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::method(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->m_Base)
        for (const MethodInfo& m : t->m_Methods)
            if (m.name == name) return &m;
    return nullptr;
}

std::shared_ptr<Object> TypeInfo::createObject() const {
    return m_Create ? m_Create() : nullptr;
}

std::shared_ptr<void> TypeInfo::createRecord() const {
    return m_CreateRecord ? m_CreateRecord() : nullptr;
}

// Both chains come from the same type, so index i means the same part in each. Members that
// describe does not list are left alone.
void TypeInfo::copyFields(const void* from, void* to) const {
    std::vector<Part> source = partsOf(*this, const_cast<void*>(from));
    std::vector<Part> target = partsOf(*this, to);
    for (size_t i = 0; i < source.size(); ++i)
        for (const FieldInfo& f : source[i].type->m_Fields)
            copyValue(*f.type, f.in(static_cast<const void*>(source[i].address)), f.in(target[i].address));
}

const TypeInfo* TypeInfo::find(std::string_view name) {
    auto& types = registry();
    auto it = types.find(name);
    return it == types.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeInfo::all() {
    std::vector<const TypeInfo*> out;
    for (auto& [name, type] : registry()) out.push_back(type);
    return out;
}

void TypeInfo::enroll(TypeInfo* type) {
    // When a name is already present, emplace keeps the first entry.
    registry().emplace(type->m_Name, type);
}

std::shared_ptr<Object> createByName(std::string_view className) {
    const TypeInfo* type = TypeInfo::find(className);
    return type && type->isObject() ? type->createObject() : nullptr;
}

void forEachField(const TypeInfo& type, void* object,
                  const std::function<void(const FieldInfo&, void*)>& visit) {
    for (const Part& part : partsOf(type, object))
        for (const FieldInfo& f : part.type->ownFields()) visit(f, f.in(part.address));
}

namespace detail {

// clang writes "std::string Braxo::detail::typeNameOf() [T = Braxo::Play::mbLantern]".
std::string qualifiedName(std::string_view prettyFunction) {
    std::string_view name = prettyFunction;
    size_t start = name.find("[T = ");
    if (start != std::string_view::npos) {
        // The marker is five characters long and relies on typeNameOf calling its parameter T;
        // without it the whole text is converted.
        name.remove_prefix(start + 5);
        size_t end = name.rfind(']');
        if (end != std::string_view::npos) name = name.substr(0, end);
    }
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        // A pair of colons becomes one dot and a single colon is kept, so "A::B<C::D>" gives
        // "A.B<C.D>".
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

}  // namespace detail

}  // namespace Braxo
