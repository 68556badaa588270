// Reflection: a type lists its fields and bindable methods once, in a static `describe`, and that one
// list serves records, master data, template loading, cloning with references remapped, animated
// fields, handlers bound by name and creation by class name.
//
//   class mbLantern : public Component {
//       BRAXO_OBJECT(mbLantern, Component)
//   public:
//       static void describe(Type<mbLantern>& type);
//       float m_Fuse = 3;
//       Ref<ParticleSystem> m_Flame;
//   };
//
//   void mbLantern::describe(Type<mbLantern>& type) {
//       type.field("m_Fuse", &mbLantern::m_Fuse);
//       type.link("m_Flame", &mbLantern::m_Flame).required();
//       type.method("OnBurntOut", &mbLantern::OnBurntOut);
//   }
//
// Plain records (server replies, master data rows) declare `describe` the same way without the macro.
// A type's registered name is its qualified C++ name with dots: "Braxo.Play.mbLantern".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/enum.h"
#include "engine/reflect/object.h"
#include "engine/reflect/value.h"

namespace Braxo {

class TypeInfo;
class Routine;

enum class FieldKind : uint8_t {
    Bool,
    Int8,
    Int16,
    Int32,
    Int64,
    UInt8,
    UInt16,
    UInt32,
    UInt64,
    Float,
    Double,
    String,
    Enum,
    Vector2,
    Vector3,
    Vector4,
    Quaternion,
    Color,
    Color32,
    Rect,
    Link,      // Ref<T> to an Object
    Record,    // a nested reflected value, by value
    Shared,    // std::shared_ptr<R> to a reflected record; null is "absent"
    List,      // std::vector<X>
    Optional,  // std::optional<X>; used for lists that must tell absent from empty
};

// How a field's C++ type is stored and walked. One instance per C++ type, made on first use.
struct FieldType {
    FieldKind kind;
    std::string cppName;
    const EnumInfo* enumInfo = nullptr;     // Enum
    const TypeInfo* (*target)() = nullptr;  // Link (the Object type), Record and Shared
    const FieldType* element = nullptr;     // List and Optional
    size_t enumSize = 0;                    // Enum: the size of its underlying type
    bool enumSigned = false;                // Enum: whether its underlying type is signed

    // List: element count, resize, element address.
    size_t (*listSize)(const void* list) = nullptr;
    void (*listResize)(void* list, size_t n) = nullptr;
    void* (*listAt)(void* list, size_t i) = nullptr;
    // Optional: presence, emplace, reset, contained address. Shared: the same over the pointer.
    bool (*hasValue)(const void* holder) = nullptr;
    void* (*emplace)(void* holder) = nullptr;
    void (*resetValue)(void* holder) = nullptr;
    void* (*valueOf)(void* holder) = nullptr;
    // Link: read and write the handle as Ref<Object>.
    Ref<Object> (*getLink)(const void* ref) = nullptr;
    bool (*setLink)(void* ref, const Ref<Object>& target) = nullptr;  // false if the type does not fit
};

template <class F>
const FieldType& fieldTypeOf();

struct FieldInfo {
    std::string name;
    const FieldType* type = nullptr;
    void* (*address)(void* object, const void* member) = nullptr;
    const void* member = nullptr;  // points at a stored member pointer
    bool required = false;         // a link that content must set
    bool animatable = true;

    void* in(void* object) const { return address(object, member); }
    const void* in(const void* object) const { return address(const_cast<void*>(object), member); }
};

// The builder returned by Type::field, for options.
class FieldOptions {
  public:
    explicit FieldOptions(FieldInfo& field) : m_Field(field) {}
    FieldOptions& required() {
        m_Field.required = true;
        return *this;
    }

  private:
    FieldInfo& m_Field;
};

struct MethodInfo {
    std::string name;
    std::vector<const FieldType*> parameters;  // kinds of the arguments (at most a few)
    // Calls the method on `object` (of the declaring type). Arguments convert as Value says; a
    // method that returns a Routine is started on the object when it is a component.
    std::function<void(void* object, std::span<const Value> args)> invoke;
};

class TypeInfo {
  public:
    const std::string& name() const { return m_Name; }
    // The unqualified class name, e.g. "mbLantern".
    std::string_view shortName() const;
    const TypeInfo* base() const { return m_Base; }
    bool isObject() const { return m_IsObject; }
    bool isAbstract() const { return !m_Create; }

    // Is this type `other` or derived from it.
    bool isA(const TypeInfo& other) const;

    // Own fields only; allFields() lists base fields first.
    const std::vector<FieldInfo>& ownFields() const { return m_Fields; }
    std::vector<const FieldInfo*> allFields() const;
    const FieldInfo* field(std::string_view name) const;
    const MethodInfo* method(std::string_view name) const;
    const std::vector<MethodInfo>& ownMethods() const { return m_Methods; }

    // Update order of a component class: lower runs first; ties run in creation order.
    int updateOrder() const { return m_UpdateOrder; }
    // The per-frame hooks that a component class overrides, as a mask of the scene's hook bits: the
    // engine calls only those, every frame. All of them when the class does not say.
    uint8_t frameHooks() const { return m_FrameHooks; }
    // The C++ class this information was made for (a class without BRAXO_OBJECT reports its base's).
    const std::type_info& cppType() const { return *m_CppType; }

    // A new default instance; empty for abstract types.
    std::shared_ptr<Object> createObject() const;
    std::shared_ptr<void> createRecord() const;
    // Copies every reflected field from `from` to `to` (both of this type).
    void copyFields(const void* from, void* to) const;
    // Converts a pointer to an instance of this type to a pointer to its base part.
    void* toBase(void* self) const { return m_ToBase ? m_ToBase(self) : self; }

    // Registry of every type made so far, by registered name.
    static const TypeInfo* find(std::string_view name);
    static std::vector<const TypeInfo*> all();

  private:
    template <class T>
    friend class Type;
    template <class T>
    friend const TypeInfo& typeOf();
    TypeInfo() = default;
    static void enroll(TypeInfo* type);

    std::string m_Name;
    const TypeInfo* m_Base = nullptr;
    bool m_IsObject = false;
    size_t m_Size = 0;
    int m_UpdateOrder = 0;
    uint8_t m_FrameHooks = 0xff;
    const std::type_info* m_CppType = nullptr;
    std::vector<FieldInfo> m_Fields;
    std::vector<MethodInfo> m_Methods;
    std::shared_ptr<Object> (*m_Create)() = nullptr;
    std::shared_ptr<void> (*m_CreateRecord)() = nullptr;
    void* (*m_ToBase)(void*) = nullptr;
};

namespace detail {
// "Braxo::Play::mbLantern" -> "Braxo.Play.mbLantern", from the compiler's function signature.
std::string qualifiedName(std::string_view prettyFunction);
template <class T>
std::string typeNameOf() {
    return qualifiedName(__PRETTY_FUNCTION__);
}
template <class T>
const char* handleTypeName() {
    static const std::string name = typeNameOf<T>();
    return name.c_str();
}
}  // namespace detail

template <class T>
class Type {
  public:
    explicit Type(TypeInfo& info) : m_Info(info) {}

    template <class F>
    FieldOptions field(std::string_view name, F T::* member);
    // A field holding a Ref to another object; the same as field, named so at the call site.
    template <class F>
    FieldOptions link(std::string_view name, Ref<F> T::* member) {
        return field(name, member);
    }
    template <class R, class... A>
    Type& method(std::string_view name, R (T::*fn)(A...));
    Type& updateOrder(int order) {
        m_Info.m_UpdateOrder = order;
        return *this;
    }

  private:
    TypeInfo& m_Info;
};

template <class T>
concept Described = requires(Type<T>& t) { T::describe(t); };

// The TypeInfo of T, built on first use from T::describe (and its bases').
template <class T>
const TypeInfo& typeOf();

// Makes a type known to creation by name before anything asks for it.
template <class T>
void registerType() {
    (void)typeOf<T>();
}

// A new object of a registered class, or none when the name is unknown or abstract.
std::shared_ptr<Object> createByName(std::string_view className);

// Calls `visit` for every reflected field of `object` (of type `type`), base fields first, with the
// field's address inside the object.
void forEachField(const TypeInfo& type, void* object,
                  const std::function<void(const FieldInfo&, void*)>& visit);

}  // namespace Braxo

// Declares the reflection members of an Object class. Put it first in the class body.
#define BRAXO_OBJECT(Class, Base)                    \
  public:                                            \
    using Self = Class;                              \
    using Super = Base;                              \
    static const ::Braxo::TypeInfo& staticType() {   \
        return ::Braxo::typeOf<Class>();             \
    }                                                \
    const ::Braxo::TypeInfo& type() const override { \
        return ::Braxo::typeOf<Class>();             \
    }                                                \
                                                     \
  private:

#include "engine/reflect/type_impl.h"
