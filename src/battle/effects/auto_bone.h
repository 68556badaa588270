// Spring bones for the swinging parts of unit models (hair, cloth, tails, ornaments). Each bone's
// tip is a point mass on a rod of fixed length, pulled along the bone's rest axis, damped, pulled
// down, pushed by wind and kept out of sphere colliders; the bone is turned toward it. A manager
// on the model steps its bones once a frame after animation. The steps are per frame on purpose:
// the forces are divided by the squared frame time and multiplied by it again, so a part moves
// the same distance a frame whatever the frame time (the game runs at 60 frames a second).
#pragma once

#include <vector>

#include "core/text_util.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo::Velk::App {

class cAutoBoneCollider final : public aMb {
    BRAXO_OBJECT(cAutoBoneCollider, aMb)
  public:
    float m_Radius = 0.1f;
    Vector3 m_Offset;  // in the collider object's space

    Vector3 Position() const;
    float Radius() const;

    static void describe(Type<cAutoBoneCollider>& type);
};

class cAutoBone : public aMb {
    BRAXO_OBJECT(cAutoBone, aMb)
  public:
    static constexpr float LIMIT_PI = 3.14159f;

    Ref<GameObject> m_Child;  // the tip
    Vector3 m_Axis{-1, 0, 0};
    float m_Radius = 0.1f;
    float m_SpringPower = 0.2f;
    float m_SpringDecay = 0.1f;
    Vector3 m_Gravity{0, -0.05f, 0};
    std::vector<Ref<cAutoBoneCollider>> m_Collider;
    bool iPhoneIgnore = false;
    bool m_IgnoreExternalForce = false;
    float m_LimitAngle = 0;  // degrees; 0 or less: no limit
    Ref<GameObject> m_Transform;
    float m_OrigLength = 0;
    float m_Length = 0;
    Quaternion m_OriginalRotation;
    Vector3 m_CurrentPosition;
    Vector3 m_PrevPosition;
    float m_Scale = 1;

    virtual void Reset();
    // One simulation step with delta = the frame time squared and an external force.
    virtual void UpdateBone(float delta, Vector3 force);

    void onCreate() override;
    void onStart() override;
    static void describe(Type<cAutoBone>& type);

  protected:
    void Step(float delta, Vector3 force, Vector3 extra);
    // The rod constraint: the tip at the rod's length from the bone, toward `p`.
    Vector3 OnRod(Vector3 p) const;
};

class cAutoBone2 final : public cAutoBone {
    BRAXO_OBJECT(cAutoBone2, cAutoBone)
  public:
    static constexpr float PI2 = 6.2831855f;

    Vector3 m_LocalPower;
    float m_LocalPowerPeriod = 0;  // seconds
    Ref<GameObject> m_LocalPowerTransform;
    float m_LocalPowerPeriodCount = 0;  // phase, radians
    float m_LocalPowerPeriodDelta = 0;  // radians per second

    void Reset() override;
    void UpdateBone(float delta, Vector3 force) override;
    void InitLocalPower();
    // The extra force before division: m_LocalPower swelling and fading with the phase.
    Vector3 LocalForce() const;

    void onStart() override;
    static void describe(Type<cAutoBone2>& type);
};

class cAutoBoneWindSource final : public aMb {
    BRAXO_OBJECT(cAutoBoneWindSource, aMb)
  public:
    enum class eType : int32_t { directional = 0, point = 1 };
    enum class eDirection : int32_t { Forward = 0, Back = 1, Left = 2, Right = 3, Up = 4, Down = 5 };
    enum class ePreset : int32_t {
        HeadWindStrong = 0,
        HeadWindNormal = 1,
        HeadWindBreeze = 2,
        TailWindStrong = 3,
        TailWindNormal = 4,
        TailWindBreeze = 5,
        LeftWindStrong = 6,
        LeftWindNormal = 7,
        LeftWindBreeze = 8,
        RightWindStrong = 9,
        RightWindNormal = 10,
        RightWindBreeze = 11,
        PointStrong = 12,
        PointNormal = 13,
        PointBreeze = 14,
    };
    static constexpr float REDUCED_SCALE_POWER = 0.01f;

    eType m_Type = eType::directional;
    float m_Power = 1;
    float m_Amp = 0;
    float m_Freq = 1;
    float m_Decay = 0;
    float m_LifeSpan = 10;  // seconds
    float m_p = 0;          // current strength
    float m_t = 0;          // phase time, seconds

    Vector3 getWindPower(const Transform& bone) const;
    void setPresetParameter(ePreset preset);
    void SetDirection(eDirection direction);

    void onUpdate() override;
    static void describe(Type<cAutoBoneWindSource>& type);
};
BRAXO_ENUM(cAutoBoneWindSource::eType, directional, point)
BRAXO_ENUM(cAutoBoneWindSource::eDirection, Forward, Back, Left, Right, Up, Down)
BRAXO_ENUM(cAutoBoneWindSource::ePreset, HeadWindStrong, HeadWindNormal, HeadWindBreeze, TailWindStrong,
           TailWindNormal, TailWindBreeze, LeftWindStrong, LeftWindNormal, LeftWindBreeze, RightWindStrong,
           RightWindNormal, RightWindBreeze, PointStrong, PointNormal, PointBreeze)

class cAutoBoneManager final : public aMb {
    BRAXO_OBJECT(cAutoBoneManager, aMb)
  public:
    std::vector<Ref<cAutoBone>> m_AutoBone;  // in step order
    Ref<cAutoBoneWindSource> m_WindSource;
    bool m_Stop = false;

    void Reset();
    bool Stop() const { return m_Stop; }
    void SetStop(bool stop);
    Ref<cAutoBoneWindSource> WindSource() const { return m_WindSource; }
    void SetWindSource(const Ref<cAutoBoneWindSource>& source) { m_WindSource = source; }

    void onLateUpdate() override;
    static void describe(Type<cAutoBoneManager>& type);
};

}  // namespace Braxo::Velk::App
