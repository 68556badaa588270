/*
 * Fills the rows of a reward window from one server record and finishes them over later frames.
 * setRewardParameter requests the two icon sets, builds the item panels and sizes the rows;
 * onUpdate waits for both downloads and then hands out the icons in a single pass, so the panels
 * have to exist by then. Rows, won marks and scroll areas are parallel lists indexed by reward
 * kind, and the code accepts lists of unequal length and empty entries. Taps on panels share one
 * balloon, with m_displayItemInfo holding the item it currently describes.
 */
#include "screens/quests/window_reward.h"

#include <algorithm>
#include <cmath>

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "content/resources.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/item_simple_info.h"
#include "framework/scroll_helpers.h"
#include "framework/window_controller.h"
#include "server/records/stage_records.h"

namespace Braxo::View {

using UI::mbUI_ItemSimpleInfo;

namespace {

constexpr int kFirstNonRankKind = 5;  // FirstClear; the kinds below are the rank rewards

}  // namespace

void mbWindow_Reward::cRewardAcquiredObj::describe(Type<cRewardAcquiredObj>& type) {
    type.link("m_AcquiredTextObj", &cRewardAcquiredObj::m_AcquiredTextObj);
    type.link("m_NotAcquireTextObj", &cRewardAcquiredObj::m_NotAcquireTextObj);
}

// m_isSettedIcon and m_displayItemInfo are left out here: they are state that changes while the
// window runs, not authored links.
void mbWindow_Reward::describe(Type<mbWindow_Reward>& type) {
    type.field("m_clearRewardParents", &mbWindow_Reward::m_clearRewardParents);
    type.field("m_rewardAcquiredText", &mbWindow_Reward::m_rewardAcquiredText);
    type.field("m_rewardScrollRect", &mbWindow_Reward::m_rewardScrollRect);
    type.link("m_dropItemParent", &mbWindow_Reward::m_dropItemParent);
    type.link("m_itemInfoWindow", &mbWindow_Reward::m_itemInfoWindow);
    type.method("OnClick_ItemInfoWindow", &mbWindow_Reward::OnClick_ItemInfoWindow);
    type.method("OnClick_LeftSlide", &mbWindow_Reward::OnClick_LeftSlide);
    type.method("OnClick_RightSlide", &mbWindow_Reward::OnClick_RightSlide);
}

// A full row still fits: 4 items of kind 0 do not scroll, 5 do; for kind 5 the change comes
// between 5 and 6.
bool mbWindow_Reward::rowScrolls(int kind, size_t items) {
    return items > (kind < kFirstNonRankKind ? 4u : 5u);
}

// A row of n items is n/4 (or n/5) pages wide, and the scrollable distance is one page less, so a
// page is 1 / (pages - 1) of it. 12 rank items make 3 pages and a step of 0.5. A row that fits
// gives a span of zero or less, and the step falls back to 1, which also avoids dividing by zero.
float mbWindow_Reward::pageStep(int kind, size_t items) {
    const float k = kind < kFirstNonRankKind ? 0.25f : 0.2f;
    const float span = k * static_cast<float>(items) - 1;
    return span > 0 ? 1 / span : 1;
}

void mbWindow_Reward::setTransformParent(Transform& child, Transform& parent) {
    child.setParent(&parent, false);
    child.setLocalPosition({});
    child.setLocalRotation(Quaternion::identity());
    child.setLocalScale(Vector3::one());
}

// Without a GridLayoutGroup the row is left untouched and reported as not scrolling.
bool mbWindow_Reward::setRectTransformWidth(RectTransform& row) {
    auto grid = row.gameObject().getComponent<GridLayoutGroup>();
    if (!grid) return false;
    const float needed = std::floor(grid->cellSize().x * static_cast<float>(row.transform().childCount()));
    const float former = row.rect().width;
    // sizeDelta is relative to the anchors, so the part of the width that comes from them is
    // subtracted. With cells of 100, 6 children, a former width of 400 and a sizeDelta of 0, the
    // new value is 600 - 400 = 200. The max keeps a short row from shrinking.
    row.setSizeDelta({std::max(former, needed) - (row.rect().width - row.sizeDelta().x), row.sizeDelta().y});
    const bool scrolls = needed > former;
    // The search starts at the parent, so it finds the scroll area around the row and not a
    // component on the row itself.
    if (Transform* parent = row.transform().parent())
        if (auto scroll = parent->gameObject().getComponentInParent(typeOf<ScrollRect>())) {
            auto* s = scroll.as<ScrollRect>().get();
            s->setHorizontal(scrolls);
            s->setHorizontalNormalizedPosition(0);
        }
    return scrolls;
}

// Returns an empty Ref when the prefab or its panel component is missing; callers skip that item.
Ref<mbUI_ItemSimpleInfo> mbWindow_Reward::makePanel(Transform& parent) {
    Ref<GameObject> prefab = Sys::cResources::Load<GameObject>(ITEM_PANEL_PATH);
    if (!prefab) return {};
    Ref<GameObject> made = instantiate(*prefab, &parent);
    setTransformParent(made->transform(), parent);
    auto panel = made->getComponent<mbUI_ItemSimpleInfo>();
    if (!panel) return {};
    // The panel is a picture; the window makes it a button of its own.
    auto button = made->getComponentInChildren<Button>(true);
    if (!button) button = made->addComponent<Button>();
    if (button) {
        Ref<mbWindow_Reward> self(this);
        // Listeners already on the button are dropped, so that a tap runs only this window's
        // handler.
        button->onClick().removeAllListeners();
        button->onClick().addListener([self, panel] {
            if (auto* w = self.get()) w->OnClick_ItemIcon(panel);
        });
    }
    return panel;
}

// Panels are filled before the widths are set, because the width is computed from each row's child
// count.
void mbWindow_Reward::setRewardParameter(const Network::cStageDropRewardInfo& info) {
    Common::cAccessoryIcon::Download();
    Common::cMaterialIcon::Download();
    if (auto* drops = m_dropItemParent.get()) {
        for (const auto& drop : info.drop_list)
            if (auto panel = makePanel(drops->transform())) {
                panel->setItemParameter(drop);
                Common::cIconManager::LoadItemIcon(drop.item_category, drop.item_id);
            }
        setRectTransformWidth(*drops);
    }
    for (const auto& reward : info.reward_list) {
        const auto kind = static_cast<size_t>(reward.type);
        // The bound check comes before the indexing, so a reward of a kind that has no row is
        // skipped.
        if (kind >= m_clearRewardParents.size() || !m_clearRewardParents[kind]) continue;
        if (auto panel = makePanel(m_clearRewardParents[kind]->transform())) {
            panel->setRewardItemParameter(reward);
            Common::cIconManager::LoadItemIcon(reward.item_category, reward.item_id);
        }
    }
    for (size_t kind = 0; kind < m_clearRewardParents.size(); ++kind) {
        auto* row = m_clearRewardParents[kind].get();
        if (!row) continue;
        setRectTransformWidth(*row);
        if (kind < m_rewardAcquiredText.size() && m_rewardAcquiredText[kind].m_AcquiredTextObj) {
            // The first reward of a kind decides the mark for the whole row. A kind with no reward
            // in the list leaves both marks as they were.
            auto first = std::find_if(info.reward_list.begin(), info.reward_list.end(),
                                      [kind](const auto& r) { return static_cast<size_t>(r.type) == kind; });
            if (first != info.reward_list.end()) {
                m_rewardAcquiredText[kind].m_AcquiredTextObj->setActive(first->is_acquired);
                if (auto* other = m_rewardAcquiredText[kind].m_NotAcquireTextObj.get())
                    other->setActive(!first->is_acquired);
            }
        }
        if (kind < m_rewardScrollRect.size())
            if (auto* scroll = m_rewardScrollRect[kind].get()) {
                // Runs after setRectTransformWidth, so where both reach the same scroll area the
                // item count has the last word over the measured width.
                scroll->setHorizontal(rowScrolls(static_cast<int>(kind), row->transform().childCount()));
                scroll->setHorizontalNormalizedPosition(0);
            }
    }
}

void mbWindow_Reward::onUpdate() {
    if (m_isSettedIcon || !Common::cAccessoryIcon::IsDownloaded() || !Common::cMaterialIcon::IsDownloaded())
        return;
    // Latched before the work, so the pass runs once; panels added later would not get their icon
    // from here.
    m_isSettedIcon = true;
    auto setIcons = [](RectTransform* row) {
        if (!row) return;
        for (Transform* child : row->transform().children())
            if (child->gameObject().activeSelf())
                if (auto panel = child->gameObject().getComponent<mbUI_ItemSimpleInfo>()) panel->setIcon();
    };
    setIcons(m_dropItemParent.get());
    for (auto& row : m_clearRewardParents) setIcons(row.get());
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
    Sys::mbBackButtonManager::enableBackButton(false);
}

// A second tap on the item already shown closes the balloon; a tap on another item moves it there
// and rewrites its text.
void mbWindow_Reward::OnClick_ItemIcon(Ref<mbUI_ItemSimpleInfo> item) {
    auto* balloon = m_itemInfoWindow.get();
    if (!balloon || !item) return;
    if (m_displayItemInfo.get() == item.get()) {
        disableItemInfoWindow();
        return;
    }
    balloon->setActive(true);
    m_displayItemInfo = item;
    std::vector<Ref<Text>> texts;
    // Inactive texts are included because the category line may have been hidden by an earlier tap
    // and must be found again.
    for (auto& text : balloon->getComponentsInChildren(typeOf<Text>(), true))
        texts.push_back(text.as<Text>());
    const std::string name = GM::cLocalize::GetItemName(item->ItemCategory(), item->ItemId());
    // The category number is padded to four digits: category 3 looks up ItemCategoryName_0003.
    const std::string category =
        GM::cLocalize::Get(format("ItemCategoryName_{0:D4}", static_cast<int>(item->ItemCategory())));
    if (!texts.empty()) texts[0]->setText(name);
    if (texts.size() > 1) {
        texts[1]->setText(category);
        // The category line is hidden when it would only repeat the name.
        texts[1]->gameObject().setActive(category != name);
    }
    // The balloon is placed on the item in world space, then adjusted in its own parent's space:
    // raised by 100 and held within 115 either side of the centre. A local x of 180 becomes 115,
    // and -130 becomes -115.
    balloon->transform().setPosition(item->transform().position());
    Vector3 local = balloon->transform().localPosition();
    local.y += kBalloonRise;
    if (std::fabs(local.x) > kBalloonReach) local.x = local.x < 0 ? -kBalloonReach : kBalloonReach;
    balloon->transform().setLocalPosition(local);
}

void mbWindow_Reward::OnClick_ItemInfoWindow() {
    disableItemInfoWindow();
}

void mbWindow_Reward::disableItemInfoWindow() {
    if (auto* balloon = m_itemInfoWindow.get()) balloon->setActive(false);
    // Forgetting the item matters: otherwise the next tap on it would count as a second tap and
    // close instead of open.
    m_displayItemInfo = nullptr;
}

void mbWindow_Reward::OnClick_LeftSlide(int kind) {
    slide(kind, -1);
}

void mbWindow_Reward::OnClick_RightSlide(int kind) {
    slide(kind, 1);
}

void mbWindow_Reward::slide(int kind, float direction) {
    if (kind < 0 || static_cast<size_t>(kind) >= m_rewardScrollRect.size()) return;
    auto* scroll = m_rewardScrollRect[static_cast<size_t>(kind)].get();
    // While a glide component is still on the scroll area, further presses are ignored, so steps
    // do not pile up.
    if (!scroll || scroll->gameObject().getComponent<mbUI_ScrollRectHorizontalDirection>()) return;
    // A missing row counts as 0 items, for which pageStep returns 1.
    const size_t items = static_cast<size_t>(kind) < m_clearRewardParents.size() &&
                                 m_clearRewardParents[static_cast<size_t>(kind)]
                             ? m_clearRewardParents[static_cast<size_t>(kind)]->transform().childCount()
                             : 0;
    auto glide = scroll->gameObject().addComponent<mbUI_ScrollRectHorizontalDirection>();
    glide->setParameter(Ref<ScrollRect>(scroll), direction * pageStep(kind, items));
}

}  // namespace Braxo::View
