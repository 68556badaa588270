// Collision shapes as plain data on scene objects: spheres, boxes and capsules, each with a centre
// in the object's space and scaled by the object's world scale. An object may carry several.
//
// The battle reads colliders as data for its own hit tests. A collider takes part in physics queries
// and contacts only when its object's layer is one that a query or a body asks about, or when it
// belongs to a body (a Body on its object or an ancestor); queries always see the colliders as they
// are at the moment of the call, including ones added, enabled or moved just before.
#pragma once

#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

namespace Braxo {

class Body;

class Collider : public Component {
    BRAXO_OBJECT(Collider, Component)
  public:
    Vector3 center() const { return m_Center; }
    void setCenter(Vector3 center) { m_Center = center; }
    // A trigger reports overlaps (onTriggerEnter, ...) and never pushes a body.
    bool isTrigger() const { return m_IsTrigger; }
    void setTrigger(bool trigger) { m_IsTrigger = trigger; }

    // The centre in world space.
    Vector3 worldCenter() const { return transform().transformPoint(m_Center); }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    static void describe(Type<Collider>& type);

  protected:
    Collider() = default;

  private:
    Vector3 m_Center;
    bool m_IsTrigger = false;
};

class SphereCollider final : public Collider {
    BRAXO_OBJECT(SphereCollider, Collider)
  public:
    float radius() const { return m_Radius; }
    void setRadius(float radius) { m_Radius = radius; }
    static void describe(Type<SphereCollider>& type);

  private:
    float m_Radius = 0.5f;
};

class BoxCollider final : public Collider {
    BRAXO_OBJECT(BoxCollider, Collider)
  public:
    Vector3 size() const { return m_Size; }
    void setSize(Vector3 size) { m_Size = size; }
    static void describe(Type<BoxCollider>& type);

  private:
    Vector3 m_Size = Vector3::one();
};

enum class Axis : uint8_t { X, Y, Z };
BRAXO_ENUM(Axis, X, Y, Z)

class CapsuleCollider final : public Collider {
    BRAXO_OBJECT(CapsuleCollider, Collider)
  public:
    float radius() const { return m_Radius; }
    void setRadius(float radius) { m_Radius = radius; }
    // End to end, caps included; a height below twice the radius makes a sphere.
    float height() const { return m_Height; }
    void setHeight(float height) { m_Height = height; }
    Axis direction() const { return m_Direction; }
    void setDirection(Axis axis) { m_Direction = axis; }
    static void describe(Type<CapsuleCollider>& type);

  private:
    float m_Radius = 0.5f;
    float m_Height = 2;
    Axis m_Direction = Axis::Y;
};

}  // namespace Braxo
