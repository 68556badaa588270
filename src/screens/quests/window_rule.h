// The rules of a quest category: a title, an overview and a column of tip boxes, all from the
// localisation table, for an event kind or for releasing a daily quest. When the event has ended
// by the time the window closes, the time-limit dialog leaves the screen instead.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/window_base.h"

namespace Braxo {
class Text;
}

namespace Braxo::View {

// One tip box of a rule window: its title and text. The box grows with its text, and its title
// rises to stay at the top.
class mbUI_EventInfo final : public Component {
    BRAXO_OBJECT(mbUI_EventInfo, Component)
  public:
    static constexpr float HEIGHT_CORRECT = 100.0f;  // the box's height beyond its text

    Ref<Text> m_TitleTxt;
    Ref<Text> m_InfoTxt;

    void SetText(const std::string& title, const std::string& info);
    static void describe(Type<mbUI_EventInfo>& type);
};

}  // namespace Braxo::View

namespace Braxo::View {

class mbWindow_Rule final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_Rule, mbWindow_Base)
  public:
    static constexpr float CELL_SIZE_Y = 60.0f;
    static constexpr float kDailyTipsRise = 97;

    // Authored.
    Ref<Text> m_QuestTitleTxt;
    Ref<Text> m_QuestOverviewTxt;
    Ref<GameObject> m_TipsParentObj;
    Ref<GameObject> m_TipsBaseObj;
    Ref<GameObject> m_BgObj;

    std::optional<std::string> m_EndData;

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;
    void SetEventDetailText(int eventType);
    void SetReleaseDailyDetailText();
    void SetEndData(const std::string& endDate) { m_EndData = endDate; }
    void SetText(const std::string& title, const std::string& overview,
                 const std::vector<std::string>& tipTitles, const std::vector<std::string>& tipTexts);
    void CreateDetailObj(const std::string& title, const std::string& text);
    bool isEventEnd();
    void OnClick_Close();

    // The tip keys from number 1 on, while a title key has a text; the pairs of texts.
    static std::vector<std::pair<std::string, std::string>> tips(const std::string& titleFormat,
                                                                 const std::string& textFormat,
                                                                 int eventType);

    static void describe(Type<mbWindow_Rule>& type);

  private:
    bool m_backKeyHeld = false;
};

}  // namespace Braxo::View
