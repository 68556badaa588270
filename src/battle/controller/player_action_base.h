// The component of the unit on the field: its per-unit state, the shooting loop, the skill and bomb
// starts, the hits it takes and its death. The turning and directional controllers derive from it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/gm_enums.h"
#include "engine/animation/animator.h"
#include "engine/scene/component.h"

namespace Braxo {
class Camera;
class Collider;
class Transform;
}  // namespace Braxo

namespace Braxo::Play {

class mbBulletMan;
class mbPlayerMan;
class mbLaunchCollider;
class mbUISkillIcon;
class cBulletLaunchBase;

class mbPlayerActionBase : public Component {
    BRAXO_OBJECT(mbPlayerActionBase, Component)
  public:
    // The kind of every hit in the battle; the values are fixed.
    enum class eAttackType {
        SHOT = 0,
        BOOST_SHOT1 = 1,
        BOOST_SHOT2 = 2,
        SKILL1 = 3,
        BOOST_SKILL1 = 4,
        SELF_DESTRUCTION = 5,
        BOOST_SKILL2 = 6,
        BOMB = 7,
        MULTIPLE_DESTRUCTION = 8,
        ENEMY_BODY = 9,
        ENEMY_SHOT = 10,
        GIMMICK_BODY_SHOT = 11,
    };
    // The kind of a pickup radius.
    enum class eRangeType { CHEST = 0, COIN = 1, LIFE_ORB = 2, POWER_ORB = 3, DROP_ITEM = 4 };

    // Stride between the shot-level slots of one unit.
    static constexpr int SHOT_LEVEL_MAX = 7;
    static constexpr int SOP2_RANGE1 = 0;
    static constexpr int SOP2_RANGE2 = 1;
    static constexpr int SOP2_RANGE3 = 2;
    static constexpr int SOP2_SHOT_INTERVAL = 3;
    static constexpr int SOP2_SHOT_INTERVAL_BERSERK = 4;
    static constexpr int SOP2_SHOT_INTERVAL2 = 5;
    static constexpr int SOP2_SHOT_INTERVAL2_BERSERK = 6;
    static constexpr int SOP2_SHOT_NUM_LIMIT = 7;
    static constexpr int SOP2_SHOT_NUM_LIMIT_BERSERK = 8;
    static constexpr float SHOT_RADIUS = 0.5f;
    static constexpr float SHOT_MINIMUM_INTERVAL = 0.01f;
    static constexpr float SKILL_CURSOR_WAIT = 0.5f;

    // Base blink time after a hit, seconds; the battle main sets it from the stage's play data.
    static inline float DAMAGE_TIME = 1;

    int m_ShotCollisionLayerMask = 0;
    int m_FloorCollisionLayerMask = 0;
    float m_WaitStart = 0.1f;
    Ref<GameObject> m_SamuraiRangeObj;
    float m_DamageTimer = 0;
    Color DANGER_COLOR{1, 0, 0, 1};
    Color BLACK_COLOR{0, 0, 0, 1};
    float m_OutTime = 0;
    std::vector<RoutineHandle> launchRoutines;
    Ref<mbBulletMan> m_BulletMan;
    Ref<mbPlayerMan> m_PlayerMan;
    float m_LaunchAngle = 0;
    Vector3 m_Velocity;
    float m_VelAngle = 0;
    float m_VelAngleLast = 0;
    float m_ForceFrontTime = 0;
    float m_UnitChangeTime = 0;
    Color m_ElementColor{1, 0, 0, 1};
    bool m_CantChangePlayer = false;
    bool m_SamuraiActionBusy = false;
    bool m_SamuraiShotOk = false;
    float m_SamuraiMotionCount = 0;
    float m_TargetAngle = 0;
    bool m_BombRot = false;
    Ref<mbLaunchCollider> m_LaunchCollider;
    std::vector<int> m_SeIds;
    bool m_Visible = true;
    bool m_SkillMotionBusy = false;
    bool m_BombMotionBusy = false;
    std::vector<Ref<GameObject>> m_BranchBoltNodes;
    std::vector<Ref<GameObject>> m_BranchBoltObjs;
    int inNum = 0;
    int hitInTarget = -1;
    std::vector<float> inTime;
    std::vector<Ref<GameObject>> inTarget;  // the objects of the target transforms
    Vector3 m_SamuraiRangeScale{1, 1, 1};
    std::vector<float> m_ItemRange{5, 10, 10, 10};
    bool m_ReviveColorActionBusy = false;
    bool m_BlackActionBusy = false;
    bool m_ReviveEvent = false;

    // Asked before every volley: the laser length and target of the volley (1000 and none here).
    virtual float PreShot(Ref<GameObject>& target);

    GM::eElement GetElement() const;
    float GetItemRange(eRangeType rtype) const;
    static float GetAngle(float deg) { return deg + 270; }
    void SetAngle(float targetAngle);
    float GetRotateAngle() const;
    bool SkillBusy() const;
    bool SkillMotionBusy() const { return m_SkillMotionBusy; }
    bool CheckBusy();
    bool LaunchPosInWall() const;
    void SetVisible(bool val);
    static void SetAnimUpdateMode(const Ref<GameObject>& object, UpdateMode mode);
    static void KillBullet(const Ref<GameObject>& object);
    bool ReviveEvent() const { return m_ReviveEvent; }

    Routine RedAction();
    Routine BlackAction();
    Routine ThroughAction();
    Routine WaitUI();

    // The shooting loop.
    Routine StartLaunchAction(bool first);
    Routine LaunchAction(int idx, int bpIdx, int selectInterval, int selectSpeed, int addShotIdx);
    void RestartLaunch();
    void ClearShotObject();
    bool SetParam2(float& target, int idx, int level) const;
    Routine LaunchSubAction(std::vector<Vector3> positions, std::vector<Vector2> rates, int idx,
                            float offsetAngle, int Attribute, float waitStart, int idx2, int num,
                            float delay);
    Routine BranchBoltAction(int j2, float shotIntervalD, float shotIntervalBerserk);

    // Skill and bomb start.
    void InvokeSkill(int skillId, const Ref<mbUISkillIcon>& si2);
    Routine SkillAction(Ref<mbUISkillIcon> icon);
    Routine SkillBusyAction(float wait);
    void StartSkillCursor();
    Routine BombThrowingAction();
    Routine SingleMeteorAction();
    Routine LockOnMagicAction();
    Routine WebMagicAction();
    Routine IndignationAction();
    void BeforeChange();
    void InvokeBomb();
    Routine BombAction();
    bool IsBombOk() const;

    // Hits, death and revive.
    void Damage(int64_t value, int updown, bool critical, bool unavoidable, bool survive);
    void DamageDirect(int64_t value, int updown, bool critical, bool unavoidable, bool survive, bool noVoice);
    float GetDamageTimer() const { return m_DamageTimer; }
    Routine DeadAction();
    Routine NightwalkerDeadAction();
    Routine ReviveColorAction(bool realTime);
    Routine ReviveLifeAction(int playIndex, int64_t val);

    // Samurai iai targeting.
    Routine SamuraiAction();

    static void describe(Type<mbPlayerActionBase>& type);

  protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    // The per-frame work that both controllers run first.
    void updateBase();

  private:
    struct LaunchWork;
    // One volley of a shooting routine (the bases of its pattern, placed, wall-tested and launched).
    void readShotValues(LaunchWork& work);
    void applyBerserk(LaunchWork& work);
    void readShotFamilies(LaunchWork& work);
    void prepareCycle(LaunchWork& work);
    void prepareLaunch(LaunchWork& work);
    void startIaidoMotion(LaunchWork& work);
    void launchVolley(LaunchWork& work);
    void launchBase(LaunchWork& work, int position);
    void launchBranchBolt(LaunchWork& work, int position, int baseIndex, cBulletLaunchBase& base,
                          const std::vector<Vector3>& positions, const std::vector<Vector2>& rates,
                          int Attribute);
    void launchIaido(LaunchWork& work, int position, int baseIndex, cBulletLaunchBase& base,
                     std::vector<Vector3> positions, std::vector<Vector2> rates, int Attribute);
    // Ninja and Samurai units aim with their body rotation.
    void followBodyForLaunchAngle();

  protected:
    // One turn step of every enabled body rotator toward m_TargetAngle: the wrapped difference times
    // `rate` (turn speed times the step's time).
    void stepRotators(float rate);
    Routine skillCursorAction(int skillId, bool removeFirst);
    void launchReflectShot(float rate);
    int64_t shareDamage(int64_t damage, float rate, int updown);
    void startReviveLife(int index);
    void updateIaiTargets(Vector3 markerFloor, float range2, float range3, const Ref<Camera>& camera,
                          const Ref<GameObject>& samuraiArea);
    void addColorFlashes(const Color& color, float cycle, bool redMode);
    bool hasColorFlashOnFirstRenderer() const;
};

BRAXO_ENUM(mbPlayerActionBase::eAttackType, SHOT, BOOST_SHOT1, BOOST_SHOT2, SKILL1, BOOST_SKILL1,
           SELF_DESTRUCTION, BOOST_SKILL2, BOMB, MULTIPLE_DESTRUCTION, ENEMY_BODY, ENEMY_SHOT,
           GIMMICK_BODY_SHOT)
BRAXO_ENUM(mbPlayerActionBase::eRangeType, CHEST, COIN, LIFE_ORB, POWER_ORB, DROP_ITEM)

using eAttackType = mbPlayerActionBase::eAttackType;
using eRangeType = mbPlayerActionBase::eRangeType;

}  // namespace Braxo::Play
