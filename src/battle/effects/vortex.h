// Keeps spawning copies of a swirl effect for a monster gimmick, each at a random turn and with a
// lifetime that stands still during the time stop, until its own fade-out time runs out.
#pragma once

#include "engine/scene/component.h"

namespace Braxo::Play {

class Eff_Vortex final : public Component {
    BRAXO_OBJECT(Eff_Vortex, Component)
  public:
    float _repeatTime = 3;  // seconds between spawns, counted down
    float _effScale = 1;
    bool _finalEnd = false;
    float _fadeOutTime = 2;  // counted down; 0 or less: never
    Ref<GameObject> _effObject;
    float _effPbjectLifeTime = 1;
    float _reoeatTimeMemo = 0;

    void Eff_Instantiate();

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_Vortex>& type);
};

}  // namespace Braxo::Play
