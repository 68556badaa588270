// What every drone skill shares: what it takes from the unit and the battle before it places its
// drones, and the per-frame work of those that keep their own lifetime. Included by the drone
// skills' sources only.
#pragma once

#include <algorithm>

#include "battle/bullets/bullet_man.h"
#include "battle/bullets/launch_position.h"
#include "battle/controller/player_action_base.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_man.h"
#include "battle/skills/skill_kit.h"

namespace Braxo::Play::DroneStart {

// Takes the unit controller below the skill's object, the managers, the unit's first launch point,
// its shot angle (none for a drone that keeps its own heading), its element and party index. False
// when the spawn or the bullet manager is missing: the skill has then removed itself.
template <class Skill>
bool Take(Skill& skill, bool fixedAngle) {
    skill.m_ActionBase = skill.object()->template getComponentInChildren<mbPlayerActionBase>(true);
    skill.m_Bman = Ref<mbBulletMan>(SkillKit::bulletMan());
    skill.m_PlayerMan = mbPlayerMan::Instance();
    auto positions = skill.object()->template getComponentInChildren<mbLaunchPosition>(true);
    skill.m_LaunchPosition = SkillKit::launchPoint(positions.get(), 0, Vector3());
    skill.m_LaunchAngle = fixedAngle || !skill.m_ActionBase ? 0 : skill.m_ActionBase->m_LaunchAngle;
    skill.m_Elem = skill.m_ActionBase ? skill.m_ActionBase->GetElement() : GM::eElement::None;
    skill.m_PlayerIndex = SkillKit::playIndex();
    skill.m_Eman = Ref<mbEntryMan>(SkillKit::entryMan());
    if (skill.m_Eman && skill.m_Bman) return true;
    destroy(Ref<Component>(&skill));
    return false;
}

// The per-frame work of the drones that keep their own lifetime (the formation and hunting drones):
// the busy time runs down, and the icon is let go once it is about to fill; the skill never removes
// itself here.
inline void OwnPerFrame(mbPlayerSkillBase& skill) {
    const float dt = SkillKit::frameTime();
    if (skill.m_SkillBusyCount > 0) skill.m_SkillBusyCount = std::max(skill.m_SkillBusyCount - dt, 0.0f);
    if (auto icon = skill.m_SkillIcon.get(); icon && icon->m_Rate + dt >= 1) skill.m_SkillIcon = nullptr;
}

}  // namespace Braxo::Play::DroneStart
