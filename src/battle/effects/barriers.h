// The looks of the battle's shields: the unit's shield bullets (turn, bob, blink in the last second,
// a shared absorb and break effect), an enemy's shield gimmick (sized after its host, turned on one
// shared clock, broken with particles) and the weapon glow of a shield skill.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/particles/particle.h"
#include "engine/scene/component.h"

namespace Braxo {
class ParticleSystem;
class Renderer;
class Material;
class Animator;
}  // namespace Braxo

namespace Braxo::Play {

class mbMonsterGimmickAction001;

// A shared effect object that many shields emit from: made on first use from a template, then moved
// to the caller and emitted again.
struct SharedBurst {
    Ref<GameObject> object;
    std::vector<Ref<ParticleSystem>> systems;

    // Makes the object from `source` when it is gone; with `leave`, it removes itself once the battle
    // is over.
    void Ensure(const Ref<GameObject>& source, Vector3 position, Quaternion rotation, bool leave);
    // Moves it and emits one burst count from every emitter that has a burst.
    void EmitAt(Vector3 position);
};

class Eff_PlayerBarrier final : public Component {
    BRAXO_OBJECT(Eff_PlayerBarrier, Component)
  public:
    bool _fadeOutTrigger = false;
    float _fadeOutTime = 0;
    float _lifeTime = 3;
    bool _takeInTrigger = false;
    Ref<GameObject> _rotationObj;
    float _rotaSpeedo = 90;
    float _baseAngle = 0;
    Ref<GameObject> _radiusObj;
    float _radiusLingth = 1;
    std::vector<Ref<GameObject>> _barrierRendererObjs;
    Ref<GameObject> _colObj;
    Ref<GameObject> _B_obj;
    float _B_start = 0;
    Ref<GameObject> _blinkObj;
    bool _blinkLast = false;
    bool _fadeEffPsEnd = false;
    Ref<GameObject> _takeInObj;
    float _flashingOn = 0.03334f;
    float _flashingOff = 0.06666f;
    ParticleCurve _radiusUpDownAnime{{{0, 1}, {1, 0}}};
    float _radiusUpDownSpeed = 1;
    bool _subFadeOutTrigger = false;
    std::vector<Ref<Renderer>> _ps;
    float _fadeTime = 0;
    float _rotTime = 0;
    float _radiusUpDownAnimeTime = 0;
    bool m_BreakActionStart = false;

    static SharedBurst s_Eff_PlayerBarrier_fadeEff;
    static SharedBurst s_Eff_PlayerBarrier_takeIn;
    static bool s_Eff_PlayerBarrier_allfadeEffPsEnd;
    static bool s_Eff_PlayerBarrier_alltakeInPsEnd;

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<Eff_PlayerBarrier>& type);

  private:
    Routine BreakAction();
};

struct BarrierPara2FadeObj {
    Ref<GameObject> _particleObj;
    bool _collorNotApply = false;
    static void describe(Type<BarrierPara2FadeObj>& type);
};

class Eff_EnemyBarrier final : public Component {
    BRAXO_OBJECT(Eff_EnemyBarrier, Component)
  public:
    float _Scale = 1;
    float _barrierLifePoint = 100;
    std::string _enemyDeat = "Death";
    bool _hitTrigger = false;
    Ref<GameObject> _rotationObj;
    float _rotaSpeedo = 90;
    Ref<GameObject> _radiusObj;
    float _radiusLingth = 1;
    float _radiusScale = 1;
    std::vector<Ref<GameObject>> _barrierRendererObjs;
    std::vector<BarrierPara2FadeObj> _barrierParticleFadeObjs;
    Ref<GameObject> _colObj;
    Ref<GameObject> _B_obj;
    bool _fadeEffPsEnd = false;
    std::vector<Ref<Renderer>> _ps;
    Ref<Animator> _enemyAnimator;
    Ref<GameObject> _scaleSee;
    Ref<GameObject> _myObj;
    Ref<mbMonsterGimmickAction001> _mbMonster;
    Ref<GameObject> _myEnemy;

    // The turn clock is shared by every enemy shield of a battle and starts again with each
    // battle, so that a battle played again from the same seed turns its shields the same way.
    static float s_time_Brot;
    static bool s_UpdateFlag;
    static void RestartClock();
    static SharedBurst s_Eff_EnemyBarrier_fadeEff;
    static bool s_Eff_EnemyBarrier_allfadeEffPsEnd;

    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;

    static void describe(Type<Eff_EnemyBarrier>& type);

  private:
    void Emit();
};

class Eff_ShieldFlash final : public Component {
    BRAXO_OBJECT(Eff_ShieldFlash, Component)
  public:
    std::vector<Ref<GameObject>> _particleObjct;
    float _waitTime = 0;
    float _timeOffset = 1;
    float _timeEnd = 2;
    float _maxFlashPower = 1;
    float _maxFlashEffPower = 1;
    Ref<GameObject> _Obj;
    std::string _attach = "L_Weapon_";
    float time = 0;
    float _Ctime = 0;
    float _startFlashPower = 0;
    Ref<Renderer> re;
    Ref<Material> mat;

    void onStart() override;
    void onUpdate() override;
    void onDisable() override;
    void onDestroy() override;

    static void describe(Type<Eff_ShieldFlash>& type);

  private:
    void Restore();
};

}  // namespace Braxo::Play
