// A tornado effect: its particles and hit capsule scale with the skill's size, and its fade-out
// animation plays when its life ends.
#pragma once

#include <vector>

#include "battle/effects/effect_kit.h"
#include "engine/base/math.h"
#include "engine/particles/particle.h"
#include "engine/scene/component.h"

namespace Braxo {
class Animator;
class CapsuleCollider;
class ParticleSystem;
}  // namespace Braxo

namespace Braxo::Play {

class Eff_Tornado final : public Component {
    BRAXO_OBJECT(Eff_Tornado, Component)
  public:
    float _effScale = 1;  // given by the skill
    std::vector<Ref<ParticleSystem>> _particleSystem;
    bool _scaleMove = false;
    float _ScaleControl = 1;
    std::vector<float> _size, _speed;  // each system's start size and speed when made
    Vector3 _myScale = Vector3::one();
    float _scale = 1;
    float _scaleOld = 1;
    float _lifeTime = 1;  // seconds
    bool _fadeOut = false;
    Ref<CapsuleCollider> _capsuleCollider;
    Ref<Animator> _animator;
    bool _animeStop = false;

    static float VecMax(Vector3 s);
    void ScaleRun();
    void ScaleRunB();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_Tornado>& type);

  private:
    EffectKit::ParticleScaleKit m_Kit;  // the authored start sizes and speeds
};

}  // namespace Braxo::Play
