// The component every small enemy carries; the seven movement patterns derive from it. It holds the
// values of the enemy's master record, walks the enemy around obstacles on the floor, starts the
// entry's bullet patterns once its attack timer runs out, removes it after a second off screen, and
// turns hits into HP loss, HUD feedback, and on defeat combo, record, revenge volley and rewards.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/controller/player_action_base.h"
#include "battle/runtime/entry_man.h"
#include "content/gm_enums.h"
#include "engine/scene/component.h"

namespace Braxo {
class Camera;
class Renderer;
}  // namespace Braxo
namespace Braxo::GM {
class cEnemyParam;
class cBossParam;
}  // namespace Braxo::GM

namespace Braxo::Play {

class mbMapEntry;
class mbEntryTable;
class mbGimmickInfo;
class mbWillRender;
class mbUIBar;

class mbEnemyActionBase : public Component {
    BRAXO_OBJECT(mbEnemyActionBase, Component)
  public:
    using eAttackType = mbPlayerActionBase::eAttackType;

    static constexpr float AVOID_ROT_STEP = 30;   // degrees between avoidance probes
    static constexpr float AVOID_ROT_SPEED = 30;  // degrees per second, times m_Speed
    static constexpr float NAVI_ROT_WAIT = 0.5f;
    static constexpr float SENSOR_RADIUS = 0.5f;
    static constexpr float HP_BAR_WAIT = 0.5f;
    static constexpr float COIN_VY_MIN = 15;
    static constexpr float COIN_VY_MAX = 30;
    static constexpr float OVER_TIME = 1.0f;  // seconds off screen before removal

    Rect m_ActionRange{-15, -30, 30, 60};
    Color m_AttackColor{1, 0, 0, 1};
    float m_AttackFlashTime = 0.21f;
    float m_AttackBlinkCycle = 0.07f;
    Color m_DamageColor{1, 1, 1, 1};
    float m_DamageFlashTime = 0.1f;
    float m_DamageBlinkCycle = 0.05f;
    float m_Speed = 1;        // world units per second
    float m_AttackTime = 60;  // seconds after the appear delay until the bullet patterns start
    std::vector<int32_t> m_BulletPatternIndex;  // empty while none
    float m_CenterAngle = 0;
    float m_Angle = 0;  // 0 toward -z, 90 toward +x
    Vector3 m_Velocity;
    Ref<GameObject> m_StageObj;
    Ref<mbMapEntry> m_MapEntry;
    int m_MoveMotion = 0;
    bool m_LookAtPlayer = false;
    Ref<mbWillRender> m_WillRender;
    float m_OutTime = 0;
    float m_AttackTimer = 0;
    int m_CacheMap = -1;
    int m_CacheTri = -1;
    int m_TableIndex = 0;
    int m_Id = 0;
    GM::eElement m_Element = GM::eElement::None;
    int64_t m_Attack = 0;
    int64_t m_Life = 5;
    int64_t m_Health = 5;
    int m_Level = 0;
    int m_Coin = 5;
    int64_t m_Attack2 = 0;
    int64_t m_Score = 100;
    GM::eEnemySize m_Size = GM::eEnemySize::S;
    int m_BlockIndex = 0;
    int m_SubIndex = 0;
    Ref<GameObject> m_ShotCollision;
    Ref<mbUIBar> m_HPBar;
    float m_HPBarCount = 0;
    bool m_DirtyHP = false;
    mbEntryMan::eBorder m_BorderFlags = mbEntryMan::eBorder::NONE;
    float m_BorderRadius = 0;
    float m_WaitStart = 0;
    bool m_AlterEgo = false;
    std::vector<Ref<GameObject>> m_AlterEgoObj;  // empty while none
    Ref<GameObject> m_AlterEgoBodyObj;
    int m_MotionId = 0;
    Ref<mbEntryMan> m_EntryMan;
    Ref<mbEntryTable> m_EntryTable;
    Ref<mbGimmickInfo> m_GimmickInfo;
    Ref<GameObject> m_ReflectBarrier;
    std::vector<Ref<GameObject>> m_Shields;  // empty while none
    bool IsMimic = false;
    bool IsFly = false;
    GM::eFamily Family = GM::eFamily::None;
    GM::eEnemyRace Race = GM::eEnemyRace::None;
    bool IsKira = false;
    bool IsKakasi = false;
    int m_MonsterGimmickFlag = 0;
    Ref<Camera> m_c1;
    float m_NaviRotDirection = 0;
    float m_NaviRotWait = 0;
    bool m_NaviDone = false;
    bool m_KakasiDamage = false;
    // Visibility from the engine's culling of the first renderer (the render watcher's count).

    // The entry's float parameters; the patterns read them, the base does nothing.
    virtual void SetParams(const std::vector<float>& vals);
    virtual void Extrude(Transform* t1);

    void InitParam(const GM::cEnemyParam& ep);
    void InitParam(const GM::cBossParam& ep);
    void SetEnemyType(int id);
    void SetLife(int64_t hp);
    void SetOffset(float radius);

    void NaviUpdate(bool ignoreMap);
    static Vector3 GetVelocity(float angle, float speed);
    static float GetAngle(float deg) { return deg + 270; }
    // The enemy angle from the enemy toward a floor point; 0 at the same x and z.
    float AngleTo(Vector3 target) const;
    void SetMotion(int idx);
    void SetAngle();
    void AimAngle(float& targetAngle, float angle2, float maxAngle);
    float AimToPlayer(float& targetAngle, float maxAngle);
    bool CheckCollision(Vector3 pos3) const;
    // m_Velocity from m_Angle and m_Speed, zero while defeated or appearing.
    void RefreshVelocity();
    Routine LaunchAction(int idx);

    void Damage(int64_t val, int updown, Vector3 hitPos, bool critical, int playIdx, eAttackType attackType);
    float GetSpecialSpecScoreBonus(int playIdx) const;
    void Kill();
    float GetShieldEffect() const;
    bool WillRender() const;

    Routine DamageFlashAction();
    Routine AttackFlashAction(float waitTime);
    Routine DamageKakasiAction();

    // The battle frame time: the frame time, or 0 during the HUD's time stop.
    static float BattleDeltaTime();
    static bool TimeStopped();

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    static void describe(Type<mbEnemyActionBase>& type);

  protected:
    // The first-frame set-up and the per-frame step that every pattern runs.
    void BaseStart();
    void BaseUpdate();
    // Fires the first animator's trigger among the children.
    void FireTrigger(std::string_view name);

  private:
    void Defeat(int64_t val, int updown, Vector3 hitPos, int playIdx, eAttackType attackType);
    void PayRewards(int updown, float rate, Vector3 hitPos, int playIdx, eAttackType attackType);
    bool m_Started = false;
};

}  // namespace Braxo::Play
