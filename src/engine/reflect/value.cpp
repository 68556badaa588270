/*
 * Reads a Value as whichever type the caller asks for: each conversion tests the variant for the
 * alternatives it accepts and otherwise returns a default. Numbers and flags share one path
 * through double.
 */
#include "engine/reflect/value.h"
#include <optional>

#include "engine/base/numbers.h"

namespace Braxo {

namespace {
// Numbers (and flags, as 0 or 1) as a double, or nothing for other values.
std::optional<double> numberOf(const Value::Storage& s) {
    if (auto* b = std::get_if<bool>(&s)) return *b ? 1.0 : 0.0;
    if (auto* i = std::get_if<int64_t>(&s)) return static_cast<double>(*i);
    if (auto* d = std::get_if<double>(&s)) return *d;
    return std::nullopt;
}
}  // namespace

bool Value::toBool() const {
    if (auto* i = std::get_if<int64_t>(&m_Storage)) return *i != 0;
    auto n = numberOf(m_Storage);
    // NaN differs from 0 and so counts as true; text never does, not even "1".
    return n && *n != 0;
}

int64_t Value::toInt() const {
    // Integers skip the double path, which is exact only up to 2^53: 9007199254740993 would come
    // back as 9007199254740992.
    if (auto* i = std::get_if<int64_t>(&m_Storage)) return *i;
    auto n = numberOf(m_Storage);
    return n ? toLong(*n) : 0;
}

double Value::toDouble() const {
    auto n = numberOf(m_Storage);
    return n ? *n : 0.0;
}

std::string Value::toString() const {
    auto* s = std::get_if<std::string>(&m_Storage);
    return s ? *s : std::string();
}

Vector3 Value::toVector3() const {
    if (auto* v = std::get_if<Vector3>(&m_Storage)) return *v;
    if (auto* v = std::get_if<Vector2>(&m_Storage)) return Vector3(*v);
    if (auto* v = std::get_if<Vector4>(&m_Storage)) return Vector3(*v);
    return {};
}

Color Value::toColor() const {
    if (auto* c = std::get_if<Color>(&m_Storage)) return *c;
    if (auto* v = std::get_if<Vector4>(&m_Storage)) return {v->x, v->y, v->z, v->w};
    return {};
}

Ref<Object> Value::toObject() const {
    auto* r = std::get_if<Ref<Object>>(&m_Storage);
    return r ? *r : Ref<Object>();
}

bool Value::operator==(const Value& other) const {
    // The held type counts too: a Value of int 1 differs from one of double 1.0.
    return m_Storage == other.m_Storage;
}

}  // namespace Braxo
