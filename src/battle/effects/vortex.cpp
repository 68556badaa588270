/*
 * Spawns one copy at start, then another whenever the repeat countdown runs out, while a second
 * countdown ends in switching the component off. Both run on the stop-aware frame time.
 */
#include "battle/effects/vortex.h"

#include "battle/effects/effect_kit.h"
#include "engine/base/random.h"

namespace Braxo::Play {

void Eff_Vortex::onStart() {
    // The countdown overwrites _repeatTime, so the period is saved first for later resets.
    _reoeatTimeMemo = _repeatTime;
    Eff_Instantiate();
}

void Eff_Vortex::Eff_Instantiate() {
    if (const GameObject* original = _effObject.get())
        EffectKit::SpawnInMonsterGimmickLayer(*original, transform().position(),
                                              Quaternion::euler(0, Random::shared().range(0.0f, 360.0f), 0),
                                              _effScale, _effPbjectLifeTime);
}

void Eff_Vortex::onUpdate() {
    // Without an effect object the fade-out countdown stands still too.
    if (!_effObject) return;
    const float dt = EffectKit::StopAwareFrameTime();
    _repeatTime -= dt;
    if (_repeatTime <= 0 && !_finalEnd) {
        Eff_Instantiate();
        _repeatTime = _reoeatTimeMemo;
    }
    // With the defaults, 3 s repeat and 2 s fade-out, the component is disabled before its first
    // repeat, leaving just the start copy.
    if (_fadeOutTime > 0) {
        _fadeOutTime -= dt;
        if (_fadeOutTime <= 0) {
            _fadeOutTime = 0;
            _finalEnd = true;
            setEnabled(false);
        }
    }
}

void Eff_Vortex::describe(Type<Eff_Vortex>& type) {
    type.field("_repeatTime", &Eff_Vortex::_repeatTime);
    type.field("_effScale", &Eff_Vortex::_effScale);
    type.field("_finalEnd", &Eff_Vortex::_finalEnd);
    type.field("_fadeOutTime", &Eff_Vortex::_fadeOutTime);
    type.link("_effObject", &Eff_Vortex::_effObject);
    type.field("_effPbjectLifeTime", &Eff_Vortex::_effPbjectLifeTime);
    type.field("_reoeatTimeMemo", &Eff_Vortex::_reoeatTimeMemo);
    type.method("Eff_Instantiate", &Eff_Vortex::Eff_Instantiate);
}

}  // namespace Braxo::Play
