// The hunter's thrown bombs. ThrowingBomb throws a fan of three bombs that each burst where they
// come to rest; BombThrowing keeps an aiming cursor ahead of the unit and lobs one bomb onto it at
// each use. The companion and the burst serve the line detonation too.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "battle/skills/player_skill_base.h"
#include "engine/base/math.h"

namespace Braxo::Play {

class mbBulletBase;
class mbBulletBundle09;
class mbBulletMan;
class mbPlayerActionBase;

namespace BombKit {

// A plain skill component beside `skill` carrying its icon, busy time and attack index as they
// stand, so that the icon's cool-down and the removal follow the plain base's rules.
void AddCompanion(mbPlayerSkillBase& skill);
// The burst at p: launch base `burstBaseId`, radius max(actionParam[1], 0.01); `settings` adds the
// skill's own values to the burst's damage area. The burst object, or none when nothing was launched.
Ref<GameObject> Burst(Vector3 p, int burstBaseId, const std::function<void(mbBulletBundle09&)>& settings);
// The same where `interval`, when given, is the only further setting: the damage interval.
Ref<GameObject> Burst(Vector3 p, int burstBaseId, std::optional<float> interval);
// The launch effect `id` at the unit controller, its child, gone after `life`.
void LaunchEffect(const Ref<mbPlayerActionBase>& actionBase, int id, float life);

// The particle of a launch: the container and the slot the launch appended, told apart from a
// later bullet in the same slot by its serial number.
struct sLaunchedBullet {
    Ref<mbBulletBase> container;
    int slot = -1;
    uint32_t serial = 0;
    static sLaunchedBullet Of(const Ref<GameObject>& launched);
    // The bullet is still the launch's own and alive; its position then.
    bool Alive() const;
    std::optional<Vector3> Position() const;
    bool Moving() const;
};

}  // namespace BombKit

class mbPlayerSkill017 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill017, mbPlayerSkillBase)
  public:
    static constexpr int BULLET_LAUNCH_BASE_ID = 13;
    static constexpr int BOMB_LAUNCH_BASE_ID = 14;
    static constexpr int SKILL_ID = 20;
    static constexpr float LAUNCH_EFFECT_LIFE_TIME = 1.0f;
    static constexpr int BOMB_NUM = 3;
    static constexpr float ENDLESS_LIFE = 1000;  // a throw speed of 0 or less

    Ref<mbBulletMan> m_Bman;
    Ref<mbPlayerActionBase> m_ActionBase;
    Vector3 m_LaunchPosition;
    float m_LaunchAngle = 0;
    std::array<bool, BOMB_NUM> m_Done{};

    // The fan's angle offset of bomb k: (k - 1) times the angle between neighbours.
    static float FanAngle(int k, float between) { return static_cast<float>(k - 1) * between; }

    Routine LaunchBom(float launchAngle, int idx);
    void CreateLaunchEffect();
    static void describe(Type<mbPlayerSkill017>& type);

  protected:
    void FirstFrame() override;
    // Its busy time never falls: the unit stays skill-busy until the third burst.
    void PerFrame() override {}

  private:
    void Done(int idx);
};

class mbPlayerSkill018 final : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill018, mbPlayerSkillBase)
  public:
    static constexpr int MARKER_LAUNCH_BASE_ID = 17;
    static constexpr int BULLET_LAUNCH_BASE_ID = 18;
    static constexpr int BOMB_LAUNCH_BASE_ID = 14;
    static constexpr int SKILL_ID = 21;
    static constexpr float LAUNCH_EFFECT_LIFE_TIME = 1.0f;
    static constexpr float BOMB_POS_Y = 0.1f;
    static constexpr float CURSOR_LIFE = 100000;
    static constexpr float LEAST_MOVE_TIME = 0.01f;

    Ref<mbBulletMan> m_Bman;
    Ref<mbPlayerActionBase> m_ActionBase;
    float m_LaunchAngle = 0;
    Ref<GameObject> m_CursorObj;

    void Launch() override;
    Routine CursorAction();
    Routine BusyAction();
    Routine LaunchBom();
    void CreateLaunchEffect();
    static void describe(Type<mbPlayerSkill018>& type);

  protected:
    void FirstFrame() override;
};

}  // namespace Braxo::Play
