// The behaviour every map gimmick carries: the values the spawn manager and the stage data give it,
// the obstacle flags the collision code reads, removal once it has left the screen, damage with its
// HUD feedback and defeat rewards, a bullet-pattern routine, the chest services, and angle helpers.
//
// Hooks a behaviour overrides, all empty here:
//   HitPlayer   the unit touched the gimmick (collision manager, or a physics contact of the unit)
//   Damage      a party hit with its damage already worked out
//   SetParams   the entry's float parameters, once, before the first frame
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/collision/info.h"
#include "battle/controller/player_action_base.h"
#include "battle/runtime/entry_man.h"
#include "content/gm_enums.h"
#include "core/sound/se_id.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class Animator;
class Camera;
class Renderer;
}  // namespace Braxo

namespace Braxo::Play {

class mbBulletMan;
class mbMapEntry;
class mbUIBar;
class mbUIRadialBar;
class mbWillRender;
class mbGenerate;
class mbGimmickInfo;
struct cEnemyGroup;

class mbGimmickActionBase : public Component {
    BRAXO_OBJECT(mbGimmickActionBase, Component)
  public:
    static constexpr float HP_BAR_WAIT = 0.5f;    // seconds the HP bar stays after a hit
    static constexpr float OVER_TIME = 1.0f;      // seconds off screen before removal
    static constexpr float AVOID_ROT_STEP = 30;   // degrees between avoidance probes
    static constexpr float AVOID_ROT_SPEED = 30;  // degrees a second of avoidance turning
    static constexpr float NAVI_ROT_WAIT = 0.5f;
    static constexpr float SENSOR_RADIUS = 0.5f;  // radius of the obstacle probe
    static constexpr float HIT_WAIT = 0.1f;       // seconds the hit sparks are held on

    Color m_DamageColor{1, 1, 1, 1};
    float m_DamageFlashTime = 0.1f;
    float m_DamageBlinkCycle = 0.05f;
    Vector3 m_Velocity;  // world units a second; the collision leaves take it as the object's velocity
    Ref<GameObject> m_StageObj;
    Ref<mbMapEntry> m_MapEntry;
    // The gimmick's renderers, watched for being drawn (the engine's culling keeps their visibility).
    std::vector<Ref<mbWillRender>> m_WillRender;
    float m_OutTime = 0;
    bool m_ForceWillRender = false;
    int64_t m_Life = 5;
    int64_t m_Health = 500;
    int m_BlockIndex = 0;
    int m_SubIndex = 0;
    GM::eElement m_Element = GM::eElement::None;
    int64_t m_Attack = 1;
    int64_t m_Score = 100;
    int m_CoinNum = 0;
    bool m_PlayerObstacle = false;
    bool m_EnemyObstacle = false;
    bool m_BulletObstacle = false;
    int m_ActionTypeId = 0;
    int m_TableIndex = 0;
    Ref<mbUIBar> m_HPBar;
    float m_HPBarCount = 0;
    bool m_DirtyHP = false;
    Ref<mbGenerate> m_Generate;
    std::shared_ptr<void> m_Param;  // the entry table's gimmick record; the base does not read it
    bool m_PlaySe = false;
    Ref<Camera> m_c1;
    Ref<mbEntryMan> m_Eman;
    std::string m_LoopSe;  // an eSeId name looped while on screen; empty for none
    mbEntryMan::eChestType m_ChestType = mbEntryMan::eChestType::None;
    std::vector<int> m_ChestIdx;
    std::shared_ptr<std::vector<cEnemyGroup>> m_EnemyGroupList;
    int m_OrbIdx = -1;
    float m_Angle = 0;
    bool m_LookAtPlayer = false;
    float m_CenterAngle = 0;
    float m_NaviRotDirection = 0;
    float m_NaviRotWait = 0;
    bool m_NaviDone = false;
    Ref<mbGimmickInfo> m_GimmickInfo;
    int m_CacheMap = -1;
    int m_CacheTri = -1;
    float m_Speed = 1;

    virtual void HitPlayer(Ref<GameObject> obj);
    virtual void Damage(int64_t val, int updown, bool critical, int playIdx, eAttackType attackType);
    virtual void SetParams(const std::vector<float>& vals);

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    void CheckVisible();
    void UpdateHPBar();
    bool WillRender() const;
    void SetElementColor();
    void DamageSub(int64_t val, int updown, bool critical, int playIdx, eAttackType attackType,
                   Sys::eSeId damageSeId, Sys::eSeId deadSeId);
    void Kill();
    Routine LaunchAction(int patIndex, float offsetAngle);

    // Chest services.
    void ChestInit(int lotteryCount, bool isMimic);
    void LotteryOrb(const std::vector<float>& param, int ofs);
    Routine OpenChestAction(float scatterRange);

    // Angles: 0 points down the screen (-z), 90 toward +x.
    static float GetAngle(float deg) { return deg + 270; }
    static Vector3 GetVelocity(float angle, float speed);
    void SetAngle();
    void AimAngle(float& target, float angle2, float maxAngle) const;
    float AimToPlayer(float& target, float maxAngle) const;
    bool CheckCollision(Vector3 pos) const;
    void NaviUpdate(bool ignoreMap, bool forceMove);

    // The battle frame time: 0 while the HUD's time stop is on.
    static float BattleDeltaTime();
    // Moves the gimmick with the map: m_Velocity is the negated scroll speed; returns the time used.
    float DriftWithMap();
    // The first animator among the children, or none.
    Ref<Animator> FirstAnimator() const;
    // The first object named `name`, `root` itself included, depth first in child order.
    static Ref<GameObject> FindNamed(GameObject& root, std::string_view name);
    // Turns the gimmick to a yaw of -ang degrees: through its rotators when it has any, else itself.
    void TurnTo(float ang);

    static void describe(Type<mbGimmickActionBase>& type);

    // One frame of a shut chest's unlock gauge. Coming near and going away switch the animator's
    // near state; near, the charge grows at the unit's unlock rate and the gauge shows it and fades
    // in, and away the gauge fades out. Returns true on the frame the charge fills, before the gauge
    // is shown; then the caller opens the chest and, unless the opening takes over, calls
    // ShowUnlockGauge itself.
    struct sUnlock {
        float& charge;
        float release;
        bool& near;
        Animator* anim;
        mbUIRadialBar& bar;
        float alphaUp, alphaDown;
    };
    static bool UnlockStep(const sUnlock& chest, bool inReach, float dt);
    static void ShowUnlockGauge(const sUnlock& chest, float dt);

  protected:
    // The first-frame set-up every behaviour runs before its own.
    void BaseStart();
    // The per-frame step of a gimmick without its own: HP bar and removal.
    void BaseUpdate();
    // Holds the template's hit sparks (its trigger-play particles) on for 0.1 s.
    Routine HitAction();
    // Value i of a parameter record, or the fallback when the record is shorter.
    static float Param(const std::vector<float>& vals, size_t i, float fallback = 0);
    // The behaviour of the unit on the field, or null.
    static mbPlayerActionBase* UnitOnField();
    // Why the unit on the field is invincible (NONE without a unit or its info).
    static eCauseInvincible UnitInvincibleCause();
    // The unit's floor position as the bullet manager keeps it; false without a unit.
    static bool UnitPosition(Vector3& pos);
    // Contact damage of this gimmick on the unit, through the party's defence; false when the unit is
    // still in its after-hit interval (nothing happens then).
    bool HurtUnit(eCollisionLayer layer, float reduce);

    // Shared by the chests: the HUD's unlock gauge made for this chest (none without a HUD or its
    // template), the point whose floor projection is measured against the unit, and how fast the
    // unit on the field unlocks (1 without skills).
    Ref<mbUIRadialBar> MakeChestGauge();
    Vector3 ChestPoint(const Ref<GameObject>& hitPos, const Ref<Camera>& camera) const;
    static float ChestUnlockRate();
    // Opens a real chest: the opening routine drops the contents; the gauge goes after 0.5 s and the
    // chest once `deleteTime` has passed and every drop has been given.
    void OpenChest(float scatterRange, Ref<mbUIRadialBar> gauge, float deleteTime);
    // A chest's coins: the accessory of the unit on the field and the blessing bell added, then
    // scattered at the speed the whole count is given.
    void SpillCoins(mbBulletMan& bullets, Vector3 p, int64_t coins);

  private:
    Routine ShadowAction();
    Routine ChainBreakAction(Ref<Animator> chain, Ref<Animator> box);
    void StartDamageFlash();
    void PayDefeat(int64_t val, int updown, int playIdx, eAttackType attackType);
    Routine RemoveAfterOpening(RoutineHandle opening, float deleteTime);
};

}  // namespace Braxo::Play
