// The presentation of one acquisition (the window "GetUnit"): a new unit, an owned unit whose skill
// level rose or whose compose counter advanced, with the sprite, coins and rune that came with it,
// or a single item. The caller hands it one acquisition at a time and waits for IsFinishDirection;
// the player steps through the panels by tapping the window.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/window_base.h"
#include "server/records/growth_records.h"
#include "server/records/item_reference.h"
#include "server/records/unit_records.h"

namespace Braxo {
class Animator;
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::UI {
class mbUI_UnitInfo;
}

namespace Braxo::View {

class mbWindow_GetUnit final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_GetUnit, mbWindow_Base)
  public:
    // Types both the kind of an acquisition (m_getUnitState) and the step on show
    // (m_currentState). Values 5 and 9 join a skill level rise with a sprite or with coins in a
    // single value, so a test for SkillLevelUp alone misses them. The numbers are written out, so
    // a name added in between does not shift the ones after it.
    enum class eGetUnitState {
        None = 0,
        GetNewUnit = 1,
        GetSprite = 2,
        SkillLevelUp = 3,
        SkillLevelMax = 4,
        SkillLevelUpAndGetSprite = 5,
        ComposeUnit = 6,
        GetRune = 7,
        GetCoin = 8,
        SkillLevelUpAndGetCoin = 9,
        Over = 10
    };
    // Handed over together with the direction parameter and kept in m_HowToGet, which is None to
    // begin with.
    enum class eHowToGet { None = 0, byCompose = 1, byGacha = 2, byPresent = 3 };

    // Authored.
    Ref<GameObject> m_getUnitEff;
    Ref<GameObject> m_getUnitObj;
    std::vector<Ref<Text>> m_GetUnitNameText;
    std::vector<Ref<UI::mbUI_UnitInfo>> m_UnitInfo;
    Ref<Picture> m_getUnitIconImage;
    Ref<Text> m_GetUnitInfoText;
    Ref<Text> m_HowToGetText;
    Ref<GameObject> m_getStrengthStoneObj;
    Ref<GameObject> m_getItemEffSrc;
    Ref<GameObject> m_skillLevelUpObj;
    Ref<Text> m_composeCountText;
    Ref<Text> m_skillInfoText;
    std::vector<Ref<GameObject>> m_SkillExpGauge;
    std::vector<Ref<Animator>> m_SkillGaugeEff;
    Ref<GameObject> m_skillLevelUpDemoObj;
    Ref<GameObject> m_levelUpTex;
    Ref<GameObject> m_levelMaxTex;
    Ref<GameObject> m_levelUpEff;
    Ref<GameObject> m_unitCompose;
    Ref<Text> m_ComposeInfoText;
    std::vector<Ref<GameObject>> m_ComposeInfoSub;
    Ref<Text> m_composeCountText2;
    Ref<Text> m_composeRemainText;
    Ref<GameObject> m_getCoinObj;
    Ref<Text> m_getCoinText;
    Ref<GameObject> m_MaskObj;
    // Their names identify the title, info text and image inside every item panel.
    Ref<GameObject> m_GetStoneRaTitleText;
    Ref<GameObject> m_GetStoneRaText;
    Ref<GameObject> m_strengthStoneImage;

    // Made when the window is created.
    Ref<GameObject> m_getSpriteObj;
    Ref<GameObject> m_getRuneObj;
    Ref<GameObject> m_getItemEff;
    Ref<Text> m_SpriteName;
    Ref<Text> m_RunName;

    void SetGetUnitDirectionParam(const Network::cGetUnitDirectionParameter& param, eHowToGet howToGet);
    // Takes the list by value: a caller that no longer needs its own can move it in rather than
    // copy the unit records.
    void SetOldUnitList(std::vector<Network::cUnitData> list);
    void SetItem(const Network::cItemInfoLightness& item);
    void SetGetUnitParamUnitDetail(const Network::cUnitData& unit);
    // False from the start, so a caller that polls before handing over an acquisition goes on
    // waiting.
    bool IsFinishDirection() const { return m_isFinishDirection; }
    // Kind reads m_getUnitState and Step reads m_currentState. Both start as GetNewUnit, not None,
    // so neither tells whether an acquisition has been handed over yet.
    eGetUnitState Kind() const { return m_getUnitState; }
    eGetUnitState Step() const { return m_currentState; }

    void OnClick_Window();
    void OnClick_UnitIcon();
    void OnLongTap_UnitIcon();

    void onCreate() override;
    static void describe(Type<mbWindow_GetUnit>& type);

  private:
    using eState = eGetUnitState;

    void resetPanels();
    void takeUnit(const Network::cUnitData& unit);
    void writeSkillLines(const Network::cUnitData& unit, int64_t oldLevel);
    void fillCompose();
    void fillItemPanel(GameObject& panel, const std::string& title, const std::string& info);
    void showUnitCard(GameObject& panel, bool show);

    void finish(const Ref<GameObject>& panel);
    bool runeCheck();
    void overOrRune(const Ref<GameObject>& last);
    void closeRune(const Ref<GameObject>& last);
    void openSkillStep();
    void startSkillAnimation();
    void skipSkillAnimation();
    void endSkillPanel();
    void showRunePanel();
    void showSpritePanel();
    void showCoinPanel();
    void hidePanel(const Ref<GameObject>& panel);
    void hideUnitPanelAndEffect();
    void cutEffects();
    Ref<Animator> demoAnimator() const;
    bool demoSkipSet() const;

    // The routines below take their parameters by value. A coroutine can resume after its caller
    // has returned, and a reference parameter could then point at something that is gone; keep
    // this when adding a parameter.
    Routine acquisitionEffect();
    Routine skillAnimation();
    Routine skipRoutine();
    Routine itemEffect(bool spriteMode);
    Routine gauge(float before, float after);
    Routine mask(bool show, bool finishAtEnd);
    // finishAtEnd may be left out here and is then false, while the mask routine itself needs both
    // arguments.
    void startMask(bool show, bool finishAtEnd = false);

    bool m_isFinishDirection = false;
    // Starts true, unlike the flags around it, which start false.
    bool m_isFinishAction = true;
    bool m_isFinishSkillLevelDirection = false;
    bool m_IsSkipPossible = false;
    // Copies of the records, so the window does not depend on how long the caller keeps its own.
    // An empty optional stands for no unit and must be tested before it is read.
    std::optional<Network::cUnitData> m_UnitData;
    std::optional<Network::cUnitData> m_UnitDataOld;
    // The optional around the vector keeps two cases apart: no list was handed over, or one was
    // handed over and it is empty.
    std::optional<std::vector<Network::cUnitData>> m_OldUnitList;
    eHowToGet m_HowToGet = eHowToGet::None;
    // Counts from 1 in a fresh window, not from 0.
    int64_t m_ComposeCount = 1;
    std::optional<Network::cItemInfo> m_Rune;
    bool m_SkillLevelCounterStop = false;
    eGetUnitState m_getUnitState = eGetUnitState::GetNewUnit;
    eGetUnitState m_currentState = eGetUnitState::GetNewUnit;
    bool m_HasSprite = false;
    std::vector<Ref<GameObject>> m_SkillLines;  // the copies of the first skill line
    RoutineHandle m_SkillRoutine;
};

}  // namespace Braxo::View
