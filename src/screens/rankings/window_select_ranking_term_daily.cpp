/*
 * Pages a list of ready-made labels over a fixed row of buttons. setParameter takes in the labels,
 * goes back to the first page, lays out the page icons and fills the buttons; a page turn then
 * moves the lit icon and fills them again. The page count is worked out anew from the label and
 * button counts wherever it is needed.
 */
#include "screens/rankings/window_select_ranking_term_daily.h"

#include "engine/scene/game_object.h"
#include "framework/swipe_scroller.h"
#include "screens/rankings/ranking_term_widgets.h"

namespace Braxo::View {

void mbWindow_SelectRankingTermDaily::describe(Type<mbWindow_SelectRankingTermDaily>& type) {
    type.field("m_buttonList", &mbWindow_SelectRankingTermDaily::m_buttonList);
    type.field("m_pageIconList", &mbWindow_SelectRankingTermDaily::m_pageIconList);
    type.method("OnClick_PageButton", &mbWindow_SelectRankingTermDaily::OnClick_PageButton);
}

// A partly filled last page counts as a page: 8 labels on 7 buttons make 2. Without buttons the
// result is 0, which also keeps the division from a zero divisor.
int mbWindow_SelectRankingTermDaily::calculatePageMax() const {
    const int perPage = static_cast<int>(m_buttonList.size());
    if (perPage == 0) return 0;
    const int count = static_cast<int>(m_rankingList.size());
    return count / perPage + (count % perPage != 0 ? 1 : 0);
}

void mbWindow_SelectRankingTermDaily::setParameter(std::vector<std::string> rankingList,
                                                   int currentTermIndex) {
    m_currentPage = 0;
    m_currentTermIndex = currentTermIndex;
    m_rankingList = std::move(rankingList);
    // Has to follow the assignment of m_rankingList, since calculatePageMax reads the stored
    // labels.
    const int pages = calculatePageMax();
    for (int p = 0; p < static_cast<int>(m_pageIconList.size()); ++p) {
        auto* icon = m_pageIconList[static_cast<size_t>(p)].get();
        if (!icon) continue;
        icon->gameObject().setActive(p < pages);
        if (p < pages) {
            icon->setPageNumber(p + 1);
            icon->setEnable(p == 0);
        }
    }
    UI::dimPageArrows(&gameObject(), {"Panel/Left", "Panel/Right"}, pages);
    setTermText();
}

void mbWindow_SelectRankingTermDaily::OnClick_PageButton(int add) {
    const int pages = calculatePageMax();
    m_currentPage = UI::cPager::wrap(m_currentPage + add, pages);
    // Icons beyond the page count were hidden by setParameter, so the loop stops at whichever ends
    // first, pages or icons.
    for (int p = 0; p < pages && p < static_cast<int>(m_pageIconList.size()); ++p)
        if (auto* icon = m_pageIconList[static_cast<size_t>(p)].get()) icon->setEnable(p == m_currentPage);
    setTermText();
}

void mbWindow_SelectRankingTermDaily::setTermText() {
    const int perPage = static_cast<int>(m_buttonList.size());
    const int count = static_cast<int>(m_rankingList.size());
    for (int i = 0; i < perPage; ++i) {
        auto* button = m_buttonList[static_cast<size_t>(i)].get();
        if (!button) continue;
        // Index into the whole label list: button 3 of page 1 with 7 buttons shows label 10. The
        // button keeps this index, not its place on the page.
        const int p = m_currentPage * perPage + i;
        button->gameObject().setActive(p < count);
        if (p < count)
            button->setParameter(p, p == m_currentTermIndex, m_rankingList[static_cast<size_t>(p)]);
    }
}

}  // namespace Braxo::View
