// Copies of templates and live objects: every component made anew by its class and its reflected
// fields copied; links that pointed into the original point into the copy.
#include <unordered_map>

#include "engine/scene/core.h"

namespace Braxo {

namespace {

using CloneMap = std::unordered_map<const Object*, std::shared_ptr<Object>>;

// Copies the object, its components and then its children, depth first. The map records which copy
// stands for which original, and `made` lists the new components for copyOf. Links still point
// into the original when this returns, because a link may lead to a part that is copied later.
std::shared_ptr<GameObject> copyTree(const GameObject& from, CloneMap& map,
                                     std::vector<std::shared_ptr<Component>>& made) {
    auto to = makeObject<GameObject>();
    to->setName(from.name());
    SceneAccess::activeFlag(*to) = from.activeSelf();
    SceneAccess::layerValue(*to) = from.layer();
    to->setTag(from.tag());
    Transform& placement = to->transform();
    placement.setLocalPosition(from.transform().localPosition());
    placement.setLocalRotation(from.transform().localRotation());
    placement.setLocalScale(from.transform().localScale());
    map[&from] = to;
    for (auto& original : from.components()) {
        if (original->isDestroyed()) continue;
        // A class that cannot be made by name is logged and left out. It gets no entry in the map,
        // so links to that component go on pointing at the original.
        auto copy = std::dynamic_pointer_cast<Component>(original->type().createObject());
        if (!copy) {
            logError("cannot copy " + original->type().name() + " of '" + from.name() +
                     "': the class cannot be made by name");
            continue;
        }
        // The dynamic_cast to void gives the start of the complete object, which need not be the
        // address of its Component base.
        original->type().copyFields(dynamic_cast<const void*>(original.get()),
                                    dynamic_cast<void*>(copy.get()));
        // Written directly, since setEnabled would refresh a component that has no host yet.
        SceneAccess::enabledFlag(*copy) = original->enabled();
        SceneAccess::host(*copy) = Ref<GameObject>(to);
        SceneAccess::components(*to).push_back(copy);
        map[original.get()] = copy;
        made.push_back(copy);
    }
    for (Transform* child : from.transform().children()) {
        if (child->gameObject().isDestroyed()) continue;
        auto copy = copyTree(child->gameObject(), map, made);
        // Both sides of the tie are written by hand: the parent's list owns the child and the
        // child points back.
        SceneAccess::children(placement).push_back(copy);
        SceneAccess::parentOf(copy->transform()) = &placement;
    }
    SceneAccess::touch(*to, true);
    return to;
}

void remap(const FieldType& type, void* at, const CloneMap& map);

void remapFields(const TypeInfo& type, void* object, const CloneMap& map) {
    forEachField(type, object, [&](const FieldInfo& f, void* address) { remap(*f.type, address, map); });
}

void remap(const FieldType& type, void* at, const CloneMap& map) {
    switch (type.kind) {
        case FieldKind::Link: {
            Object* target = type.getLink(at).get();
            if (!target) return;
            auto it = map.find(target);
            // A target outside the copied tree is not in the map, so that link keeps its value and
            // is shared with the original.
            if (it != map.end()) type.setLink(at, Ref<Object>(it->second));
            return;
        }
        case FieldKind::List:
            for (size_t i = 0, n = type.listSize(at); i < n; ++i)
                remap(*type.element, type.listAt(at, i), map);
            return;
        case FieldKind::Optional:
            if (type.hasValue(at)) remap(*type.element, type.valueOf(at), map);
            return;
        case FieldKind::Shared:
            // A copy owns its own shared records (copyFields copies them deeply).
            if (type.hasValue(at)) remapFields(*type.target(), type.valueOf(at), map);
            return;
        case FieldKind::Record:
            remapFields(*type.target(), at, map);
            return;
        default:
            return;
    }
}

std::shared_ptr<GameObject> copyOf(const GameObject& original) {
    CloneMap map;
    std::vector<std::shared_ptr<Component>> made;
    auto root = copyTree(original, map, made);
    // Runs only when the whole tree is copied, so that a first child's link to a second child
    // finds its copy in the map.
    for (auto& c : made) remapFields(c->type(), dynamic_cast<void*>(c.get()), map);
    root->setName(original.name() + "(Clone)");
    return root;
}

Ref<GameObject> place(const std::shared_ptr<GameObject>& copy, Transform* parent) {
    detail::attachTo(*copy, copy, parent, parent ? nullptr : &detail::rootSceneForNewObjects());
    return copy;
}

}  // namespace

Ref<GameObject> instantiate(const GameObject& original, Transform* parent, bool keepWorld) {
    // Keeps the original alive for the whole call, as its placement is read again after the copy
    // is made.
    std::shared_ptr<const Object> keep = original.weak_from_this().lock();
    auto copy = copyOf(original);
    place(copy, parent);
    if (keepWorld) {
        copy->transform().setPosition(original.transform().position());
        copy->transform().setRotation(original.transform().rotation());
        Vector3 scale = original.transform().lossyScale();
        // Turns the world scale into a local one by dividing by the parent's: a world scale of 6
        // under a parent of 2 gives 3. An axis where the parent's scale is 0 keeps its local
        // value.
        if (Transform* p = copy->transform().parent()) {
            Vector3 by = p->lossyScale();
            Vector3 local = copy->transform().localScale();
            scale = {by.x != 0 ? scale.x / by.x : local.x, by.y != 0 ? scale.y / by.y : local.y,
                     by.z != 0 ? scale.z / by.z : local.z};
        }
        copy->transform().setLocalScale(scale);
    }
    // Comes last, so that the refresh finds the copy linked, parented and placed. An inactive copy
    // is not refreshed.
    if (copy->activeInHierarchy()) detail::refreshTree(*copy);
    return copy;
}

Ref<GameObject> instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                            Transform* parent) {
    std::shared_ptr<const Object> keep = original.weak_from_this().lock();
    auto copy = copyOf(original);
    place(copy, parent);
    // Set after place, because the position and rotation are not relative to the parent. The scale
    // stays the template's local one.
    copy->transform().setPosition(position);
    copy->transform().setRotation(rotation);
    if (copy->activeInHierarchy()) detail::refreshTree(*copy);
    return copy;
}

}  // namespace Braxo
