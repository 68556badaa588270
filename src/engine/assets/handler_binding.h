// A method called by name when something happens: content writes it as
// {method: OnPress, target: ../Panel, args: [3]} in a field of the component that owns the event
// (a button's click, an animation event), and the component calls it when the event comes.
//
//   void Button::describe(Type<Button>& type) { type.field("onClick", &Button::onClick); }
//   ...
//   onClick.invoke(gameObject());
#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/type.h"
#include "engine/reflect/value.h"

namespace Braxo {

class GameObject;

struct HandlerBinding {
    // From the object that owns the event: "" or "." itself, ".." its parent, "A/B" below it, a
    // leading "/" from the root of its tree. A path, not a handle, so that a copy of a template
    // calls into the copy.
    std::string target;
    std::string method;
    std::string argument;  // JSON text of the argument; empty for none

    Value argumentValue() const;

    // Calls the method, bound by reflection, on every component of the target that has it, with the
    // stored argument or the one given. False, with an error logged, when the target is not found or
    // none of its components has the method.
    bool invoke(const GameObject& owner) const { return invoke(owner, argumentValue()); }
    bool invoke(const GameObject& owner, const Value& argument) const;

    static void describe(Type<HandlerBinding>& type);
};

// The object at a path as HandlerBinding::target reads it; none when there is none.
Ref<GameObject> findRelative(const GameObject& from, std::string_view path);

// Whether some component of `object` has a method of that name.
bool hasHandler(const GameObject& object, std::string_view method);

}  // namespace Braxo
