// The term picker of the weekly and finished rankings: the terms in pages of buttons with a strip
// of page icons. A button's click is bound in the authored window to the owning screen, which reads
// the button's index; the picker only lays out the buttons and pages.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/window_base.h"
#include "server/records/ranking_records.h"

namespace Braxo::UI {
class mbUI_RankingTermButton;
class mbUI_ChallengePageIcon;
}  // namespace Braxo::UI

namespace Braxo::View {

class mbWindow_SelectRankingTerm final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_SelectRankingTerm, mbWindow_Base)
  public:
    // Authored.
    std::vector<Ref<UI::mbUI_RankingTermButton>> m_buttonList;
    std::vector<Ref<UI::mbUI_ChallengePageIcon>> m_pageIconList;

    // The lists are shared with the screen that owns them: the same list handed again keeps the page.
    std::shared_ptr<const Network::cWeeklyRankingList> m_rankingList;
    std::shared_ptr<const Network::cFinishedRankingInfo> m_finishedRankingList;
    int m_currentPage = 0;
    int m_currentTermIndex = 0;

    void setParameter(std::shared_ptr<const Network::cWeeklyRankingList> rankingList, int currentTermIndex);
    void setParameter(std::shared_ptr<const Network::cFinishedRankingInfo> list, int currentIndex);
    void OnClick_PageButton(int add);

    int calculatePageMax() const;
    // "Year_Month_Day" with the date's year, month and day.
    static std::string convertDay(const std::string& timeStamp);

    static void describe(Type<mbWindow_SelectRankingTerm>& type);

  private:
    int count() const;
    void layoutPageIcons();
    void setTermText();
};

}  // namespace Braxo::View
