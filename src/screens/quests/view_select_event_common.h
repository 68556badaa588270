// The common base of the event stage-selection views: the event term test and the time-limit-over
// dialog that leaves for the quest view, the event's rule window, the hand-over with the difficulty
// and sortie preparation windows (and the way back to them after a battle), the back button, and
// the background fade, which is off while a window covers the screen.
#pragma once

#include <functional>
#include <string>

#include "framework/view_base.h"

namespace Braxo::View {

class mbViewDirection;
class mbWindow_QuestSortiePreparations;

class mbView_SelectEventCommon : public mbView_SelectStageBase {
    BRAXO_OBJECT(mbView_SelectEventCommon, mbView_SelectStageBase)
  public:
    static constexpr const char* WINDOW_ANNOUNCE = "Announce";
    static constexpr const char* WINDOW_RULE = "Rule";
    static constexpr const char* WINDOW_REWARD = "Reward";
    static constexpr const char* WINDOW_SELECT_DIFFICULTY = "SelectDifficulty";
    static constexpr const char* WINDOW_QUEST_SORTIE_PREPARATIONS = "QuestSortiePreparations";
    static constexpr const char* WINDOW_DIALOG = "Common";
    static constexpr float BG_FADE_DELAY = 0.1f;                  // seconds before the background fades in
    static constexpr const char* PERIOD_FORMAT = "Event_Period";  // the localized text of an event's dates

    // Authored.
    Ref<mbViewDirection> m_bgFadeScript;
    int m_eventTypeId = -1;  // the event kind whose rule texts the rule window shows

    Ref<mbWindow_QuestSortiePreparations> m_questSortieWindow;
    bool m_returnFromGame = false;  // on the road to a battle and back to the stage selection

    // True once the event's term is over by the server clock; every event screen has its rule.
    virtual bool isEventEnd() { return false; }
    virtual void OnClick_Back();
    // True while the event runs; else the time-limit-over dialog opens.
    virtual bool isEventState();
    // Leaves the event for the quest view and trims the view stack down to it.
    virtual void changeViewFunction();

    // A list of one page dims the "Left" and "Right" arrows of its panel, which would only turn to
    // the same page, as the present box does.
    static void dimArrowsOfOnePage(GameObject* panel, int lastPage);
    // Opens the difficulty window in the screens that have one.
    virtual void selectStage([[maybe_unused]] bool needCheckTerm) {}
    virtual void OnClick_Rule();
    // The stage-select base's `updateClearInfo` and `getStageList` are other operations: a caller
    // holding the view as a stage-select view reaches those, and only an event-screen caller
    // reaches these two.
    // Hands a stage result to the open difficulty window.
    virtual void updateEventClearInfo(const Network::cStageResultInfo& resultInfo);
    // Runs the background fade in shortly after the stage list has come.
    virtual void getEventStageList();

    // True (after opening the time-limit-over dialog) when the event is over.
    bool checkTerm();
    void openTimeLimitOverDialog();
    void OpenDialog(const std::string& title, const std::string& text);
    // A failed event-info request: loading window closed, time-limit-over dialog.
    void failedServerAccess();
    void openEventDetail(const std::string& endDate);

    // Called back by the difficulty window.
    void doneSelectStage();
    void backEventTop();
    void openQuestSortie();

    // The current window is one of the sortie road's.
    bool checkOpenQuestSortiePreparationWindow();
    // The given window is the difficulty window.
    static bool isDifficultyWindow(const Ref<GameObject>& window);
    // Every frame in the screens that return to their difficulty window after a battle.
    void waitStartStage();
    // Every frame in the point-collection screen: the fade follows the difficulty window.
    void checkUpdateWindowObj();
    Routine waitEnableFadeScript();

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;
    void startCurrentViewDirection(bool isInDirection, bool isAuto) override;

    static void describe(Type<mbView_SelectEventCommon>& type);

  protected:
    // The direction of a screen whose windows lie under the view: the view's own direction shows or
    // hides the content, a window's closing runs that window's direction, else as this class does.
    void startDirectionOverWindows(bool isInDirection, bool isAuto);
    // The steps of a stage choice in the screens with a difficulty window: the term test, then back
    // to the sortie road's window when one is current, else the difficulty window, given the event's
    // data by `giveEventInfo` before it opens; the view takes no input meanwhile.
    void selectStageWithDifficulty(bool needCheckTerm, const std::function<void()>& giveEventInfo);
    void setBgFade(bool enable);
    bool bgFadeEnabled() const;
};

}  // namespace Braxo::View
