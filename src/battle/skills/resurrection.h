// Resurrection: revives the fallen units of the party.
// Until the body is in place the class fires nothing, and its component goes on its first frame:
// its mere presence on the unit's parent would keep the battle from being lost.
#pragma once

#include "battle/skills/player_skill_base.h"

namespace Braxo::Play {

class mbPlayerSkill043 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill043, mbPlayerSkillBase)
  public:
    static void describe(Type<mbPlayerSkill043>&) {}

    // True while some member of the party has fallen; otherwise the unit on the field says its
    // refusal line (unless a line of its is showing) and the skill may not start.
    static bool SkillCheck();

  protected:
    void FirstFrame() override {
        BaseFirstFrame();
        destroy(Ref<Component>(this));
    }
};

}  // namespace Braxo::Play
