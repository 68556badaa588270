// Switches of particle emission and animator states on authored effects: a barrier effect that
// emits for a set time and can be replayed (Eff_ParticlePlayTime), a floor effect replayed on each
// hit with a blinking area marker (Eff_ParticleSystemTriggerPlay), a puddle that grows in and ends
// after a delay (Eff_PoisonPuddle), and the area of a slow or speed-up field that follows the
// unit's presence (Eff_SlowMapGimmick).
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Braxo {
class Animator;
class ParticleSystem;
}  // namespace Braxo

namespace Braxo::Play {

class Eff_ParticlePlayTime final : public Component {
    BRAXO_OBJECT(Eff_ParticlePlayTime, Component)
  public:
    float _playTime = 3;  // seconds of one showing, the last particles' fade included
    bool _play = false;
    std::vector<Ref<ParticleSystem>> _particle;
    bool _pause = false;
    bool _lastPause = false;
    float time = 0;
    bool _nowPlay = true;
    float _particleLife = 0;

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_ParticlePlayTime>& type);
};

class Eff_ParticleSystemTriggerPlay final : public Component {
    BRAXO_OBJECT(Eff_ParticleSystemTriggerPlay, Component)
  public:
    bool _play = false;
    bool _triggerArea = false;
    std::vector<Ref<ParticleSystem>> _particles;
    Ref<GameObject> _offMash;
    Ref<GameObject> _deathMash;
    Ref<GameObject> _triggerAreaMash;
    float _blinkTime = 0;
    float _triggerAreaSize = 1;
    float _triggerAreaTime = 0;
    bool _areaBlink = false;
    bool _runEnd = false;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_ParticleSystemTriggerPlay>& type);
};

class Eff_PoisonPuddle final : public Component {
    BRAXO_OBJECT(Eff_PoisonPuddle, Component)
  public:
    bool _fadeOut = false;
    float _fadeOutTime = 0;  // seconds until the end, counted down
    Ref<Animator> _animator;
    bool _fadeOutOld = false;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_PoisonPuddle>& type);
};

class Eff_SlowMapGimmick final : public Component {
    BRAXO_OBJECT(Eff_SlowMapGimmick, Component)
  public:
    bool _activeOn = false;  // the unit on the field is inside the field's sensor
    float _scale = 1;        // the gimmick's radius
    Ref<GameObject> _scaleObj;
    Ref<Animator> _animator;
    float _defaultScale = 0.185f;
    bool _on = false;
    float _activeOnOld = 0;

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_SlowMapGimmick>& type);

  private:
    void ApplyScale();
};

}  // namespace Braxo::Play
