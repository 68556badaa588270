/*
 * Each list keeps a count of the rows or cells that have already wrapped round, and everything
 * else follows from it. SetCount sizes the content for the full list, works out the pool size and
 * sets that count to 0; ScrollInit then fills the pool and binds it from entry 0. While the start
 * flag is on, onUpdate compares the content's position with the count each frame, moves cells from
 * one end of the child order to the other and re-binds them through OnScroll. The layout's padding
 * changes by one pitch per wrap, which keeps the cells that did not move where they were.
 */
#include "framework/grid_scroll_control.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace Braxo::View {

namespace {

// The number of cells under the content, and the i-th of them.
int cellCount(const Ref<RectTransform>& content) {
    return content ? static_cast<int>(content->transform().childCount()) : 0;
}
// Does no checking: the content must be set and the index below cellCount, which the loops here
// ensure by reading the count first.
Ref<GameObject> cellAt(const Ref<RectTransform>& content, int index) {
    return Ref<GameObject>(&content->transform().child(static_cast<size_t>(index)).gameObject());
}

// Makes or removes cells under the content until it has `n`; the removal takes effect at the end of
// the frame.
void fillPool(const Ref<RectTransform>& content, const Ref<GameObject>& cell, int n) {
    // Without a template the pool cannot grow, but it is still trimmed. Going from 6 cells to 4
    // destroys children 5 and 4, so the front cells are the ones that survive.
    if (!content) return;
    if (cell)
        while (cellCount(content) < n) instantiate(*cell, &content->transform(), false);
    for (int i = cellCount(content) - 1; i >= n; --i) destroy(cellAt(content, i));
}

// A null content counts as 0 cells, so the loop does not run and the content is not dereferenced.
void destroyCells(const Ref<RectTransform>& content) {
    for (int i = cellCount(content) - 1; i >= 0; --i) destroy(cellAt(content, i));
}

void writeSample(const Ref<GameObject>& cell, int number) {
    // A cell with fewer than two children has no place for the number and is left as it is.
    if (!cell || cell->transform().childCount() < 2) return;
    auto text = cell->transform().child(1).gameObject().getComponent<Text>();
    if (text) text->setText(std::to_string(number));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The grid

void mbGridScrollControl::describe(Type<mbGridScrollControl>& type) {
    type.field("m_ViewObjectNumber", &mbGridScrollControl::m_ViewObjectNumber);
    type.field("m_ColumnMax", &mbGridScrollControl::m_ColumnMax);
    type.field("m_ColumnChild", &mbGridScrollControl::m_ColumnChild);
    type.field("m_RowMax", &mbGridScrollControl::m_RowMax);
    type.field("m_RowChild", &mbGridScrollControl::m_RowChild);
    type.link("m_LayoutGroup", &mbGridScrollControl::m_LayoutGroup).required();
    type.link("m_ViewObject", &mbGridScrollControl::m_ViewObject);
    type.link("m_Transform", &mbGridScrollControl::m_Transform).required();
    type.field("m_TotalVerticalAddObject", &mbGridScrollControl::m_TotalVerticalAddObject);
    type.field("m_TotalHorizontalAddObject", &mbGridScrollControl::m_TotalHorizontalAddObject);
    type.field("OnScroll", &mbGridScrollControl::OnScroll);
    type.field("m_StartScrollFlag", &mbGridScrollControl::m_StartScrollFlag);
    type.method("SetCount", &mbGridScrollControl::SetCount);
    type.method("ScrollInit", &mbGridScrollControl::ScrollInit);
    type.method("SetScrollStart", &mbGridScrollControl::SetScrollStart);
    type.method("ScrollEnd", &mbGridScrollControl::ScrollEnd);
    type.method("ScrollReset", &mbGridScrollControl::ScrollReset);
    type.method("Test", &mbGridScrollControl::Test);
}

void mbGridScrollControl::onCreate() {
    // The flag doubles as a saved setting: when it is already on at creation, the list builds
    // itself from the stored count without an owner calling in.
    if (!m_StartScrollFlag) return;
    ScrollEnd();
    // ScrollEnd has just cleared the flag, so it must be set again or onUpdate would never move
    // the cells.
    m_StartScrollFlag = true;
    SetCount(m_ViewObjectNumber);
    ScrollInit(false);
}

int mbGridScrollControl::SetCount(int count) {
    m_ViewObjectNumber = std::max(count, 0);
    int columns = 0, rows = 0;
    auto& grid = *m_LayoutGroup;
    Vector2 cell = grid.cellSize(), spacing = grid.spacing();
    float pitchX = cell.x + spacing.x, pitchY = cell.y + spacing.y;
    auto& content = *m_Transform;
    Vector2 size = content.size();
    int c = grid.constraintCount();
    switch (grid.constraint()) {
        case GridConstraint::FixedColumnCount:
            columns = c;
            // With 4 columns, 10 entries give 10 / 4 + 1 = 3 rows. A constraint below 1 gives 0
            // rows, which avoids the division and leaves the pool empty.
            rows = c >= 1 ? count / c + 1 : 0;
            // Axis 1 is the height and axis 0 the width; only the axis the list grows along is
            // resized.
            content.setSizeWithCurrentAnchors(1, pitchY * static_cast<float>(rows));
            break;
        case GridConstraint::FixedRowCount:
            rows = c;
            columns = c >= 1 ? count / c + 1 : 0;
            content.setSizeWithCurrentAnchors(0, pitchX * static_cast<float>(columns));
            break;
        case GridConstraint::Flexible:
            if (grid.startAxis() == GridAxis::Horizontal) {
                // A flexible grid takes as many whole pitches as the content's present size holds:
                // a width of 500 at pitch 120 gives 4 columns.
                columns = pitchX > 0 ? static_cast<int>(size.x / pitchX) : 0;
                // Rounds up: with 4 columns, 8 entries need 2 rows and 9 need 3.
                rows = columns >= 1 ? (count - 1) / columns + 1 : 0;
                content.setSizeWithCurrentAnchors(1, pitchY * static_cast<float>(rows));
            } else {
                rows = pitchY > 0 ? static_cast<int>(size.y / pitchY) : 0;
                columns = rows >= 1 ? (count - 1) / rows + 1 : 0;
                content.setSizeWithCurrentAnchors(0, pitchX * static_cast<float>(columns));
            }
            break;
    }
    m_ColumnMax = columns;
    m_RowMax = rows;
    m_TotalVerticalAddObject = m_TotalHorizontalAddObject = 0;
    RectOffset padding = grid.padding();
    // Undoes the inset left by earlier scrolling. It has to go back to 0 together with the
    // wrapped-row count above, since the two change in step afterwards.
    padding.top = padding.left = 0;
    grid.setPadding(padding);

    Vector2 viewport = RectTransform::of(gameObject()) ? RectTransform::of(gameObject())->size() : Vector2{};
    // Two more than the whole cells that fit, to cover the partly visible ones at the edges and
    // leave one to wrap: a viewport of 500 at pitch 120 gives 4 + 2 = 6. The pool never exceeds
    // the grid itself, because of the min below.
    int fitX = pitchX > 0 ? static_cast<int>(std::floor(viewport.x / pitchX)) + 2 : columns;
    int fitY = pitchY > 0 ? static_cast<int>(std::floor(viewport.y / pitchY)) + 2 : rows;
    m_ColumnChild = std::min(columns, fitX);
    m_RowChild = std::min(rows, fitY);
    // When the pool covers the whole grid nothing has to wrap, and the entry count stands as
    // given.
    if (m_ColumnChild * m_RowChild >= columns * rows) return m_ViewObjectNumber;
    // From here the count means places in the grid, not entries. 198 entries in 4 columns make 50
    // rows and so 200 places; an owner scrolled to the bottom is also asked for numbers 198 and
    // 199 and must cope with numbers past its own count.
    m_ViewObjectNumber = columns * rows;
    return m_ColumnChild * m_RowChild;
}

// Binds child i to entry i, which matches the scroll code only while no row has wrapped, so
// SetCount has to come first. With initOnly the existing cells are bound again and none are made
// or removed.
int mbGridScrollControl::ScrollInit(bool initOnly) {
    int n = std::min(m_ColumnChild * m_RowChild, m_ViewObjectNumber);
    n = std::max(n, 0);
    if (!initOnly) fillPool(m_Transform, m_ViewObject, n);
    // The pool can be smaller than asked for, with no template or with initOnly, and only children
    // that exist may be bound.
    n = std::min(n, cellCount(m_Transform));
    for (int i = 0; i < n; ++i) OnScroll.invoke(cellAt(m_Transform, i), i, i);
    return n;
}

void mbGridScrollControl::ScrollEnd() {
    m_StartScrollFlag = false;
    destroyCells(m_Transform);
}

void mbGridScrollControl::ScrollReset() {
    // Moves only the content. The wrapped rows are brought back by the next ScrollExecVertical,
    // which runs only while the start flag is on.
    if (auto scroll = gameObject().getComponent<ScrollRect>()) scroll->setVerticalNormalizedPosition(1);
}

void mbGridScrollControl::Test(Ref<GameObject> cell, int number, int) {
    writeSample(cell, number);
}

float mbGridScrollControl::contentY() const {
    return m_Transform->anchoredPosition().y;
}

void mbGridScrollControl::onUpdate() {
    if (m_StartScrollFlag) ScrollExecVertical();
}

void mbGridScrollControl::ScrollExecVertical() {
    if (!m_Transform || !m_LayoutGroup) return;
    auto& grid = *m_LayoutGroup;
    float ch = grid.cellSize().y;
    float pitch = ch + grid.spacing().y;
    int step = static_cast<int>(pitch);
    float y = contentY();
    // A reference to the member, so each wrap is recorded at once and the owner's callback already
    // sees the new value.
    int& v = m_TotalVerticalAddObject;
    // Guards the divisions by ch and the remainders by the cell count further down.
    if (ch <= 0 || cellCount(m_Transform) == 0) return;

    // Rows leave at the top and come back at the bottom.
    if (v < m_RowMax - m_RowChild && y > pitch * (static_cast<float>(v) + 1.5f)) {
        // At pitch 120 and v = 0 the first wrap comes once y passes 180, one and a half rows. A
        // long jump wraps several rows in one call. Dividing by ch instead of pitch can count one
        // too many when there is spacing: with ch 100 and y 700, k is 6, and the block for the
        // other direction then takes one row back, leaving v = 5. That block therefore has to come
        // second.
        int k = static_cast<int>(std::floor((y - pitch * (static_cast<float>(v) + 1.5f)) / ch)) + 1;
        for (int i = 0; i < k && v < m_RowMax - m_RowChild; ++i) {
            ++v;
            RectOffset padding = grid.padding();
            // Taking a row off the top would pull the rest up by one pitch; the larger inset
            // cancels that.
            padding.top += step;
            grid.setPadding(padding);
            int n = cellCount(m_Transform);
            for (int j = 0; j < m_ColumnChild; ++j) {
                // Index 0 each time, because the cell handled before it has already gone to the
                // end.
                auto cell = cellAt(m_Transform, 0);
                // v is already raised, so this is the row just below the old last one. With 4
                // columns, 6 pooled rows and v now 1, entries 24 to 27 go to the cells with ring
                // indices 0 to 3, the same ones those cells had in ScrollInit.
                OnScroll.invoke(cell, j + m_ColumnMax * (m_RowChild + v - 1),
                                (j + m_ColumnMax * (v - 1)) % n);
                cell->transform().setAsLastSibling();
            }
        }
    }
    // Rows leave at the bottom and come back at the top, each passed while it is still the last child.
    if (v >= 1 && y < pitch * (static_cast<float>(v) + 0.5f)) {
        // Wrapping back from v uses the same line as wrapping forward from v - 1: at pitch 120, v
        // = 1 goes back below 180. Both tests are strict, so a content resting exactly on the line
        // moves nothing.
        int k = static_cast<int>(std::floor((pitch * (static_cast<float>(v) + 0.5f) - y) / ch)) + 1;
        for (int i = 0; i < k && v >= 1; ++i) {
            --v;
            RectOffset padding = grid.padding();
            // Takes off the same whole step that was added, so the inset is 0 again when v is 0.
            padding.top -= step;
            grid.setPadding(padding);
            int n = cellCount(m_Transform);
            for (int j = 0; j < m_ColumnChild; ++j) {
                auto cell = cellAt(m_Transform, n - 1);
                // v is already lowered, so this is the row above the old first one. With 4 columns
                // and v now 4, entries 16, 17, 18 and 19 are passed in that order but end in
                // places 3, 2, 1 and 0, since each cell is put in front of the one before.
                OnScroll.invoke(cell, j + m_ColumnMax * v, (j + m_ColumnMax * v) % n);
                cell->transform().setAsFirstSibling();
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The horizontal row

void mbHorizontalScrollControl::describe(Type<mbHorizontalScrollControl>& type) {
    type.field("m_ViewObjectNumber", &mbHorizontalScrollControl::m_ViewObjectNumber);
    type.field("m_ObjectMax", &mbHorizontalScrollControl::m_ObjectMax);
    type.link("m_LayoutGroup", &mbHorizontalScrollControl::m_LayoutGroup).required();
    type.link("m_ViewObject", &mbHorizontalScrollControl::m_ViewObject);
    type.link("m_Transform", &mbHorizontalScrollControl::m_Transform).required();
    type.field("m_TotalAddObject", &mbHorizontalScrollControl::m_TotalAddObject);
    type.field("OnScroll", &mbHorizontalScrollControl::OnScroll);
    type.field("m_StartScrollFlag", &mbHorizontalScrollControl::m_StartScrollFlag);
    type.field("m_LeftPadding", &mbHorizontalScrollControl::m_LeftPadding);
    type.field("m_RightPadding", &mbHorizontalScrollControl::m_RightPadding);
    type.method("SetCount", &mbHorizontalScrollControl::SetCount);
    type.method("ScrollInit", &mbHorizontalScrollControl::ScrollInit);
    type.method("SetScrollStart", &mbHorizontalScrollControl::SetScrollStart);
    type.method("ScrollEnd", &mbHorizontalScrollControl::ScrollEnd);
    type.method("ScrollReset", &mbHorizontalScrollControl::ScrollReset);
    type.method("Test", &mbHorizontalScrollControl::Test);
}

void mbHorizontalScrollControl::onCreate() {
    if (!m_StartScrollFlag) return;
    ScrollEnd();
    m_StartScrollFlag = true;
    SetCount(m_ViewObjectNumber);
    ScrollInit(false);
}

// The width comes from the template, not from a live cell, so m_ViewObject must be set before
// SetCount. Without it the width is 0 and ScrollExec does nothing.
float mbHorizontalScrollControl::cellWidth() const {
    auto rect = m_ViewObject ? RectTransform::of(*m_ViewObject) : nullptr;
    return rect ? rect->size().x : 0.f;
}

int mbHorizontalScrollControl::SetCount(int count) {
    m_ViewObjectNumber = std::max(count, 0);
    m_TotalAddObject = 0;
    auto& row = *m_LayoutGroup;
    RectOffset padding = row.padding();
    // The left padding carries the scroll inset during use, so it is put back to its base value
    // along with the wrapped-cell count.
    padding.left = m_LeftPadding;
    padding.right = m_RightPadding;
    row.setPadding(padding);
    float pitch = cellWidth() + row.spacing();
    auto own = RectTransform::of(gameObject());
    float viewport = own ? own->size().x : 0.f;
    // A viewport of 500 at pitch 120 gives 6 cells. With no usable pitch the pool holds the whole
    // list.
    m_ObjectMax = pitch > 0 ? static_cast<int>(std::floor(viewport / pitch)) + 2 : m_ViewObjectNumber;
    m_Transform->setSizeWithCurrentAnchors(0, pitch * static_cast<float>(m_ViewObjectNumber) +
                                                  static_cast<float>(m_LeftPadding + m_RightPadding));
    return std::min(m_ObjectMax, m_ViewObjectNumber);
}

int mbHorizontalScrollControl::ScrollInit(bool initOnly) {
    int n = std::max(std::min(m_ObjectMax, m_ViewObjectNumber), 0);
    if (!initOnly) fillPool(m_Transform, m_ViewObject, n);
    n = std::min(n, cellCount(m_Transform));
    for (int i = 0; i < n; ++i) OnScroll.invoke(cellAt(m_Transform, i), i, i);
    return n;
}

void mbHorizontalScrollControl::ScrollEnd() {
    m_StartScrollFlag = false;
    destroyCells(m_Transform);
}

void mbHorizontalScrollControl::ScrollReset() {
    // 0 is the left end; as in the grid, wrapped cells return on the next update while the start
    // flag is on.
    if (auto scroll = gameObject().getComponent<ScrollRect>()) scroll->setHorizontalNormalizedPosition(0);
}

void mbHorizontalScrollControl::Test(Ref<GameObject> cell, int number, int) {
    writeSample(cell, number);
}

bool mbHorizontalScrollControl::RightScrollCheck() const {
    // True while entries remain to the right of the pool. With 50 entries and 6 cells the count
    // stops at 44, where the pool holds entries 44 to 49.
    return m_TotalAddObject < m_ViewObjectNumber - cellCount(m_Transform);
}

void mbHorizontalScrollControl::onUpdate() {
    if (m_StartScrollFlag) ScrollExec();
}

void mbHorizontalScrollControl::ScrollExec() {
    if (!m_Transform || !m_LayoutGroup) return;
    int n = cellCount(m_Transform);
    float width = cellWidth();
    if (n == 0 || width <= 0) return;
    auto& row = *m_LayoutGroup;
    float pitch = width + row.spacing();
    int step = static_cast<int>(pitch);
    // x falls as the list scrolls right, hence the negated thresholds; otherwise the scheme is the
    // grid's, with one cell per step.
    float x = m_Transform->anchoredPosition().x;
    int& t = m_TotalAddObject;

    if (RightScrollCheck() && x < -pitch * (static_cast<float>(t) + 1.5f)) {
        // At pitch 120 and t = 0, x = -200 is 20 past the line at -180, so s is 0 and one cell
        // wraps.
        int s = static_cast<int>(std::floor((-x - pitch * (static_cast<float>(t) + 1.5f)) / width));
        for (int i = 0; i < s + 1 && RightScrollCheck(); ++i) {
            ++t;
            auto cell = cellAt(m_Transform, 0);
            // With 6 cells and t now 1, the first cell becomes entry 6 and keeps ring index 0.
            OnScroll.invoke(cell, t + n - 1, (t - 1) % n);
            RectOffset padding = row.padding();
            padding.left += step;
            row.setPadding(padding);
            cell->transform().setAsLastSibling();
        }
    }
    if (t >= 1 && x > -pitch * (static_cast<float>(t) + 0.5f)) {
        int s = static_cast<int>(std::floor((x + pitch * (static_cast<float>(t) + 0.5f)) / width));
        for (int i = 0; i < s + 1 && t >= 1; ++i) {
            --t;
            auto cell = cellAt(m_Transform, n - 1);
            // One cell moves per step, so the entry passed is also the one for its final place and
            // nothing is mirrored here.
            OnScroll.invoke(cell, t, (t + n) % n);
            RectOffset padding = row.padding();
            padding.left -= step;
            row.setPadding(padding);
            cell->transform().setAsFirstSibling();
        }
    }
}

}  // namespace Braxo::View
