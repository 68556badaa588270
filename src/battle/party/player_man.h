// The party manager: the up to four units of one battle. It holds their battle records, which one is
// on the field, the working record and live life of that unit, the passive, party and custom skill
// state, orbs, drops and chests, unit change, falls, revives and the win, and the ten tuning tables
// shared with the battle template. Every other battle part reaches it through `Instance()`.
//
// Negative slot arguments to its queries mean the unit on the field. Its source is split by concern:
// player_man.cpp (start-up and roster), player_man_params.cpp, player_man_marks.cpp,
// player_man_frame.cpp, player_man_change.cpp, player_man_items.cpp, player_man_effects.cpp,
// player_man_warp.cpp, and the formula files player_man_attack.cpp, player_man_score.cpp,
// player_man_passive.cpp, player_man_combo.cpp, player_man_heal.cpp, player_man_defense.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/controller/player_action_base.h"
#include "battle/party/passive_skill_info.h"
#include "battle/party/player_information.h"
#include "battle/party/skill_count_infomation.h"
#include "content/gm_enums.h"
#include "core/sound/se_id.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "server/actions/tool_listeners.h"
#include "server/records/battle_params.h"
#include "server/records/item_records.h"
#include "server/records/stage_records.h"
#include "server/records/unit_records.h"

namespace Braxo::Play {

class mbBulletMan;
class mbUIMan;
class cKnightEigenvalue;
class cHunterEigenvalue;
class cWizardEigenvalue;
class cHealerEigenvalue;
class cSamuraiEigenvalue;
class cNightwalkerEigenvalue;
class cBardEigenvalue;
class cNinjaEigenvalue;
class cGimmickEigenvalue;
class cEtcEigenvalue;
class cTuningCurve;
enum class eCollisionLayer : int32_t;

class mbPlayerMan final : public Component, public Network::iRuduGetUnitInfoListener {
    BRAXO_OBJECT(mbPlayerMan, Component)
  public:
    static constexpr int PARTY_MAX_NUM = 4;  // size of every per-slot array
    static constexpr float SCROLL_OUT_CHECK_INTERVAL = 0.1f;
    static constexpr float SCROLL_OUT_TIME = 0.1f;
    static constexpr float LINES_BEFORE_TIME = 1.5f;
    static constexpr int PARTY_SKILL_PRIO_GETA = 100;  // priority weight of a passive entry
    // Rows of range1 to range3 in a record's `shotOptionParam2`.
    static constexpr int SOP2_RANGE1 = 0;
    static constexpr int SOP2_RANGE2 = 1;
    static constexpr int SOP2_RANGE3 = 2;
    static constexpr int PLAYER_KIND = 3;
    static constexpr int PLAYER_SLOT_NUM = 3;
    static constexpr float BOMB_CHARGE_LIFE = 3.0f;
    static constexpr int PASSIVE_SKILL_NUM = 185;  // ids of `ePassiveSkill`, None included

    template <class T>
    using PerSlot = std::array<T, PARTY_MAX_NUM>;
    using PassiveTimes = PerSlot<std::array<float, PASSIVE_SKILL_NUM>>;

    // ---- Fields, in the order of the data model -------------------------------------------------

    int STAGE_GIMMICK_MAX_ICON_NUM = 3;
    int CONSUME_MAX_ICON_NUM = 3;
    std::shared_ptr<cKnightEigenvalue> KNIGHT;
    std::shared_ptr<cHunterEigenvalue> HUNTER;
    std::shared_ptr<cWizardEigenvalue> WIZARD;
    std::shared_ptr<cHealerEigenvalue> HEALER;
    std::shared_ptr<cSamuraiEigenvalue> SAMURAI;
    std::shared_ptr<cNightwalkerEigenvalue> NIGHTWALKER;
    std::shared_ptr<cBardEigenvalue> BARD;
    std::shared_ptr<cNinjaEigenvalue> NINJA;
    std::shared_ptr<cGimmickEigenvalue> GIMMICK;
    std::shared_ptr<cEtcEigenvalue> ETC;
    float CONTINUE_INVINCIBLE_TIME = 2.0f;
    // Per action-skill id up to 33 and per bomb id; shared with the battle template. A skill motion
    // keeps the unit busy for a tenth of a second unless the template says otherwise.
    static constexpr int SKILL_MOTION_ID_NUM = 34;
    static constexpr int BOMB_MOTION_ID_NUM = 10;
    std::shared_ptr<std::vector<float>> m_SkillMotionWaits =
        std::make_shared<std::vector<float>>(SKILL_MOTION_ID_NUM, 0.0f);
    std::shared_ptr<std::vector<float>> m_SkillBusyTimes = defaultSkillBusyTimes();
    std::shared_ptr<std::vector<float>> m_BombMotionWaits =
        std::make_shared<std::vector<float>>(BOMB_MOTION_ID_NUM, 0.0f);
    // Touch areas in screen fractions from the lower left corner.
    Rect m_PauseRect{0, 0.94f, 0.17f, 0.06f};
    Rect m_PlayRect{0, 0.11f, 1, 0.83f};
    Rect m_PlayRect2{0, 0.11f, 1, 0.76f};
    Rect m_BombRect{0.05f, 0, 0.2f, 0.16f};
    Rect m_BombRectRev{0.75f, 0, 0.25f, 0.16f};
    Rect m_PlayerChangeRect{0.3f, 0, 0.7f, 0.11f};
    Rect m_PlayerChangeRectRev{0, 0, 0.7f, 0.11f};
    int LIFE_ORB_LOTTERY_COUNT = 30;
    float LIFE_ORB_LOTTERY_RATE = 0.2f;
    float LIFE_ORB_HEAL = 0.3f;
    int POWER_ORB_LOTTERY_COUNT = 50;
    float POWER_ORB_LOTTERY_RATE = 0.2f;
    float POWER_ORB_TIME = 20;
    float POWER_ORB_RATE = 1.66666f;
    std::vector<std::shared_ptr<cPlayerInformation>> m_PlayerInfo;  // the roster, in party order
    std::vector<int> m_LoadPlayerInfo;                              // unit ids of the roster
    std::optional<std::vector<cPassiveSkillInfo>> m_PassiveSkillInfo;
    std::vector<Ref<GameObject>> m_PlayerOrgs;  // per slot: the unit's model template
    Ref<GameObject> m_ColliderMarkOrg;
    Ref<GameObject> m_SkillFullChargeOrg;
    Ref<GameObject> m_SkillGaugeOrg;
    Ref<GameObject> m_BombChargeOrg;
    Ref<GameObject> m_BombFullChargeOrg;
    Ref<GameObject> m_PlayerBarrierOrg;
    Ref<GameObject> m_PlayerRevivalOrg;
    Ref<GameObject> m_PlayerContinueOrg;
    Ref<GameObject> m_BarrageGuardOrg;
    Ref<GameObject> m_CoinBarrierOrg;
    Ref<GameObject> m_DamageBarrierOrg;
    Ref<GameObject> m_MultipleDestructionOrg;
    Ref<GameObject> m_SecurityOrg;
    Ref<GameObject> m_KasliChoiceOrg;
    Ref<GameObject> m_MagicCarpetOrg;
    bool m_NoShadow = false;
    GM::ePlayerShot m_ShotKind = GM::ePlayerShot::None;
    GM::ePassiveSkill m_PassiveSkill = GM::ePassiveSkill::None;
    GM::eSpecialSpec m_SpecialSpec = GM::eSpecialSpec::None;
    GM::eActionSkill m_ActionSkill = GM::eActionSkill::None;
    GM::eBombId m_Bomb = GM::eBombId::None;
    GM::eAccessoryEffect m_AccessoryEffect = GM::eAccessoryEffect::None;
    int m_PlayIndex = 0;
    int m_LastPlayIndex = -1;
    bool m_DeadBusy = false;
    float m_PowerOrbCounter = 0;
    float m_BerserkOrbCounter = 0;
    float m_TimeStopOrbCounter = 0;
    float m_VanishOrbCounter = 0;
    Ref<GameObject> m_BerserkObj;
    float m_ScrollOutDamage = 0.3f;
    bool m_BarrierOn = false;
    PerSlot<int64_t> m_GivenDamageSum{};
    PerSlot<int> m_CoinHealCount{};
    PerSlot<int> m_CoinBarrierCount{};
    PerSlot<int> m_MotivationIsCoinCount{};
    PerSlot<bool> m_DesperateSituation{};
    PerSlot<Ref<GameObject>> m_DamageBarrierObj{};
    PerSlot<Ref<GameObject>> m_CoinBarrierObj{};
    float m_SmallGroupsRate = 1;
    bool m_ShakingWithExcitement = false;
    int m_EnemyNumInScreen = 0;
    PassiveTimes m_PassiveSkillCoolDownTime{};
    PassiveTimes m_PassiveSkillActiveTime{};
    int64_t m_DamageSum = 0;
    int m_SamuraiPS2Count = 0;
    PerSlot<int> m_SamuraiPS2Level{};
    float m_NightwalkerPS1Count = 0;
    float m_NightwalkerPS1Count2 = 0;  // the attack bonus of the drain, a fraction
    int m_NightwalkerPS1Idx = 0;
    // Per slot s: entry 2s the self-revive, entry 2s+1 the fade; made on first use.
    std::optional<std::vector<RoutineHandle>> m_NightwalkerRevives;
    PerSlot<float> m_CoolSpeedOfSkill1{0.1f, 0.1f, 0.1f, 0.1f};
    std::optional<std::vector<std::array<Sys::eSeId, 2>>> m_SeIds;  // per slot: the two shot sounds
    int m_DeadPowerOrbCount = 0;
    int m_DeadLifeOrbCount = 0;
    std::optional<std::vector<int>> m_DeadDropItemCount;  // per enemy id
    std::optional<std::vector<Network::cConsumeItemInfo>> m_Consumes;
    Vector3 m_WormholeNextPos{};
    float m_BarrierTimer = 0;
    std::optional<std::vector<Network::cUnitData>> m_PartyList;  // the test party sent to the server
    bool WormholeBusy = false;                                   // a wormhole or warp move runs
    bool GimmickBusy = false;
    bool StalkerBusy = false;   // a stalker stage gimmick holds the unit
    int BarrageGuardCount = 0;  // enemy bullets inside the barrage guard
    bool KasliChoiceHit = false;
    float m_SlowMagicCount = 0;
    float m_SpeedupMagicCount = 0;
    std::optional<std::vector<Network::cStageDropInfo>> m_DropList;
    std::optional<std::vector<int>> m_DropCount1;  // per drop entry: items dropped
    std::optional<std::vector<int>> m_DropCount2;  // per chest item: items let out
    std::optional<std::vector<std::optional<Network::cItemInfo>>> m_GotItem1;
    std::optional<std::vector<std::optional<Network::cItemInfo>>> m_GotItem2;  // empty tail entries
    std::optional<std::vector<int>> m_DropSum;  // per enemy id: sum of drop limits
    int m_DropItemCount = 0;
    // Special-spec flag words: one bit per gimmick kind or race.
    int m_MapGimmickFlag = 0;
    int m_MonsterGimmickFlag = 0;
    int m_BusterFlag = 0;
    int m_SlayerFlag = 0;
    PerSlot<int> m_MapGimmickFlags{};
    PerSlot<int> m_MonsterGimmickFlags{};
    PerSlot<int> m_StageGimmickFlags{};
    PerSlot<int> m_BusterFlags{};
    PerSlot<int> m_SlayerFlags{};
    // Support items; set when play starts.
    bool BlessingBell = false;
    float PowerDumbbell = 0;     // attack factor
    float SafeguardsAmulet = 0;  // damage-taken factor
    float DetentionWatch = 0;    // boss time added
    float ComboChain = 0;        // combo time factor
    // Party-skill totals, worked out at the first placement.
    int64_t HumanLifeAdd = 0;
    int64_t BeastHealAdd = 0;
    int64_t MachineDamagePrevent = 0;
    int SpiritMoveSpeedUp = 0;
    float GodCoolDownReduce = 0;
    float InsectScorePointAdd = 0;
    int64_t NotKnightWeakDamagePrevent = 0;
    int64_t NotHunterGetCoinAdd = 0;
    float NoWizardBombPowerAdd = 0;
    int64_t OtherHeal = 0;
    int OtherHealOwner = 0;  // a roster slot or -1
    float DamageInvincibleExtend = 0;
    int64_t TradeLife = 0;
    int TradeLifeOwner = 0;
    float CriticalRateAdd = 0;
    int64_t CriticalDamageAdd = 0;
    std::vector<int64_t> dmgMinusElem = std::vector<int64_t>(7, 0);  // per `eElement`
    std::vector<int64_t> dmgPlusElem = std::vector<int64_t>(7, 0);
    int64_t FlyingDamagaAdd = 0;
    int64_t NotFlyingDamageAdd = 0;
    float BombChargeTimeReduce = 0;
    int64_t DamageScoreAdd = 0;
    float ActionSkillEffectAdd = 0;
    float ComboTimeExtend = 0;
    std::vector<int64_t> dmgPlusRace = std::vector<int64_t>(10, 0);  // per enemy race 1 to 9
    float DamageComboTimeExtend = 0;
    std::optional<PerSlot<std::vector<float>>> m_ShotWait;  // per slot: the shot loop's wait table
    PerSlot<int> m_ShotClass{};
    PerSlot<int> m_SkillCount{};
    PerSlot<int> m_SkillCountMax{};
    std::vector<cSkillCountInfomation> m_SkillCountInfo = {
        cSkillCountInfomation(GM::eActionSkill::SearchDrone, 2)};
    PerSlot<bool> m_ReviveLifeUse{};
    PerSlot<float> m_AttackUpAtFirstCount{};
    PerSlot<float> m_ScoreUpAtFirstCount{};
    std::shared_ptr<cPlayerInformation> m_Param;  // working record of the unit on the field
    int64_t m_HP = 0;                             // live life of the unit on the field
    Ref<mbBulletMan> bman;
    bool m_isStartDone = false;
    Ref<GameObject> m_PlayerBarrierObj;
    bool m_SuccessGetUnitInfo = false;
    PerSlot<Ref<GameObject>> m_ReviveObjs{};

    // ---- Properties ----------------------------------------------------------------------------

    static Ref<mbPlayerMan> Instance();
    // For a battle built piece by piece (tests): the manager the battle code reaches.
    static void SetInstance(mbPlayerMan* man) { s_Instance = Ref<mbPlayerMan>(man); }
    const std::shared_ptr<cPlayerInformation>& Param() const { return m_Param; }
    int64_t HP() const { return m_HP; }
    void HP(int64_t value) { m_HP = value; }
    int PlayIndex() const { return m_PlayIndex; }
    Ref<GameObject> PlayerObj() const;  // the bullet manager's unit object
    int currentPlayerUnit() const;      // unit id of the slot on the field
    const std::shared_ptr<cKnightEigenvalue>& knight() const { return KNIGHT; }
    const std::shared_ptr<cHunterEigenvalue>& hunter() const { return HUNTER; }
    const std::shared_ptr<cWizardEigenvalue>& wizard() const { return WIZARD; }
    const std::shared_ptr<cSamuraiEigenvalue>& samurai() const { return SAMURAI; }
    const std::shared_ptr<cNightwalkerEigenvalue>& nightwalker() const { return NIGHTWALKER; }
    const std::shared_ptr<cGimmickEigenvalue>& gimmick() const { return GIMMICK; }
    const std::shared_ptr<cEtcEigenvalue>& etc() const { return ETC; }
    bool DeadBusy() const { return m_DeadBusy; }  // a fall is being handled
    void DeadBusy(bool value) { m_DeadBusy = value; }
    int64_t DamageSum() const { return m_DamageSum; }  // damage the party has taken
    void DamageSum(int64_t value) { m_DamageSum = value; }
    // A magic field writes these every frame with whether the unit is inside; they read true for
    // 0.1 s after the last true.
    bool SlowMagic() const { return m_SlowMagicCount > 0; }
    void SlowMagic(bool inside);
    bool SpeedupMagic() const { return m_SpeedupMagicCount > 0; }
    void SpeedupMagic(bool inside);
    float PowerOrbCounter() const { return m_PowerOrbCounter; }
    float BerserkOrbCounter() const { return m_BerserkOrbCounter; }
    float TimeStopOrbCounter() const { return m_TimeStopOrbCounter; }
    float VanishOrbCounter() const { return m_VanishOrbCounter; }
    PassiveTimes& PassiveSkillCoolDownTime() { return m_PassiveSkillCoolDownTime; }
    PassiveTimes& PassiveSkillActiveTime() { return m_PassiveSkillActiveTime; }
    Ref<GameObject> SkillGaugeOrg() const { return m_SkillGaugeOrg; }
    bool SuccessGetUnitInfo() const { return m_SuccessGetUnitInfo; }
    // Life of the unit on the field plus the stored life of the others; live life over maximum.
    int64_t HPAll() const;
    float HP_Rate() const;
    bool Invincible() const;  // the unit's collision info reports invincibility
    float PowerOrbRate() const;

    // ---- Start-up, roster and end ---------------------------------------------------------------

    // Called once by the battle main sequence, fifth of its managers.
    void _Start();
    Routine StartAction();
    std::vector<int>& getLoadPlayerInfo();
    void setPartyParamByServer();
    void onSuccessGetUnitInfo(Network::cReply<Network::cUserUnitList> unitList) override;
    void onFailedGetUnitInfo(int errorCode) override;
    // Start-up steps: the records of the roster's units (a unit without a parameter asset is left
    // out), and the drop and chest tallies of the stage's tables.
    void buildRoster();
    void makeDropTallies();
    void makeChestTallies(const Network::cTreasureList& treasures);
    // At the first placement: every unit's bomb refill speed by the play difficulty.
    void applyDifficultyToBombs();
    void ApplyInfo(int nextIdx);  // the HUD's change hand-over
    void SetPlayerPos();          // gives the bullet manager the unit's floor position

    // ---- Unit parameters, party-skill totals, special specs -------------------------------------

    void SetParam(int index, bool first);
    bool SetParam2(const cPlayerInformation& pi, float& target, int idx, int level) const;
    void setActionSkillValue(GM::eActionSkill skillId, float waitShotTime, float coolDownTime);
    void SetParamForTestroom();
    void CheckSkills();
    double GetMaxPartySkillParam(GM::ePartySkill partySkill, int& owner) const;
    bool HaveSpecialSpec(GM::eSpecialSpec spec, int index = -1) const;
    GM::eSpecialSpec GetSpecialSpec(int idx) const;
    GM::eActionSkill GetActionSkill(int idx) const;
    GM::eBombId GetBomb(int idx) const;
    GM::eElement GetElement(int index) const;
    Ref<GameObject> GetShotCollider(const Ref<GameObject>& obj) const;

    // ---- Shot, skill-effect and bomb template marks ----------------------------------------------

    // Shot identities are values of the collision manager's shot ids.
    void SetUseShot(std::vector<bool>& shotUse, std::vector<bool>& skillUse, std::vector<bool>& bombUse,
                    const std::vector<Ref<GameObject>>& BulletData);
    void SetSkillShotUse(std::vector<bool>& shotUse, const std::vector<int>& shotList) const;
    void SetHasei(std::vector<bool>& shotUse, int src, int level, int target) const;

    // ---- Per-frame loop and field time -----------------------------------------------------------

    void onUpdate() override;   // orb and magic timers, field time, the Nightwalker drain
    void onDestroy() override;  // hands the roster to the play record
    Routine ScrollOutCheckAction();
    void SetSafePosition();
    Routine EffectOffAction();
    Routine LinesAction();

    // ---- Unit change, falls, revive, win and loss ------------------------------------------------

    void ChangePlayer();
    void ChangePlayerSub(bool first);
    void DefeatPlayer(int index);
    void DefeatEnemy();
    void NightwalkerDead(int playIndex, GM::eElement elem);
    Routine NightwalkerFadeAction(int playIndex);
    Routine NightwalkerReviveAction(int playIndex, GM::eElement elem);
    void NightwalkerReviveStop(int playIndex);
    void Extinction();
    void Revive();
    void PlayerRevival();
    Routine PlayerRevivalAction();
    void PlayerContinue();
    Routine PlayerContinueAction();
    void WaitForWin();
    Routine WaitForWinAction();
    void SetWin();
    void SetLose();

    // ---- Orbs, drops and chests ------------------------------------------------------------------

    void GetItem(int itemId, int life);
    bool LotteryLifeOrb();
    bool LotteryPowerOrb();
    void LotteryDropItem(Vector3 pos, int id, bool isBoss);
    int GetDropItemCount() const { return m_DropItemCount; }
    void GetDropItem(GM::eItemCategory item_category, int64_t item_id, bool from_chest);
    int CountGotItem2(GM::eItemCategory item_category, int64_t item_id, int& idx) const;
    Routine ChestAction(Vector3 dropPos, GM::eItemCategory item_category, int64_t item_id,
                        GM::eRarity rarity);
    Routine BerserkAction();
    Routine VanishAction();
    Routine DropItemAction(Vector3 dropPos, int idx);

    // ---- Bomb charge effects, barrier, passive cool-down -----------------------------------------

    void BombCharge();
    void BombFullCharge();
    void SkillFullCharge();
    Routine EffectAction(Ref<GameObject> obj1, float startWait, float timeLimit);
    void BombBarrier(float _time);
    Routine BombBarrierAction(float _time);
    Routine BombBarrierActionStack(float _time);
    Routine BombCoinAction(float timer, GM::ePassiveSkill skill);
    Routine CoolDownAction(GM::ePassiveSkill skill, float startValue);

    // ---- Wormholes and warp points ---------------------------------------------------------------

    void WormholeIn(Ref<GameObject> target);
    void WarpPointIn(Ref<GameObject> target1, Ref<GameObject> target2);
    Routine WormholeAction(Ref<GameObject> target);
    Routine WormholeNextAction(Ref<GameObject> target);
    Routine WarppointAction(Ref<GameObject> target1, Ref<GameObject> target2);
    Routine WarppointUnitAction(cTuningCurve alphaCurve, cTuningCurve powCurve, float timeMax);

    // ---- Look-ups of the formulas ----------------------------------------------------------------

    float GetCustomSkillRate(GM::eCustomSkillType skill, int playerIndex) const;
    float GetAccessoryEffectRate(GM::eAccessoryEffect effect, int playId) const;
    float GetPassiveSkillRate(GM::ePassiveSkill skill, int playerIndex) const;
    float GetPassiveSkillRates(const std::vector<GM::ePassiveSkill>& skills, int& maxIdx,
                               int playerIndex) const;
    float GetPassiveSkillActiveTime(GM::ePassiveSkill skill) const;
    bool CheckPassiveSkill(const std::vector<GM::ePassiveSkill>* psList, GM::ePassiveSkill val) const;

    // ---- Attack and damage dealt -----------------------------------------------------------------

    int64_t GetAttack2(int index, eAttackType atkType, float& _pow) const;
    float ElementRatePlayerAttack(GM::eElement atk, GM::eElement def, int& updown) const;
    float GetDamagePlusRatByCustomSkill(GM::eElement targetElem, int playId,
                                        const std::vector<GM::eCustomSkillType>& css) const;
    // `critical` in: true forces the critical roll; out: whether the hit was critical. With
    // `atkCalcMode` only the number is worked out, without side effects.
    int64_t DamageSkillsEffect(eCollisionLayer targetLayer, Ref<GameObject> targetObj, int playId,
                               int64_t damage, float _pow, float elementRate, eAttackType attackType,
                               bool& critical, bool atkCalcMode);
    int64_t CalcAttackValue(int64_t damage, float atkPlusRate, float atkMultRate, float pow,
                            float powPlusRate, float element, float crd, float crdPlusRate, float dmgPlusRate,
                            float dmgMultRate, int64_t dmgPlus) const;

    // ---- Score and coins -------------------------------------------------------------------------

    void AddScoreRule(int idx, GM::eStageCondition cond, float value);
    float GetScoreCorrect(int idx, GM::eStageCondition cond, eAttackType attackType, int updown) const;
    float ScoreAddRate(int playId, float elem) const;
    float GetSP(int index) const;
    float GetMAC(int flag) const;
    float GetMOC(int flag) const;
    float GetSGC() const;
    float GetRAC(GM::eFamily family) const;
    int GetCoinThanLife() const;
    int CrisisIsCoin() const;
    float KasliChoice() const;

    // ---- Passive-skill preparation, icons and timers ---------------------------------------------

    void PreparePassiveSkill();
    void CheckPassiveSkill(bool first);
    Routine PassiveActiveTimerAction(GM::ePassiveSkill skill, float startValue);
    Routine CheckPassiveSkillAction();
    Routine InitPassiveSkillIconAction();
    Routine AddIconNightwalkerPS1Action();
    float SkillDownTimePassiveSkillEffect(int playId) const;
    float BombDownTimePassiveSkillEffect(int playId) const;
    float SkillCoolDownReduceTime(int playId) const;
    float SkillCoolDownAddScale(int playId) const;

    // ---- Combo, coin and party-skill effects -----------------------------------------------------

    void AddComboPassiveSkillEffect();
    int CheatNumberOfCombo();
    void ComboEndAlchemy();
    void AddCoinPassiveSkillEffect(int life);
    void CheckNutritionalFortification();
    void BombPassiveSkillEffect();
    Routine SetComboTimerAction(float val);
    Routine ShakingWithExcitementAction();
    Routine BarrageGuardAction();
    Routine MultipleDestructionAction();

    // ---- Healing and maximum life ----------------------------------------------------------------

    void SetLifeEffect(const std::vector<float>& rates);
    float LifePassiveSkillEffect(int playId) const;
    void PlayerHeal(int64_t val, int playerIndex);
    void HealByRate(float rate, int playerIndex, const std::vector<GM::ePassiveSkill>* ignore);
    void HealEffect(int targetFlag);
    void ReviveLife(int playerId, int64_t val);
    Routine HealAction(int val);
    Routine DamageRecoveryAction(int64_t val);
    Routine DesperateSituationHealAction(int idx, int val);
    Routine HealerPartySkill02Action(int idx, float val);
    Routine HealerPartySkillAction(int targetFlag, float val, float waitTime);

    // ---- Damage taken ----------------------------------------------------------------------------

    float ElementRatePlayerDefense(GM::eElement atk, GM::eElement def, int& updown) const;
    float GetReduceAttributeDamage(GM::eElement atk) const;
    int64_t DamageSomethingEffect(eCollisionLayer L1, Ref<GameObject> attacker, int64_t damage,
                                  float elemRate, GM::eElement elem, float reduceValue,
                                  eAttackType attackType);
    int64_t CalcDamage(int64_t damage, float elem, float damageMinusRate, int64_t damageMinus, float support,
                       float reduce) const;

    static void describe(Type<mbPlayerMan>& type);

  private:
    static std::shared_ptr<std::vector<float>> defaultSkillBusyTimes() {
        auto times = std::make_shared<std::vector<float>>(SKILL_MOTION_ID_NUM, 0.1f);
        (*times)[0] = 0;
        return times;
    }
    void takeBattleTemplate();
    void applyServerValues();
    void loadPassiveEffectTemplates();
    void buildSpecialSpecFlags();
    void prepareSlotTables();
    bool bombUsable() const;  // bomb sealing is off, or the party counters it
    void applyStageConditions();
    void nightwalkerDrain(float dt);
    void takeSupportItems(mbUIMan& hud);
    void healFromLifeOrb();
    bool orbLottery(int& count, int every, float rate, GM::eAccessoryEffect rateBonus);
    Routine popSound(Ref<GameObject> item, bool rare);
    Ref<GameObject> spawnAtUnit(const Ref<GameObject>& original);
    Ref<GameObject> spawnFollowingUnit(const Ref<GameObject>& original);
    Vector3 shotColliderCentre(const Ref<GameObject>& colliderObject) const;

    bool m_FailedGetUnitInfo = false;  // the test party's request failed; the authored records stay
    static inline Ref<mbPlayerMan> s_Instance;
};

}  // namespace Braxo::Play
