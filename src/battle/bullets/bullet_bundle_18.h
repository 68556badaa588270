// The container of single-object skill bullets whose behaviour follows the action skill that fired
// them: the magic sword, tornado, reflect storm, sticky and branch bolts and lock-on magic, and a
// straight or unit-relative flight for other skill bullets and skill-less ones. It ends with its
// caster.
#pragma once

#include "battle/bullets/bullet_base.h"

namespace Braxo {
class AudioSource;
class CapsuleCollider;
}  // namespace Braxo

namespace Braxo::Play {

class mbEntryMan;

class mbBulletBundle18 final : public mbBulletBase {
    BRAXO_OBJECT(mbBulletBundle18, mbBulletBase)
  public:
    static constexpr float OUT_VAL_X_MINUS = -9;
    static constexpr float OUT_VAL_X_PLUS = 9;
    static constexpr float OUT_VAL_Z_PLUS = 16;
    static constexpr float OUT_VAL_Z_PLUS2 = 30;
    static constexpr float OUT_VAL_Z_MINUS = -12;
    static constexpr float OUT_VAL_Z_PLUS1 = 26;
    static constexpr float BOLT_Y = 2.3f;

    float m_LaunchSpeed = 1;
    float m_StartScale = 1;
    GM::eActionSkill m_ActionSkill{};
    std::vector<Ref<GameObject>> m_Bolts;
    std::vector<Ref<GameObject>> m_Targets;
    std::vector<float> m_Rates;
    bool m_UseSphereCollider = false;
    float m_LockOnLength = 4;
    Ref<AudioSource> m_AudioSource;
    int m_PlayIndex = 0;
    Vector3 m_LocalPos;
    Ref<mbEntryMan> m_Eman;
    bool m_TornadoPlaySe = false;
    bool m_ReflectStormPlaySe = false;
    Ref<GameObject> m_MagicShieldObj;
    bool m_ShieldCollisionOn = false;
    Ref<GameObject> m_ShieldObj;
    std::vector<Ref<CapsuleCollider>> m_ShieldCollider1;
    std::vector<Ref<CapsuleCollider>> m_ShieldCollider2;

    // The unit's death: skill-less and bolt bullets lose their life and fade.
    void PlayerDead();

    // Whether a bolt keeps the target it holds, judged by the layer container of the target's root
    // object: lost, kept with its place followed, or kept where the bolt last saw it (an object under
    // the monster gimmicks' container with no behaviour to judge it by).
    enum class eBoltTarget { Lost, Follow, Stay };
    static eBoltTarget JudgeBoltTarget(const GameObject& root);
    // Where a bolt aims at a target it keeps: a gimmick attached to a host marks its host's place.
    static Vector3 BoltAimPoint(const GameObject& target, const GameObject& root);

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    static void describe(Type<mbBulletBundle18>& type);

  private:
    Routine BoltSparkAction();
    Routine LockOnMagicAction();
    void SteerBolts(float dt);
};

}  // namespace Braxo::Play
