// What the bake's content rules read from a resolved template: a component of an object by its
// class, a number field, and the error that stops the bake at a node's line.
#pragma once

#include <string>

#include "bake/error.h"
#include "bake/node.h"

namespace Braxo::Bake {

[[noreturn]] inline void failAt(const Node& at, const std::string& message) {
    throw SourceError(at.where().file, at.where().line, message);
}

// The first component of `object` of that class, or null.
inline const Node* componentOf(const Node& object, const char* className) {
    const Node* components = object.find("components");
    if (!components || !components->isList()) return nullptr;
    for (const Node& c : components->items()) {
        const Node* cls = c.isMap() ? c.find("class") : nullptr;
        if (cls && cls->isString() && cls->asString() == className) return &c;
    }
    return nullptr;
}

// A number written under `key`, or `otherwise` when none is.
inline double numberIn(const Node* map, const char* key, double otherwise) {
    const Node* v = map ? map->find(key) : nullptr;
    if (!v || !(v->type() == Node::Type::Int || v->type() == Node::Type::Float)) return otherwise;
    return v->asFloat();
}

}  // namespace Braxo::Bake
