// HuntingDrone: one drone and a cursor ahead of the unit. The drone flies to the cursor until a
// living target turns up near it, then parks just in front of the target and hurts it by contact
// until the target dies, the drone arrives outside the screen band, or the duration ends.
#pragma once

#include <optional>
#include <string>

#include "battle/skills/player_skill_base.h"
#include "content/gm_enums.h"
#include "engine/base/math.h"

namespace Braxo {
class AudioSource;
class Collider;
}  // namespace Braxo

namespace Braxo::Play {

class mbBulletMan;
class mbEntryMan;
class mbPlayerActionBase;
class mbPlayerMan;

class mbPlayerSkill016 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill016, mbPlayerSkillBase)
  public:
    static constexpr int MARKER_LAUNCH_BASE_ID = 46;
    static constexpr int SKILL_ID = 36;
    static constexpr int SKILL_ID2 = 19;
    static constexpr float LIFE_TIME = 2.0f;
    static constexpr float RELEASE_TIME = 3.0f;
    static constexpr float DRONE_REMOVE_TIME = 0.5f;
    static constexpr float CURSOR_REMOVE_TIME = 1.5f;

    std::string ANIM_ENTRY = "Entry";
    std::string DAMAGE_INTERVAL = "DamageInterval";
    Ref<mbBulletMan> m_Bman;
    Ref<mbEntryMan> m_Eman;
    Ref<mbPlayerMan> m_PlayerMan;
    Ref<mbPlayerActionBase> m_ActionBase;
    Vector3 m_OffsetPos;
    Ref<GameObject> m_DroneObj;
    Ref<GameObject> m_CursorObj;
    Vector3 m_LaunchPosition;
    float m_LaunchAngle = 0;
    GM::eElement m_Elem = GM::eElement::None;
    int m_PlayerIndex = 0;
    Ref<AudioSource> m_AudioSource;
    Ref<GameObject> nearestTarget;
    bool onQuit = false;

    // How near the drone is to a target's collider on the floor and how near it may come: the
    // shape's reach plus the drone's radius; none for a shape that is not measured.
    struct sReach {
        float dist, reach;
    };
    static std::optional<sReach> Measure(const Collider& collider, Vector3 droneFloor, float radius);
    // Where the drone parks in front of a target's collider (below it on the screen).
    static std::optional<Vector3> ParkPoint(const Collider& collider, float gap);
    // A step of `step` from `from` toward `to`, never past it.
    static Vector3 StepToward(Vector3 from, Vector3 to, float step);

    void Start1(float busyTime, float coolTime, bool fixDrone);
    Routine DroneAction();
    Routine SkillAction2(int id);
    void CancelThunder() { nearestTarget = nullptr; }
    void Update1();

    void onDestroy() override;
    void onApplicationQuit() override { onQuit = true; }
    static void describe(Type<mbPlayerSkill016>& type);

  protected:
    void FirstFrame() override;
    void PerFrame() override { Update1(); }

  private:
    void StopLoop();
};

}  // namespace Braxo::Play
