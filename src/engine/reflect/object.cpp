#include "engine/reflect/object.h"

#include "engine/reflect/type.h"

namespace Braxo {

namespace {
// Ids are handed out in creation order and never reused within a run.
uint32_t nextInstanceId() {
    static uint32_t last = 0;
    return ++last;
}
}  // namespace

Object::Object() : m_InstanceId(nextInstanceId()) {}

Object::~Object() = default;

const TypeInfo& Object::staticType() {
    return typeOf<Object>();
}

namespace detail {
void throwEmptyHandle(const char* typeName) {
    throw EmptyHandle(std::string("empty handle to ") + typeName);
}
}  // namespace detail

}  // namespace Braxo
