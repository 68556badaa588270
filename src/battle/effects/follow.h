// mbFollow keeps its object on a point of another object: the target's local point plus a world
// offset, optionally pushed down onto the floor along the camera ray or kept below the top of the
// screen. It knows the unit on the field as a target that changes with unit changes, and removes
// its object once the target is gone. In trace mode it keeps a child "next" where the object was a
// frame ago, so that hit areas can be swept over the last frame's movement. Disabled, it does
// nothing and its fields stay readable (the collision code finds a saw's wall through m_TargetObj).
//
// mbVelocity records an object's movement over the last frame for the same collision code.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo::Play {

class mbFollow : public Component {
    BRAXO_OBJECT(mbFollow, Component)
  public:
    enum class eChangeMode : int32_t { Follow = 0, Kill = 1, PauseOff = 2 };

    static constexpr float LIMIT_Z = 19.7f;

    Ref<GameObject> m_TargetObj;
    Vector3 m_OffsetPos;   // in the target's local space
    Vector3 m_OffsetWPos;  // added in world space
    float m_DestroyTime = 0;
    bool m_Trace = false;
    Vector3 m_DeltaPos;  // position before this frame's move minus after it
    Vector3 m_DeltaAngle;
    Vector3 m_LastAngle;
    Ref<GameObject> m_RotObj;
    Ref<GameObject> m_NextObj;
    Ref<GameObject> m_NextRotObj;
    Vector3 m_LastAngle2;
    bool m_InScreen = false;
    float m_CursorRadius = 1;
    bool m_UseSphereCollider = false;
    bool m_Floor = false;
    bool m_TargetIsPlayer = false;
    eChangeMode m_ChangeMode = eChangeMode::Follow;
    int32_t m_PlayIndex = 0;
    bool m_DispOn = false;

    // The first-frame set-up and one step at once, so that a follower made or re-targeted by code
    // sits on its target in the same frame.
    void StartAndUpdate();

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<mbFollow>& type);

  private:
    void SetUp();
    void Step();
    // False when the unit rules end this frame's step.
    bool ApplyUnitRules();
    void SetDisp(bool on);
    void Place(Vector3 p);

    bool m_SetUp = false;
};

BRAXO_ENUM(mbFollow::eChangeMode, Follow, Kill, PauseOff)

class mbVelocity final : public Component {
    BRAXO_OBJECT(mbVelocity, Component)
  public:
    static constexpr float MAX_DELTA_TIME = 0.01f;

    Vector3 m_DeltaPos;  // this frame's position minus last frame's
    Vector3 m_LastPos;
    float m_DeltaTime = MAX_DELTA_TIME;

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<mbVelocity>& type);
};

}  // namespace Braxo::Play
