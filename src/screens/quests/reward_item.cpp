/*
 * Turns item records from the server into rows and blocks of cloned item entries, and shows a
 * balloon naming the entry that was tapped. The row and the block clone a template under an
 * authored parent, reset its placement through placeEntry and hand the record to the clone's
 * panel. A ranking row spreads its items over pages and moves between them with arrows. A tap on a
 * row goes to the shared balloon controller when the row has one, otherwise to the row's own
 * balloon, and both ways fill it through showBalloon.
 */
#include "screens/quests/reward_item.h"

#include <algorithm>
#include <cmath>

#include "content/icon_manager.h"
#include "content/localize.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/item_simple_info.h"
#include "framework/swipe_scroller.h"
#include "screens/screen_kit.h"
#include "server/records/ranking_records.h"
#include "server/records/stage_records.h"

namespace Braxo::UI {

namespace {

// The true argument takes in inactive children as well, because showBalloon may have switched the
// second text off and must find it again next time. The order of the result matters: callers treat
// index 0 as the name and index 1 as the kind.
std::vector<Ref<Text>> textsOf(GameObject& object) {
    std::vector<Ref<Text>> texts;
    for (auto& text : object.getComponentsInChildren(typeOf<Text>(), true)) texts.push_back(text.as<Text>());
    return texts;
}

using ScreenKit::show;

}  // namespace

// A clone starts with the template's own offset, turn and scale, so all three are overwritten once
// it is under the parent.
void placeEntry(Transform& child, Transform& parent) {
    child.setParent(&parent, false);
    child.setLocalPosition({});
    child.setLocalRotation(Quaternion::identity());
    child.setLocalScale(Vector3::one());
}

// ---------------------------------------------------------------- the item balloon

void mbItemInfoWindowController::describe(Type<mbItemInfoWindowController>& type) {
    // The strings are the names the members are registered under, so renaming a member means
    // looking at its string too. m_itemInfo is left out because it is runtime state.
    type.link("m_scrollRect", &mbItemInfoWindowController::m_scrollRect);
    type.link("m_itemWindow", &mbItemInfoWindowController::m_itemWindow);
    type.method("disableItemWindow", &mbItemInfoWindowController::disableItemWindow);
}

void mbItemInfoWindowController::showBalloon(GameObject& balloon, mbUI_ItemSimpleInfo& item) {
    balloon.setActive(true);
    const auto texts = textsOf(balloon);
    const std::string name = GM::cLocalize::GetItemName(item.ItemCategory(), item.ItemId());
    // The category is padded to four digits, so category 3 looks up ItemCategoryName_0003.
    const std::string kind =
        GM::cLocalize::Get(format("ItemCategoryName_{0:D4}", static_cast<int>(item.ItemCategory())));
    if (!texts.empty()) texts[0]->setText(name);
    if (texts.size() > 1) {
        texts[1]->setText(kind);
        // An item whose name equals its kind would show the same words twice, so the second text
        // is hidden then and shown again for the next item that differs.
        texts[1]->gameObject().setActive(kind != name);
    }
    // The world position is copied first, since balloon and entry may have different parents; the
    // rise and the limit are then applied in the balloon's own local space. An entry that lands at
    // local (210, 40) puts the balloon at (150, 140).
    balloon.transform().setPosition(item.transform().position());
    Vector3 local = balloon.transform().localPosition();
    local.y += kBalloonRise;
    local.x = std::clamp(local.x, -kBalloonReach, kBalloonReach);
    balloon.transform().setLocalPosition(local);
}

void mbItemInfoWindowController::OnClick_ItemIcon(Ref<mbUI_ItemSimpleInfo> item) {
    auto* balloon = m_itemWindow.get();
    if (!balloon || !item) return;
    // Both conditions are needed: a remembered entry with a closed balloon must open it, and a tap
    // on another entry must refill the open balloon instead of closing it.
    if (m_itemInfo.get() == item.get() && balloon->activeSelf()) {
        disableItemWindow();
        return;
    }
    m_itemInfo = item;
    showBalloon(*balloon, *item);
}

void mbItemInfoWindowController::disableItemWindow() {
    show(m_itemWindow, false);
    m_itemInfo = nullptr;
}

void mbItemInfoWindowController::onUpdate() {
    auto* balloon = m_itemWindow.get();
    // The balloon can also be switched off from outside, so the remembered entry is dropped as
    // soon as it is found closed.
    if (!balloon || !balloon->activeSelf()) {
        m_itemInfo = nullptr;
        return;
    }
    // The balloon does not move with the list, so vertical scrolling in either direction closes it
    // once the speed reaches the threshold.
    if (auto* scroll = m_scrollRect.get(); scroll && std::fabs(scroll->velocity().y) >= kScrollCloseSpeed)
        disableItemWindow();
}

void mbItemInfoWindowController::onDisable() {
    disableItemWindow();
}

// ---------------------------------------------------------------- a ranking-reward row

void mbUI_RewardItem::describe(Type<mbUI_RewardItem>& type) {
    type.link("m_RankingTxt", &mbUI_RewardItem::m_RankingTxt);
    type.link("m_ItemBase", &mbUI_RewardItem::m_ItemBase);
    type.link("m_ItemParent", &mbUI_RewardItem::m_ItemParent);
    type.link("m_PageParent", &mbUI_RewardItem::m_PageParent);
    type.link("m_RightArrow", &mbUI_RewardItem::m_RightArrow);
    type.link("m_LeftArrow", &mbUI_RewardItem::m_LeftArrow);
    type.link("m_Scroller", &mbUI_RewardItem::m_Scroller);
    type.link("m_SecretTextObj", &mbUI_RewardItem::m_SecretTextObj);
    type.field("m_RewardParent", &mbUI_RewardItem::m_RewardParent);
    type.method("OnClick_Arrow", &mbUI_RewardItem::OnClick_Arrow);
    type.method("OnClick_ItemIcon", &mbUI_RewardItem::OnClick_ItemIcon);
}

// A full last page must not count as the start of another one, hence the subtraction: 5 items give
// 0, 6 give 1, 10 give 1, 11 give 2. An empty list gives 0.
int mbUI_RewardItem::lastPage(size_t count) {
    const int n = static_cast<int>(count);
    return n / ITEM_MAX - (n > 0 && n % ITEM_MAX == 0 ? 1 : 0);
}

void mbUI_RewardItem::SetDisplay(const std::string& rankText, const Network::cWeeklyRankingRewardInfo* reward,
                                 Ref<GameObject> itemInfoWin) {
    if (auto* text = m_RankingTxt.get()) text->setText(rankText);
    show(m_SecretTextObj, false);
    m_ItemInfoWin = std::move(itemInfoWin);
    // Without a reward the row shows just its rank text, and no entries are made.
    if (!reward) {
        show(m_RightArrow, false);
        show(m_LeftArrow, false);
        return;
    }
    const auto& items = reward->item_list;
    m_PageCount = lastPage(items.size());
    if (!m_PageParent) return;
    for (int page = 0; page < kPageMax; ++page) {
        // A page without a parent object is skipped along with its items; the later pages keep
        // their own, because the index is computed from the page number.
        if (static_cast<size_t>(page) >= m_RewardParent.size() || !m_RewardParent[static_cast<size_t>(page)])
            continue;
        Transform& parent = m_RewardParent[static_cast<size_t>(page)]->transform();
        for (int slot = 0; slot < ITEM_MAX; ++slot) {
            // Slot 2 of page 1 is item 1 * 5 + 2 = 7.
            const size_t index = static_cast<size_t>(page * ITEM_MAX + slot);
            if (index >= items.size() || !m_ItemBase) break;
            Ref<GameObject> made = instantiate(*m_ItemBase, &parent);
            placeEntry(made->transform(), parent);
            made->transform().setAsLastSibling();
            made->setActive(true);
            auto panel = made->getComponentInChildren<mbUI_ItemSimpleInfo>(true);
            if (!panel) continue;
            // setIcon takes no arguments, so the item is set and its icon load requested before it
            // is called.
            panel->setItemParameter(items[index]);
            Common::cIconManager::LoadItemIcon(items[index].item_category, items[index].item_id);
            panel->setIcon();
        }
    }
    if (auto* scroller = m_Scroller.get()) {
        scroller->setCurrentIndex(0);
        scroller->hideExcludeCenter();
    }
    // The row opens on page 0, so there is nothing to the left, and the right arrow appears from
    // the sixth item on.
    show(m_RightArrow, items.size() > static_cast<size_t>(ITEM_MAX));
    show(m_LeftArrow, false);
    m_itemWindowController = nullptr;
}

void mbUI_RewardItem::SetDisplay2(const std::string& rankText,
                                  const Network::cWeeklyRankingRewardInfo* reward,
                                  Ref<mbItemInfoWindowController> controller) {
    // SetDisplay clears the controller at its end, so the shared one is stored after the call. The
    // empty balloon reference leaves the row without one of its own.
    SetDisplay(rankText, reward, {});
    m_itemWindowController = std::move(controller);
}

void mbUI_RewardItem::SetSecretReward(const std::string& rankText) {
    if (auto* text = m_RankingTxt.get()) text->setText(rankText);
    show(m_SecretTextObj, true);
    show(m_PageParent, false);
    show(m_RightArrow, false);
    show(m_LeftArrow, false);
}

void mbUI_RewardItem::Clear() {
    auto* parent = m_ItemParent.get();
    if (!parent) return;
    // Inactive children are spared, so a switched-off template under the same parent survives.
    for (Transform* child : parent->transform().children())
        if (child->gameObject().activeSelf()) destroy(Ref<GameObject>(&child->gameObject()));
}

int mbUI_RewardItem::currentPage() const {
    auto* scroller = m_Scroller.get();
    return scroller ? scroller->CurrentIndex() : 0;
}

// Arrows follow the page just set: with 12 items the last page is 2, so page 1 shows both arrows
// and page 2 the left one alone.
void mbUI_RewardItem::showPage(int page) {
    if (auto* scroller = m_Scroller.get()) {
        scroller->setCurrentIndex(page);
        scroller->hideExcludeCenter();
    }
    show(m_RightArrow, page < m_PageCount);
    show(m_LeftArrow, page > 0);
}

void mbUI_RewardItem::OnClick_Arrow(bool isRight) {
    // The balloon sits over an entry of the page being left, so it is hidden before the page
    // changes.
    show(m_ItemInfoWin, false);
    // The clamp holds the page at either end: a right tap on last page 2 asks for 3 and gets 2.
    const int page = std::clamp(currentPage() + (isRight ? 1 : -1), 0, m_PageCount);
    showPage(page);
}

void mbUI_RewardItem::OnClick_ItemIcon(Ref<mbUI_ItemSimpleInfo> item) {
    if (auto* shared = m_itemWindowController.get()) {
        shared->OnClick_ItemIcon(item);
        return;
    }
    auto* balloon = m_ItemInfoWin.get();
    if (!balloon || !item) return;
    const auto texts = textsOf(*balloon);
    // The row does not remember which entry opened its own balloon, so the name in the first text
    // is compared instead, and a match on an open balloon closes it.
    if (balloon->activeSelf() && !texts.empty() &&
        texts[0]->text() == GM::cLocalize::GetItemName(item->ItemCategory(), item->ItemId())) {
        balloon->setActive(false);
        return;
    }
    mbItemInfoWindowController::showBalloon(*balloon, *item);
}

// ---------------------------------------------------------------- a block of items

void mbUI_DropRewardItemList::describe(Type<mbUI_DropRewardItemList>& type) {
    type.link("m_itemPrefab", &mbUI_DropRewardItemList::m_itemPrefab);
    type.link("m_titleText", &mbUI_DropRewardItemList::m_titleText);
    type.link("m_itemListParent", &mbUI_DropRewardItemList::m_itemListParent);
}

// Appends one entry and returns its panel, or an empty reference when the template, the parent or
// the panel is missing, so callers test the result. Entries from earlier calls stay in place.
Ref<mbUI_ItemSimpleInfo> mbUI_DropRewardItemList::addEntry() {
    auto* base = m_itemPrefab.get();
    auto* parent = m_itemListParent.get();
    if (!base || !parent) return {};
    Ref<GameObject> made = instantiate(*base, &parent->transform());
    placeEntry(made->transform(), parent->transform());
    made->setActive(true);
    return made->getComponentInChildren<mbUI_ItemSimpleInfo>(true);
}

bool mbUI_DropRewardItemList::SetRewardParameter(const std::vector<Network::cStageRewardItemInfo>& rewards,
                                                 GM::eRewardType type) {
    gameObject().setName("UI_RewardItemList_" + std::string(enumName(type)));
    if (auto* title = m_titleText.get())
        title->setText(GM::cLocalize::Get(format("RewardTypeName_{0:D4}", static_cast<int>(type))));
    bool added = false;
    for (const auto& reward : rewards) {
        if (reward.type != type) continue;
        auto panel = addEntry();
        // An entry without a panel does not count, so the result can be false even when a reward
        // of this kind was in the list.
        if (!panel) continue;
        panel->setRewardItemParameter(reward);
        Common::cIconManager::LoadItemIcon(reward.item_category, reward.item_id);
        added = true;
    }
    return added;
}

void mbUI_DropRewardItemList::SetDropParameter(const std::vector<Network::cStageDropInfo>& drops,
                                               const std::string& title) {
    gameObject().setName("UI_DropItemList");
    if (auto* text = m_titleText.get()) text->setText(title);
    if (drops.empty()) {
        auto* parent = m_itemListParent.get();
        if (!parent) return;
        // The message is a text component put on the list parent itself, with no entry cloned, and
        // it borrows the title's font when there is a title.
        auto none = parent->addComponent<Text>();
        if (!none) return;
        none->setText(GM::cLocalize::Get("Reward_None"));
        if (auto* t = m_titleText.get()) none->setFont(t->font());
        none->setAlignment(TextAnchor::UpperCenter);
        return;
    }
    for (const auto& drop : drops)
        if (auto panel = addEntry()) panel->setItemParameter(drop);
}

void mbUI_DropRewardItemList::SetDropItems(const std::vector<Network::cItemInfo>& items,
                                           const std::string& title) {
    gameObject().setName("UI_DropItemList");
    if (auto* text = m_titleText.get()) text->setText(title);
    // An empty list leaves the title alone, without the message that SetDropParameter adds.
    for (const auto& item : items) {
        auto panel = addEntry();
        if (!panel) continue;
        panel->setItemParameter(item);
        Common::cIconManager::LoadItemIcon(item.item_category, item.item_id);
    }
}

}  // namespace Braxo::UI
