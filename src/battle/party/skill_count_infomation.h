// How many objects of one action skill may be on the field at once.
#pragma once

#include "content/gm_enums.h"
#include "engine/reflect/type.h"

namespace Braxo::Play {

class cSkillCountInfomation {
  public:
    GM::eActionSkill skillType = GM::eActionSkill::None;
    int maxCount = 1;

    cSkillCountInfomation() = default;
    cSkillCountInfomation(GM::eActionSkill type, int max) : skillType(type), maxCount(max) {}

    static void describe(Type<cSkillCountInfomation>& type) {
        type.field("skillType", &cSkillCountInfomation::skillType);
        type.field("maxCount", &cSkillCountInfomation::maxCount);
    }
};

}  // namespace Braxo::Play
