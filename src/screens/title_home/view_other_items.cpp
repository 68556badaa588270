// The menu's owned-item list: consumables, slates and sprites in a recycled grid of item icons,
// one category at a time, with the chosen item in the detail panel.
#include <algorithm>

#include "content/icon_classes.h"
#include "content/localize.h"
#include "content/resources.h"
#include "engine/scene/game_object.h"
#include "framework/grid_scroll_control.h"
#include "framework/window_controller.h"
#include "screens/title_home/item_detailed_data.h"
#include "screens/title_home/view_other.h"
#include "screens/units/item_icon.h"
#include "server/network_listener_manager.h"

namespace Braxo::View {

using GM::eItemCategory;

// Starts the routine and returns at once. A second tap starts a second routine beside the first,
// and the number taken from m_ItemOpening tells the two apart.
void mbView_Other::OnClick_ItemList() {
    startRoutine(SetItem());
}

// Asks for the icon atlas and does not wait. InitItemList is the matching poll, and SetItem calls
// it once per frame until the atlas is there.
void mbView_Other::InitItem() {
    Common::cUnitIcon::Download();
}

bool mbView_Other::InitItemList() const {
    return Common::cUnitIcon::Arrived();
}

Routine mbView_Other::SetItem() {
    Ref<mbView_Other> self(this);
    if (auto* windows = mbWindowController::instance()) windows->OpenLoading(&gameObject(), {});
    // Both are cleared before the request goes out, because the wait loop below reads them as its
    // answer. A list kept from the last visit would end the wait at once and show old counts.
    m_ItemInfoList.reset();
    m_ItemListFailed = false;
    const int opening = ++m_ItemOpening;
    Network::cNetworkListenerManager::GetUserItemList(this);
    co_await UI::mbUI_ItemDetailedData::Load(m_ItemData, true);
    // A failed list ends this opening, and so does a later tap's: left waiting, it would open the
    // list a second time, and so close it, once the later tap brings a list.
    auto current = [self, opening] { return self && self->m_ItemOpening == opening; };
    while (current() && !self->m_ItemListFailed && (!self->m_ItemInfoList || Sys::cResources::IsLoading()))
        co_await nextFrame();
    // On a failure there is nothing left to do here: onFailedGetUserItemList has closed the
    // loading window and told the player.
    if (!current() || self->m_ItemListFailed) co_return;
    // The atlas asked for on entering may have been released since, by the screen left behind.
    if (!InitItemList()) InitItem();
    while (!InitItemList()) co_await nextFrame();
    co_await UI::mbUI_ItemDetailedData::DataSet(m_ItemData);
    if (!self) co_return;
    closeLoading();
    OpenWin(WINDOW_ITEM_LIST, nullptr);
    selectItemCategory(eItemCategory::ConsumerGoods);
    if (auto* grid = m_Scroll.get()) grid->SetScrollStart();
    if (auto window = windowObj()) window->transform().setAsLastSibling();
}

// An empty reply becomes an empty list, not a missing one, so that the wait in SetItem still ends.
// The sort is needed too: selectItemCategory takes each category to be one unbroken run.
void mbView_Other::onSuccessGetUserItemList(Network::cReply<Network::cItemInfoList> itemList) {
    auto list = std::make_shared<Network::cItemInfoList>(itemList ? *itemList : Network::cItemInfoList{});
    std::erase_if(list->item_list, [](const Network::cItemInfo& item) { return item.item_count <= 0; });
    list->sortDescendingCategoryAndId();
    m_ItemInfoList = std::move(list);
}

void mbView_Other::onFailedGetUserItemList(int) {
    m_ItemListFailed = true;
    closeLoading();
    openTextWindow(GM::cLocalize::Get("Other_ItemListFailed"));
}

// Finds the category's run as the half-open range from startItem to endItem. For categories A, A,
// B, B, B, C, choosing B gives 2 and 5, so three items; a category that is absent gives 6 and 0,
// which the max below turns into zero.
void mbView_Other::selectItemCategory(eItemCategory itemCategory) {
    m_selectItemCategory = itemCategory;
    const auto& items = m_ItemInfoList ? m_ItemInfoList->item_list : std::vector<Network::cItemInfo>{};
    // Zero also means that the run has not begun. A match stores at least 1, so the first other
    // category after it ends the loop.
    endItem = 0;
    startItem = static_cast<int>(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].item_category == itemCategory) {
            startItem = std::min(startItem, static_cast<int>(i));
            endItem = static_cast<int>(i) + 1;
        } else if (endItem > 0) {
            break;
        }
    }

    auto* grid = m_Scroll.get();
    int cells = grid ? grid->SetCount(std::max(0, endItem - startItem)) : 0;
    if (cells < 1) {
        m_Item.clear();
        if (grid) grid->ScrollInit(false);
        if (auto* panel = m_ItemData.get()) panel->ItemNotSet();
        if (auto* frame = m_OutLineObject.get()) frame->setActive(false);
    } else {
        // There is one slot per recycled cell, not per item. The slots have to exist before the
        // grid fills its cells, since SetItemParam turns away an arrayNumber outside m_Item.
        m_Item.assign(static_cast<size_t>(cells), {});
        grid->ScrollInit(false);
        if (auto* panel = m_ItemData.get()) panel->ItemDetaileSet(items[static_cast<size_t>(startItem)]);
        if (!m_OutLineObject)
            if (auto* prefab = m_OutLinePrefab.get()) m_OutLineObject = instantiate(*prefab);
        if (auto* icon = m_Item[0].get()) {
            icon->SetOutLine(m_OutLineObject);
            m_OutLineID = icon->m_ID;
            m_SelectItemID = icon->m_ID;
        }
    }
    setItemListButtonState();
    if (grid) grid->ScrollReset();
}

// Fills one cell: number is the position within the category and arrayNumber the cell's slot. With
// startItem 2 and endItem 5, number 1 shows entry 3 of the list, while number 3 reaches 5 and
// hides the cell.
void mbView_Other::SetItemParam(Ref<GameObject> obj, int number, int arrayNumber) {
    if (endItem < arrayNumber + startItem || !m_ItemInfoList) return;
    if (arrayNumber < 0 || static_cast<size_t>(arrayNumber) >= m_Item.size()) return;
    Ref<mbView_Other> self(this);
    // A slot binds its icon and tap handler the first time it is filled. Later fills reuse that
    // icon and do not look at obj.
    if (!m_Item[static_cast<size_t>(arrayNumber)]) {
        auto* cell = obj.get();
        auto icon = cell ? cell->getComponent<UI::mbUI_ItemIcon>() : Ref<UI::mbUI_ItemIcon>();
        m_Item[static_cast<size_t>(arrayNumber)] = icon;
        if (auto* i = icon.get())
            i->SetButtonAction([self](UI::mbUI_ItemIcon* tapped) {
                if (auto* view = self.get()) view->OnClick_Icon(tapped);
            });
    }
    auto* icon = m_Item[static_cast<size_t>(arrayNumber)].get();
    if (!icon) return;
    auto* frame = m_OutLineObject.get();
    // The icon still has the id of the item it showed before. If that was the outlined one, the
    // frame is hidden here, and after SetGraph it is put back if the new item is the outlined one.
    if (icon->m_ID == m_OutLineID && frame) frame->setActive(false);
    const int index = number + startItem;
    if (index >= endItem) {
        icon->Hide();
        return;
    }
    const Network::cItemInfo& item = m_ItemInfoList->item_list[static_cast<size_t>(index)];
    icon->SetGraph(item.item_category, item.item_id, item.item_count, item.rarity);
    if (icon->m_ID == m_OutLineID && frame) icon->SetOutLine(m_OutLineObject);
}

// The item is looked up by the category and id the icon now shows, so the handler bound once stays
// right when the cell is reused.
void mbView_Other::OnClick_Icon(UI::mbUI_ItemIcon* icon) {
    if (!icon || !m_ItemInfoList) return;
    if (const Network::cItemInfo* item = m_ItemInfoList->getItemInfo(icon->m_Category, icon->m_ID))
        if (auto* panel = m_ItemData.get()) panel->ItemDetaileSet(*item);
    m_SelectItemID = icon->m_ID;
    if (!m_OutLineObject)
        if (auto* prefab = m_OutLinePrefab.get()) m_OutLineObject = instantiate(*prefab);
    m_OutLineID = icon->m_ID;
    icon->SetOutLine(m_OutLineObject);
}

void mbView_Other::setItemListButtonState() {
    const std::pair<Ref<GameObject>, eItemCategory> buttons[] = {{m_ItemButton, eItemCategory::ConsumerGoods},
                                                                 {m_PieceButton, eItemCategory::Slate},
                                                                 {m_SpriteButton, eItemCategory::Sprite}};
    for (const auto& [button, category] : buttons)
        if (auto* b = button.get()) b->setActive(category != m_selectItemCategory);
}

// Switches the buttons' parents, because the active state of the buttons themselves is set by
// setItemListButtonState.
void mbView_Other::setEnableItemCategoryButton(bool enable) {
    for (const Ref<GameObject>& button : {m_ItemButton, m_PieceButton})
        if (auto* b = button.get())
            if (Transform* parent = b->transform().parent()) parent->gameObject().setActive(enable);
}

// With the list gone, a late SetItemParam or OnClick_Icon returns early. The atlases are released
// just when iconUnload is set, and SetItem asks for the unit icons again if they are missing.
void mbView_Other::ExitItem(bool iconUnload) {
    if (auto* grid = m_Scroll.get()) grid->ScrollEnd();
    m_Item.clear();
    m_ItemInfoList.reset();
    if (auto* panel = m_ItemData.get()) panel->End();
    if (iconUnload) {
        Common::cAccessoryIcon::Unload();
        Common::cUnitIcon::Unload();
    }
}

}  // namespace Braxo::View
