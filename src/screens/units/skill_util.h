// A unit's skills in words: the names of its action skill and party skill, the party skill's type,
// and both descriptions with the unit's actual values, worked out from its battle record. One unit
// is described at a time; its record is built on the persistent game manager.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "content/gm_enums.h"
#include "engine/scene/routine.h"

namespace Braxo::Network {
class cUnitData;
}

namespace Braxo::Play {
class cPlayerInformation;
}

namespace Braxo::UI {

class cSkillUtil {
  public:
    static GM::eActionSkill m_Action;
    static GM::ePassiveSkill m_Passive;
    static GM::eSpecialSpec m_Special;
    static std::shared_ptr<Network::cUnitData> m_Unit;
    static GM::eEffectPriority m_Priority;
    static std::shared_ptr<Play::cPlayerInformation> m_PlayerInfo;

    static const std::shared_ptr<Network::cUnitData>& Unit() { return m_Unit; }
    // A record other than the current one starts the set-up of its battle record.
    static void setUnit(std::shared_ptr<Network::cUnitData> unit);
    static const std::shared_ptr<Play::cPlayerInformation>& PlayerInfo() { return m_PlayerInfo; }
    static bool IsOK() { return !m_Unit || m_PlayerInfo; }

    static std::string GetActionSkillName();
    static std::string GetPartySkillName();
    static std::string GetPartySkillType();
    // None while the battle record is not ready.
    static std::optional<std::string> GetPartySkillInfo();
    static std::optional<std::string> GetActionSkillInfo();

    // Fills up to four values into a description; -1 marks an unused one. From a first value of
    // 1000 on, the values are percentages shown as multiples.
    static std::string GetSkillValueText(std::string t, float v1, float v2, float v3, float v4);
    static float RoundingNum(float num, int digits);
    static int GetSkillValueRate(GM::eActionSkill aSkill);
    static std::string getName(bool chk, const std::string& txt);

  private:
    static Routine setup(std::shared_ptr<Network::cUnitData> unit);
};

}  // namespace Braxo::UI
