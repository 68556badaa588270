// The day picker of the event ranking board: ready-made labels (the whole term, then each day) in
// pages of buttons with a strip of page icons. A button's click is bound in the authored window to
// the board, which reads the button's index.
#pragma once

#include <string>
#include <vector>

#include "framework/window_base.h"

namespace Braxo::UI {
class mbUI_RankingTermButton;
class mbUI_ChallengePageIcon;
}  // namespace Braxo::UI

namespace Braxo::View {

class mbWindow_SelectRankingTermDaily final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_SelectRankingTermDaily, mbWindow_Base)
  public:
    // Authored.
    std::vector<Ref<UI::mbUI_RankingTermButton>> m_buttonList;
    std::vector<Ref<UI::mbUI_ChallengePageIcon>> m_pageIconList;

    std::vector<std::string> m_rankingList;
    int m_currentPage = 0;
    int m_currentTermIndex = 0;

    // Always starts again on the first page.
    void setParameter(std::vector<std::string> rankingList, int currentTermIndex);
    void OnClick_PageButton(int add);
    int calculatePageMax() const;

    static void describe(Type<mbWindow_SelectRankingTermDaily>& type);

  private:
    void setTermText();
};

}  // namespace Braxo::View
