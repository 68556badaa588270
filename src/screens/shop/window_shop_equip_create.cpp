/*
 * Shows one accessory with its recipe and makes it through cEquipManager. Execute waits until the
 * window has been given its accessory, lets SetUp build the rows and texts, then polls m_Condition
 * and closes the window once that leaves Execute. Each material row works out for itself whether
 * enough is held and passes a tap back to the window, which opens the where-to-get window for it.
 * The create button starts Compose, which shows the outcome first and only then sets Over.
 */
#include "screens/shop/window_shop_equip_create.h"

#include "content/icon_classes.h"
#include "content/localize.h"
#include "content/master/master_records.h"
#include "core/game_manager.h"
#include "engine/base/format.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/window_controller.h"
#include "screens/shop/equip_manager.h"
#include "screens/shop/modal_steps.h"
#include "screens/shop/shop_manager.h"
#include "screens/shop/window_shop_equip_where.h"
#include "screens/shop/window_shop_equip_workshop.h"
#include "screens/shop/window_shop_result.h"

namespace Braxo::UI {

using GM::cLocalize;

void mbUI_EquipCreateMaterial::describe(Type<mbUI_EquipCreateMaterial>& type) {
    type.link("Icon", &mbUI_EquipCreateMaterial::Icon).required();
    type.field("WindowBase", &mbUI_EquipCreateMaterial::WindowBase);
    type.link("CountHave", &mbUI_EquipCreateMaterial::CountHave).required();
    type.link("CountNeed", &mbUI_EquipCreateMaterial::CountNeed).required();
    type.link("ItemName", &mbUI_EquipCreateMaterial::ItemName);
    type.method("OnClick", &mbUI_EquipCreateMaterial::OnClick);
}

// Fills the row from one material, or hides it when there is none. Holding exactly the number
// needed is enough: 5 held of 5 gives m_OK true, 4 of 5 gives false. SetupUI picks the frame and
// the text by m_OK, so the flag has to be set before it runs.
void mbUI_EquipCreateMaterial::SetInfo(std::shared_ptr<Network::cAccessoryMaterialItemInfo> info,
                                       dTap callback) {
    CallBack = std::move(callback);
    m_OK = false;
    m_Info = std::move(info);
    if (!m_Info) {
        gameObject().setActive(false);
        return;
    }
    m_OK = m_Info->has_count >= m_Info->item_count;
    SetupUI();
}

void mbUI_EquipCreateMaterial::SetupUI() {
    if (!m_Info) return;
    const auto category = m_Info->item_category;
    const int64_t id = m_Info->item_id;
    if (Icon) startRoutine(View::cShopManager::setItemIcon(Icon, category, id, !m_OK));
    // Entries past the second are ignored and a missing one is passed over. With m_OK true entry 0
    // is shown and entry 1 hidden, with false the reverse.
    for (size_t i = 0; i < WindowBase.size() && i < 2; ++i)
        if (auto* frame = WindowBase[i].get()) frame->setActive(i == 0 ? m_OK : !m_OK);
    if (auto* t = CountNeed.get())
        t->setText(format(cLocalize::Get(m_OK ? "ShopUIEquipCreateNeed" : "ShopUIEquipCreateNeedShotage"),
                          m_Info->item_count));
    if (auto* t = CountHave.get())
        t->setText(format(cLocalize::Get("ShopUIEquipCreateHave"), m_Info->has_count));
    if (auto* t = ItemName.get()) t->setText(cLocalize::GetItemName(category, id, false));
}

// The callback gets a reference to this row's own record, so a receiver that keeps the material
// has to copy it, as OnClickItem does.
void mbUI_EquipCreateMaterial::OnClick() {
    if (CallBack && m_Info) CallBack(*m_Info);
}

}  // namespace Braxo::UI

namespace Braxo::View {

using GM::cLocalize;

using Network::cEquipManager;

// Declared here by hand, so its parameters have to stay in step with the definition or the program
// no longer links.
void putStars(GameObject* parent, GameObject* star, int count);

void mbWindow_ShopEquipCreate::describe(Type<mbWindow_ShopEquipCreate>& type) {
    type.link("Grid", &mbWindow_ShopEquipCreate::Grid).required();
    type.link("MaterialPrefab", &mbWindow_ShopEquipCreate::MaterialPrefab).required();
    type.link("CreateBtn", &mbWindow_ShopEquipCreate::CreateBtn).required();
    type.link("CreateCost", &mbWindow_ShopEquipCreate::CreateCost);
    type.link("SelectItemInfo", &mbWindow_ShopEquipCreate::SelectItemInfo);
    type.link("LimitInfo", &mbWindow_ShopEquipCreate::LimitInfo);
    type.link("ItemName", &mbWindow_ShopEquipCreate::ItemName);
    type.link("ItemIcon", &mbWindow_ShopEquipCreate::ItemIcon).required();
    type.field("EffectValue", &mbWindow_ShopEquipCreate::EffectValue);
    type.link("StarPrefab", &mbWindow_ShopEquipCreate::StarPrefab).required();
    type.link("StarParent", &mbWindow_ShopEquipCreate::StarParent).required();
    type.method("OnClickOk", &mbWindow_ShopEquipCreate::OnClickOk);
    type.method("OnClickClose", &mbWindow_ShopEquipCreate::OnClickClose);
    type.method("Close", &mbWindow_ShopEquipCreate::Close);
}

void mbWindow_ShopEquipCreate::onStart() {
    // Runs on the game manager, so that a compose in flight outlives the window's own routines.
    startOnGameManager(Execute(), this);
    Init();
}

// The routine can outlast the window, so `self` is tested after each wait before any member is
// touched.
Routine mbWindow_ShopEquipCreate::Execute() {
    Ref<mbWindow_ShopEquipCreate> self(this);
    // OnClickOk lets a tap through only in this state.
    m_Condition = eCondition::Execute;
    while (self && !self->m_Info) co_await nextFrame();
    if (!self) co_return;
    if (auto* icon = ItemIcon.get()) icon->gameObject().setActive(false);
    SetUp();
    while (self && self->m_Condition == eCondition::Execute) co_await nextFrame();
    if (!self) co_return;
    co_await closeAndDestroy(Ref<mbWindow_Base>(self.get()), false);
}

void mbWindow_ShopEquipCreate::Clean() {
    auto* grid = Grid.get();
    if (!grid) return;
    for (Transform* child : grid->transform().children()) destroy(Ref<GameObject>(&child->gameObject()));
}

void mbWindow_ShopEquipCreate::SetUp() {
    // The loop below only adds rows, so a second run without this would list each material twice.
    Clean();
    // The icon is hidden first and shown again as the last step, so that it never appears beside
    // the details of another accessory. With id 0 the function returns early and leaves the icon
    // hidden and the grid without rows.
    if (auto* icon = ItemIcon.get()) icon->gameObject().setActive(false);
    const int64_t id = m_Info->item_id;
    if (id == 0) return;
    // The row callbacks hold this reference instead of a bare pointer, so a tap that comes after
    // the window is gone does nothing.
    Ref<mbWindow_ShopEquipCreate> self(this);
    if (auto* row = MaterialPrefab.get(); row && Grid)
        for (const auto& material : m_Info->create_materials) {
            auto copy = instantiate(*row, &Grid->transform());
            if (!copy) continue;
            copy->setActive(true);
            if (auto widget = copy->getComponent<UI::mbUI_EquipCreateMaterial>())
                widget->SetInfo(std::make_shared<Network::cAccessoryMaterialItemInfo>(material),
                                [self](const Network::cAccessoryMaterialItemInfo& tapped) {
                                    if (auto* window = self.get()) window->OnClickItem(tapped);
                                });
        }
    // The button goes by CheckCompose for the whole accessory, not by the m_OK flags of the rows;
    // a change to what counts as enough has to be made for both.
    if (auto* button = CreateBtn.get()) button->setInteractable(cEquipManager::CheckCompose(*m_Info));
    if (auto* icon = ItemIcon.get()) {
        icon->setMaterial(Common::cAccessoryIcon::GetMaterial(static_cast<int>(id)));
        icon->setSprite(Common::cAccessoryIcon::GetSprite(static_cast<int>(id)));
    }
    const GM::cAccessoryBaseData* dat = cEquipManager::GetAccessoryData(id);
    setAccessoryName(dat);
    setAccessoryInfoText(dat);
    setAccessoryCommonText(dat);
    setAccessoryRare(dat);
    setAccessoryLimitInfoText(dat);
    if (auto* icon = ItemIcon.get()) icon->gameObject().setActive(true);
}

void mbWindow_ShopEquipCreate::setAccessoryName(const GM::cAccessoryBaseData* dat) {
    if (auto* t = ItemName.get()) t->setText(cEquipManager::GetEquipNameText(dat));
}

void mbWindow_ShopEquipCreate::setAccessoryInfoText(const GM::cAccessoryBaseData* dat) {
    if (auto* t = SelectItemInfo.get()) t->setText(cEquipManager::GetEquipInfoText(dat));
}

// Life, attack and score point.
void mbWindow_ShopEquipCreate::setAccessoryCommonText(const GM::cAccessoryBaseData* dat) {
    // The authored order of EffectValue has to be the order named above. A list that is too short
    // gives null for the missing slot: with two entries text(2) is null.
    auto text = [this](size_t i) { return i < EffectValue.size() ? EffectValue[i].get() : nullptr; };
    cEquipManager::SetEquipParamText(dat, text(0), text(1), text(2));
}

void mbWindow_ShopEquipCreate::setAccessoryRare(const GM::cAccessoryBaseData* dat) {
    putStars(StarParent.get(), StarPrefab.get(), dat ? static_cast<int>(dat->rarity) : 0);
}

void mbWindow_ShopEquipCreate::setAccessoryLimitInfoText(const GM::cAccessoryBaseData* dat) {
    if (auto* t = LimitInfo.get()) t->setText(cEquipManager::GetEquipLimitText(dat));
}

// The opened window waits in its own routine until m_Info is set, so the material can be handed
// over after opening. It gets a copy, because the tapped record belongs to a row that SetUp may
// destroy.
void mbWindow_ShopEquipCreate::OnClickItem(const Network::cAccessoryMaterialItemInfo& material) {
    OpenWindow(WINDOW_WHERE, object());
    Ref<GameObject> opened = windowObj();
    if (auto where = opened ? opened->getComponent<mbWindow_ShopEquipWhereToGet>() : nullptr)
        where->m_Info = std::make_shared<Network::cAccessoryMaterialItemInfo>(material);
}

void mbWindow_ShopEquipCreate::OnClickOk() {
    // A second tap while the first compose runs would spend the materials again.
    if (m_Composing || m_Condition != eCondition::Execute) return;
    // This is not cleared again: while the window lives, each way through Compose ends in Over and
    // so closes it.
    m_Composing = true;
    if (auto* button = CreateBtn.get()) button->setInteractable(false);
    startRoutine(Compose());
}

// Waits for the request and then reads its outcome from cEquipManager::Result(). Setting Over
// makes Execute close the window, so whatever the player has to see comes before that line on both
// paths.
Routine mbWindow_ShopEquipCreate::Compose() {
    Ref<mbWindow_ShopEquipCreate> self(this);
    co_await startRoutine(cEquipManager::Compose(m_Info->item_id));
    if (!self) co_return;
    if (!cEquipManager::Result()) {
        // Given up in the retry window, the compose may or may not have been made: the player hears
        // that the connection failed before the window goes.
        if (cEquipManager::ComposeDropped()) {
            openRefusalNotice(*this, cLocalize::Get("ShopUIEquipCreateTitle"),
                              cLocalize::Get("Error_NetworkConnectionFailed"));
            // The window must not close under its own notice, so Over waits until the notice has
            // gone and this window is the current one again.
            co_await waitUntilCurrent(Ref<mbWindow_Base>(this));
            if (!self) co_return;
        }
        m_Condition = eCondition::Over;
        co_return;
    }
    // Reached only after a successful compose, since the failure branch has already returned.
    mbWindow_ShopEquipWorkShop::ReLoad();
    co_await nextFrame();
    if (!self) co_return;
    // Without a result window in the list the step is skipped and the window closes directly.
    // Otherwise the wait ends when the controller's current window is this one again, that is,
    // once the result has been closed.
    if (CheckWindowList(WINDOW_RESULT)) {
        OpenWindow(WINDOW_RESULT, object());
        Ref<GameObject> opened = windowObj();
        if (auto result = opened ? opened->getComponent<mbWindow_ShopResult>() : nullptr)
            result->SetShop(GM::eShop::Equip);
        while (self && windowObj() != object()) co_await nextFrame();
        if (!self) co_return;
    }
    m_Condition = eCondition::Over;
}

}  // namespace Braxo::View
