// Templates and scenes: a JSON tree of objects becomes a tree of template objects (in no scene, so
// nothing in it runs), components made by class name and their fields read through the
// reflection. Fields are set once the whole tree exists, so that links may point anywhere in it.
//
// A link is written as an object path from the component's object ("Muzzle/Flash", "..", "." for
// the object itself, "/Root/Child" from the top of the tree), as the path of another asset of the
// bundle or of an open bundle it needs, or as "path#part". A link left unwritten goes to an object named like
// the field, if the tree has one: below the component's object first, then anywhere.
#include "engine/assets/asset_types.h"
#include "engine/assets/content_json.h"
#include "engine/assets/handler_binding.h"
#include "engine/assets/loaders.h"
#include "engine/reflect/record.h"
#include "engine/render/shader.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace Braxo::detail {

namespace {

// A view without a copy, valid only while the bytes are.
std::string_view textOf(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The Link at the bottom of a field's type (a link, a list of links, an optional link).
const FieldType* linkTypeOf(const FieldType* type) {
    while (type && (type->kind == FieldKind::List || type->kind == FieldKind::Optional)) type = type->element;
    // A list of optional links gives the inner Link; a list of integers gives null.
    return type && type->kind == FieldKind::Link ? type : nullptr;
}

// A single number counts as a list of one, so callers tell the short forms apart by size. An empty
// list gives an empty result, not a failure, so callers must check the size before indexing.
std::optional<std::vector<float>> numbers(const Json& value) {
    if (value.isNumber()) return std::vector<float>{static_cast<float>(value.asDouble())};
    if (!value.isArray()) return std::nullopt;
    std::vector<float> out;
    for (const Json& n : value.elements()) {
        if (!n.isNumber()) return std::nullopt;
        out.push_back(static_cast<float>(n.asDouble()));
    }
    return out;
}

// Builds a tree in two steps: build() creates objects and components and queues each component
// with its JSON, then finish() fills in the fields. Call finish() once, after every top has been
// built and added. The queue holds plain pointers, so both the parsed JSON and the objects must
// stay alive until finish() returns.
class TreeBuilder {
  public:
    explicit TreeBuilder(AssetLoadContext& context) : m_Context(context) {}

    // Builds an object and everything below it under `parent` (none for a top).
    std::shared_ptr<GameObject> build(const Json& json, Transform* parent);
    // The objects that "/Name" paths start from.
    void addTop(GameObject& top) { m_Tops.push_back(&top); }
    // Sets every component's fields and links, now that the whole tree exists.
    void finish();

  private:
    struct Pending {
        Component* component;
        const Json* json;
        GameObject* owner;
    };

    void placement(GameObject& object, const std::string& key, const Json& value);
    void addComponent(GameObject& object, const Json& json);
    void setFields(const Pending& pending);
    void linkByName(const Pending& pending, const Json& written);
    GameObject* findPath(GameObject& owner, std::string_view path) const;
    GameObject* findNamed(GameObject& below, std::string_view name, bool includeSelf) const;
    Ref<Object> resolve(const FieldInfo& field, const std::string& written, GameObject& owner,
                        const std::string& where);
    Ref<Object> handlerTarget(const std::string& path, const std::string& method, GameObject& owner) const;
    Ref<Object> objectAs(GameObject& object, const TypeInfo& wanted, const std::string& what,
                         const std::string& where);
    void error(const std::string& message) const { m_Context.error(message); }

    AssetLoadContext& m_Context;
    // Kept in the order added; when tops share a name, path look-ups take the first.
    std::vector<GameObject*> m_Tops;
    std::vector<Pending> m_Pending;
};

// Returns null only when `json` is not an object. Other problems are reported and the rest of the
// tree is still built, so one load can report many errors.
std::shared_ptr<GameObject> TreeBuilder::build(const Json& json, Transform* parent) {
    if (!json.isObject()) {
        error("an object must be a JSON object");
        return nullptr;
    }
    // A name that is not text is kept as its JSON form, so 7 becomes "7"; a missing name becomes
    // empty.
    const Json& name = json["name"];
    auto object = GameObject::createTemplate(name.isString() ? name.asString()
                                             : name.isNull() ? ""
                                                             : name.dump());
    // Only an object without a parent registers itself as a top; a caller that passes a parent
    // adds the top itself when it wants one.
    if (parent)
        object->transform().setParent(parent, false);
    else
        addTop(*object);
    for (const auto& [key, value] : json.members()) {
        if (key == "name") continue;
        if (key == "components") {
            if (!value.isArray()) {
                error("components of '" + object->name() + "' must be a list");
                continue;
            }
            for (const Json& c : value.elements()) addComponent(*object, c);
        } else if (key == "children") {
            if (!value.isArray()) {
                error("children of '" + object->name() + "' must be a list");
                continue;
            }
            // A child that fails to build has already reported its error, and its siblings still
            // follow.
            for (const Json& child : value.elements()) build(child, &object->transform());
        } else {
            placement(*object, key, value);
        }
    }
    return object;
}

// Handles every object key that build() does not treat itself, so a misspelt key ends in the error
// at the bottom. A value of the wrong form leaves that property as it was.
void TreeBuilder::placement(GameObject& object, const std::string& key, const Json& value) {
    auto wrong = [&](const char* expected) {
        error(key + " of '" + object.name() + "' must be " + expected);
    };
    if (key == "active") {
        if (value.isBool())
            object.setActive(value.asBool());
        else
            wrong("true or false");
    } else if (key == "layer") {
        // Clamping before the cast keeps a huge number from wrapping to some other layer:
        // 5000000000 becomes 32.
        if (value.isInteger())
            object.setLayer(static_cast<int>(std::clamp<int64_t>(value.asInt(), -1, 32)));
        else
            wrong("a whole number");
    } else if (key == "tag") {
        if (value.isString())
            object.setTag(value.asString());
        else
            wrong("a text");
    } else if (key == "position") {
        auto n = numbers(value);
        // With two numbers z becomes 0.
        if (!n || n->size() < 2 || n->size() > 3) return wrong("two or three numbers");
        object.transform().setLocalPosition({(*n)[0], (*n)[1], n->size() > 2 ? (*n)[2] : 0.0f});
    } else if (key == "rotation") {
        // The count picks the meaning: 90 or [90] turns about z, three numbers are Euler angles,
        // and four are a quaternion, normalized because hand-written numbers seldom have unit
        // length.
        auto n = numbers(value);
        if (n && n->size() == 1)
            object.transform().setLocalEulerAngles({0, 0, (*n)[0]});
        else if (n && n->size() == 3)
            object.transform().setLocalEulerAngles({(*n)[0], (*n)[1], (*n)[2]});
        else if (n && n->size() == 4)
            object.transform().setLocalRotation(Quaternion((*n)[0], (*n)[1], (*n)[2], (*n)[3]).normalized());
        else
            wrong("an angle, three angles or a quaternion");
    } else if (key == "scale") {
        // One number scales all three axes, so 2 gives (2, 2, 2), while [2, 3] leaves z at 1.
        auto n = numbers(value);
        if (n && n->size() == 1)
            object.transform().setLocalScale({(*n)[0], (*n)[0], (*n)[0]});
        else if (n && (n->size() == 2 || n->size() == 3))
            object.transform().setLocalScale({(*n)[0], (*n)[1], n->size() > 2 ? (*n)[2] : 1.0f});
        else
            wrong("a number or two or three numbers");
    } else {
        error("unknown object key '" + key + "' on '" + object.name() + "'");
    }
}

// Creates the component but sets none of its fields beyond the enabled flag, since links in them
// may name objects not built yet.
void TreeBuilder::addComponent(GameObject& object, const Json& json) {
    const Json* className = json.isObject() ? json.find("class") : nullptr;
    if (!className || !className->isString()) {
        error("a component of '" + object.name() + "' has no class");
        return;
    }
    const TypeInfo* type = TypeInfo::find(className->asString());
    if (!type) {
        error("unknown class '" + className->asString() + "' on '" + object.name() + "'");
        return;
    }
    // Content can name any registered class, so the type must be shown to be a concrete component
    // before one is made from it.
    if (!type->isA(typeOf<Component>()) || type->isAbstract()) {
        error("'" + className->asString() + "' on '" + object.name() + "' is not a component class");
        return;
    }
    Ref<Component> component = object.addComponent(*type);
    if (!component) return;
    if (const Json* enabled = json.find("enabled")) {
        if (enabled->isBool())
            component->setEnabled(enabled->asBool());
        else
            error("enabled of " + type->name() + " on '" + object.name() + "' must be true or false");
    }
    // `json` must be an element of the parsed tree and not a temporary, because its address is
    // kept until finish().
    m_Pending.push_back({component.get(), &json, &object});
}

void TreeBuilder::finish() {
    for (const Pending& pending : m_Pending) setFields(pending);
}

// Reads the written fields first, then checks the handlers, then fills links left unwritten. Each
// step reports its own errors, and none of them stops the next.
void TreeBuilder::setFields(const Pending& pending) {
    Component& component = *pending.component;
    GameObject& owner = *pending.owner;
    const TypeInfo& type = component.type();
    std::string where = type.name() + " on '" + owner.name() + "'";
    // "class" and "enabled" were used by addComponent; without the skip they would go through as
    // fields.
    AdaptedRecord adapted = adaptRecord(type, *pending.json, {"class", "enabled"});
    for (const std::string& field : adapted.unknownFields)
        error("class '" + type.name() + "' has no field '" + field + "' (on '" + owner.name() + "')");
    for (const std::string& message : adapted.errors) error(where + ": " + message);

    // Called back by readRecord for each link it meets. It captures locals by reference, so it
    // must not be kept beyond this call.
    LinkResolver links = [&](const FieldInfo& field, const Json& written) -> Ref<Object> {
        if (written.isNull()) return {};
        // An object holding both a path and a method stands for a handler: the link becomes the
        // component that has the method, not the object at the path.
        if (written.isObject() && written["path"].isString() && written["method"].isString())
            return handlerTarget(written["path"].asString(), written["method"].asString(), owner);
        if (!written.isString()) {
            error(where + ": link '" + field.name + "' must be a path");
            return {};
        }
        return resolve(field, written.asString(), owner, where);
    };
    std::string problems;
    // dynamic_cast to void* gives the start of the complete object, which can differ from the
    // address of its Component part when a class has several bases. linkByName does the same for
    // its field addresses.
    readRecord(adapted.json, type, dynamic_cast<void*>(&component), &problems, links);
    if (!problems.empty()) error(where + ": " + problems);

    // Checked now, so that a bad path or method name shows up at load and not when the event first
    // comes.
    for (const HandlerBinding& handler : adapted.handlers) {
        if (handler.method.empty()) continue;
        GameObject* target = findPath(owner, handler.target);
        if (!target)
            error(where + ": handler '" + handler.method + "' targets '" + handler.target +
                  "', which is not there");
        else if (!hasHandler(*target, handler.method))
            error(where + ": no component of '" + target->name() + "' has a handler '" + handler.method +
                  "'");
    }
    // Takes the JSON as written, not the adapted record, to tell which fields the content itself
    // mentions.
    linkByName(pending, *pending.json);
}

void TreeBuilder::linkByName(const Pending& pending, const Json& written) {
    Component& component = *pending.component;
    void* self = dynamic_cast<void*>(&component);
    std::string where = component.type().name() + " on '" + pending.owner->name() + "'";
    forEachField(component.type(), self, [&](const FieldInfo& field, void* at) {
        // A field written as null still counts as written, which is how content keeps a link empty
        // when some object bears its name. Lists of links are not filled by name.
        if (field.type->kind != FieldKind::Link || written.contains(field.name)) return;
        // A link the component already set for itself is kept.
        if (field.type->getLink(at)) return;
        GameObject* named = findNamed(*pending.owner, field.name, false);
        // The owner is left out of the search below it, but tops can match themselves here. This
        // second search covers whole trees, so it can also find the owner or one of its ancestors.
        for (size_t i = 0; !named && i < m_Tops.size(); ++i) named = findNamed(*m_Tops[i], field.name, true);
        if (!named) return;
        Ref<Object> target = objectAs(*named, *field.type->target(), "'" + field.name + "'", where);
        // objectAs has already reported a missing component. setLink still tests the type, because
        // objectAs hands back the object itself when the wanted type is not a component.
        if (target && !field.type->setLink(at, target))
            error(where + ": '" + named->name() + "' is not a " + field.type->target()->name());
    });
}

// Paths from "/" are matched against m_Tops and not left to findRelative, which would climb to the
// root of the transforms. In a scene being loaded that root is the unnamed holder, whose name
// matches none of the written tops.
GameObject* TreeBuilder::findPath(GameObject& owner, std::string_view path) const {
    if (!path.starts_with('/')) return findRelative(owner, path).get();
    std::string_view rest = path.substr(1);
    size_t slash = rest.find('/');
    std::string_view top = rest.substr(0, slash);
    for (GameObject* candidate : m_Tops)
        if (candidate->name() == top)
            return slash == std::string_view::npos ? candidate
                                                   : findRelative(*candidate, rest.substr(slash + 1)).get();
    return nullptr;
}

// Depth first, in child order: a match deep under the first child wins over a direct second child
// of that name.
GameObject* TreeBuilder::findNamed(GameObject& below, std::string_view name, bool includeSelf) const {
    if (includeSelf && below.name() == name) return &below;
    for (Transform* child : below.transform().children())
        if (GameObject* found = findNamed(child->gameObject(), name, true)) return found;
    return nullptr;
}

// The component of the object at `path` that has the method; the checks after reading report a
// missing object or method.
Ref<Object> TreeBuilder::handlerTarget(const std::string& path, const std::string& method,
                                       GameObject& owner) const {
    GameObject* object = findPath(owner, path);
    if (!object) return {};
    // The first component with the method is taken, in the order they sit on the object.
    for (const auto& component : object->components())
        if (component->type().method(method)) return Ref<Object>(component);
    return {};
}

// `what` names the object in the error message. A link to a component type gets that component of
// the object; for other types the object itself is returned, and the caller or the reader decides
// whether it fits.
Ref<Object> TreeBuilder::objectAs(GameObject& object, const TypeInfo& wanted, const std::string& what,
                                  const std::string& where) {
    if (!wanted.isA(typeOf<Component>())) return Ref<Object>(&object);
    Ref<Component> component = object.getComponent(wanted);
    if (!component) error(where + ": " + what + " has no " + wanted.name());
    return component;
}

// Tries a shader name, then an object path, then an asset. An object therefore hides an asset of
// the same path, and if that object lacks the wanted component the asset is not tried.
Ref<Object> TreeBuilder::resolve(const FieldInfo& field, const std::string& written, GameObject& owner,
                                 const std::string& where) {
    if (written.empty()) return {};
    const FieldType* link = linkTypeOf(field.type);
    // A field with no link type at its bottom accepts any object.
    const TypeInfo& wanted = link ? *link->target() : typeOf<Object>();
    // A shader is linked by its name, as materials name theirs.
    if (wanted.isA(typeOf<Shader>())) {
        if (Ref<Shader> shader = Shader::find(written)) return shader;
        error(where + ": link '" + field.name + "' names no shader '" + written + "'");
        return {};
    }
    // A '#' marks a part of an asset, so such text is never looked up as an object path.
    if (written.find('#') == std::string::npos)
        if (GameObject* object = findPath(owner, written))
            return objectAs(*object, wanted, "'" + written + "'", where);
    // Only the text before '#' names the entry: "ui/icons#star" asks whether "ui/icons" is held,
    // then loads with the full text so that the part can be picked.
    std::string_view entry = std::string_view(written).substr(0, written.find('#'));
    if (m_Context.holds(entry)) return m_Context.load(written);
    error(where + ": link '" + field.name + "' names '" + written +
          "', which is neither an object nor an asset");
    return {};
}

}  // namespace

// Null comes back only for text that is not JSON or has no 'object'. Errors in components and
// fields go to the context, and the tree is still returned.
std::shared_ptr<Object> loadTemplate(std::span<const std::uint8_t> bytes, AssetLoadContext& context) {
    Json::ParseResult parsed = Json::parse(textOf(bytes));
    if (!parsed.ok()) {
        context.error("not JSON: " + parsed.error);
        return nullptr;
    }
    const Json* tree = parsed.value.find("object");
    if (!tree || !tree->isObject()) {
        context.error("a template needs an 'object'");
        return nullptr;
    }
    // The builder points into `parsed`, which has to stay in scope until finish() is done.
    TreeBuilder builder(context);
    std::shared_ptr<GameObject> root = builder.build(*tree, nullptr);
    if (!root) return nullptr;
    builder.finish();
    return root;
}

// Like loadTemplate, but with many tops, gathered under one unnamed holder that the SceneAsset
// then takes over.
std::shared_ptr<Object> loadScene(std::span<const std::uint8_t> bytes, AssetLoadContext& context) {
    Json::ParseResult parsed = Json::parse(textOf(bytes));
    if (!parsed.ok()) {
        context.error("not JSON: " + parsed.error);
        return nullptr;
    }
    const Json* objects = parsed.value.find("objects");
    if (!objects || !objects->isArray()) {
        context.error("a scene needs a list of 'objects'");
        return nullptr;
    }
    auto holder = GameObject::createTemplate("");
    TreeBuilder builder(context);
    // build() is given a parent here and so adds no top itself; without addTop, "/Name" paths and
    // the wide search by name would find nothing. An entry that is not an object is reported and
    // left out.
    for (const Json& object : objects->elements())
        if (auto root = builder.build(object, &holder->transform())) builder.addTop(*root);
    // Runs after the last top is built, so links can go from one top to another in either
    // direction.
    builder.finish();
    return makeObject<SceneAsset>(std::move(holder));
}

}  // namespace Braxo::detail
