// Small scene steps that the party manager's sources share: the layer containers, the frame times,
// effects made at the unit, and the colour of the unit's renderers.
#pragma once

#include "battle/collision/info.h"
#include "engine/base/math.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

namespace Braxo::Play::PartyScene {

// The container object of a collision layer, or none before the bullet manager has made them.
Ref<GameObject> layer(eCollisionLayer layer);
float deltaTime();
float unscaledDeltaTime();
float timeScale();
// A copy of an effect template at the object's position, under a layer container; none without a
// template.
Ref<GameObject> spawnAt(const Ref<GameObject>& original, const Ref<GameObject>& at,
                        eCollisionLayer parent = eCollisionLayer::EFFECT);
// Sets the alpha of "_Color" and, where the material has it, "_ColorPower" on every renderer of obj.
void setRendererFade(const Ref<GameObject>& obj, float alpha, float power);
// Remembers and switches off every collider of obj; restore() puts them back.
struct ColliderState {
    std::vector<std::pair<Ref<Object>, bool>> colliders;
    void disable(const Ref<GameObject>& obj);
    void restore() const;
};

// Keeps an effect playing at full speed while the battle runs slowed, for the bomb charge and the
// healer's skills. After `startWait` seconds, for `timeLimit` seconds: while the time scale is not
// 1 and `held` says nothing holds the game, its particles are stepped by real frame time (without
// their children) and that time is counted; otherwise it plays by itself and game time is counted.
// Its animators run on unscaled time, and on game time during a hold. Ends early when it is gone.
Routine keepFullSpeed(Ref<GameObject> obj1, float startWait, float timeLimit, bool (*held)());

}  // namespace Braxo::Play::PartyScene
