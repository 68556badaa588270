// FormationDrone: two drones beside the unit that ride along with it, each firing one continuous
// laser; moving forward turns them toward one angle, moving back toward the other.
#pragma once

#include <array>
#include <string>

#include "battle/skills/player_skill_base.h"
#include "content/gm_enums.h"
#include "engine/base/math.h"

namespace Braxo {
class AudioSource;
}

namespace Braxo::Play {

class mbBulletMan;
class mbEntryMan;
class mbPlayerActionBase;
class mbPlayerMan;

class mbPlayerSkill015 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill015, mbPlayerSkillBase)
  public:
    static constexpr int LAUNCH_EFFECT_ID = 18;
    static constexpr float LIFE_TIME = 2.0f;
    static constexpr int BULLET_LAUNCH_BASE_ID = 12;
    static constexpr int SKILL_ID = 32;
    static constexpr float RELEASE_TIME = 0.5f;
    static constexpr float SE_DELAY = 0.1f;
    static constexpr float MOVING_SPEED = 0.001f;  // slower counts as standing

    std::string ANIM_ENTRY = "Entry";
    Ref<mbBulletMan> m_Bman;
    Ref<mbEntryMan> m_Eman;
    Ref<mbPlayerMan> m_PlayerMan;
    Ref<mbPlayerActionBase> m_ActionBase;
    Vector3 m_OffsetPos;
    std::array<Ref<GameObject>, 2> m_Obj;
    Vector3 m_LaunchPosition;
    std::array<Vector3, 2> m_OffsetPosition{};
    float m_LaunchAngle = 0;
    float m_DeleteTime = 8;
    Ref<AudioSource> m_AudioSource;
    GM::eElement m_Elem = GM::eElement::None;
    int m_PlayerIndex = 0;
    std::array<Ref<GameObject>, 2> m_LaserObjs;

    // The sector tests and the turn of one drone: the state after a move of `distance` along
    // heading h, and the angle of drone i (0 left, 1 right) at a state.
    struct sTurn {
        float half1, rot1, half2, rot2, rate;
        float Advance(float state, float h, float distance) const;
        float Angle(float state, int i) const;
    };

    void Start1(float busyTime, float coolTime);
    Routine DroneAction();
    Routine LaunchAction();
    Routine SeAction();
    Routine SkillAction2(int id);

    void onDestroy() override;
    static void describe(Type<mbPlayerSkill015>& type);

  protected:
    void FirstFrame() override;
    void PerFrame() override;
};

}  // namespace Braxo::Play
