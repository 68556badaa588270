// The magic swords: MagicSword opens a two-bladed sword on the unit that makes one sweeping swing,
// cutting what its blades cross and stopping enemy bullets while they are out, then closes.
// MagicSword2 (its body still to come: until then a use adds or re-fires a component that fires
// nothing) swings several of them.
#pragma once

#include "battle/skills/player_skill_base.h"

namespace Braxo::Play {

class mbBulletMan;
class mbPlayerActionBase;

// The steps the sword skills share.
namespace MagicSwordKit {
// Ends every sword of launch base `k` still on the field.
void RemoveSwords(int k);
// The sword's set-up after its launch: no rotation, no world offset, the container's own shield,
// power 1 on its first bullet, the skill's tag, and the blade size and swing time (seconds,
// 1 / max(rate, 0.01)).
void SetUpSword(const Ref<GameObject>& sword, float bladeScale, float swingRate);
}  // namespace MagicSwordKit

class mbPlayerSkill024 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill024, mbPlayerSkillBase)
  public:
    static constexpr int SKILL_ID = 27;
    static constexpr float LIFE_TIME = 2;
    static constexpr int BULLET_LAUNCH_BASE_ID = 29;

    Ref<mbPlayerActionBase> m_ActionBase;
    Ref<mbBulletMan> m_BulletMan;
    Ref<GameObject> m_SwordObj;

    Routine SkillAction();
    Routine SeAction();
    static void describe(Type<mbPlayerSkill024>& type);

  protected:
    void FirstFrame() override;
};

class mbPlayerSkill058 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill058, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill058>&) {}
};

}  // namespace Braxo::Play
