// Damage floor (map gimmick 3): the collision manager hurts the unit that stands on it; the floor
// only keeps its element and attack and plays its hit burst. Actions 31 to 50 are the same floor under
// other numbers, laid on the map layer without the bullet-obstacle flag, so they never hurt.
#pragma once

#include "battle/gimmicks/gimmick_action_base.h"

namespace Braxo::Play {

// Left open for derivation because the numbered floors below inherit all their behaviour from it;
// a change to its three overrides therefore changes every one of them.
class mbGimmickAction003 : public mbGimmickActionBase {
    BRAXO_OBJECT(mbGimmickAction003, mbGimmickActionBase)
  public:
    // Reads the element from slot 0 and the attack from slot 1, with 1 as the attack when the
    // record is too short, then applies the element colour.
    void SetParams(const std::vector<float>& vals) override;
    // Ignores the object passed in and has no guard of its own: two calls start two bursts, even
    // if the first is still running.
    void HitPlayer(Ref<GameObject> obj) override;
    // Only drifts and checks visibility; unlike the damage obstacle and the launcher it updates no
    // health bar, as this class takes no health from its record.
    void onUpdate() override;
};

// Adds no state or overrides, so its record is read exactly as for the base floor. The macro names
// both the class and its direct base, so renaming or rebasing the class means changing both
// places.
class mbGimmickAction031 final : public mbGimmickAction003 {
    BRAXO_OBJECT(mbGimmickAction031, mbGimmickAction003)
};
class mbGimmickAction032 final : public mbGimmickAction003 {
    BRAXO_OBJECT(mbGimmickAction032, mbGimmickAction003)
};
class mbGimmickAction033 final : public mbGimmickAction003 {
    BRAXO_OBJECT(mbGimmickAction033, mbGimmickAction003)
};
class mbGimmickAction034 final : public mbGimmickAction003 {
    BRAXO_OBJECT(mbGimmickAction034, mbGimmickAction003)
};
class mbGimmickAction035 final : public mbGimmickAction003 {
    BRAXO_OBJECT(mbGimmickAction035, mbGimmickAction003)
};
class mbGimmickAction036 final : public mbGimmickAction003 {
    BRAXO_OBJECT(mbGimmickAction036, mbGimmickAction003)
};
class mbGimmickAction037 final : public mbGimmickAction003 {
    BRAXO_OBJECT(mbGimmickAction037, mbGimmickAction003)
};
class mbGimmickAction038 final : public mbGimmickAction003 {
    BRAXO_OBJECT(mbGimmickAction038, mbGimmickAction003)
};
class mbGimmickAction039 final : public mbGimmickAction003 {
    BRAXO_OBJECT(mbGimmickAction039, mbGimmickAction003)
};
class mbGimmickAction040 final : public mbGimmickAction003 {
    BRAXO_OBJECT(mbGimmickAction040, mbGimmickAction003)
};
class mbGimmickAction041 final : public mbGimmickAction003 {
    BRAXO_OBJECT(mbGimmickAction041, mbGimmickAction003)
};
class mbGimmickAction042 final : public mbGimmickAction003 {
    BRAXO_OBJECT(mbGimmickAction042, mbGimmickAction003)
};
class mbGimmickAction043 final : public mbGimmickAction003 {
    BRAXO_OBJECT(mbGimmickAction043, mbGimmickAction003)
};
class mbGimmickAction044 final : public mbGimmickAction003 {
    BRAXO_OBJECT(mbGimmickAction044, mbGimmickAction003)
};
class mbGimmickAction045 final : public mbGimmickAction003 {
    BRAXO_OBJECT(mbGimmickAction045, mbGimmickAction003)
};
class mbGimmickAction046 final : public mbGimmickAction003 {
    BRAXO_OBJECT(mbGimmickAction046, mbGimmickAction003)
};
class mbGimmickAction047 final : public mbGimmickAction003 {
    BRAXO_OBJECT(mbGimmickAction047, mbGimmickAction003)
};
class mbGimmickAction048 final : public mbGimmickAction003 {
    BRAXO_OBJECT(mbGimmickAction048, mbGimmickAction003)
};
class mbGimmickAction049 final : public mbGimmickAction003 {
    BRAXO_OBJECT(mbGimmickAction049, mbGimmickAction003)
};
// Last of the numbered floors; like its siblings it is final, so a variant with its own behaviour
// has to derive from mbGimmickAction003 instead.
class mbGimmickAction050 final : public mbGimmickAction003 {
    BRAXO_OBJECT(mbGimmickAction050, mbGimmickAction003)
};

}  // namespace Braxo::Play
