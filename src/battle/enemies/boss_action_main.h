// The component every boss body carries. A boss is one to three bodies made from one template; body 0
// is the current boss and holds the HP of every form. The component keeps the boss's parameters,
// kind flags and forms, the reserved action list that it runs one action component at a time, the
// entrance, and the damage, form change, death, revive and win hand-over.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/controller/player_action_base.h"
#include "battle/runtime/entry_man.h"
#include "content/gm_enums.h"
#include "engine/scene/component.h"

namespace Braxo {
class Camera;
class Animator;
class Renderer;
}  // namespace Braxo
namespace Braxo::GM {
class cBossParam;
}

namespace Braxo::Play {

class mbBossActionBase;
class mbEnemyEvent;
class mbEntryTable;
class mbLaunchPosition;
class mbMapEntry;
class mbWillRender;

class mbBossActionMain final : public Component {
    BRAXO_OBJECT(mbBossActionMain, Component)
  public:
    using eAttackType = mbPlayerActionBase::eAttackType;

    enum class eBattleMode : int32_t { StageBoss = 0, ZakoBoss = 1, MiddleBoss = 2, Rush = 3 };

    // One reserved entry: an action number with its parameters; no parameters marks a form separator.
    class cReserveParam {
      public:
        int32_t m_Action = 0;
        std::shared_ptr<std::vector<float>> m_Params;
        bool IsSeparator() const { return !m_Params; }
    };

    static constexpr int RESERVE_UNIT = 16;
    static constexpr int ACTION_MAX = 16;
    static constexpr float DAMAGE_FORM_WAIT = 1.0f;
    static constexpr float WARNING_TIME = 2.8f;
    static constexpr int ONI_RESERVE_BASE_IDX = 1;
    static constexpr int ONI_RESERVE_PAT_IDX = 1;
    static constexpr int ONI_ID = 0;
    static constexpr int SE_ID_FLAP = 0;
    static constexpr int SE_ID_DEAD = 1;
    static constexpr int SE_ID_DAMAGE = 0;

    std::string DAMAGE_TRIGGER = "Damage";
    std::string DAMAGE_EXIT_TRIGGER = "Damage_Exit";
    std::string DEATH_TRIGGER = "Death";
    std::string COLOR_PROPERTY = "_Color";
    std::string m_AntaeusDeath_01 = "Death_01";
    std::string m_AntaeusMove_01 = "Move_01";
    std::string m_AntaeusAttack_04 = "Attack_04";
    std::string m_AntaeusAttack_04_Exit = "Attack_04_Exit";
    std::string m_AntaeusSplit_01 = "Split_01";
    std::string m_AntaeusSplit_02 = "Split_02";
    std::string m_AntaeusSplit_03 = "Split_03";
    std::string m_AntaeusSplit_04 = "Split_04";
    std::string m_AntaeusUnite_01 = "Unite_01";
    std::string m_AntaeusUnite_02 = "Unite_02";
    std::string m_AntaeusUnite_03 = "Unite_03";
    std::string m_AntaeusUnite_04 = "Unite_04";
    eBattleMode m_BattleMode = eBattleMode::StageBoss;
    int m_TableIndex = 0;
    std::shared_ptr<GM::cBossParam> m_Param;
    int m_FormNum = 0;
    int m_FormIdx = 0;
    std::vector<int32_t> m_FormId;
    int m_FormIdx0 = 0;
    bool m_Divided = false;
    std::vector<int32_t> m_ParamFormId;  // 1-based boss part of each form
    std::vector<int64_t> m_Health;       // remaining HP per form
    int64_t m_HealthSum = 0;
    std::vector<int64_t> m_Score;
    GM::eEnemySize m_Size = GM::eEnemySize::S;
    int m_BlockIndex = 0;
    int m_SubIndex = 0;
    int m_MotionId = -1;
    Vector3 m_Velocity;
    Color m_AttackColor{1, 0, 0, 1};
    float m_AttackFlashTime = 0.21f;
    float m_AttackBlinkCycle = 0.07f;
    Color m_DamageColor{1, 1, 1, 1};
    float m_DamageFlashTime = 0.1f;
    float m_DamageBlinkCycle = 0.05f;
    Ref<GameObject> m_ReflectBarrier;
    std::vector<Ref<GameObject>> m_Shields;
    Ref<mbWillRender> m_WillRender;
    Ref<GameObject> m_StageObj;
    Ref<mbMapEntry> m_MapEntry;
    Ref<GameObject> m_ShotCollision;
    std::vector<cReserveParam> m_ReserveParams;
    int m_ActionIndex = -1;
    int m_Index = 0;
    mbEntryMan::eBorder m_BorderFlags = mbEntryMan::eBorder::NONE;
    float m_BorderRadius = 0;
    Ref<mbBossActionBase> m_BossActionBase;
    int m_BodyIdx = 0;
    int AttackCount = 0;
    Ref<Camera> m_MainCamera;
    Ref<GameObject> m_BodyObj;
    Vector3 m_BodyRotOld;
    Vector3 m_BodyPosOld;
    Ref<GameObject> m_ShadowObj;
    Color m_ShadowColorOld;
    Ref<mbEntryMan> m_EntryMan;
    Ref<mbEnemyEvent> m_Event;
    Ref<mbEntryTable> m_EntryTable;
    int m_ReflectPatIndex = -1;
    Ref<mbLaunchPosition> m_LaunchPosition;
    bool IsFly = false;
    bool IsAntaeus = false;  // the split boss
    bool IsShinchu = false;
    bool IsSummoningStone = false;
    bool IsJinny = false;
    bool IsUnitBoss = false;
    GM::eFamily Family = GM::eFamily::None;
    GM::eEnemyRace Race = GM::eEnemyRace::None;
    int m_MonsterGimmickFlag = 0;
    std::string m_BossName;
    Ref<Animator> m_Anim;
    std::vector<bool> m_AnimNameOk;
    int m_AnimIdx = -1;  // split boss: 1 idle, 2 moving, 4 attack 4
    GM::eBossId m_BossId{};
    bool m_NoShadow = false;

    // The current boss (body 0), or none.
    static mbBossActionMain* Instance();

    void InitParam(std::shared_ptr<GM::cBossParam> ep);
    void PreStart();
    void SetEnemyType(GM::eBossId id);
    void SetOffset(float radius);
    void SetMotion(int idx);
    bool WillRender() const;
    void StartAttackFlashAction(float waitTime);

    // Derived values of the current form.
    int formIdx() const;
    int64_t attack() const;
    int64_t life() const;
    int coin() const;
    std::vector<float> atkRate() const;
    int level() const;
    GM::eElement element() const;
    const GM::cBossParam* bossParam() const { return m_Param.get(); }
    int64_t health() const;
    void setHealth(int64_t hp);
    int64_t healthSum() const;
    int64_t score() const;
    void setScore(int64_t value);
    mbEnemyEvent* Event() const;

    // The reserved action list.
    void ReserveAction(int act, const std::vector<float>* vals);
    void SetAction(int idx);
    void SetAction(int act, const std::vector<float>& vals);
    void NextAction();
    void Rewind(int next);
    void NextForm();

    // Hits, forms, death and revive.
    void Damage(int64_t val, int updown, Vector3 hitPos, bool critical, int playIdx, eAttackType attackType);
    float GetShieldEffect() const;
    float GetSpecialSpecScoreBonus(int playIdx) const;
    void Revive();
    void PlayerWin();
    void DestroyAttackAndBullet();
    void BossEscape();

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    static void describe(Type<mbBossActionMain>& type);

  private:
    Routine StartAction();
    Routine UnitBossVoices();
    Routine AttackFlashAction(float waitTime);
    Routine DamageFlashAction();
    Routine NextFormAction();
    Routine DeadAction();
    Routine ReviveAction();
    void SetColliders(bool on);
    void RestoreColliders();
    mbBossActionMain* Body0() const;
    std::vector<std::pair<Ref<Collider>, bool>> m_ColliderStates;
    int m_LoopSe = 0;  // the looping sound this body holds, 0 for none
    void StopLoopSe();
};

BRAXO_ENUM(mbBossActionMain::eBattleMode, StageBoss, ZakoBoss, MiddleBoss, Rush)

}  // namespace Braxo::Play
