// The battle overlay and the battle's flag board. One instance lives on the HUD canvas for one battle;
// every other battle part reaches it through Instance() and skips its HUD work while that is none.
// The class is large, so its source is split by concern (ui_man_*.cpp); this header is its one
// declaration: constants, fields in the order of the data model, then the operations by concern.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/controller/player_action_base.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
// The class names these types just as pointees of Ref or shared_ptr, which is why forward
// declarations are enough here. A source file that calls their methods has to include the full
// definitions itself.
class Animator;
class Camera;
class Material;
class Slider;
class Text;
}  // namespace Braxo

namespace Braxo::GM {
// Opaque declarations of scoped enums with no stated base have int as their underlying type. The
// full definitions must keep int as well, or a file that sees both stops compiling.
enum class eResultRank;
enum class eGetScoreState;
enum class eItemCategory;
enum class eTreasureItem;
enum class eEventItem;
}  // namespace Braxo::GM

namespace Braxo::Play {

// The fixed int32_t base is part of this declaration and has to match the full definition, because
// the class stores vectors of this enum and passes it by value.
enum class eCollisionLayer : int32_t;
class mbPlayerMan;
class mbEntryMan;
class mbUICombo;
class mbBossHp;

// Handles start empty and settings start with the defaults given here, so a fresh instance is not
// ready for display until its start-up has run. The static members belong to the class instead,
// and a new instance does not reset them.
class mbUIMan final : public Component {
    // Both arguments repeat the class line below the namespace. Keep them in step with it when the
    // class is renamed or given another base.
    BRAXO_OBJECT(mbUIMan, Component)
  public:
    // The pending unit change: a slot index, a death change, or none.
    enum class eRequestChange : int32_t { NONE = -2, DEAD = -1, SLOT = 0, SLOT1 = 1, SLOT2 = 2, SLOT3 = 3 };
    // A condition of a passive-skill icon.
    using onCheckIconOk = std::function<bool()>;
    // The seconds left of an orb, read by its icon.
    using onGetConter = std::function<float()>;

    // Matches SLOT to SLOT3 in eRequestChange. The per-slot vectors m_NightWalkerReviveGauges and
    // linesStat are sized with a literal 4, so raising this constant does not enlarge them, and
    // the enum would need new values too.
    static constexpr int CHARA_SLOT_NUM = 4;
    static constexpr int MAX_STAGE_GIMMICK_ICON_NUM = 3;
    // Four icons 100 wide with three gaps of 20 between them span 460, which fits within
    // SCREEN_WIDTH of 500. A fifth would need 580.
    static constexpr float PLAYER_ICON_Y = 55, PLAYER_ICON_WIDTH = 100, PLAYER_ICON_GAP = 20;
    static constexpr int PLAYER_ICON_KIND = 3;
    // The halves are written out and not computed from the full sizes, so a change to either size
    // needs its half changed as well.
    static constexpr float SCREEN_WIDTH = 500, SCREEN_HALF_WIDTH = 250, SCREEN_HEIGHT = 800,
                           SCREEN_HALF_HEIGHT = 400;
    // On the 576 by 1024 grid declared below, 0.4 comes to 230.4 units across and 409.6 units
    // down.
    static constexpr float SCREEN_LIMIT_X = 0.4f, SCREEN_LIMIT_Y = 0.4f;  // of the grid, kept by ConvToUIPos
    static constexpr float FADE_MAX = 0.8f, FADE_TIME = 0.08f, FADE_IN_TIME = 0.15f;
    static constexpr float FONT_SIZE = 20;
    static constexpr float COMBO_PAUSE_TIMER = 10000;  // a combo hold this long lasts until released
    static constexpr std::string_view MAIN_CAMERA_NAME = "Main Camera";
    // This grid is a different size from the 500 by 800 of SCREEN_WIDTH and SCREEN_HEIGHT. The two
    // sets are not interchangeable, and a position worked out in one is off when read in the
    // other.
    static constexpr float m_ScreenWidth = 576, m_ScreenHeight = 1024;  // the HUD grid

    // The battle's totals; they outlive the HUD (the result and the next endless floor read them).
    inline static int32_t m_Points = 0;
    // Being static, this keeps its value when another HUD is created. Starting again from zero
    // takes an explicit assignment.
    inline static int32_t m_CoinNum = 0;
    // Scores are 64 bits wide here and in AddScore. Passing one through an int32_t would lose
    // values above 2,147,483,647.
    inline static int64_t m_ScoreNum = 0;

    // Authored and shared fields, in the data model's order.
    Color m_DefaultColor = Color::white();
    Color m_DarkColor{0.5f, 0.5f, 0.5f, 1};
    Ref<GameObject> m_FpsObj;
    Ref<GameObject> m_BackGroundObj;
    Ref<GameObject> m_TestroomObj;

  private:
    // Each control has one object for its on look and one for its off look. SetupTestroom takes
    // both handles by reference, which lets one method fill whichever pair it is given.
    Ref<GameObject> m_TestroomShotOnOn, m_TestroomShotOnOff;
    Ref<GameObject> m_TestroomShotOffOn, m_TestroomShotOffOff;
    Ref<GameObject> m_TestroomShot01On, m_TestroomShot01Off;
    Ref<GameObject> m_TestroomShot02On, m_TestroomShot02Off;
    Ref<GameObject> m_TestroomShot03On, m_TestroomShot03Off;

  public:
    Ref<GameObject> m_PointCounterLObj;
    Ref<GameObject> m_PointCounterRObj;
    std::string m_CoinNumName = "COIN_NUM";
    std::string m_ScoreNumName = "Text-Score";
    // The critical look comes in three sets, each with two colours, a blink speed and a scale. The
    // fade time exists just once, in this first set, so the other two have none of their own to
    // tune.
    Color m_CriticalColor1 = Color::yellow();
    Color m_CriticalColor2 = Color::red();
    float m_CriticalBlinkSpeed = 100;
    float m_CriticalFadeTime = 0.8f;
    float m_CriticalScale = 1.75f;
    Color m_CriticalWColor1 = Color::yellow();
    Color m_CriticalWColor2 = Color::red();
    float m_CriticalWBlinkSpeed = 100;
    float m_CriticalWScale = 3.5f;
    Color m_CriticalRColor1 = Color::yellow();
    Color m_CriticalRColor2 = Color::red();
    float m_CriticalRBlinkSpeed = 100;
    float m_CriticalRScale = 1;
    Color m_NormalColor = Color::white();
    float m_NormalScale = 1;
    Color m_ResistColor = Color::yellow();
    float m_ResistScale = 0.5f;
    Color m_WeakColor = Color::yellow();
    float m_WeakScale = 1.4f;
    std::string UIATLAS = "UIAtlas";
    std::string POWER_ORB_ICON = "icon_Hourglass001";
    float m_PowerOrbRemainTime = 20;
    float m_CoolDownOfsX = 6;
    Vector3 m_HourglassPos{-8, 0, -10.5f};
    float m_LifeRecoveryOfsX = 5;
    float m_ItemGetOfsX = 3;
    Ref<GameObject> m_InfoObj;
    Ref<GameObject> m_EtcObj;
    Ref<GameObject> m_FadeObj;
    // Black with alpha 0, so the fade colour starts out invisible and shows nothing until its
    // alpha is raised.
    Color m_FadeColor{0, 0, 0, 0};
    Ref<GameObject> m_OverlayObj;
    Ref<GameObject> m_ZuZeObj;
    Ref<GameObject> m_ZuZeBodyObj;
    Ref<GameObject> m_ZuZeTalk;
    int32_t m_ZuZeObjId = 0;
    Ref<GameObject> m_ZuZeText;
    Ref<GameObject> m_DarknessObj;
    Ref<GameObject> m_CutInObj;
    float m_CutInPauseTime = 1;
    std::string m_TitleName = "Title";
    std::string m_ZansuName = "Zansu";
    Ref<GameObject> m_BarObj;
    Ref<GameObject> m_SkillObj;
    Ref<GameObject> m_Skill1Obj;
    Ref<GameObject> m_BombParentObj;
    Ref<GameObject> m_BombObj;
    Ref<GameObject> m_EnemyNumberObj;
    Ref<GameObject> m_EnemyBarObj;
    Ref<GameObject> m_PlayerIconObj;
    std::vector<Ref<GameObject>> m_PlayerIconObjs;
    Ref<GameObject> m_PlayerNumberObj;
    Vector3 m_ComboPos;
    std::string CANVAS_CAMERA = "Canvas Camera";
    Ref<GameObject> m_IconParentObj;
    Vector2 m_IconPos{-267.8f, -340};
    float m_IconStepY = 35;
    // Pairs by index with m_StageStartIconStepX, and each pair lays out a row centred on 0. Index
    // 0 puts one icon at 0, index 1 starts at -100 with step 200 for -100 and 100, and index 2
    // starts at -150 with step 150 for -150, 0 and 150. Changing one list without the other moves
    // the row off centre.
    std::vector<float> m_StageStartIconPosX{0, -100, -150};
    float m_StageStartIconPosY = 0;
    std::vector<float> m_StageStartIconStepX{0, 200, 150};
    float STAGE_CLEAR_WAIT = 5;
    float m_PlayTimeScale = 1;
    // One of two independent berserk flags. Berserk() is true while either is set, so clearing
    // this one does not end the state if m_KasliBerserk still holds.
    bool m_Berserk = false;
    bool m_KasliBerserk = false;
    bool m_TimeStop = false;

  private:
    // The access labels alternate because the fields follow the data model's order. Grouping them
    // by access would change the declaration order, which also sets the order of construction and
    // destruction.
    bool m_TimeStopOld = false;

  public:
    Ref<GameObject> m_GetPointsObj;
    // The parentheses create four empty handles, so indices 0 to 3 are valid before anything has
    // been assigned. An entry can still be empty and needs a check before use.
    std::vector<Ref<GameObject>> m_NightWalkerReviveGauges = std::vector<Ref<GameObject>>(4);

  private:
    bool m_LastBerserk = false;
    bool m_LastEffectOff = false;

  public:
    float m_BombRate = 1;

  private:
    Ref<GameObject> m_CoinNumObj;
    Ref<GameObject> m_ScoreNumObj;
    // Starts at -1, a value the coin total does not begin with, so a comparison with m_CoinNum
    // finds a difference even when the battle starts with 0 coins.
    int32_t m_LastCoinNum = -1;
    int64_t m_LastScoreNum = 0;

  public:
    bool m_BombCutInBusy = false;

  private:
    int32_t m_StageGimmickIconNum = 0;
    // A plain pointer that owns nothing. It is null until an instance is set, so code that reaches
    // the HUD through Instance() has to test the result first.
    inline static mbUIMan* s_Instance = nullptr;
    Ref<GameObject> m_ChestTimerOrg;
    Ref<GameObject> m_EnemyHPOrg;
    Ref<GameObject> m_EnemyDamageNumberOrg;
    Ref<GameObject> m_PlayerDamageNumberOrg;
    Ref<GameObject> m_PlayerHealNumberOrg;
    std::vector<Ref<GameObject>> m_IconPassiveSkillOrgs;  // authored, or loaded when left empty
    Ref<GameObject> m_IconStageGimmickOrg;
    Ref<GameObject> m_IconStageGimmickminiOrg;
    Ref<GameObject> m_ComboOrg;
    Ref<GameObject> m_CharaStockIconOrg;
    std::vector<Ref<GameObject>> m_BombCutInOrgs;
    Ref<GameObject> m_SkillIconOrg;
    Ref<GameObject> m_BombIconOrg;
    Ref<GameObject> m_ItemGetOrg;
    Ref<GameObject> m_RareItemGetOrg;
    Ref<GameObject> m_BossDeadActionOrg;

  public:
    Ref<GameObject> m_BossDeadActionObj;
    Ref<GameObject> m_TutorialObj;

  private:
    bool m_Darkness = false;

  public:
    // Both special values are negative, so a value of 0 or more is a slot request and converts
    // directly to its index: SLOT2 becomes 2. Test for that before indexing, since DEAD would give
    // -1 and NONE -2.
    eRequestChange m_RequestChange = eRequestChange::NONE;
    std::vector<eCollisionLayer> m_EffectOffShadowLayer;
    std::vector<std::string> m_EffectOffShadowName{"Shadow", "Shadows"};

  private:
    std::vector<eCollisionLayer> m_TimeStopLayer;
    bool m_BossEntry = false;

  public:
    std::vector<Ref<GameObject>> m_DPSObjs;

  private:
    // May be empty in a battle built piece by piece. Read it through party(), which falls back to
    // the live manager, and not directly.
    Ref<mbPlayerMan> m_PlayerMan;
    // Slot 2 is bit 1 << 2, or 4, so a value of 5 means slots 0 and 2 are waiting. Marking a slot
    // twice changes nothing, and 0 means no bar needs work.
    int32_t m_HPdirty = 0;  // bit i: the HP bar of slot i needs a refresh
    bool m_BombBusy = false;
    bool m_BombMotionBusy = false;
    bool m_SkillBusy = false;
    std::vector<Ref<GameObject>> m_PlayerObjs;
    // Has a public getter but no setter, unlike the bomb and skill flags, so other battle parts
    // can wait on a unit change but cannot mark one as begun or ended.
    bool m_BusyInChangePlayer = false;
    Ref<GameObject> m_ComboObj;

  public:
    Ref<mbUICombo> m_Combo;

  private:
    bool m_isStartDone = false;
    Ref<Camera> m_mainCamera;
    // Separates a range that has been filled in from the zeros the fields below start with. Since
    // 0 is also a possible coordinate, the numbers alone could not show the difference.
    bool m_CriticalRangeSet = false;
    float m_CriticalZMin = 0, m_CriticalZMax = 0;
    float m_Critical_x0010a = 0, m_Critical_x0111a = 0;
    float m_Critical_x0010b = 0, m_Critical_x0111b = 0;
    // The outer vector starts with no elements, unlike linesStat with its four, so it has to be
    // sized before any index into it is valid.
    std::vector<std::vector<int64_t>> m_HealReserve;
    bool m_Paused = false;
    bool m_TutorialPaused = false;
    Ref<GameObject> p_UI_Continue, p_UI_Result, p_UI_StageClearParent, p_UI_StageClear, p_UI_StageClearEffect,
        p_UI_StageStart, p_UI_Warning, p_bossHp, p_bossTime, p_stageTime, p_scoreDrain;
    std::vector<Ref<GameObject>> p_UI_WarningDown, p_UI_WarningLeft, p_UI_WarningRight;
    Ref<GameObject> p_UI_StageStartClone, p_UI_WarningClone;
    // Every animator here and on the following lines has a p_ field with the same stem, for
    // example m_bossHp and p_bossHp. The setupUI overload yields both halves at once: the object
    // as its return value and the animator through its reference parameter.
    Ref<Animator> m_UI_Continue, m_UI_Result, m_UI_StageClear, m_UI_StageStart, m_UI_Warning, m_bossHp,
        m_bossTime, m_stageTime, m_scoreDrain;
    // Single animators, although their p_ counterparts are vectors: one handle stands beside a
    // whole list of objects for each direction.
    Ref<Animator> m_UI_WarningDown, m_UI_WarningLeft, m_UI_WarningRight;
    // Whether the clocks asked for the single countdown and the stage clock: a clock may start before
    // the start-up has made them, which then shows them as asked.
    bool m_SingleBossTimeShown = false, m_StageTimeShown = false;
    Ref<mbBossHp> m_bossHpScript;
    bool m_isReviveAction = false;
    bool m_isPlayUI = false;
    bool m_isContinue = false;
    bool m_isAvailShortCut = false;
    bool m_isProhibitInput = false;
    int32_t m_TutorialRevive = 0;
    int32_t m_IconSlot = 0;
    std::vector<float> m_bossHpDiv;
    // The -1 lies outside any vector, so it cannot be used to index m_bossHpDiv, which itself
    // starts empty.
    int32_t m_bossHpIdx = -1;
    // The parentheses matter: they give four elements of value 0. Written as a braced list, {4, 0}
    // would instead give two elements, 4 and 0, and indices 2 and 3 would be out of range.
    std::vector<int32_t> linesStat = std::vector<int32_t>(4, 0);
    bool GetPointsActionBusy = false;
    std::vector<int64_t> GetPointsScore;
    bool m_isTestroomShot = false;
    int32_t m_TestroomShot = 0;
    bool m_isTestroomEnd = false;
    // The owning side of keepCopy. Because images hold their materials weakly, dropping an entry
    // while an image still shows it would leave that image without its material.
    std::vector<std::shared_ptr<Material>> m_MaterialCopies;
    // Uses the same bit layout as m_HPdirty, so slot 3 is 8. A set bit shows that the slot already
    // has a routine, which lets a further heal avoid starting a second one.
    int32_t m_HealStarted = 0;              // bit i: the heal-number routine of slot i runs
    std::vector<int32_t> m_RunningIconIds;  // passive skills whose on/off or state icon routine runs
    // Remembers that releaseUnitIcons has done its work. Leaving the battle and destroying the HUD
    // can both reach that method, and the second call must not let go of the same icons again.
    bool m_UnitIconsReleased = false;

  public:
    mbUIMan();
    ~mbUIMan() override;
    static void describe(Type<mbUIMan>& type);

    // ---- Manager, layout and effects off (ui_man.cpp) ----
    static mbUIMan* Instance() { return s_Instance; }
    // For a battle built piece by piece (tests): the HUD the battle code reaches.
    static void SetInstance(mbUIMan* ui) { s_Instance = ui; }
    void _Start();
    Routine StartAction();
    Routine FadeAction();
    void setupUI();
    // Has two results: the returned object and the animator written to anim. Callers should store
    // both, as the matching p_ and m_ fields do.
    Ref<GameObject> setupUI(const Ref<GameObject>& prefab, Ref<Animator>& anim,
                            const Ref<GameObject>& parent);
    void ChangeLayout();
    Vector3 ConvToUIPos(Vector3 objPos, bool inScreen) const;
    void UpdateEffectOff(bool value);
    void SetShadowActive(const Ref<GameObject>& obj, bool val);
    void SetShadowActiveLayer(eCollisionLayer layer, bool val);
    bool IsShadowName(std::string_view name) const;
    void SetTimer(float val);
    void onUpdate() override;
    void onDestroy() override;
    // Lets the unit icons go, once: when the battle is left, before the screen that follows asks
    // for them (its scene goes only a frame later), else when the HUD is destroyed.
    void releaseUnitIcons();

    // The busy flags are plain stored values. Setting one starts or stops nothing, and BombBusy
    // and BombMotionBusy are separate, so clearing one leaves the other as it was.
    bool BombBusy() const { return m_BombBusy; }
    void setBombBusy(bool v) { m_BombBusy = v; }
    bool BombMotionBusy() const { return m_BombMotionBusy; }
    void setBombMotionBusy(bool v) { m_BombMotionBusy = v; }
    bool SkillBusy() const { return m_SkillBusy; }
    void setSkillBusy(bool v) { m_SkillBusy = v; }
    bool ChangePlayerBusy() const { return m_BusyInChangePlayer; }
    bool Berserk() const { return m_Berserk || m_KasliBerserk; }
    bool BossEntry() const { return m_BossEntry; }
    void setBossEntry(bool v) { m_BossEntry = v; }
    int32_t StageGimmickIconNum() const { return m_StageGimmickIconNum; }
    // Stores the number as given, without holding it to MAX_STAGE_GIMMICK_ICON_NUM, so the caller
    // keeps it in range.
    void setStageGimmickIconNum(int32_t v) { m_StageGimmickIconNum = v; }
    int32_t TutorialRevive() const { return m_TutorialRevive; }
    void setTutorialRevive(int32_t v) { m_TutorialRevive = v; }
    bool isReviveAction() const { return m_isReviveAction; }
    void setIsReviveAction(bool v) { m_isReviveAction = v; }
    bool isPlayUI() const { return m_isPlayUI; }
    void setIsPlayUI(bool v) { m_isPlayUI = v; }
    bool isContinue() const { return m_isContinue; }
    void setIsContinue(bool v) { m_isContinue = v; }
    bool isAvailShortCut() const { return m_isAvailShortCut; }
    bool isProhibitInput() const { return m_isProhibitInput; }
    void setProhibitInput(bool v) { m_isProhibitInput = v; }
    bool isPaused() const { return m_Paused; }
    // Independent of isPaused(). Code that must hold still during either kind of pause has to ask
    // both.
    bool isTutorialPaused() const { return m_TutorialPaused; }
    void setIsTutorialPaused(bool v) { m_TutorialPaused = v; }
    bool Darkness() const { return m_Darkness; }
    Ref<Camera> MainCamera() const { return m_mainCamera; }
    Ref<GameObject> BarObj() const { return m_BarObj; }
    Ref<GameObject> ComboObj() const { return m_ComboObj; }
    Ref<GameObject> ChestTimerOrg() const { return m_ChestTimerOrg; }

    // ---- Time stop and pause (ui_man_time.cpp) ----
    void UsePause();
    void TutorialPause();
    void SetTimeStop(const Ref<GameObject>& obj, bool stop);

    // ---- Presentations (ui_man_presentations.cpp) ----
    void PlayUI_StageStart();
    Routine StageStartSeq();
    void PlayUI_Warning();
    Routine WarningSeq();
    void PlayUI_WarningLines();
    void PlayUI_Warning2(int id, int elem, int x, int z, int criteria);
    Routine Warning2Seq(Ref<GameObject> prefab, float x, float z, int criteria);
    bool IsBossWarning() const;
    void PlayUI_StageClear();
    // Routines in this class take their arguments by value, strings and handles included. A
    // routine carries on after the call that created it has returned, so a reference or
    // string_view to a caller's temporary would dangle by the time it resumes. Keep this when
    // adding a routine.
    Routine UISeq(Ref<Animator> anim, std::string stateName, std::string endName, float timeLimit);
    void PlayUI_Continue();
    Routine UIContinueSeq(Ref<Animator> anim, std::string stateName);
    void PlayUI_Result();
    Routine UIResultSeq(Ref<Animator> anim, std::string name);
    void SetUIResult(float leftTime, int coin, int combo, GM::eResultRank rank);
    void touchThenShortcut(const Ref<Animator>& anim);

    // ---- Test-room controls (ui_man_testroom.cpp) ----
    void SetupTestroom(const Ref<GameObject>& t1, std::string_view objName, Ref<GameObject>& onObj,
                       Ref<GameObject>& offObj);
    void TestroomButtonShotOn();
    void TestroomButtonShotOff();
    void SetTestroomButtonShot(bool on);
    void TestroomButtonShot01();
    void TestroomButtonShot02();
    void TestroomButtonShot03();
    void SetTestroomButtonShotNumber(int idx, bool next);
    void TestroomButtonEndOn();
    bool isTestroomShot() const { return m_isTestroomShot; }
    int32_t TestroomShot() const { return m_TestroomShot; }
    bool isTestroomEnd() const { return m_isTestroomEnd; }

    // ---- Score, coins, event points and combo (ui_man_score.cpp) ----
    int64_t AddScore(int64_t baseScore, float element, float bonus, GM::eGetScoreState kind, bool showBonus);
    // Needs no instance. The input is a double, which holds whole numbers exactly just up to 2^53,
    // or 9,007,199,254,740,992, so a larger score can lose its lowest digits before it becomes an
    // int64_t.
    static int64_t GetCeiling(double value);
    void GetPointsEffect(int64_t score);
    Routine GetPointsAction();
    void AddCoin(int32_t num);
    void DecCoin();
    void SetScoreDraintive(bool on);
    void AddCombo(int32_t playerIdx, eAttackType type);
    int32_t GetComboNum() const;
    int32_t GetComboNumMax() const;
    float GetComboRate() const;
    // Seconds added to the combo timer's length (the widget's own bonus; nothing without it).
    void ComboTimerMaxBonus(float seconds);
    bool IsComboPause() const;
    void SetComboTimer(float seconds);
    void WaitCombo(float seconds);

    // ---- Damage and defeat numbers (ui_man_damage.cpp) ----
    void DefeatEnemyScore(const Ref<GameObject>& enemy, int64_t value, int updown, Vector3 pos,
                          float fontSize);
    void DefeatBossScore(const Ref<GameObject>& boss, int64_t value, int updown, Vector3 pos, float fontSize);
    void DefeatGimmickScore(const Ref<GameObject>& gimmick, int64_t value, int updown, float fontSize);
    void EnemyDamage(const Ref<GameObject>& enemy, int64_t value, int updown, bool critical, Vector3 pos);
    void BossDamage(const Ref<GameObject>& boss, int64_t value, int updown, bool critical, Vector3 pos);
    void GimmickDamage(const Ref<GameObject>& gimmick, int64_t value, int updown, bool critical);
    void MonsterGimmickDamage(const Ref<GameObject>& gimmick, int64_t value, int updown, bool critical);
    void DispCritical(Vector3 pos);
    // target is a non-const reference, so the call can replace the caller's handle. Pass a
    // variable that may change, and read it again afterwards.
    Vector3 GimmickDispPos(Ref<GameObject>& target, const Ref<GameObject>& gimmick);
    static Ref<GameObject> FindTransform(const Ref<GameObject>& parent, std::string_view name);
    void SetDamageOption(const Ref<GameObject>& number, bool critical, int updown);
    // Hands its answer back through size and colorId and, being const, leaves the HUD's fields
    // alone. SetDamageOption is the one that receives the number object.
    void GetDamageOption(bool critical, int updown, float& size, int& colorId) const;

    // ---- Orb counters and item pickups (ui_man_items.cpp) ----
    void GenCoolDown(float duration);
    void GenBerserkOrb(float duration);
    void GenTimeStopOrb(float duration);
    void GenVanishOrb(float duration);
    // The remaining time comes from a callback, so one routine can serve all four orbs:
    // PowerOrbCounter, BerserkOrbCounter, TimeStopOrbCounter and VanishOrbCounter each fit
    // onGetConter once bound to the HUD. Whatever the callback captures must live as long as the
    // routine.
    Routine OrbAction(onGetConter counter, float duration, int iconId);
    float PowerOrbCounter() const;
    float BerserkOrbCounter() const;
    float TimeStopOrbCounter() const;
    float VanishOrbCounter() const;
    Ref<GameObject> GenInfo(const Ref<GameObject>& prefab, float distance);
    // Takes a reference and not a Ref, so the caller must already have a live banner; an empty
    // handle has to be ruled out before the call.
    void StackBanners(GameObject& newest);
    void GenItemGet(GM::eItemCategory category, int64_t itemId);
    void GenRareItemGet(GM::eItemCategory category, int64_t itemId);
    void GenOrbGet(GM::eTreasureItem orb);
    void GenEventItemGet(GM::eEventItem item);
    void SetItemName(const Ref<GameObject>& banner, GM::eItemCategory category, int64_t itemId);
    void SetItemNameSub(const Ref<GameObject>& banner, std::string_view text);

    // ---- Boss HP bar and timers (ui_man_boss.cpp) ----
    void ShowBossHp();
    void HideBossHp();
    // Works on its own copy of the animator handle, so giving m_bossHp another value while the
    // routine runs does not redirect it to the new bar.
    Routine HideBossHpSeq(Ref<Animator> anim);
    // A pointer, so null can be passed as well as an empty list; the two are distinct inputs. The
    // list is const and is not altered through it.
    void SetBossHpDivide(const std::vector<float>* points);
    void SetBossHp(int64_t hp, int64_t maxHp);
    void SetBossTimeActive(bool on);
    void SetBossTime(float seconds, float limit);
    void SetBossName(std::string_view name);
    void SetSingleBossTimeActive(bool on);
    void SetSingleBossTime(float seconds, float limit);
    void SetStageTimeActive(bool on);
    void SetStageTime(float seconds);
    void BossDeadAction();
    Ref<mbBossHp> bossHpScript();

    // ---- Mascot talk, voice lines and overlay pictures (ui_man_talk.cpp) ----
    void SetZuZe(int x, int z, int textX, int textZ, int id, std::string text, float textWait);
    void SetZuZeText(std::string text, float wait);
    void SetOverlayPicture(int id);
    void Lines(int idx, std::string text, float openTime);
    bool IsLinesActive(int idx) const;
    Ref<GameObject> GetTalText() const;
    Routine TalkAction(float wait, std::string text);
    // Takes the text first and the wait second, the reverse of TalkAction. Mixing them up does not
    // compile, since a float does not convert to a string.
    Routine TalkAction2(std::string text, float wait);
    Routine TalkOffAction();
    Routine EmotionAction(int id, float wait);
    Routine OverlayPictureOn();
    Routine OverlayPictureOff();
    Routine LinesOffAction(int idx, float openTime);
    Routine DeadLinesAction();
    Routine BossWarningLinesAction();

    // ---- Unit icons, HP bars and unit change (ui_man_units.cpp) ----
    void SetPlayerIcons(bool active, bool first);
    void SetPlayerHP();
    void SetUnitRedRate(float redRate);
    // Two plain ints side by side: swapping id and index compiles without complaint, so check the
    // order at each call. DeadMotion takes just the index.
    void DamageMotion(int id, int index);
    void DeadMotion(int index);
    void PlayerDamage(int64_t value, int updown, int index);
    void UsePlayerChange(int idx);
    void FlashPlayerChange();
    void UsePlayerChangeSub(int idx);
    void SaveParam();
    void StopUnitVoice();
    // A routine, so a change can stretch over several frames. ChangePlayerBusy() is how other
    // parts see that one is under way.
    Routine ChangePlayer();
    void AlignIcon();
    // Returns the live vector and not a copy. Later changes show through the reference, and
    // resizing the vector invalidates iterators and element references, so do not keep them across
    // frames or beyond the HUD's life.
    const std::vector<Ref<GameObject>>& PlayerObjs() const { return m_PlayerObjs; }

    // ---- Bomb and skill gauges and buttons (ui_man_bomb_skill.cpp) ----
    void UseBomb();
    Routine BombAction();
    void BeforeBomb();
    void UseSkill(int id, const Ref<GameObject>& obj);
    void UseSkill1();
    void ChargeSkill(const Ref<GameObject>& obj);
    void ChargeSkill1();
    void ChargeBomb();
    void PartialChargeBomb(float addRate);
    float BombChargeRate() const;
    void SkillObjClear();

    // ---- Revive, resurrection and heal display (ui_man_revive.cpp) ----
    void Revive();
    void Resurrection(int idx, bool unscale);
    Routine ResurrectionAction(Ref<Slider> slider, float target, int idx);
    void RecoveryEff(int idx, bool unscale, bool nightWalkerRevive);
    void PlayerHeal(int64_t value, int playerIdx);
    Routine HealNumberAction(int playerIdx);
    // Returns the object to the caller, while PlayerHeal returns nothing. Use this one when the
    // caller has to go on working with the number.
    Ref<GameObject> PlayerHealDirect(int64_t value, int playerIdx);
    Ref<GameObject> PlayerEffect(const Ref<GameObject>& src, int playerIdx);
    void PhenixFeather();
    void PhenixFeatherIcon(int mode);

    // ---- Passive-skill and stage-gimmick icons (ui_man_icons.cpp) ----
    Ref<GameObject> AddIcon(int category, int id);
    Ref<GameObject> AddStageGimmickIcon(int id, int slot);
    Ref<GameObject> GenPassiveSkillIcon(int slot, int category, int id, bool skip);
    static int GetPassiveSkillIcon(int id);
    // The condition is a callable and not a bool, so it can be asked again while the routine runs.
    // A callback that captures the HUD must not outlive it.
    Routine IconActionOnOff(onCheckIconOk callback, int category, int id);
    Routine IconAction2(float timerMax, int id, bool coolDown);
    Routine IconAction3(float timerMax, int id);
    Routine IconActionDesperateSituationHeal();
    Routine IconActionOchoshimono();
    Routine IconActionNightwalkerPS1();
    void AddIconNightwalkerPS1();
    // This and the check methods after it share the form bool() const, which fits onCheckIconOk
    // once bound to the HUD. Being const, they can be asked repeatedly without altering its
    // fields.
    bool checkPinchChance() const;
    bool checkBurnOnesBoats() const;
    bool checkMasochism() const;
    bool checkCrisisFood() const;
    bool checkCrisisIsCoin() const;
    bool checkKasliChoice() const;
    bool checkRisingLabor() const;
    bool checkHitCombo() const;
    bool checkPerfectPlay() const;
    bool checkFutileStruggle() const;
    bool checkHighRiskHighReturn() const;

  private:
    // The party manager taken at start-up, or the live one for a battle built piece by piece.
    Ref<mbPlayerMan> party() const;
    // A copy of the material that lives as long as the HUD (images hold their materials weakly).
    Ref<Material> keepCopy(const Ref<Material>& material);
    void applyTimeStop();
    void markBerserkShots();
    void loadTemplates();
};

}  // namespace Braxo::Play
