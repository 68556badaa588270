/*
 * Runs the workshop window as a set of coroutines around one shared list and one shared selection.
 * Opening starts the model's downloads under the loading cover, opens the window and then waits on
 * Execute, which polls once a frame until a close button changes m_Condition. A change of category
 * starts two routines that both wait for the model through GetList: one feeds the sort panel, the
 * other rebuilds the grid. A tap on an icon goes through SetInfo, which fills m_Info, and
 * OnClickExecute hands that record on to the create window.
 */
#include "screens/shop/window_shop_equip_workshop.h"

#include "content/icon_classes.h"
#include "content/localize.h"
#include "content/master/master_records.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/grid_scroll_control.h"
#include "framework/view_base.h"
#include "framework/window_controller.h"
#include "screens/shop/equip_manager.h"
#include "screens/shop/modal_steps.h"
#include "screens/shop/window_shop_equip_create.h"
#include "screens/units/equip_sort.h"
#include "screens/units/item_icon.h"
#include "story/ui_tutorial.h"

namespace Braxo::View {

using GM::eAccessoryCategory;
using Network::cAbleEquipAccessoryList;
using Network::cEquipManager;

void mbWindow_ShopEquipWorkShop::describe(Type<mbWindow_ShopEquipWorkShop>& type) {
    type.link("Scroll", &mbWindow_ShopEquipWorkShop::Scroll).required();
    type.link("EquipSort", &mbWindow_ShopEquipWorkShop::EquipSort).required();
    type.link("SortModeText", &mbWindow_ShopEquipWorkShop::SortModeText);
    type.link("OutLinePrefab", &mbWindow_ShopEquipWorkShop::OutLinePrefab).required();
    type.field("ModeButton", &mbWindow_ShopEquipWorkShop::ModeButton);
    type.link("DisablePrefab", &mbWindow_ShopEquipWorkShop::DisablePrefab).required();
    type.link("ButtonGo", &mbWindow_ShopEquipWorkShop::ButtonGo).required();
    type.link("ButtonGoText", &mbWindow_ShopEquipWorkShop::ButtonGoText);
    type.link("SelectItemInfo", &mbWindow_ShopEquipWorkShop::SelectItemInfo);
    type.link("LimitInfo", &mbWindow_ShopEquipWorkShop::LimitInfo);
    type.link("ItemName", &mbWindow_ShopEquipWorkShop::ItemName);
    type.link("ItemIcon", &mbWindow_ShopEquipWorkShop::ItemIcon).required();
    type.field("EffectValue", &mbWindow_ShopEquipWorkShop::EffectValue);
    type.link("StarPrefab", &mbWindow_ShopEquipWorkShop::StarPrefab).required();
    type.link("StarParent", &mbWindow_ShopEquipWorkShop::StarParent).required();
    type.link("SortText", &mbWindow_ShopEquipWorkShop::SortText);
    type.method("OnClickClose", &mbWindow_ShopEquipWorkShop::OnClickClose);
    type.method("Close", &mbWindow_ShopEquipWorkShop::Close);
    type.method("OnClickMode", &mbWindow_ShopEquipWorkShop::OnClickMode);
    type.method("OnClickSort", &mbWindow_ShopEquipWorkShop::OnClickSort);
    type.method("OnClickCancelSort", &mbWindow_ShopEquipWorkShop::OnClickCancelSort);
    type.method("OnClickDecideSort", &mbWindow_ShopEquipWorkShop::OnClickDecideSort);
    type.method("OnClickExecute", &mbWindow_ShopEquipWorkShop::OnClickExecute);
}

namespace {

// An index past the end gives null instead of reading outside the vector: with two texts linked in
// EffectValue, index 2 yields null.
Text* textOf(const std::vector<Ref<Text>>& texts, size_t i) {
    return i < texts.size() ? texts[i].get() : nullptr;
}

// The index climbs while childCount is read again on each pass, so this reaches the last child
// only as long as destroy leaves the children attached until later, as it does with the grid's old
// cells.
void destroyChildren(GameObject* parent) {
    if (!parent) return;
    for (size_t i = 0; i < parent->transform().childCount(); ++i)
        destroy(Ref<GameObject>(&parent->transform().child(i).gameObject()));
}

void showAccessoryIcon(Picture* picture, int64_t id) {
    if (!picture) return;
    picture->setMaterial(Common::cAccessoryIcon::GetMaterial(static_cast<int>(id)));
    picture->setSprite(Common::cAccessoryIcon::GetSprite(static_cast<int>(id)));
}

}  // namespace

// Shared with the create window, which shows the same stars.
void putStars(GameObject* parent, GameObject* star, int count) {
    // The old stars go first, even when there is no star to copy, so a count of 0 simply empties
    // the row. The copies are switched on one by one, which lets the source star itself stay
    // inactive.
    destroyChildren(parent);
    if (!parent || !star) return;
    for (int i = 0; i < count; ++i)
        if (auto copy = instantiate(*star, &parent->transform())) copy->setActive(true);
}

// ---- opening

Routine mbWindow_ShopEquipWorkShop::OpenWin(Ref<mbView_Base> view) {
    co_await ExecuteAtView(view);
}

// The order matters: the window is opened only after the model has stopped being busy, so Execute
// starts with the lists already asked for and answered.
Routine mbWindow_ShopEquipWorkShop::ExecuteAtView(Ref<mbView_Base> view) {
    auto* windows = mbWindowController::instance();
    if (!view || !windows) co_return;
    windows->OpenLoading(&view->gameObject(), {});
    if (!Common::cAccessoryIcon::IsDownloaded()) Common::cAccessoryIcon::Download();
    if (!Common::cMaterialIcon::IsDownloaded()) Common::cMaterialIcon::Download();
    // The three requests are started one after another without waiting in between; the loop below
    // then holds until the manager is no longer busy.
    view->startRoutine(cEquipManager::DownloadAccessoryABDataList());
    view->startRoutine(cEquipManager::DounloadItemList());
    view->startRoutine(cEquipManager::DownloadAccessoryInfoList());
    while (view && cEquipManager::IsBusy()) co_await nextFrame();
    // The view may have been destroyed during the wait, and from here on it is needed to open the
    // window and to run Execute.
    if (!view) co_return;
    windows->CloseLoading();
    view->OpenWin(WINDOW_NAME, {});
    Ref<GameObject> opened = windows->windowObj();
    auto window = opened ? opened->getComponent<mbWindow_ShopEquipWorkShop>() : nullptr;
    if (!window) co_return;
    co_await view->startRoutine(window->Execute());
}

// The ref to itself tells whether the window still exists after a wait. Members of the instance
// may be touched only after that test; m_ReqReload is static and can be read without it.
Routine mbWindow_ShopEquipWorkShop::Execute() {
    Ref<mbWindow_ShopEquipWorkShop> self(this);
    Init();
    if (auto* icon = ItemIcon.get()) icon->gameObject().setActive(false);
    m_Condition = eCondition::None;
    SetUp();
    while (self && self->m_Condition == eCondition::None) {
        // The flag belongs to the class, so it can be raised without a pointer to the window, and
        // one raised before this loop began is served on its first pass. It is lowered before
        // Reload, so that a request raised later is not lost.
        if (m_ReqReload) {
            m_ReqReload = false;
            self->Reload();
        }
        co_await nextFrame();
    }
    // If something else destroyed the window there is nothing left to close, but the model still
    // has to be cleaned up. On the normal path the clean-up waits until the window has gone.
    if (!self) {
        cEquipManager::CleanUp();
        co_return;
    }
    co_await closeAndDestroy(Ref<mbWindow_Base>(self.get()), false);
    cEquipManager::CleanUp();
}

void mbWindow_ShopEquipWorkShop::SetUp() {
    // The button stays off until setButton turns it on, which happens once an accessory has been
    // chosen and written out.
    if (auto* go = ButtonGo.get()) go->setInteractable(false);
    startRoutine(SetInfo(0));
    startRoutine(Story::mbUI_Tutorial::CoCreate(GM::eTutorialType::EquipWorkshopFirst, 0, "", -1, false));
    // No force is needed here: m_Mode starts as None, so Weapon counts as a change and the lists
    // are built.
    ChangeMode(eAccessoryCategory::Weapon, false);
}

// ---- categories and the grid

void mbWindow_ShopEquipWorkShop::OnClickMode(int mode) {
    // The number comes from the tab button and is cast straight to a category, so anything outside
    // 1 to 3 is dropped before the cast.
    if (mode < 1 || mode > 3) return;
    ChangeMode(static_cast<eAccessoryCategory>(mode), false);
}

void mbWindow_ShopEquipWorkShop::ChangeMode(eAccessoryCategory mode, bool force) {
    // Tapping the tab already shown does nothing. Reload passes force because it has to rebuild
    // the same category with new data.
    if (!force && mode == m_Mode) return;
    m_Mode = mode;
    // Tabs count from 0 and categories from 1. For category 2 the tab at index 1 is switched off,
    // and the others are switched on.
    for (size_t i = 0; i < ModeButton.size(); ++i)
        if (auto* tab = ModeButton[i].get())
            tab->setInteractable(static_cast<int>(mode) != static_cast<int>(i) + 1);
    startRoutine(InitSort());
    startRoutine(SetupItems());
}

// m_Mode is read after the waits, not before them: if the player changes tab meanwhile, the list
// fetched is that of the newer tab.
Routine mbWindow_ShopEquipWorkShop::GetList() {
    while (cEquipManager::IsBusy()) co_await nextFrame();
    // The model groups a list it was sent once its request routine steps again, after the reply.
    co_await nextFrame();
    // A category the model holds no list for shows an empty grid rather than waiting for one.
    m_CurrentList = cEquipManager::GetAccessoryList(m_Mode);
    if (!m_CurrentList) m_CurrentList = std::make_shared<cAbleEquipAccessoryList>();
}

Routine mbWindow_ShopEquipWorkShop::InitSort() {
    co_await GetList();
    auto* sort = EquipSort.get();
    if (!sort) co_return;
    // The panel is given the model's list and hands back the one to show, in the order it has
    // chosen.
    sort->SetInit(m_CurrentList);
    m_CurrentList = sort->GetSortList();
    // The panel's display takes general item records, so the fields it needs are copied over from
    // the accessory records.
    auto items = std::make_shared<Network::cItemInfoList>();
    for (const auto& acc : m_CurrentList->accessory_list) {
        Network::cItemInfo item;
        item.item_category = static_cast<GM::eItemCategory>(acc.item_category);
        item.item_id = acc.item_id;
        item.item_count = static_cast<int32_t>(acc.count);
        item.rarity = acc.rarity;
        item.target_unit = acc.equip_unit;
        items->item_list.push_back(std::move(item));
    }
    // The panel counts categories from 0, so category 3 is passed as 2.
    sort->SetDisplay(static_cast<int>(m_Mode) - 1, items);
}

Routine mbWindow_ShopEquipWorkShop::SetupItems() {
    co_await GetList();
    auto* grid = Scroll.get();
    if (!grid) co_return;
    grid->ScrollReset();
    grid->ScrollEnd();
    // The old cells go at the end of the frame; new ones are made once they have gone.
    Ref<mbGridScrollControl> scroll = Scroll;
    // The raw grid pointer must not be used across this wait, because the grid may be destroyed in
    // that frame; it is read again from the ref afterwards.
    co_await nextFrame();
    grid = scroll.get();
    if (!grid || !m_CurrentList) co_return;
    const int n = static_cast<int>(m_CurrentList->accessory_list.size());
    // The count is set and the grid initialised even for 0 entries, so that an empty category
    // really shows an empty grid.
    grid->SetCount(n);
    grid->ScrollInit(false);
    if (n == 0) co_return;
    auto icons = grid->gameObject().getComponentsInChildren<UI::mbUI_ItemIcon>(true);
    Ref<mbWindow_ShopEquipWorkShop> self(this);
    // Cells and list entries are matched by position, and the loop ends with the shorter of the
    // two: 12 cells and 5 entries fill 5 cells.
    for (size_t i = 0; i < icons.size() && i < static_cast<size_t>(n); ++i) {
        auto* icon = icons[i].get();
        if (!icon) continue;
        // The list supplies only the id; count and category come from the model's own record. An
        // id the model does not know leaves its cell unfilled.
        const auto* acc = cEquipManager::GetAccessory(m_CurrentList->accessory_list[i].item_id);
        if (!acc) continue;
        icon->SetGraph(static_cast<GM::eItemCategory>(acc->item_category), acc->item_id,
                       static_cast<int>(acc->count), GM::eRarity::None);
        // The action holds a ref and not a plain pointer, so a tap that arrives after the window
        // has gone does nothing.
        icon->SetButtonAction([self](UI::mbUI_ItemIcon* tapped) {
            if (auto* window = self.get()) window->OnClick_Icon(tapped);
        });
        const bool makeable = cEquipManager::CheckCompose(*acc);
        if (auto* graph = icon->m_Graph.get()) graph->setColor(makeable ? NormalColor : DisableColor);
        if (!makeable)
            if (auto* marker = DisablePrefab.get())
                if (auto copy = instantiate(*marker, &icon->gameObject().transform())) copy->setActive(true);
    }
}

// ---- the selection

void mbWindow_ShopEquipWorkShop::OnClick_Icon(UI::mbUI_ItemIcon* icon) {
    if (!m_CurrentList || !icon) return;
    const int64_t id = icon->m_ID;
    // One outline serves the whole grid: it is made at the first tap, or again if it has been
    // destroyed since, and handed to whichever icon was tapped last.
    if (!m_OutLineObject)
        if (auto* outline = OutLinePrefab.get())
            m_OutLineObject = instantiate(*outline, &gameObject().transform());
    if (m_OutLineObject) icon->SetOutLine(m_OutLineObject);
    startRoutine(SetInfo(id));
}

Routine mbWindow_ShopEquipWorkShop::SetInfo(int64_t id) {
    while (m_IsSetting) co_await nextFrame();
    if (auto* icon = ItemIcon.get()) icon->gameObject().setActive(false);
    // An id of 0 means no selection. Only the picture is hidden; m_Info and the texts keep what
    // they had.
    if (id <= 0) co_return;
    // Other calls wait in the loop above while this is up. An early return added below must lower
    // it again, or later calls would wait for ever.
    m_IsSetting = true;
    m_Info.reset();
    // The choice between the two vectors yields a temporary, so the loop walks a copy; without a
    // list it walks an empty one.
    for (const auto& acc :
         m_CurrentList ? m_CurrentList->accessory_list : std::vector<Network::cAbleEquipAccessory>{})
        if (acc.item_id == id) {
            // The id has to be in the list on show and in the model as well. m_Info gets its own
            // copy of the record, so it does not depend on how long the model keeps its own.
            if (const auto* held = cEquipManager::GetAccessory(id))
                m_Info = std::make_shared<Network::cAbleEquipAccessory>(*held);
            break;
        }
    if (m_Info) WriteInfo();
    if (auto* icon = ItemIcon.get()) icon->gameObject().setActive(true);
    m_IsSetting = false;
}

void mbWindow_ShopEquipWorkShop::WriteInfo() {
    showAccessoryIcon(ItemIcon.get(), m_Info->item_id);
    const GM::cAccessoryBaseData* dat = cEquipManager::GetAccessoryData(m_Info->item_id);
    if (auto* t = ItemName.get()) t->setText(cEquipManager::GetEquipNameText(dat));
    if (auto* t = SelectItemInfo.get()) t->setText(cEquipManager::GetEquipInfoText(dat));
    cEquipManager::SetEquipParamText(dat, textOf(EffectValue, 0), textOf(EffectValue, 1),
                                     textOf(EffectValue, 2));
    if (auto* t = LimitInfo.get()) t->setText(cEquipManager::GetEquipLimitText(dat));
    // An id without base data gives 0 stars, which also clears the stars of the accessory shown
    // before.
    putStars(StarParent.get(), StarPrefab.get(), dat ? static_cast<int>(dat->rarity) : 0);
    setButton();
}

void mbWindow_ShopEquipWorkShop::setButton() {
    // Only the caption depends on the materials. The button is enabled either way, so an accessory
    // that cannot be made yet still leads to the create window.
    if (auto* t = ButtonGoText.get())
        t->setText(GM::cLocalize::Get(m_Info && cEquipManager::CheckCompose(*m_Info)
                                          ? "ShopUIEquipToCompose"
                                          : "ShopUIEquipCheckMaterial"));
    if (auto* go = ButtonGo.get()) go->setInteractable(true);
}

// Despite its name this shows or hides just the picture of the selected accessory.
void mbWindow_ShopEquipWorkShop::EnableUI(bool flag) {
    if (auto* icon = ItemIcon.get()) icon->gameObject().setActive(flag);
}

void mbWindow_ShopEquipWorkShop::OnClickExecute() {
    if (!m_Info) return;
    OpenWindow(WINDOW_CREATE, object());
    Ref<GameObject> opened = windowObj();
    // The record is handed over after the window has been opened, so code that runs during the
    // opening cannot count on it. Both windows then share one object; a later selection here
    // replaces the pointer and leaves that object alone.
    if (auto create = opened ? opened->getComponent<mbWindow_ShopEquipCreate>() : nullptr)
        create->m_Info = m_Info;
}

// ---- the sort panel

void mbWindow_ShopEquipWorkShop::OnClickSort() {
    OpenWindow(WINDOW_SORT, {});
}

// Both buttons of the sort panel end here, so that this window is active and current again
// whichever was tapped.
void mbWindow_ShopEquipWorkShop::backToWorkshop() {
    ActiveWindow();
    if (auto* windows = mbWindowController::instance()) windows->setWindowObj(object());
}

void mbWindow_ShopEquipWorkShop::OnClickCancelSort() {
    backToWorkshop();
}

void mbWindow_ShopEquipWorkShop::OnClickDecideSort() {
    if (auto* sort = EquipSort.get()) m_CurrentList = sort->GetSortList();
    startRoutine(SetupItems());
    backToWorkshop();
}

// ---- after a compose

void mbWindow_ShopEquipWorkShop::Reload() {
    auto* windows = mbWindowController::instance();
    if (windows) windows->OpenLoading(&gameObject(), {});
    // The request is only started here. The wait for its reply lies in GetList, which the routines
    // started by ChangeMode below go through.
    startRoutine(cEquipManager::DownloadAccessoryInfoList());
    // The materials may have changed, so the button is off until an accessory is chosen again and
    // its caption worked out anew.
    if (auto* go = ButtonGo.get()) go->setInteractable(false);
    startRoutine(SetInfo(0));
    if (windows) windows->CloseLoading();
    ChangeMode(m_Mode, true);
}

}  // namespace Braxo::View
