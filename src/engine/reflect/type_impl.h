// Template bodies of the reflection; included by type.h only.
#pragma once

#include <optional>
#include <utility>

namespace Braxo {

namespace detail {

// The traits below sort field types at compile time: the general template answers no, and a
// partial specialisation answers yes and names the inner type.
template <class>
struct RefTraits : std::false_type {};
template <class U>
struct RefTraits<Ref<U>> : std::true_type {
    using Target = U;
};
template <class>
struct VectorTraits : std::false_type {};
template <class U, class A>
struct VectorTraits<std::vector<U, A>> : std::true_type {
    using Element = U;
};
template <class>
struct OptionalTraits : std::false_type {};
template <class U>
struct OptionalTraits<std::optional<U>> : std::true_type {
    using Element = U;
};
template <class>
struct SharedTraits : std::false_type {};
template <class U>
struct SharedTraits<std::shared_ptr<U>> : std::true_type {
    using Element = U;
};
// A shared_ptr to a vector also matches SharedTraits, so makeFieldType must test this trait first;
// otherwise the vector would be taken for a described record.
template <class>
struct SharedListTraits : std::false_type {};
template <class U, class A>
struct SharedListTraits<std::shared_ptr<std::vector<U, A>>> : std::true_type {
    using List = std::vector<U, A>;
};
// Depends on its parameter so that a static_assert on it fails only when its branch is
// instantiated.
template <class>
inline constexpr bool kUnsupported = false;

// Picks the kind from the C++ type and sets the function pointers that this kind needs; the others
// stay null, so callers must check the kind first. The order of the tests matters, since bool is
// also an integral type.
template <class F>
FieldType makeFieldType() {
    FieldType t{};
    t.cppName = typeNameOf<F>();
    if constexpr (std::is_same_v<F, bool>) {
        t.kind = FieldKind::Bool;
    } else if constexpr (std::is_integral_v<F>) {
        // Width and sign choose the kind: uint16_t has size 2 and is unsigned, so it becomes
        // UInt16.
        constexpr bool s = std::is_signed_v<F>;
        if constexpr (sizeof(F) == 1)
            t.kind = s ? FieldKind::Int8 : FieldKind::UInt8;
        else if constexpr (sizeof(F) == 2)
            t.kind = s ? FieldKind::Int16 : FieldKind::UInt16;
        else if constexpr (sizeof(F) == 4)
            t.kind = s ? FieldKind::Int32 : FieldKind::UInt32;
        else
            t.kind = s ? FieldKind::Int64 : FieldKind::UInt64;
    } else if constexpr (std::is_enum_v<F>) {
        t.kind = FieldKind::Enum;
        t.enumSize = sizeof(F);
        t.enumSigned = std::is_signed_v<std::underlying_type_t<F>>;
        if constexpr (NamedEnum<F>) t.enumInfo = &enumInfoOf<F>();
    } else if constexpr (std::is_same_v<F, float>) {
        t.kind = FieldKind::Float;
    } else if constexpr (std::is_same_v<F, double>) {
        t.kind = FieldKind::Double;
    } else if constexpr (std::is_same_v<F, std::string>) {
        t.kind = FieldKind::String;
    } else if constexpr (std::is_same_v<F, Vector2>) {
        t.kind = FieldKind::Vector2;
    } else if constexpr (std::is_same_v<F, Vector3>) {
        t.kind = FieldKind::Vector3;
    } else if constexpr (std::is_same_v<F, Vector4>) {
        t.kind = FieldKind::Vector4;
    } else if constexpr (std::is_same_v<F, Quaternion>) {
        t.kind = FieldKind::Quaternion;
    } else if constexpr (std::is_same_v<F, Color>) {
        t.kind = FieldKind::Color;
    } else if constexpr (std::is_same_v<F, Color32>) {
        t.kind = FieldKind::Color32;
    } else if constexpr (std::is_same_v<F, Rect>) {
        t.kind = FieldKind::Rect;
    } else if constexpr (RefTraits<F>::value) {
        using Target = typename RefTraits<F>::Target;
        t.kind = FieldKind::Link;
        // Kept as a function rather than a ready pointer, because calling typeOf here could
        // re-enter the building of a type that links to itself.
        t.target = []() -> const TypeInfo* { return &typeOf<Target>(); };
        t.getLink = [](const void* ref) -> Ref<Object> { return Ref<Object>(*static_cast<const F*>(ref)); };
        t.setLink = [](void* ref, const Ref<Object>& object) -> bool {
            // An empty handle clears the link and counts as a fit. An object of the wrong type
            // returns false and leaves the link as it was, so the caller decides what happens
            // next.
            if (!object) {
                *static_cast<F*>(ref) = F();
                return true;
            }
            Ref<Target> cast = object.template as<Target>();
            if (!cast) return false;
            *static_cast<F*>(ref) = cast;
            return true;
        };
    } else if constexpr (VectorTraits<F>::value) {
        using E = typename VectorTraits<F>::Element;
        // std::vector<bool> packs its elements into bits, so listAt would have no element address
        // to return.
        static_assert(!std::is_same_v<E, bool>, "use std::vector<uint8_t> for a list of flags");
        t.kind = FieldKind::List;
        // The element type is built at once, from the inside out for a list of lists. Records end
        // the descent because they store only a function that leads to their type.
        t.element = &fieldTypeOf<E>();
        t.listSize = [](const void* list) { return static_cast<const F*>(list)->size(); };
        t.listResize = [](void* list, size_t n) { static_cast<F*>(list)->resize(n); };
        t.listAt = [](void* list, size_t i) -> void* { return &(*static_cast<F*>(list))[i]; };
    } else if constexpr (OptionalTraits<F>::value) {
        using E = typename OptionalTraits<F>::Element;
        t.kind = FieldKind::Optional;
        t.element = &fieldTypeOf<E>();
        t.hasValue = [](const void* h) { return static_cast<const F*>(h)->has_value(); };
        t.emplace = [](void* h) -> void* { return &static_cast<F*>(h)->emplace(); };
        t.resetValue = [](void* h) { static_cast<F*>(h)->reset(); };
        // Call this only when hasValue is true, since dereferencing an empty optional is
        // undefined.
        t.valueOf = [](void* h) -> void* { return &**static_cast<F*>(h); };
    } else if constexpr (SharedListTraits<F>::value) {
        // A list held by several records reads and writes as a list that may be absent; a
        // reflected copy gets a list of its own.
        using E = typename SharedListTraits<F>::List;
        t.kind = FieldKind::Optional;
        t.element = &fieldTypeOf<E>();
        t.hasValue = [](const void* h) { return static_cast<bool>(*static_cast<const F*>(h)); };
        // A new vector is made instead of clearing the old one, which other holders may still
        // share.
        t.emplace = [](void* h) -> void* { return (*static_cast<F*>(h) = std::make_shared<E>()).get(); };
        t.resetValue = [](void* h) { static_cast<F*>(h)->reset(); };
        t.valueOf = [](void* h) -> void* { return static_cast<F*>(h)->get(); };
    } else if constexpr (SharedTraits<F>::value) {
        using E = typename SharedTraits<F>::Element;
        t.kind = FieldKind::Shared;
        t.target = []() -> const TypeInfo* { return &typeOf<E>(); };
        t.hasValue = [](const void* h) { return static_cast<bool>(*static_cast<const F*>(h)); };
        t.emplace = [](void* h) -> void* { return (*static_cast<F*>(h) = std::make_shared<E>()).get(); };
        t.resetValue = [](void* h) { static_cast<F*>(h)->reset(); };
        t.valueOf = [](void* h) -> void* { return static_cast<F*>(h)->get(); };
    } else if constexpr (Described<F>) {
        t.kind = FieldKind::Record;
        t.target = []() -> const TypeInfo* { return &typeOf<F>(); };
    } else {
        static_assert(kUnsupported<F>, "this field type cannot be reflected");
    }
    return t;
}

// Converts a handler's argument to the parameter type it is bound to.
template <class P>
P fromValue(const Value& v) {
    if constexpr (std::is_same_v<P, bool>)
        return v.toBool();
    else if constexpr (std::is_integral_v<P>)
        return static_cast<P>(v.toInt());
    else if constexpr (std::is_enum_v<P>)
        return static_cast<P>(v.toInt());
    else if constexpr (std::is_floating_point_v<P>)
        return static_cast<P>(v.toDouble());
    else if constexpr (std::is_same_v<P, std::string>)
        return v.toString();
    else if constexpr (std::is_same_v<P, Vector3>)
        return v.toVector3();
    else if constexpr (std::is_same_v<P, Color>)
        return v.toColor();
    else if constexpr (RefTraits<P>::value)
        return v.toObject().template as<typename RefTraits<P>::Target>();
    else
        static_assert(kUnsupported<P>, "this parameter type cannot be bound by name");
}

// Starts a routine returned by a method called by name on the object that returned it (defined by
// the scene core; the object must be a component).
void startReturnedRoutine(Object* host, Routine&& routine);

template <class T>
concept HasSelf = requires { typename T::Self; };

}  // namespace detail

// A local static gives one instance per C++ type at a fixed address, so fields and containers can
// keep plain pointers to it.
template <class F>
const FieldType& fieldTypeOf() {
    static const FieldType type = detail::makeFieldType<F>();
    return type;
}

template <class T>
template <class F>
FieldOptions Type<T>::field(std::string_view name, F T::* member) {
    using Member = F T::*;
    // The member pointer lives as long as the type, which is the whole run.
    auto* stored = new Member(member);
    FieldInfo info;
    info.name = std::string(name);
    info.type = &fieldTypeOf<F>();
    info.member = stored;
    // The lambda captures nothing, so it fits a plain function pointer, and the member pointer
    // comes in through m. The object address must be that of the T part, because the cast from
    // void* applies no base offset; partsOf converts addresses for this reason.
    info.address = [](void* object, const void* m) -> void* {
        Member pointer = *static_cast<const Member*>(m);
        return &(static_cast<T*>(object)->*pointer);
    };
    m_Info.m_Fields.push_back(std::move(info));
    // The options refer to the last vector element, so set them before adding another field, which
    // may move the elements.
    return FieldOptions(m_Info.m_Fields.back());
}

// Wraps a member function so that it can be called with a list of Values. Surplus arguments are
// ignored and missing ones become an empty Value: with two parameters and one argument, I = 1 is
// not below a size of 1, so the second gets Value{}.
template <class T>
template <class R, class... A>
Type<T>& Type<T>::method(std::string_view name, R (T::*fn)(A...)) {
    MethodInfo info;
    info.name = std::string(name);
    info.parameters = {&fieldTypeOf<std::decay_t<A>>()...};
    info.invoke = [fn](void* object, std::span<const Value> args) {
        T* self = static_cast<T*>(object);
        auto call = [&]<size_t... I>(std::index_sequence<I...>) -> decltype(auto) {
            return (self->*fn)(detail::fromValue<std::decay_t<A>>(I < args.size() ? args[I] : Value{})...);
        };
        // A returned Routine is handed over to be started; other results are dropped.
        if constexpr (std::is_same_v<R, Routine>) {
            static_assert(std::is_base_of_v<Object, T>, "only components can start routines");
            detail::startReturnedRoutine(self, call(std::index_sequence_for<A...>{}));
        } else {
            call(std::index_sequence_for<A...>{});
        }
    };
    m_Info.m_Methods.push_back(std::move(info));
    return *this;
}

// The initialiser runs once per T, and the info is not freed, since the registry and derived types
// keep plain pointers to it. A describe must not call typeOf for its own class, because that
// static is still being initialised.
template <class T>
const TypeInfo& typeOf() {
    static TypeInfo* info = [] {
        auto* type = new TypeInfo();
        type->m_Name = detail::typeNameOf<T>();
        type->m_Size = sizeof(T);
        type->m_IsObject = std::is_base_of_v<Object, T>;
        type->m_CppType = &typeid(T);
        if constexpr (requires { T::template frameHooksOf<T>(); })
            type->m_FrameHooks = T::template frameHooksOf<T>();
        if constexpr (requires { typename T::Super; }) {
            // A class that leaves out the macro inherits Self and Super from its base, so the
            // wrong parent would be recorded. Comparing Self with T stops that at compile time.
            static_assert(
                detail::HasSelf<T> && std::is_same_v<typename T::Self, T>,
                "a reflected class that derives from another must use BRAXO_OBJECT or BRAXO_RECORD");
            using B = typename T::Super;
            type->m_Base = &typeOf<B>();
            // Going through T* lets the compiler apply the offset of the base part, which a cast
            // straight from void* would miss.
            type->m_ToBase = [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); };
        }
        // A type that is abstract or lacks a default constructor leaves both creators null, and
        // createObject and createRecord then return empty.
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            if constexpr (std::is_base_of_v<Object, T>) {
                type->m_Create = []() -> std::shared_ptr<Object> { return makeObject<T>(); };
            } else {
                type->m_CreateRecord = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
            }
        }
        TypeInfo::enroll(type);
        // An inherited describe takes the base's builder and does not accept Type<T>, so base
        // fields are not listed again here; they are reached through m_Base.
        if constexpr (Described<T>) {
            Type<T> builder(*type);
            T::describe(builder);
        }
        return type;
    }();
    return *info;
}

}  // namespace Braxo

// Declares the base of a reflected record (a plain class with `describe`) that derives from another.
#define BRAXO_RECORD(Class, Base) \
  public:                         \
    using Self = Class;           \
    using Super = Base;
