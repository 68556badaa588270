/*
 * Restores the player's stamina for gems or for consumable items. On start the frame asks for a
 * fresh stamina record, then for the owned items, and only then opens the page with the ways to
 * recover; an item leads on to a page where its count is picked. Both ways send through
 * cStaminaManager and end in callbackRecover, which shows the result or the reason for refusal.
 * The pages share the chosen item id, the item list and the recovery type, so these must be set
 * before the texts that read them are built. Each way out also has to take the right number of
 * entries off the window controller's back stack.
 */
#include "screens/shop/window_recovery_stamina.h"

#include <algorithm>

#include "content/icon_classes.h"
#include "content/localize.h"
#include "core/debug.h"
#include "engine/base/format.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/common_dialog.h"
#include "framework/view_base.h"
#include "framework/window_controller.h"
#include "screens/screen_kit.h"
#include "screens/shop/stamina_manager.h"
#include "screens/shop/window_shop_gem_shop.h"
#include "screens/shop/window_shop_shortage.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/user_records.h"

namespace Braxo::View {

using GM::cLocalize;
using GM::eConsumeItem;
using Network::cErrorCode;

namespace {

using ScreenKit::setText;

// Returns a copy, so a caller keeps the numbers of that moment even if the session record is
// replaced later. Without user info it is a default record.
Network::cStaminaInfo staminaOfUser() {
    auto& info = session().userInfo();
    return info ? info->stamina_info : Network::cStaminaInfo{};
}

// Pads the id to four digits to match the text keys: id 12 with the prefix ConsumeItemName_ gives
// ConsumeItemName_0012.
std::string consumeKey(const char* prefix, int64_t id) {
    return format("{0}{1:D4}", prefix, id);
}

}  // namespace

// ---- item row

void mbUI_StaminaRecoveryItem::describe(Type<mbUI_StaminaRecoveryItem>& type) {
    type.link("m_ItemText", &mbUI_StaminaRecoveryItem::m_ItemText);
    type.link("m_ItemNumber", &mbUI_StaminaRecoveryItem::m_ItemNumber);
    type.link("m_ItemIcon", &mbUI_StaminaRecoveryItem::m_ItemIcon);
    type.link("m_Button", &mbUI_StaminaRecoveryItem::m_Button);
    type.link("m_ButtonBlack", &mbUI_StaminaRecoveryItem::m_ButtonBlack);
    type.field("m_ID", &mbUI_StaminaRecoveryItem::m_ID);
    type.method("OnClick", &mbUI_StaminaRecoveryItem::OnClick);
}

// The window is looked up through the parents, so a row has to lie somewhere under the frame;
// elsewhere a tap does nothing.
void mbUI_StaminaRecoveryItem::OnClick() {
    if (auto window = getComponentInParent<mbWindow_RecoveryStamina>())
        window->OnClick_SelectItem(Ref<mbUI_StaminaRecoveryItem>(this));
}

bool mbUI_StaminaRecoveryItem::SetItemData(Network::cItemInfoList* list) {
    // Switched on first because an earlier call may have hidden the row; it is hidden again below
    // when none of the item is held. A null list or a missing entry counts as zero held.
    gameObject().setActive(true);
    const Network::cItemInfo* item =
        list ? list->getItemInfo(GM::eItemCategory::ConsumerGoods, static_cast<int64_t>(m_ID)) : nullptr;
    int id = static_cast<int>(m_ID);
    if (auto* icon = m_ItemIcon.get()) {
        icon->setSprite(Common::cItemIcon::GetSprite(GM::eItemCategory::ConsumerGoods, id));
        icon->setMaterial(Common::cItemIcon::GetMaterial(GM::eItemCategory::ConsumerGoods, id));
    }
    m_Count = item ? item->item_count : 0;
    setText(m_ItemText, cLocalize::GetItemName(GM::eItemCategory::ConsumerGoods, id));
    setText(m_ItemNumber, std::to_string(m_Count));
    bool held = m_Count >= 1;
    if (auto* b = m_Button.get()) b->setInteractable(held);
    if (auto* black = m_ButtonBlack.get()) black->setActive(!held);
    if (!held) gameObject().setActive(false);
    return held;
}

// ---- the frame

void mbWindow_RecoveryStamina::describe(Type<mbWindow_RecoveryStamina>& type) {
    type.link("m_Back", &mbWindow_RecoveryStamina::m_Back);
    type.link("m_CloseWindowText", &mbWindow_RecoveryStamina::m_CloseWindowText);
    type.link("m_GemWindowText", &mbWindow_RecoveryStamina::m_GemWindowText);
    type.link("m_GemNameText", &mbWindow_RecoveryStamina::m_GemNameText);
    type.link("m_WayGemNumberText", &mbWindow_RecoveryStamina::m_WayGemNumberText);
    type.link("m_ConfirmGemNumberText", &mbWindow_RecoveryStamina::m_ConfirmGemNumberText);
    type.link("m_RecoveryGemNumberText", &mbWindow_RecoveryStamina::m_RecoveryGemNumberText);
    type.link("m_PossessionGemText", &mbWindow_RecoveryStamina::m_PossessionGemText);
    type.field("m_RecoveryItem", &mbWindow_RecoveryStamina::m_RecoveryItem);
    type.link("m_wayScaleTrans", &mbWindow_RecoveryStamina::m_wayScaleTrans);
    type.link("m_wayContentParent", &mbWindow_RecoveryStamina::m_wayContentParent);
    type.link("m_recoverStaminaWayObj", &mbWindow_RecoveryStamina::m_recoverStaminaWayObj);
    type.link("m_DropMenu", &mbWindow_RecoveryStamina::m_DropMenu);
    type.link("m_SelectCountItemIcon", &mbWindow_RecoveryStamina::m_SelectCountItemIcon);
    type.link("m_SelectCountItemName", &mbWindow_RecoveryStamina::m_SelectCountItemName);
    type.link("m_SelectCountItemDetail", &mbWindow_RecoveryStamina::m_SelectCountItemDetail);
    type.link("m_SelectCountDetail", &mbWindow_RecoveryStamina::m_SelectCountDetail);
    type.link("m_SelectCountBefore", &mbWindow_RecoveryStamina::m_SelectCountBefore);
    type.link("m_SelectCountAfter", &mbWindow_RecoveryStamina::m_SelectCountAfter);
    type.method("OnClick_RecoveryInGem", &mbWindow_RecoveryStamina::OnClick_RecoveryInGem);
    type.method("OnClick_ConfirmRecoveryInGem_OK",
                &mbWindow_RecoveryStamina::OnClick_ConfirmRecoveryInGem_OK);
    type.method("OnClick_Dropdown", &mbWindow_RecoveryStamina::OnClick_Dropdown);
    // The registered string has to match the name used in the template letter for letter, its
    // spelling included, so a rename must be made on both sides.
    type.method("OnClick_ConffirmUseItem", &mbWindow_RecoveryStamina::OnClick_ConffirmUseItem);
    type.method("OnClick_PurchaseGem", &mbWindow_RecoveryStamina::OnClick_PurchaseGem);
    type.method("OnClick_Return", &mbWindow_RecoveryStamina::OnClick_Return);
    type.method("OnClick_Back", &mbWindow_RecoveryStamina::OnClick_Back);
    type.method("OnClick_Close", &mbWindow_RecoveryStamina::OnClick_Close);
}

void mbWindow_RecoveryStamina::onStart() {
    Init();
    auto& info = session().userInfo();
    // A missing user is only logged; the stamina request below is still sent.
    if (!info || info->user_id == 0) Sys::cDebug::LogError("UseId Err");
    Common::cItemIcon::Download();
    // The frame passes itself as the back window here, which is the entry that callbackGetStamina
    // has to take off first when the request fails.
    if (auto* windows = mbWindowController::instance()) windows->OpenLoading(&gameObject(), object());
    Ref<mbWindow_RecoveryStamina> self(this);
    // The answer can arrive after the frame has been destroyed. The Ref then yields null and the
    // answer is dropped.
    cStaminaManager::instance()->getStamina(true, [self](bool success) {
        if (auto* window = self.get()) window->callbackGetStamina(success);
    });
}

void mbWindow_RecoveryStamina::callbackGetStamina(bool success) {
    // Keeps onUpdate from destroying the frame while its pages are still being opened. onUpdate
    // clears the flag once nothing but the backdrop is shown.
    m_isCallBacked = true;
    auto* windows = mbWindowController::instance();
    if (!success) {
        // Nothing to show: the loading window and the empty frame close, and whatever the window
        // was opened over comes back.
        if (windows) {
            windows->CloseLoading();
            windows->GetBackWin();  // this frame, entered with the loading window
            Ref<GameObject> back = windows->GetBackWin();
            windows->setWindowObj(back);
            if (back) back->setActive(true);
        }
        destroy(object());
        return;
    }
    // The fresh record is what the choices below count with.
    if (auto& info = session().userInfo()) info->stamina_info = cStaminaManager::instance()->StaminaInfo();
    if (auto* back = m_Back.get()) back->setActive(true);
    // Read after the session record was refreshed, so the comparison uses the new numbers.
    Network::cStaminaInfo stamina = staminaOfUser();
    if (stamina.stamina < stamina.stamina_max) {
        // The loading window stays open over this second request; both of its callbacks close it.
        Network::cNetworkListenerManager::GetUserItemList(this);
        return;
    }
    // At full stamina no item list is fetched. m_ItemList stays null, which also keeps onUpdate
    // idle while the notice is shown.
    if (windows) windows->CloseLoading();
    openCloseWindowByStaminaAlreadyRecovered();
}

void mbWindow_RecoveryStamina::onSuccessGetUserItemList(Network::cReply<Network::cItemInfoList> itemList) {
    if (auto* windows = mbWindowController::instance()) windows->CloseLoading();
    // A null reply becomes an empty list, so the pointer is set from here on. That is what lets
    // onUpdate start watching the frame.
    m_ItemList = itemList ? itemList : std::make_shared<Network::cItemInfoList>();
    SetRecoveryItem();
}

void mbWindow_RecoveryStamina::onFailedGetUserItemList(int) {
    if (auto* windows = mbWindowController::instance()) windows->CloseLoading();
    // Only the gem way remains; the frame still counts as having its answer.
    m_ItemList = std::make_shared<Network::cItemInfoList>();
    SetRecoveryItem();
}

// Fills the rows before measuring the page, because each row hides itself when none of its item is
// held and the height below depends on how many are left.
void mbWindow_RecoveryStamina::SetRecoveryItem() {
    for (auto& row : m_RecoveryItem)
        if (auto* r = row.get()) r->SetItemData(m_ItemList.get());
    int64_t cost = session().costOfRecoverStamina();
    setText(m_GemNameText, format(cLocalize::Get("RecoveryStamina_GemName"), cost));
    auto& info = session().userInfo();
    setText(m_WayGemNumberText, std::to_string(info ? info->free_gem + info->charge_gem : 0));
    if (auto* parent = m_wayContentParent.get(); parent && m_wayScaleTrans) {
        int active = 0;
        // activeSelf looks at the child's own flag only, so the count is right even though the
        // page itself has not been opened yet.
        for (size_t i = 0; i < parent->transform().childCount(); ++i)
            if (parent->transform().child(i).gameObject().activeSelf()) ++active;
        if (auto rect = m_wayScaleTrans->getComponent<RectTransform>()) {
            Vector2 size = rect->sizeDelta();
            // Each visible entry takes 110 units of height and the width is kept: three active
            // children give 330.
            rect->setSizeDelta({size.x, static_cast<float>(active * 110)});
        }
    }
    OpenWindow(WINDOW_WAY, {});
}

// ---- the gem way

void mbWindow_RecoveryStamina::OnClick_RecoveryInGem() {
    int64_t cost = session().costOfRecoverStamina();
    int64_t gems = session().gem();
    // Holding exactly the cost is enough. Anything less starts the shortage warning, and the
    // confirmation page is not opened.
    if (gems < cost) {
        startRoutine(warnShortage());
        return;
    }
    setText(m_RecoveryGemNumberText,
            format(cLocalize::Get("RecoveryStamina_PossessionGem"), std::to_string(gems)));
    setText(m_GemWindowText, format(cLocalize::Get("RecoveryStamina_GemRecovery"), cost));
    OpenWindow(WINDOW_RECOVERY_IN_GEM, GetTargetWin(WINDOW_WAY));
}

Routine mbWindow_RecoveryStamina::warnShortage() {
    co_await mbWindow_ShopShortage::WarnShortage(Ref<mbWindow_Base>(this), GM::eShopCost::Gem,
                                                 session().costOfRecoverStamina());
}

void mbWindow_RecoveryStamina::OnClick_ConfirmRecoveryInGem_OK() {
    // Set before the request goes out, since getDialogText reads it when the answer comes back.
    m_RecoveryType = eRecoveryType::Gem;
    if (auto* windows = mbWindowController::instance()) windows->OpenLoading(&gameObject(), {});
    Ref<mbWindow_RecoveryStamina> self(this);
    cStaminaManager::instance()->recoverStamina([self](bool success) {
        if (auto* window = self.get()) window->callbackRecover(success);
    });
    setText(m_CloseWindowText, cLocalize::Get("RecoveryStamina_GemCancel"));
}

// ---- the item way

int mbWindow_RecoveryStamina::perItem() const {
    // Gives the stamina one item restores. Zero means no fixed amount, as for the full recovery
    // item, so callers test for it before they divide.
    switch (static_cast<eConsumeItem>(m_ItemID)) {
        case eConsumeItem::StaminaRecover50:
            return 50;
        case eConsumeItem::StaminaRecover20:
            return 20;
        default:
            return 0;
    }
}

// Counts from the list fetched at the start, so it gives zero before that list arrives and after
// OnClick_Return has dropped it.
int64_t mbWindow_RecoveryStamina::held() const {
    if (!m_ItemList) return 0;
    const Network::cItemInfo* item = m_ItemList->getItemInfo(GM::eItemCategory::ConsumerGoods, m_ItemID);
    return item ? item->item_count : 0;
}

std::string mbWindow_RecoveryStamina::selectedText() const {
    auto* menu = m_DropMenu.get();
    if (!menu || menu->options().empty()) return "1";
    // The menu's value is clamped to the options there are: with three options a value of 5 reads
    // the last one, index 2.
    return menu
        ->options()[static_cast<size_t>(
            std::clamp(menu->value(), 0, static_cast<int>(menu->options().size()) - 1))]
        .text;
}

// Collects only the digits of the option's text, so "12" is read as 1 and then 12. Text without a
// digit, or a plain zero, counts as 1, so at least one item is always asked for.
int mbWindow_RecoveryStamina::selectedNumber() const {
    std::string text = selectedText();
    int n = 0;
    for (char c : text)
        if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
    return n < 1 ? 1 : n;
}

std::string mbWindow_RecoveryStamina::itemName() const {
    return cLocalize::Get(consumeKey("ConsumeItemName_", m_ItemID));
}

void mbWindow_RecoveryStamina::OnClick_SelectItem(Ref<mbUI_StaminaRecoveryItem> row) {
    if (!row) return;
    // The id has to be stored before the page is filled, because perItem, held and itemName all
    // read it.
    m_ItemID = static_cast<int64_t>(row->m_ID);
    SetSelectItemCountUI();
    OpenWindow(WINDOW_SELECT_COUNT, windowObj());
}

// Builds the count page for the chosen item. The menu is cut back to its first option before any
// text is written, since selectedText and selectedNumber read the menu and would otherwise give
// the count picked for the previous item.
void mbWindow_RecoveryStamina::SetSelectItemCountUI() {
    int id = static_cast<int>(m_ItemID);
    if (auto* icon = m_SelectCountItemIcon.get()) {
        icon->setMaterial(Common::cItemIcon::GetMaterial(GM::eItemCategory::ConsumerGoods, id));
        icon->setSprite(Common::cItemIcon::GetSprite(GM::eItemCategory::ConsumerGoods, id));
    }
    setText(m_SelectCountItemName, itemName());
    setText(m_SelectCountItemDetail, cLocalize::Get(consumeKey("ConsumeItemDescription_", m_ItemID)));

    int a = perItem();
    // Stays at 1 for an item without a fixed amount, so the full recovery item is offered one at a
    // time.
    int64_t limit = 1;
    if (static_cast<eConsumeItem>(m_ItemID) == eConsumeItem::StaminaFull)
        setText(m_SelectCountDetail,
                format(cLocalize::Get("RecoveryStamina_ItemAllRecovery"), itemName(), 1));
    auto* menu = m_DropMenu.get();
    if (menu) {
        if (menu->options().empty()) menu->options().push_back({"1"});
        // Keeps the first option, which stands for a count of one; the higher counts are added
        // again below.
        menu->options().resize(1);
        // Set without notifying, so resetting the choice does not run the menu's change handler
        // halfway through the rebuild.
        menu->setValueWithoutNotify(0);
    }
    if (a > 0) {
        setText(m_SelectCountDetail, format(cLocalize::Get("RecoveryStamina_ItemRecovery"), itemName(),
                                            selectedText(), a * selectedNumber()));
        Network::cStaminaInfo stamina = staminaOfUser();
        int64_t deficit = stamina.stamina_max - stamina.stamina;
        // Rounds up, so the last item may restore more than is missing. With 15 of 120 stamina the
        // deficit is 105: items of 50 give 2 and a remainder, so 3; items of 20 give 5 and a
        // remainder, so 6.
        limit = deficit / a + (deficit % a != 0 ? 1 : 0);
    }
    int64_t have = held();
    if (menu && have >= 2) {
        // Offers no more than is useful and no more than is held: a limit of 3 with 2 held gives
        // the options 1 and 2. At full stamina the limit is below 2 and nothing is added.
        for (int64_t n = 2; n <= std::min(limit, have); ++n) menu->options().push_back({std::to_string(n)});
    }
    if (menu) menu->refreshShownValue();
    // The before and after figures count items, not stamina.
    setText(m_SelectCountBefore, std::to_string(have));
    setText(m_SelectCountAfter, std::to_string(have - selectedNumber()));
}

// Runs after the options are built and rewrites only the texts that depend on the count. Two items
// of 50 are announced as 100, and the remaining count drops by two.
void mbWindow_RecoveryStamina::OnClick_Dropdown() {
    int a = perItem();
    if (a > 0)
        setText(m_SelectCountDetail, format(cLocalize::Get("RecoveryStamina_ItemRecovery"), itemName(),
                                            selectedText(), selectedNumber() * a));
    else if (static_cast<eConsumeItem>(m_ItemID) == eConsumeItem::StaminaFull)
        setText(m_SelectCountDetail,
                format(cLocalize::Get("RecoveryStamina_ItemAllRecovery"), itemName(), 1));
    setText(m_SelectCountAfter, std::to_string(held() - selectedNumber()));
}

// Tells whether n items are no more than the deficit calls for, rounding up as the count page
// does. With 70 missing and items of 50, k is 1 with 20 left over, so 2: a count of 2 passes and 3
// is refused.
bool mbWindow_RecoveryStamina::checkStamina(int64_t n) const {
    if (static_cast<eConsumeItem>(m_ItemID) == eConsumeItem::StaminaFull) return true;
    int a = perItem();
    Network::cStaminaInfo stamina = staminaOfUser();
    int64_t d = stamina.stamina_max - stamina.stamina;
    int64_t k = a == 0 ? 0 : d / a;
    if (d - k * a >= 1) ++k;
    // With nothing missing k is 0 and the request goes out anyway; callbackRecover handles the
    // reply that stamina is already full.
    return k == 0 || k >= n;
}

void mbWindow_RecoveryStamina::OnClick_ConffirmUseItem() {
    switch (static_cast<eConsumeItem>(m_ItemID)) {
        case eConsumeItem::StaminaRecover20:
            m_RecoveryType = eRecoveryType::Item20;
            break;
        case eConsumeItem::StaminaRecover50:
            m_RecoveryType = eRecoveryType::Item50;
            break;
        case eConsumeItem::StaminaFull:
            // The full recovery item shares the gem type because getDialogText has the same
            // message for both: stamina is back at its maximum.
            m_RecoveryType = eRecoveryType::Gem;
            break;
        default:
            break;
    }
    auto* windows = mbWindowController::instance();
    // Opened before the count is checked, so both outcomes have to close it: callbackRecover after
    // a request, the end of this method after a refusal.
    if (windows) windows->OpenLoading(&gameObject(), {});
    setText(m_CloseWindowText, format(cLocalize::Get("RecoveryStamina_ItemCancel"), itemName()));
    int64_t n = selectedNumber();
    // A count above what is held falls back to a single item. getDialogText applies the same rule,
    // so the message matches what was sent.
    if (n > held()) n = 1;
    if (checkStamina(n)) {
        Ref<mbWindow_RecoveryStamina> self(this);
        cStaminaManager::instance()->recoverStaminaItem(m_ItemID, n, [self](bool success) {
            if (auto* window = self.get()) window->callbackRecover(success);
        });
        return;
    }
    // More items than the deficit calls for: nothing is sent.
    OpenWindow(WINDOW_CLOSE, {});
    if (auto* dialog = windows ? windows->windowObj().get() : nullptr) {
        if (auto common = dialog->getComponent<mbWindow_CommonDialog>()) {
            common->setText(cLocalize::Get("RecoveryStamina_Title"),
                            cLocalize::Get("RecoveryStamina_RecoveryOver"));
            Ref<mbWindow_RecoveryStamina> self(this);
            // A tap rebuilds the count page, which puts the choice back to one and works out the
            // limit again from the session's stamina.
            common->setTapFunction(
                [self] {
                    auto* window = self.get();
                    if (!window) return;
                    window->SetSelectItemCountUI();
                    window->OpenWindow(WINDOW_SELECT_COUNT, {});
                    Sys::mbBackButtonManager::enableBackButton(true);
                },
                "", false);
        }
    }
    if (windows) windows->CloseLoading();
    // Switched off while the notice is up; the tap handler switches it on again after the count
    // page has opened.
    Sys::mbBackButtonManager::enableBackButton(false);
}

// ---- results

Ref<GameObject> mbWindow_RecoveryStamina::popBackWindows(int most, std::string_view stopAt) {
    // Takes entries off the back stack until most have gone, the stack is empty or the entry named
    // stopAt has been taken, which is removed as well. The result is the last entry taken, or null
    // when there was none.
    auto* windows = mbWindowController::instance();
    Ref<GameObject> last;
    for (int i = 0; windows && i < most; ++i) {
        Ref<GameObject> popped = windows->GetBackWin();
        if (!popped) break;
        last = popped;
        if (popped->name() == stopAt) break;
    }
    return last;
}

mbWindow_CommonDialog* mbWindow_RecoveryStamina::openDialog(const std::string& text, GameObject* under,
                                                            const Ref<GameObject>& back) {
    auto* windows = mbWindowController::instance();
    if (!windows) return nullptr;
    // Goes through the controller directly so that the caller can choose the parent. Without one
    // the dialog lies under this frame and goes when the frame is destroyed.
    windows->OpenWindow(WINDOW_CLOSE, m_WindowsObj, under ? under : &gameObject(), back);
    auto* dialog = windows->windowObj().get();
    auto common = dialog ? dialog->getComponent<mbWindow_CommonDialog>() : Ref<mbWindow_CommonDialog>();
    // Null tells the caller that there is no dialog to attach handlers to, so the result has to be
    // checked before use.
    if (!common) return nullptr;
    common->setText(cLocalize::Get("RecoveryStamina_Title"), text);
    return common.get();
}

void mbWindow_RecoveryStamina::callbackRecover(bool success) {
    auto* windows = mbWindowController::instance();
    if (windows) windows->CloseLoading();
    // A recovery given up in the retry window is told as a failed connection, and the window goes
    // once that is read, as after the news of a recovery.
    const bool dropped = !success && cStaminaManager::instance()->Dropped();
    if (success || dropped) {
        // Removes the recovery's own pages, down to and including the page with the ways, so that
        // the later pops in OnClick_Return reach what lies beneath them.
        popBackWindows(2, "WINDOW_RecoveryStaminaWay");
        if (auto* back = m_Back.get()) back->setActive(false);
        // The text is built now because it needs the item list and the selected count, and
        // OnClick_Return drops the list when the dialog is tapped.
        const std::string text = success ? getDialogText() : cLocalize::Get("Error_NetworkConnectionFailed");
        if (auto* dialog = openDialog(text, nullptr, {})) {
            Ref<mbWindow_RecoveryStamina> self(this);
            dialog->setTapFunction(
                [self] {
                    if (auto* window = self.get()) window->OnClick_Return();
                },
                "", false);
            // Covers a dialog that goes without passing through the tap handler: destroyFunction
            // then removes the frame if it is still the current window.
            dialog->setDestroyFunction([self] {
                if (auto* window = self.get()) window->destroyFunction();
            });
        }
        if (auto* view = m_ParentViewBase.get()) view->updateGenericShortcut();
        return;
    }
    switch (cStaminaManager::instance()->ErrorCode()) {
        case cErrorCode::Error_StaminaAlreadyMax:
            openCloseWindowByStaminaAlreadyRecovered();
            return;
        case cErrorCode::Error_GemNotWorth: {
            // With a cost of 100 and 30 gems held, 70 are missing. SetGem works this out again
            // after a visit to the gem shop.
            int64_t missing = session().costOfRecoverStamina() - session().gem();
            setText(m_ConfirmGemNumberText,
                    format(cLocalize::Get("RecoveryStamina_Gem"), std::to_string(missing)));
            // What is held is shown beside what is missing, as after a visit to the gem shop.
            setText(m_PossessionGemText,
                    format(cLocalize::Get("RecoveryStamina_Gem"), std::to_string(session().gem())));
            if (windows) windows->setWindowObj({});
            OpenWindow(WINDOW_CONFIRM, GetTargetWin(WINDOW_WAY));
            return;
        }
        default:
            // Any other error leaves the recovery altogether; no message is shown here.
            OnClick_Return();
            return;
    }
}

std::string mbWindow_RecoveryStamina::getDialogText() const {
    int a = 0;
    switch (m_RecoveryType) {
        case eRecoveryType::Gem:
        case eRecoveryType::ItemMax:
            return cLocalize::Get("RecoveryStamina_RecoveryMax");
        case eRecoveryType::Item50:
            a = 50;
            break;
        case eRecoveryType::Item30:
            a = 30;
            break;
        case eRecoveryType::Item20:
            a = 20;
            break;
        case eRecoveryType::Item10:
            a = 10;
            break;
    }
    int64_t n = selectedNumber();
    // Follows the fallback used when sending. With 2 items of 50 held, a selected 3 means that one
    // was sent, so the text says +50; a selected 2 gives +100.
    int64_t v = n > held() ? a : a * n;
    return format(cLocalize::Get("RecoveryStamina_Recovery"), format("+{0}", v));
}

// Tells the player that stamina is already full and leaves. It is reached both from the first
// stamina check and from a refused recovery, so the number of stack entries differs and the loop
// below stops at whatever it finds.
void mbWindow_RecoveryStamina::openCloseWindowByStaminaAlreadyRecovered() {
    auto* windows = mbWindowController::instance();
    Ref<GameObject> b;
    for (int i = 0; windows && i < 3; ++i) {
        Ref<GameObject> popped = windows->GetBackWin();
        if (!popped) break;
        b = popped;
        // The quest preparation window is where the player goes back to, so nothing beneath it is
        // taken off.
        if (popped->name() == "WINDOW_QuestSortiePreparations") break;
    }
    // The loading window's entry is this frame itself: the dialog cannot live on under a frame
    // that is about to go, so it stays under this frame, which goes when the dialog is answered.
    if (b == object()) b = {};
    if (auto* back = m_Back.get()) back->setActive(false);
    // The window found above serves as both the dialog's parent and its back window. When it is
    // null, openDialog puts the dialog under this frame.
    auto* dialog = openDialog(cLocalize::Get("RecoveryStamina_NoRecovery"), b.get(), b);
    if (dialog) {
        Ref<mbWindow_RecoveryStamina> self(this);
        // The handler needs its own reference to the dialog, because the frame may already be
        // destroyed by the time of the tap.
        Ref<mbWindow_CommonDialog> common(dialog);
        dialog->setTapFunction(
            [self, common] {
                if (auto* window = self.get()) {
                    window->OnClick_Return();
                } else if (auto* d = common.get()) {
                    // The frame went before the dialog: the dialog returns to the window under it.
                    d->returnDelegate();
                }
            },
            "", false);
    }
    // With the dialog under another window the frame is no longer needed and goes at once.
    // Otherwise it has to stay, since destroying it would take the dialog along.
    if (b) destroy(object());
}

// ---- gem shop from the shortage confirmation

void mbWindow_RecoveryStamina::OnClick_PurchaseGem() {
    if (auto* windows = mbWindowController::instance()) windows->setWindowObj({});
    // Runs as a routine because it waits over many frames for the gem shop to close.
    startRoutine(purchaseGem());
}

Routine mbWindow_RecoveryStamina::purchaseGem() {
    Ref<mbWindow_RecoveryStamina> self(this);
    // Without the gem shop's template nothing opens and the confirmation is shown again with the
    // counts as they are.
    if (CheckWindowList(WINDOW_PURCHASE_GEM)) {
        mbWindow_ShopGemShop::GemShop(Ref<mbWindow_Base>(this), GetTargetWin(WINDOW_CONFIRM));
        auto* windows = mbWindowController::instance();
        // Holds the window that GemShop has just made current. The loop below checks it once a
        // frame and ends when that object is gone, or at once if no window was opened.
        Ref<GameObject> shop = windows ? windows->windowObj() : Ref<GameObject>();
        while (shop) co_await nextFrame();
    }
    // The frame may have been destroyed during the wait, so it is looked up again before the
    // counts are written.
    if (auto* window = self.get()) window->SetGem();
}

// Rewrites the shortage confirmation with the present gem count. Once the gems cover the cost, a
// dash takes the place of the missing amount.
void mbWindow_RecoveryStamina::SetGem() {
    int64_t cost = session().costOfRecoverStamina();
    int64_t gems = session().gem();
    if (gems < cost) {
        setText(m_ConfirmGemNumberText,
                format(cLocalize::Get("RecoveryStamina_Gem"), std::to_string(cost - gems)));
        setText(m_PossessionGemText, format(cLocalize::Get("RecoveryStamina_Gem"), std::to_string(gems)));
    } else {
        setText(m_ConfirmGemNumberText, format(cLocalize::Get("RecoveryStamina_PossessionGem"), "-"));
        setText(m_PossessionGemText,
                format(cLocalize::Get("RecoveryStamina_PossessionGem"), std::to_string(gems)));
    }
    if (auto* windows = mbWindowController::instance()) {
        Ref<GameObject> confirm = GetTargetWin(WINDOW_CONFIRM);
        // The current window was cleared before the shop opened, so the confirmation has to be
        // made current again as well as visible.
        windows->setWindowObj(confirm);
        if (confirm) confirm->setActive(true);
    }
}

// ---- ways out

void mbWindow_RecoveryStamina::OnClick_Return() {
    // Dropping the list stops onUpdate, which would otherwise be free to destroy the frame while
    // it is still closing.
    m_ItemList.reset();
    auto* windows = mbWindowController::instance();
    if (!windows) return;
    // One entry is taken off here and thrown away; the next one, taken in the callback below, is
    // the window that comes back.
    windows->GetBackWin();
    Ref<mbWindow_RecoveryStamina> self(this);
    Return([self] {
        auto* window = self.get();
        auto* w = mbWindowController::instance();
        if (!window || !w) return;
        // The window this one was opened over comes back; without one the frame alone goes (the
        // tree it lies in, such as the shortcut bar, stays).
        Ref<GameObject> back = w->GetBackWin();
        w->setWindowObj(back);
        if (back) back->setActive(true);
        destroy(window->object());
    });
}

// Goes back by one page and leaves the frame standing. The callback captures nothing of this
// window, so it still works if the frame has gone by the time it runs.
void mbWindow_RecoveryStamina::OnClick_Back() {
    auto* windows = mbWindowController::instance();
    if (!windows) return;
    windows->closeWindow([] {
        auto* w = mbWindowController::instance();
        if (!w) return;
        Ref<GameObject> back = w->GetBackWin();
        w->setWindowObj(back);
        if (back) back->setActive(true);
    });
}

void mbWindow_RecoveryStamina::OnClick_Close() {
    auto* windows = mbWindowController::instance();
    if (!windows) return;
    // The page is only hidden, not closed, and the entry below it becomes current without being
    // activated here.
    windows->ActiveWindow(false);
    windows->setWindowObj(windows->GetBackWin());
}

void mbWindow_RecoveryStamina::SetCloseText(const std::string& text) {
    setText(m_CloseWindowText, text);
}

void mbWindow_RecoveryStamina::destroyFunction() {
    Sys::cDebug::Log("destroyFunc");
    auto* windows = mbWindowController::instance();
    // Once another window is current the frame is left alone, so a dialog that goes late does not
    // remove it.
    if (windows && windows->windowObj() == object()) destroy(object());
}

// Removes the frame when the player has left all its pages. It does nothing until the item list is
// there, so a frame still waiting for its first answers is never taken for a finished one.
void mbWindow_RecoveryStamina::onUpdate() {
    if (!m_ItemList) return;
    auto* windows = mbWindowController::instance();
    if (!windows) return;
    Ref<GameObject> current = windows->windowObj();
    // The frame itself being current with the flag cleared means that no page of it is open any
    // more.
    if (current == object() && !m_isCallBacked) {
        destroy(object());
        return;
    }
    // With no window current and nothing of its own shown but the backdrop, the frame would stand
    // over the screen for good, taking every tap: it goes as it does once it is current again.
    if (!current && !m_isCallBacked && !shownBesideBackdrop()) {
        destroy(object());
        return;
    }
    // The page with the ways can become current again while still switched off; it is shown here.
    if (current && current == m_recoverStaminaWayObj && !current->activeSelf()) current->setActive(true);
    // Cleared after the checks above, so the frame is destroyed on the next update at the
    // earliest.
    if (m_isCallBacked && !shownBesideBackdrop()) m_isCallBacked = false;
}

bool mbWindow_RecoveryStamina::shownBesideBackdrop() {
    Transform& t = gameObject().transform();
    for (size_t i = 0; i < t.childCount(); ++i) {
        // Looks at direct children only and knows the backdrop by its name. If that object were
        // renamed in the template, it would count as a page and the frame would never be seen as
        // empty.
        GameObject& child = t.child(i).gameObject();
        if (child.activeSelf() && child.name() != "PanelMask") return true;
    }
    return false;
}

}  // namespace Braxo::View
