// The container of the party's shots: moves every live shot by the frame time, grows new shots,
// applies the slow field, ends shots by lifetime or at the edge of the field, flies shots along
// authored curves or with acceleration, turning and homing on the nearest target, fires child
// volleys, sets the shot colour, keeps a shadow copy of each shot and counts the live volleys. Each
// shot type adds a motion or an effect of its own inside this pass.
#pragma once

#include <cstdint>

#include "battle/bullets/bullet_base.h"
#include "engine/physics/collider.h"

namespace Braxo::Play {

class mbBulletBundle02 : public mbBulletBase {
    BRAXO_OBJECT(mbBulletBundle02, mbBulletBase)
  public:
    static constexpr float OUT_VAL_X_MINUS = -20;
    static constexpr float OUT_VAL_X_PLUS = 20;
    static constexpr float OUT_VAL_Z_PLUS = 26;
    static constexpr float DEATH_CARD_OUT_VAL_Z_PLUS = 21;
    static constexpr float OUT_VAL_Z_MINUS = -20;

    Ref<GameObject> m_ShadowObj;
    float m_ShadowScale = 1.5f;
    float m_ShadowPosY = 0.1f;
    Ref<ParticleSystem> m_Shuriken2;
    std::vector<Particle> m_Particles2;
    float m_DeathCardSpeed = 50;
    float SHOT_NON_ENTITY_ALPHA = 0.1f;
    float m_ForkSize1 = 1;
    float m_ForkSize2 = 1;
    float m_ForkPower1 = 1;
    float m_ForkPower2 = 1;
    int m_MagicRingNum = 5;
    float m_dRot = 0;     // degrees per second
    float m_dRadius = 0;  // radius growth per second
    bool m_Initilized = false;
    bool m_AllForward = false;
    bool m_Wizard005 = false;
    int m_PlayIndex = 0;
    Vector3 m_LastPlayerPos;

    // The class level in the low four bits of a class-level value, at most 6.
    static int GetClassLevel(int value);

    void OnDestroyBullet(int idx, Vector3 pos, const Ref<mbInfo>& info2) override;
    void OnAscensionBullet(int idx) override;

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbBulletBundle02>& type);

  protected:
    // The first-frame step and the per-frame pass, for the containers that derive from this one.
    void Start1();
    void Update1();

  private:
    // The state one pass carries from shot to shot; both halves of the class's flights use it.
    struct PassState {
        float dt = 0;
        float u = 1;     // the slow factor of the shot in hand
        float prev = 0;  // its age before this frame
        bool growing = false;
        int volleys = 0;
        uint32_t lastVolley = 0xFFFFFFFFu;
        float ringU = 1;  // the slow factor of the ring in hand
    };

    Routine InitAction();
    void PrepareShotType(PassState& pass);
    void FinishShotType(PassState& pass);
    // The shot type's own behaviour; true when it replaces the common colour, slow and field steps.
    bool ShotTypeStep(int i, PassState& pass);
    void CurveFlight(int i);
    void StraightFlight(int i, PassState& pass);
    void ChildVolley(int i, PassState& pass);
    void ShotReflect(int i, PassState& pass);
    void ShotMountain1(int i, PassState& pass);
    void ShotMountain2(int i, PassState& pass);
    void ShotGrenade(int i, PassState& pass);
    void ShotDeathCard(int i, PassState& pass);
    void ShotKnightFork(int i);
    void ShotMagicRing(int i, PassState& pass);
    void ShotSaw(int i, PassState& pass);
    void ShotStab(int i, PassState& pass);
    void PrepareMaaigiri();
    void PrepareReflect();

    bool m_MaaigiriReady = false;
    // The gimmick spheres a reflecting pass made ray-testable, to be switched off after it.
    std::vector<Ref<SphereCollider>> m_ReflectSpheres;
};

}  // namespace Braxo::Play
