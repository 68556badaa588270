/*
 * Places an object relative to its parent, works out world values on demand and edits the tree.
 * Only local values are stored as the truth: a world setter solves for the local value against the
 * parent and passes it to the local setter. A changed local value raises the shared
 * transformChanges count, and localToWorld goes through refreshWorld once that count has moved
 * since its last check. Re-parenting runs through detail::detach and detail::attachTo, with the
 * world values read beforehand.
 */
#include "engine/scene/transform.h"

#include <cstring>
#include <type_traits>

#include "engine/scene/core.h"

namespace Braxo {

namespace {

bool hasZero(Vector3 v) {
    return v.x == 0 || v.y == 0 || v.z == 0;
}

// Divides component by component; where the divisor is 0 the fallback's component is kept.
Vector3 divideKeeping(Vector3 v, Vector3 by, Vector3 fallback) {
    return {by.x != 0 ? v.x / by.x : fallback.x, by.y != 0 ? v.y / by.y : fallback.y,
            by.z != 0 ? v.z / by.z : fallback.z};
}

// The same bits: setting a value to itself changes no matrix below, so nothing needs working out
// again (animation and steering set most values every frame, often to what they were).
template <class T>
bool sameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    // This differs from ==: 0 and -0 count as a change, while setting the very same NaN again does
    // not.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

namespace detail {
// Starts above the check of a transform never read.
std::atomic<uint64_t> transformChanges{1};
}  // namespace detail

void Transform::invalidate() {
    // The flag concerns this matrix alone. The raised count is what sends the transforms below
    // back to refreshWorld on their next read, where they notice the parent's new stamp.
    m_LocalChanged = true;
    auto& changes = detail::transformChanges;
    changes.store(changes.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

void Transform::setLocalPosition(Vector3 p) {
    if (sameBits(m_LocalPosition, p)) return;
    m_LocalPosition = p;
    invalidate();
}

void Transform::setLocalRotation(Quaternion q) {
    if (sameBits(m_LocalRotation, q)) return;
    m_LocalRotation = q;
    invalidate();
}

void Transform::setLocalScale(Vector3 s) {
    if (sameBits(m_LocalScale, s)) return;
    m_LocalScale = s;
    invalidate();
}

const Matrix4x4& Transform::refreshWorld() const {
    const uint64_t now = detail::transformChanges.load(std::memory_order_relaxed);
    if (m_Parent) {
        // May climb to the root, and has to come before the stamps are compared, as it brings the
        // parent's stamp up to date. Say the parent moves and the count goes from 5 to 6: the
        // parent takes stamp 6, the child had used an older one, so it multiplies again and takes
        // stamp 6 too. Had an unrelated object moved, the stamps would still match and only
        // m_CheckedAt would become 6.
        const Matrix4x4& parentWorld = m_Parent->localToWorld();
        if (m_LocalChanged || m_Parent->m_WorldStamp != m_ParentStampUsed) {
            m_World = parentWorld * Matrix4x4::trs(m_LocalPosition, m_LocalRotation, m_LocalScale);
            m_ParentStampUsed = m_Parent->m_WorldStamp;
            m_WorldStamp = now;
        }
    } else if (m_LocalChanged) {
        m_World = Matrix4x4::trs(m_LocalPosition, m_LocalRotation, m_LocalScale);
        m_ParentStampUsed = 0;
        m_WorldStamp = now;
    }
    m_LocalChanged = false;
    m_CheckedAt = now;
    return m_World;
}

Vector3 Transform::position() const {
    const Matrix4x4& m = localToWorld();
    return {m.m[3][0], m.m[3][1], m.m[3][2]};
}

void Transform::setPosition(Vector3 p) {
    if (!m_Parent) {
        setLocalPosition(p);
        return;
    }
    Vector3 scale = m_Parent->lossyScale();
    // A parent scaled to 0 on some axis has a matrix without an inverse, so the offset is then
    // solved axis by axis.
    if (!hasZero(scale)) {
        setLocalPosition(m_Parent->worldToLocal().multiplyPoint3x4(p));
        return;
    }
    Vector3 offset = Quaternion::inverse(m_Parent->rotation()) * (p - m_Parent->position());
    // With parent scale (2, 0, 1), offset (6, 5, 3) and old local position (1, 4, 1) the new one
    // is (3, 4, 3).
    setLocalPosition(divideKeeping(offset, scale, m_LocalPosition));
}

Quaternion Transform::rotation() const {
    return m_Parent ? m_Parent->rotation() * m_LocalRotation : m_LocalRotation;
}

void Transform::setRotation(Quaternion q) {
    // rotation() is parent * local, so the parent's inverse has to stand on the left.
    setLocalRotation(m_Parent ? Quaternion::inverse(m_Parent->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
    // Scales multiply axis by axis, whatever rotations lie between, so below a turned and unevenly
    // scaled parent this only approximates the scale in the matrix.
    return m_Parent ? Vector3::scale(m_Parent->lossyScale(), m_LocalScale) : m_LocalScale;
}

Vector3 Transform::transformPoint(Vector3 p) const {
    return localToWorld().multiplyPoint3x4(p);
}

Vector3 Transform::inverseTransformPoint(Vector3 p) const {
    return worldToLocal().multiplyPoint3x4(p);
}

Vector3 Transform::transformDirection(Vector3 d) const {
    // Uses the rotation alone, so position and scale have no effect on a direction.
    return rotation() * d;
}

Vector3 Transform::inverseTransformDirection(Vector3 d) const {
    return Quaternion::inverse(rotation()) * d;
}

void Transform::translate(Vector3 delta, bool inWorld) {
    setPosition(position() + (inWorld ? delta : transformDirection(delta)));
}

void Transform::rotate(Vector3 eulerDegrees, bool inWorld) {
    // A world turn multiplies from the left and a local one from the right; swapped, each would
    // turn about the other's axes.
    Quaternion turn = Quaternion::euler(eulerDegrees);
    if (inWorld)
        setRotation(turn * rotation());
    else
        setLocalRotation(m_LocalRotation * turn);
}

void Transform::lookAt(Vector3 target, Vector3 worldUp) {
    Vector3 direction = target - position();
    if (direction.sqrMagnitude() == 0) return;
    setRotation(Quaternion::lookRotation(direction, worldUp));
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    GameObject& me = m_Owner;
    // An object already in place needs nothing. A parentless object in no scene goes on even for a
    // null parent, so that it is given a scene below.
    if (parent == m_Parent && (parent || me.scene())) return;
    if (parent && parent->isChildOf(*this)) {
        logError("'" + me.name() + "' cannot be put under its own descendant '" +
                 parent->gameObject().name() + "'");
        return;
    }
    // World values and active state are read while the old parent still applies; after the move
    // they would be those of the new place.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = me.activeInHierarchy();
    Scene* scene = me.scene();
    std::shared_ptr<GameObject> self = detail::detach(me);
    if (!parent && !scene) scene = &detail::rootSceneForNewObjects();
    detail::attachTo(me, self, parent, parent ? nullptr : scene);
    if (keepWorld) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        // A world scale of 6 under a parent scale of 2 becomes a local 3; where the parent's scale
        // is 0 the local component stays.
        setLocalScale(m_Parent ? divideKeeping(worldScale, m_Parent->lossyScale(), m_LocalScale)
                               : worldScale);
    }
    if (me.activeInHierarchy() != wasActive) detail::refreshTree(me);
}

Transform& Transform::child(size_t index) const {
    if (index >= m_Children.size())
        throw std::out_of_range("child " + std::to_string(index) + " of '" + m_Owner.name() +
                                "', which has " + std::to_string(m_Children.size()));
    return m_Children[index]->transform();
}

std::vector<Transform*> Transform::children() const {
    std::vector<Transform*> out;
    out.reserve(m_Children.size());
    for (auto& child : m_Children) out.push_back(&child->transform());
    return out;
}

namespace {
std::vector<std::shared_ptr<GameObject>>* siblingsOf(Transform& t) {
    if (Transform* parent = t.parent()) return &SceneAccess::children(*parent);
    if (Scene* scene = t.gameObject().scene()) return &SceneAccess::roots(*scene);
    return nullptr;
}
}  // namespace

int Transform::siblingIndex() const {
    auto* siblings = siblingsOf(const_cast<Transform&>(*this));
    if (!siblings) return 0;
    for (size_t i = 0; i < siblings->size(); ++i)
        if ((*siblings)[i].get() == &m_Owner) return static_cast<int>(i);
    return 0;
}

void Transform::setSiblingIndex(int index) {
    auto* siblings = siblingsOf(*this);
    if (!siblings || siblings->empty()) return;
    int from = siblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    auto self = (*siblings)[from];
    // `to` is the index in the finished list. Moving A to 2 in A B C D first leaves B C D, then
    // gives B C A D.
    siblings->erase(siblings->begin() + from);
    siblings->insert(siblings->begin() + to, self);
    if (m_Parent) m_Parent->gameObject().touch();
}

void Transform::setAsLastSibling() {
    setSiblingIndex(std::numeric_limits<int>::max());
}

void Transform::detachChildren() {
    // Walks the snapshot from children(), since each setParent takes a child out of m_Children.
    for (Transform* child : children()) child->setParent(nullptr, true);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->m_Parent) t = t->m_Parent;
    return *t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->m_Parent)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        // The first child of that name is taken for good: with two children "A", of which only the
        // second has a "B", the path "A/B" gives nullptr. A trailing slash changes nothing, so
        // "A/" finds "A".
        for (auto& child : at->m_Children)
            if (child->name() == name) {
                next = &child->transform();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

}  // namespace Braxo
