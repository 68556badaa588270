// One passive skill of a unit: the effect values at the first and the top level, its level, the value
// in use (always worked out from the other three) and its priority among skills of the same kind.
#pragma once

#include "content/gm_enums.h"
#include "engine/reflect/type.h"

namespace Braxo::Play {

class cPassiveSkillInfomation {
  public:
    GM::ePassiveSkill passiveSkill = GM::ePassiveSkill::None;
    float befv = 10;   // effect value at level 1
    float mefv = 100;  // effect value at the top level
    int pslv = 1;
    float efv = 1;  // effect value in use
    GM::eEffectPriority prio = GM::eEffectPriority::None;

    cPassiveSkillInfomation() = default;
    // Stores the five values and works `efv` out from the level.
    cPassiveSkillInfomation(GM::ePassiveSkill skill, float befv_, float mefv_, int pslv_,
                            GM::eEffectPriority prio_);
    // A copy of org whose `efv` is worked out again (a plain copy keeps org's).
    static cPassiveSkillInfomation FromOrg(const cPassiveSkillInfomation& org);

    static void describe(Type<cPassiveSkillInfomation>& type);
};

}  // namespace Braxo::Play
