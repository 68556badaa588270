/*
 * Calls a component's method by the name content gave it, on an object found by a path from the
 * event's owner. The stored argument is JSON text that argumentValue turns into a Value on each
 * call; invoke then has findRelative walk the tree to the target and sendMessage deliver the
 * value. findRelative and hasHandler also work on their own, so a binding can be checked against a
 * tree without being called.
 */
#include "engine/assets/handler_binding.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace Braxo {

void HandlerBinding::describe(Type<HandlerBinding>& type) {
    type.field("target", &HandlerBinding::target);
    type.field("method", &HandlerBinding::method);
    type.field("argument", &HandlerBinding::argument);
}

// Text that does not parse as JSON is passed on as a string: 3 arrives as an integer, while bare
// OnPress arrives as the text itself. A JSON null, list or object gives the same empty Value as no
// argument.
Value HandlerBinding::argumentValue() const {
    if (argument.empty()) return {};
    Json::ParseResult parsed = Json::parse(argument);
    if (!parsed.ok()) return Value(argument);
    const Json& v = parsed.value;
    switch (v.type()) {
        case Json::Type::Bool:
            return Value(v.asBool());
        case Json::Type::Int:
            return Value(v.asInt());
        case Json::Type::UInt:
            // Above the largest signed integer only a number of another kind can hold it.
            return v.asUInt() <= static_cast<uint64_t>(INT64_MAX) ? Value(static_cast<int64_t>(v.asUInt()))
                                                                  : Value(static_cast<double>(v.asUInt()));
        case Json::Type::Double:
            return Value(v.asDouble());
        case Json::Type::String:
            return Value(v.asString());
        default:
            return {};
    }
}

bool HandlerBinding::invoke(const GameObject& owner, const Value& value) const {
    // A binding with no method counts as unset, so it fails without logging.
    if (method.empty()) return false;
    Ref<GameObject> object = findRelative(owner, target);
    if (!object) {
        logError("handler '" + method + "' of '" + owner.name() + "': there is no object '" + target + "'");
        return false;
    }
    if (!object->sendMessage(method, value)) {
        logError("handler '" + method + "' of '" + owner.name() + "': no component of '" + object->name() +
                 "' has it");
        return false;
    }
    return true;
}

// An empty path gives `from` itself. From an object under Root, "/Root/A" first moves up to Root
// and then walks the remaining "A"; "/Root" leaves nothing to walk.
Ref<GameObject> findRelative(const GameObject& from, std::string_view path) {
    const GameObject* at = &from;
    if (path.starts_with('/')) {
        // "/Root/Child" names a root first: the owner's own, else one of the loaded scenes'.
        at = &const_cast<GameObject&>(from).transform().root().gameObject();
        std::string_view rest = path.substr(1);
        size_t slash = rest.find('/');
        // A different root name sends the whole path, leading slash included, to GameObject::find.
        if (rest.substr(0, slash) != at->name()) return GameObject::find(path);
        path = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts are skipped, so "A//B" and "A/B/" both reach B.
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            Transform* parent = at->transform().parent();
            if (!parent) return {};
            at = &parent->gameObject();
            continue;
        }
        const GameObject* next = nullptr;
        // Among children of the same name the first one not destroyed is taken, with no return to
        // try a later one if the rest of the path fails there.
        for (Transform* child : at->transform().children())
            if (child->gameObject().name() == part && !child->gameObject().isDestroyed()) {
                next = &child->gameObject();
                break;
            }
        if (!next) return {};
        at = next;
    }
    return Ref<GameObject>(const_cast<GameObject*>(at));
}

bool hasHandler(const GameObject& object, std::string_view method) {
    for (const auto& c : object.components())
        if (!c->isDestroyed() && c->type().method(method)) return true;
    return false;
}

}  // namespace Braxo
