/*
 * Lists a unit's experience tickets and previews the level reached as tickets are added or taken
 * back. SetDisplay must run first: it stores the unit and ticket list, builds the rows and resets
 * the preview. AddTicket and SubTicket then go through step, which moves m_NowExp, asks
 * cLevelTable where that lands and animates the gauge from the old position to the new one.
 * m_NowExp and m_LevelUpCount hold the preview and have to change together; the unit record itself
 * is not modified here.
 */
#include "screens/units/exp_ticket_list.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/base/sort.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/units/compose_item_info.h"
#include "screens/units/unit_detail_common.h"
#include "screens/units/unit_detail_gauge.h"
#include "server/records/growth_records.h"
#include "server/records/item_records.h"
#include "server/records/unit_records.h"

namespace Braxo::UI {

void mbUI_ExpTicketList::describe(Type<mbUI_ExpTicketList>& type) {
    type.link("m_ItemBtnBase", &mbUI_ExpTicketList::m_ItemBtnBase);
    type.link("m_ItemBtnParent", &mbUI_ExpTicketList::m_ItemBtnParent);
    type.link("m_TicketListScroll", &mbUI_ExpTicketList::m_TicketListScroll);
    type.link("m_Window", &mbUI_ExpTicketList::m_Window);
    type.link("m_Gauge", &mbUI_ExpTicketList::m_Gauge);
    type.link("m_OkBtn", &mbUI_ExpTicketList::m_OkBtn);
    type.link("m_UpLevelTxt", &mbUI_ExpTicketList::m_UpLevelTxt);
    type.link("m_UpPlusLevelTxt", &mbUI_ExpTicketList::m_UpPlusLevelTxt);
    type.link("m_UpRateTxt", &mbUI_ExpTicketList::m_UpRateTxt);
    type.field("m_NameColors", &mbUI_ExpTicketList::m_NameColors);
    type.field("m_GageTime", &mbUI_ExpTicketList::m_GageTime);
}

// Each row after the first adds 110: one row gives 470, two give 580 and five give 910. More rows
// keep 910, which is why SetDisplay turns on vertical scrolling above five.
float mbUI_ExpTicketList::FrameHeight(int rows) {
    if (rows <= 0) return 360;
    if (rows <= 5) return 470 + 110.0f * static_cast<float>(rows - 1);
    return 910;
}

Ref<GameObject> mbUI_ExpTicketList::CreateCloneObj(const GameObject& base, Transform& parent) {
    Ref<GameObject> clone = instantiate(base, &parent);
    // The base's local transform is copied again after parenting, so the clone's placement does
    // not depend on what instantiate does with it. Moving it to the last sibling keeps the rows in
    // creation order, and activating it allows an inactive base.
    clone->transform().setLocalScale(base.transform().localScale());
    clone->transform().setLocalPosition(base.transform().localPosition());
    clone->transform().setLocalRotation(base.transform().localRotation());
    clone->transform().setAsLastSibling();
    clone->setActive(true);
    return clone;
}

void mbUI_ExpTicketList::SetDisplay(std::shared_ptr<Network::cUnitData> unit,
                                    std::shared_ptr<Network::cUnitExpTicketList> list) {
    // A null argument leaves the previous display and preview untouched.
    if (!unit || !list) return;
    m_LevelUpCount = 0;
    m_Unit = std::move(unit);
    m_NowExp = m_Unit->exp;
    // Sorts the caller's list itself, not a copy, so the rows come out by ascending item id.
    stableSort(list->exp_item_list,
               [](const Network::cUnitExpTicketInfo& a, const Network::cUnitExpTicketInfo& b) {
                   return a.item_id < b.item_id;
               });
    m_InfoList = std::move(list);
    // The old rows have to be destroyed before the vector is cleared, since it holds the
    // references used to find them.
    for (auto& row : m_Rows)
        if (row) destroy(Ref<GameObject>(&row->gameObject()));
    m_Rows.clear();
    int rows = 0;
    if (m_ItemBtnBase && m_ItemBtnParent)
        for (const auto& ticket : m_InfoList->exp_item_list) {
            if (ticket.item_count <= 0) continue;
            Ref<GameObject> clone = CreateCloneObj(*m_ItemBtnBase, m_ItemBtnParent->transform());
            if (auto row = clone->getComponent<mbUI_ComposeItemInfo>()) {
                row->Init();
                row->SetDisplay(ticket.item_id, ticket.item_count, ticket.item_category);
                m_Rows.push_back(row);
            }
            ++rows;
        }
    const Network::cUnitData& u = *m_Unit;
    if (auto* gauge = m_Gauge.get()) {
        gauge->SetMaxLevel(u.max_level);
        // Share of the current level already earned: with bounds 100 and 300 and exp 150 it is 50
        // / 200 = 0.25. When the bounds do not rise, the gauge shows full, which also avoids a
        // division by zero.
        const float rate = u.next_level_exp > u.current_level_exp
                               ? static_cast<float>(u.exp - u.current_level_exp) /
                                     static_cast<float>(u.next_level_exp - u.current_level_exp)
                               : 1.0f;
        gauge->setGauge("", u.level, rate, true);
    }
    if (auto* frame = m_Window.get()) frame->setSizeDelta({frame->sizeDelta().x, FrameHeight(rows)});
    if (auto* scroll = m_TicketListScroll.get()) {
        scroll->setVertical(rows > 5);
        scroll->setVerticalNormalizedPosition(1);
    }
    if (auto* ok = m_OkBtn.get()) ok->setInteractable(false);
    if (auto* t = m_UpLevelTxt.get()) t->setText(format("{0}", u.level));
    if (auto* t = m_UpPlusLevelTxt.get()) t->setText("");
    if (auto* t = m_UpRateTxt.get()) t->setText("");
}

// Applies one ticket, forwards or backwards, to the preview. An unknown ticket id changes nothing.
void mbUI_ExpTicketList::step(int64_t ticketId, bool add) {
    if (!m_InfoList || !m_Unit) return;
    const Network::cUnitExpTicketInfo* ticket = nullptr;
    for (const auto& t : m_InfoList->exp_item_list)
        if (t.item_id == ticketId) ticket = &t;
    if (!ticket) return;
    const cLevelTable table(&m_InfoList->exp_info);
    const int level = m_Unit->level;
    const int s = level + m_LevelUpCount;
    // Taken before m_NowExp moves, because the gauge animation starts from this level and
    // fraction.
    const float startRate = table.Fraction(s, m_NowExp);
    const double rate = ticket->element == m_Unit->element ? ticket->element_rate : 1.0;
    // The fraction is cut off: 333 at a rate of 1.5 gives 499. Adding and subtracting use the same
    // cut value, so taking a ticket back restores m_NowExp exactly.
    const auto exp = static_cast<int64_t>(static_cast<double>(ticket->exp) * rate);
    m_NowExp += add ? exp : -exp;
    // The landing is worked out from the unit's real level and the total experience, not from the
    // last landing. Going down also needs the levels gained so far.
    const cLevelTable::Landing landing =
        add ? table.Land(level, m_NowExp) : table.LandDown(level, m_LevelUpCount, m_NowExp);
    m_LevelUpCount = landing.gained;
    const int t = landing.level;
    mbUI_UnitDetailGauge* gauge = m_Gauge.get();
    if (gauge) {
        // A gauge still moving is broken off and continued towards the new target, so quick taps
        // do not restart it from s and startRate.
        if (gauge->IsRun()) {
            gauge->Break();
            startRoutine(gauge->ContinuityNext(t, landing.fraction, m_GageTime, add));
        } else {
            gauge->runGauge("", s, startRate, t, landing.fraction, m_GageTime, add);
        }
    }
    if (auto* ok = m_OkBtn.get()) {
        if (add)
            ok->setInteractable(true);
        else if (GetUseTicketKind() == 0)
            ok->setInteractable(false);
    }
}

// The second argument is ignored; each call counts as one ticket.
void mbUI_ExpTicketList::AddTicket(int64_t ticketId, int) {
    step(ticketId, true);
}

void mbUI_ExpTicketList::SubTicket(int64_t ticketId, int) {
    step(ticketId, false);
}

std::vector<Network::cItemInfo> mbUI_ExpTicketList::GetUseItemList() const {
    std::vector<Network::cItemInfo> items;
    for (const auto& row : m_Rows) {
        if (!row) continue;
        Network::cItemInfo item;
        item.item_id = row->GetItemId();
        item.item_category = GM::eItemCategory::ConsumerGoods;
        items.push_back(item);
    }
    return items;
}

// Counts rows by their own active flag, so an inactive parent does not lower the number.
int mbUI_ExpTicketList::GetUseTicketKind() const {
    int shown = 0;
    for (const auto& row : m_Rows)
        if (row && row->gameObject().activeSelf()) ++shown;
    return shown;
}

int mbUI_ExpTicketList::GetLevel() const {
    return m_Gauge ? m_Gauge->GetUpdateLevel() : 0;
}

float mbUI_ExpTicketList::GetRate() {
    if (!m_InfoList || !m_Unit) return 0;
    const cLevelTable table(&m_InfoList->exp_info);
    const float f = table.Fraction(m_Unit->level + m_LevelUpCount, m_NowExp);
    // A fraction of exactly 1 is turned into the start of the next level. This changes
    // m_LevelUpCount, so the call is not a pure read: a later step starts from the raised level.
    if (f == 1.0f) {
        ++m_LevelUpCount;
        return 0;
    }
    return f;
}

float mbUI_ExpTicketList::GetTotalRate() const {
    return m_Gauge ? m_Gauge->GetTotalRate() : 0;
}

void mbUI_ExpTicketList::Skip() {
    if (auto* gauge = m_Gauge.get()) {
        // The run state is tested after skipDirection, so Skip is called just when the gauge is
        // still running at that point.
        gauge->skipDirection();
        if (gauge->IsRun()) gauge->Skip();
    }
}

bool mbUI_ExpTicketList::CheckAddTicketEnable() const {
    if (!m_InfoList || !m_Unit) return false;
    const cLevelTable table(&m_InfoList->exp_info);
    // With a maximum level of 50 the limit is the table entry at 49. step does not test it, so
    // callers have to ask here before adding.
    return m_NowExp < table.at(m_Unit->max_level - 1);
}

Color mbUI_ExpTicketList::GetNameColor(int64_t itemId) const {
    // Besides giving white as a fallback, this keeps the clamp below from getting an upper bound
    // of -1.
    if (m_NameColors.empty()) return {1, 1, 1, 1};
    int64_t index;
    if (itemId <= 9) {
        // Ids 5 to 9 take colours 0 to 4; lower ids are clamped to 0.
        index = itemId - 5;
    } else {
        // Ids 36 to 40 take colour 4, 41 to 45 colour 5, and so on.
        const int64_t over = itemId - 35;
        // Division rounded up, with a separate branch because integer division cuts towards zero.
        // Id 41 gives over 6, ceiling 2 and index 5; id 30 gives over -5, ceiling -1 and index 2.
        const int64_t ceiling = over > 0 ? (over + 4) / 5 : -((-over) / 5);
        index = 4 + ceiling - 1;
    }
    index = std::clamp<int64_t>(index, 0, static_cast<int64_t>(m_NameColors.size()) - 1);
    return m_NameColors[static_cast<size_t>(index)];
}

}  // namespace Braxo::UI
