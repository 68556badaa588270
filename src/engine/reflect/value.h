// A loosely typed value: the argument of a handler bound by name, of a message, of an animation event,
// and the value an animated field is set to.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/base/math.h"
#include "engine/reflect/object.h"

namespace Braxo {

class Value {
  public:
    using Storage = std::variant<std::monostate, bool, int64_t, double, std::string, Vector2, Vector3,
                                 Vector4, Quaternion, Color, Ref<Object>>;

    Value() = default;
    Value(bool v) : m_Storage(v) {}
    Value(int v) : m_Storage(int64_t{v}) {}
    Value(int64_t v) : m_Storage(v) {}
    Value(float v) : m_Storage(double{v}) {}
    Value(double v) : m_Storage(v) {}
    Value(const char* v) : m_Storage(std::string(v)) {}
    Value(std::string v) : m_Storage(std::move(v)) {}
    Value(Vector2 v) : m_Storage(v) {}
    Value(Vector3 v) : m_Storage(v) {}
    Value(Vector4 v) : m_Storage(v) {}
    Value(Quaternion v) : m_Storage(v) {}
    Value(Color v) : m_Storage(v) {}
    template <class T>
    Value(const Ref<T>& v) : m_Storage(Ref<Object>(v)) {}

    bool isNone() const { return std::holds_alternative<std::monostate>(m_Storage); }

    // Conversions that a handler's parameter asks for; numbers convert among themselves (truncating
    // toward zero), anything else gives the type's default.
    bool toBool() const;
    int64_t toInt() const;
    double toDouble() const;
    std::string toString() const;
    Vector3 toVector3() const;
    Color toColor() const;
    Ref<Object> toObject() const;

    bool operator==(const Value&) const;

  private:
    Storage m_Storage;
};

}  // namespace Braxo
