// The authored parameters of one unit kind: `soPlayerInfo` is the data asset the battle reads, and
// `mbPlayerInfo` the same content carried by a scene object. Only `m_PlayerInfo` is read; the single
// values beside it help the author.
#pragma once

#include <memory>
#include <string>

#include "battle/party/player_information.h"
#include "engine/scene/component.h"

namespace Braxo::Play {

class soPlayerInfo {
  public:
    std::string m_Comment;
    std::shared_ptr<cPlayerInformation> m_PlayerInfo = std::make_shared<cPlayerInformation>();
    GM::ePlayerShot m_ShotKind = GM::ePlayerShot::None;
    GM::ePassiveSkill m_PassiveSkill = GM::ePassiveSkill::None;
    GM::eSpecialSpec m_SpecialSpec = GM::eSpecialSpec::None;
    GM::eActionSkill m_ActionSkill = GM::eActionSkill::None;
    GM::eBombId m_Bomb = GM::eBombId::None;
    GM::eAccessoryEffect m_AccessoryEffect = GM::eAccessoryEffect::None;

    static void describe(Type<soPlayerInfo>& type);
};

class mbPlayerInfo final : public Component {
    BRAXO_OBJECT(mbPlayerInfo, Component)
  public:
    std::string m_Comment;
    std::shared_ptr<cPlayerInformation> m_PlayerInfo = std::make_shared<cPlayerInformation>();
    GM::ePlayerShot m_ShotKind = GM::ePlayerShot::None;
    GM::ePassiveSkill m_PassiveSkill = GM::ePassiveSkill::None;
    GM::eSpecialSpec m_SpecialSpec = GM::eSpecialSpec::None;
    GM::eActionSkill m_ActionSkill = GM::eActionSkill::None;
    GM::eBombId m_Bomb = GM::eBombId::None;
    GM::eAccessoryEffect m_AccessoryEffect = GM::eAccessoryEffect::None;

    static void describe(Type<mbPlayerInfo>& type);
};

}  // namespace Braxo::Play
