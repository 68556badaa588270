// Placement of a scene object and its place in the tree. Every GameObject has exactly one, which owns
// the object's children in order.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"

namespace Braxo {

class GameObject;

namespace detail {
// Grows with every change of a local placement or of the tree, anywhere: a world matrix worked out
// while it held its present value is still current. Scenes are used from one thread; the count is
// atomic only so that separate threads with trees of their own stay well defined.
extern std::atomic<uint64_t> transformChanges;
}  // namespace detail

class Transform {
  public:
    explicit Transform(GameObject& owner) : m_Owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return m_Owner; }

    // Local placement, relative to the parent.
    Vector3 localPosition() const { return m_LocalPosition; }
    void setLocalPosition(Vector3 p);
    Quaternion localRotation() const { return m_LocalRotation; }
    void setLocalRotation(Quaternion q);
    Vector3 localEulerAngles() const { return m_LocalRotation.eulerAngles(); }
    void setLocalEulerAngles(Vector3 degrees) { setLocalRotation(Quaternion::euler(degrees)); }
    Vector3 localScale() const { return m_LocalScale; }
    void setLocalScale(Vector3 s);

    // World placement. Setting a world value on a child of a scaled or rotated parent solves for the
    // local value; a parent scale of 0 leaves the local value unchanged rather than producing NaN.
    Vector3 position() const;
    void setPosition(Vector3 p);
    Quaternion rotation() const;
    void setRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 degrees) { setRotation(Quaternion::euler(degrees)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    const Matrix4x4& localToWorld() const {
        if (m_CheckedAt == detail::transformChanges.load(std::memory_order_relaxed)) return m_World;
        return refreshWorld();
    }
    // A number that changes whenever localToWorld does (and, rarely, when it is worked out again to
    // the same value): keepers of values made from the world matrix compare it instead of the matrix.
    uint64_t worldStamp() const {
        localToWorld();
        return m_WorldStamp;
    }
    Matrix4x4 worldToLocal() const { return localToWorld().inverse(); }
    Vector3 transformPoint(Vector3 p) const;
    Vector3 inverseTransformPoint(Vector3 p) const;
    Vector3 transformDirection(Vector3 d) const;
    Vector3 inverseTransformDirection(Vector3 d) const;
    void translate(Vector3 delta, bool inWorld = false);
    void rotate(Vector3 eulerDegrees, bool inWorld = false);
    void lookAt(Vector3 target, Vector3 worldUp = Vector3::up());

    // The tree. Children keep their order; re-parenting appends.
    Transform* parent() const { return m_Parent; }
    // Moves this object under `parent` (none = a root of its scene). With `keepWorld` the world
    // placement is kept, otherwise the local one.
    void setParent(Transform* parent, bool keepWorld = true);
    size_t childCount() const { return m_Children.size(); }
    Transform& child(size_t index) const;      // checked
    std::vector<Transform*> children() const;  // a snapshot, safe to walk while changing the tree
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    void detachChildren();
    Transform& root();
    bool isChildOf(const Transform& ancestor) const;  // true for itself too
    // A descendant by relative path "A/B/C" (names, depth by depth), or nullptr.
    Transform* find(std::string_view path) const;

  private:
    friend class GameObject;
    friend struct SceneAccess;
    // The local placement or the parent changed.
    void invalidate();
    const Matrix4x4& refreshWorld() const;

    GameObject& m_Owner;
    Transform* m_Parent = nullptr;
    // The world matrix is worked out when it is read, not when something above moves: a reader
    // whose check is older than the last change anywhere asks its parent for the parent's matrix
    // and stamp, and works its own out again only when its local placement changed or the parent's
    // stamp is not the one it used. So a move costs nothing below until a part below is read.
    mutable uint64_t m_CheckedAt = 0;        // transformChanges when m_World was last found current
    mutable uint64_t m_WorldStamp = 0;       // the transformChanges at which m_World was worked out
    mutable uint64_t m_ParentStampUsed = 0;  // the parent's m_WorldStamp that m_World was made from
    mutable bool m_LocalChanged = true;
    mutable Matrix4x4 m_World;
    std::vector<std::shared_ptr<GameObject>> m_Children;
    Vector3 m_LocalPosition;
    Quaternion m_LocalRotation;
    Vector3 m_LocalScale = Vector3::one();
};

}  // namespace Braxo
