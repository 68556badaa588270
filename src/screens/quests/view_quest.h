// The quest list: one button per quest category the server reports open, each leading to that
// category's selection screen. A category that a release condition still locks explains why in a
// dialog instead.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/view_base.h"
#include "server/actions/stage_listeners.h"

namespace Braxo {
class Picture;
class ScrollRect;
class Text;
}  // namespace Braxo

namespace Braxo::GM {
enum class eStageCategory;
}

namespace Braxo::UI {

// One category's button: title, value (clear rate, rank, floor), banner, countdown, end date and
// the marks of a locked category.
class mbUI_CategoryButton final : public Component {
    BRAXO_OBJECT(mbUI_CategoryButton, Component)
  public:
    // Authored.
    Ref<Picture> m_bgImage;
    Ref<Text> m_titleText;
    Ref<Text> m_limitText;
    std::vector<Ref<Text>> m_limitText2;
    Ref<Text> m_uniqueValue;
    std::vector<Ref<GameObject>> m_releaseConditionObjs;
    Ref<Text> m_releaseConditionText;
    int m_bannerId = 0;

    std::string m_limitDate;

    void setText(GM::eStageCategory category, int64_t value, const std::string& limitDate,
                 const std::string& limitDate2, int64_t eventId, const std::string& releaseCondition);
    void setLimitDate2(const std::string& limitDate2);
    void setReleaseCondition(const std::string& releaseCondition);
    void setBg(GM::eStageCategory category);
    void setHomeBanner(int bannerId);
    void setBgButtonBanner(int64_t eventId);
    void disableBanner();
    int BannerId() const { return m_bannerId; }
    static void setText(Text* text, const std::string& context);

    // The category's title and value texts.
    static std::string titleText(GM::eStageCategory category, int64_t eventId);
    static std::string valueText(GM::eStageCategory category, int64_t value);

    void onUpdate() override;
    static void describe(Type<mbUI_CategoryButton>& type);
};

}  // namespace Braxo::UI

namespace Braxo::View {

class mbView_Quest final : public mbView_Base, public Network::iGetOpenStageCategoryListener {
    BRAXO_OBJECT(mbView_Quest, mbView_Base)
  public:
    static constexpr int kScrollingButtons = 4;  // more than this and the list scrolls

    // Authored.
    Ref<GameObject> m_buttonParent;
    std::vector<Ref<GameObject>> m_buttonPrefabList;  // indexed by stage category; may hold none
    Ref<Text> m_limitTexts, m_adventureClearRate, m_pointRankingRank, m_infiniteTryLevel, m_bossClearCount;

    float m_scrollPos = 1;  // the list's vertical position between visits, 1 at the top

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;

    void onSuccessGetOpenStageCategory(
        Network::cReply<Network::cOpenStageCategoryList> categoryList) override;
    void onFailedGetOpenStageCategory(int errorCode) override;

    void OnClick_Category(GM::eStageCategory category, int64_t id, const std::string& releaseCondition);
    void changeViewActive();
    void OnClick_CloseWindow();
    void OnClick_NumberLimit() {}
    static void setText(Text* text, const std::string& context);

    // Whether returning from this view keeps the list where it was.
    static bool keepsScroll(eView before);

    static void describe(Type<mbView_Quest>& type);

  private:
    void destroyButtons();
    ScrollRect* scroll() const;
    Routine loadBgButtonBanner(Ref<UI::mbUI_CategoryButton> button, int64_t bannerId);
    Routine loadHomeBanner(Ref<UI::mbUI_CategoryButton> button, int bannerId);
    Routine waitLoadBanner();
    void startInDirection();
};

}  // namespace Braxo::View
