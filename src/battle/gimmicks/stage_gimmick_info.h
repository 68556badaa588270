// The battle's record of the stage-wide conditions in force: each flag is set once, on the first
// frame of the stage gimmick that raises it, and never cleared. The spawn manager keeps one.
#pragma once

#include "engine/reflect/type.h"

namespace Braxo::Play {

struct cStageGimmickInfo {
    bool m_HeatWave = false;
    bool m_ColdWave = false;
    bool m_StrongAcidMist = false;
    bool m_Fog = false;
    bool m_Darkness = false;
    float m_CurseOfDork = 0;  // divisor of the action-skill charge while above 1
    bool m_WeaponWeakening = false;
    bool m_ItemTransparency = false;
    bool m_TimeCounterFaster = false;
    bool m_ActionSkillSealed = false;
    bool m_Stalker = false;
    bool m_BombSealed = false;
    bool m_ShotSealed = false;

    static void describe(Type<cStageGimmickInfo>& type);
};

}  // namespace Braxo::Play
