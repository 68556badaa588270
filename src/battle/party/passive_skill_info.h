// The passive skills of one roster slot and the rate in force for each passive-skill id.
#pragma once

#include <optional>
#include <vector>

#include "battle/party/passive_skill_infomation.h"

namespace Braxo::Play {

class cPassiveSkillInfo {
  public:
    std::vector<cPassiveSkillInfomation> passiveSkills = {cPassiveSkillInfomation()};
    std::optional<std::vector<float>> rates;  // one rate per `ePassiveSkill` id; 0 = absent

    static void describe(Type<cPassiveSkillInfo>& type) {
        type.field("passiveSkills", &cPassiveSkillInfo::passiveSkills);
        type.field("rates", &cPassiveSkillInfo::rates);
    }
};

}  // namespace Braxo::Play
