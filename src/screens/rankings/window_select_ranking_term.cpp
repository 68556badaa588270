/*
 * Shows the terms of either a weekly or a finished ranking list on a fixed row of buttons, one
 * page at a time. Both setters store their list, drop the other kind and end in setTermText, which
 * fills the buttons from the current page. A new list also returns to the first page and lays the
 * page icons out again. Turning a page moves the lit icon and refills the same buttons.
 */
#include "screens/rankings/window_select_ranking_term.h"

#include "content/localize.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "framework/swipe_scroller.h"
#include "screens/rankings/ranking_term_widgets.h"
#include "server/records/record_dates.h"

namespace Braxo::View {

using GM::cLocalize;

// Registers the two authored lists and the page-turn method by name; the term lists and the page
// state are set from code and are not registered.
void mbWindow_SelectRankingTerm::describe(Type<mbWindow_SelectRankingTerm>& type) {
    type.field("m_buttonList", &mbWindow_SelectRankingTerm::m_buttonList);
    type.field("m_pageIconList", &mbWindow_SelectRankingTerm::m_pageIconList);
    type.method("OnClick_PageButton", &mbWindow_SelectRankingTerm::OnClick_PageButton);
}

std::string mbWindow_SelectRankingTerm::convertDay(const std::string& timeStamp) {
    const DateTime date = Network::readRecordDate(timeStamp);
    return format(cLocalize::Get("Year_Month_Day"), date.year(), date.month(), date.day());
}

// After either setter at most one list is held, so the order of the two tests does not matter;
// with neither there are no terms.
int mbWindow_SelectRankingTerm::count() const {
    if (m_rankingList) return static_cast<int>(m_rankingList->weekly_ranking_list.size());
    if (m_finishedRankingList) return static_cast<int>(m_finishedRankingList->event_id.size());
    return 0;
}

// Rounds up, so 13 terms on 6 buttons give 2 full pages plus 1. An empty button list gives 0 pages
// and avoids the division by zero.
int mbWindow_SelectRankingTerm::calculatePageMax() const {
    const int perPage = static_cast<int>(m_buttonList.size());
    if (perPage == 0) return 0;
    const int n = count();
    return n / perPage + (n % perPage != 0 ? 1 : 0);
}

// Lights the first icon, so it has to run together with a reset of m_currentPage to 0. Icons
// beyond the page count are hidden.
void mbWindow_SelectRankingTerm::layoutPageIcons() {
    const int pages = calculatePageMax();
    for (int p = 0; p < static_cast<int>(m_pageIconList.size()); ++p) {
        auto* icon = m_pageIconList[p].get();
        if (!icon) continue;
        icon->gameObject().setActive(p < pages);
        if (p >= pages) continue;
        icon->setPageNumber(p + 1);
        icon->setEnable(p == 0);
    }
    UI::dimPageArrows(&gameObject(), {"Panel/PageLeft", "Panel/PageRight"}, pages);
}

void mbWindow_SelectRankingTerm::setParameter(std::shared_ptr<const Network::cWeeklyRankingList> rankingList,
                                              int currentTermIndex) {
    m_currentTermIndex = currentTermIndex;
    // The same list handed again skips the reset, yet the buttons are refilled below because the
    // current term may have changed.
    if (rankingList != m_rankingList) {
        m_currentPage = 0;
        m_rankingList = std::move(rankingList);
        m_finishedRankingList.reset();
        layoutPageIcons();
    }
    setTermText();
}

void mbWindow_SelectRankingTerm::setParameter(std::shared_ptr<const Network::cFinishedRankingInfo> list,
                                              int currentIndex) {
    m_currentTermIndex = currentIndex;
    // The second test catches a null list given while weekly terms are shown: both finished
    // pointers are null then, but the weekly list must still go.
    if (list != m_finishedRankingList || m_rankingList) {
        m_currentPage = 0;
        m_finishedRankingList = std::move(list);
        m_rankingList.reset();
        layoutPageIcons();
    }
    setTermText();
}

void mbWindow_SelectRankingTerm::setTermText() {
    const int perPage = static_cast<int>(m_buttonList.size());
    const int n = count();
    for (int i = 0; i < perPage; ++i) {
        auto* button = m_buttonList[i].get();
        if (!button) continue;
        // Position in display order: button 2 of page 1 with 6 buttons is 1 * 6 + 2 = 8. Buttons
        // past the last term are hidden.
        const int p = m_currentPage * perPage + i;
        button->gameObject().setActive(p < n);
        if (p >= n) continue;
        if (m_rankingList) {
            const auto& term = m_rankingList->weekly_ranking_list[static_cast<size_t>(p)];
            std::string label = format(cLocalize::Get("RankingTerm_Span"), convertDay(term.getStartDate()),
                                       convertDay(term.getEndDate()));
            button->setParameter(p, p != m_currentTermIndex, label);
        } else {
            // Newest first: the last id of the list is on the first button.
            const int e = n - 1 - p;
            // The button gets e, the index in event_id, not its place on screen: of 8 ids the
            // first button carries 7. m_currentTermIndex is compared in that same order.
            const int64_t id = m_finishedRankingList->event_id[static_cast<size_t>(e)];
            std::string key = id > 999 ? format("Other_FinishedRankingTerm_{0}", id)
                                       : format("Other_FinishedRankingTerm_{0:D4}", id);
            button->setParameter(e, e != m_currentTermIndex, cLocalize::Get(key));
        }
    }
}

void mbWindow_SelectRankingTerm::OnClick_PageButton(int add) {
    // The pages wrap round at both ends; with no term listed there is only the empty first page.
    const int pages = calculatePageMax();
    m_currentPage = UI::cPager::wrap(m_currentPage + add, pages);
    for (int p = 0; p < static_cast<int>(m_pageIconList.size()) && p < pages; ++p)
        if (auto* icon = m_pageIconList[p].get()) icon->setEnable(p == m_currentPage);
    setTermText();
}

}  // namespace Braxo::View
