/*
 * Runs the shop window from opening to closing, as coroutines that wait frame by frame on the
 * shared model, cShopManager. An opener starts a routine on the game manager, which waits for the
 * model's lists, lets the host open the window and keeps it in the static m_instance. Execute then
 * builds the rows and waits until Term sets the static m_Result, after which it closes the window.
 * Purchases, reshuffles and sales run beside that loop as routines of the window. Routines test
 * their Ref again after waiting, because the window may be gone by then.
 */
#include "screens/shop/window_shop.h"

#include "content/icon_classes.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/game_manager.h"
#include "core/sound/se.h"
#include "engine/base/format.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/common_dialog.h"
#include "framework/generic_shortcut.h"
#include "framework/view_base.h"
#include "framework/view_controller.h"
#include "framework/window_controller.h"
#include "screens/shop/modal_steps.h"
#include "screens/shop/shop_manager.h"
#include "screens/shop/ui_shop_item.h"
#include "screens/shop/window_shop_confirm.h"
#include "screens/shop/window_shop_result.h"
#include "screens/shop/window_shop_sell.h"
#include "server/global_value.h"
#include "server/user_records.h"
#include "story/ui_tutorial.h"

namespace Braxo::View {

namespace {

using GM::cLocalize;
using GM::eShop;
using Network::cShopInfo;

constexpr float kRowsGoAfter = 1.0f;
constexpr float kShopTutorialWait = 1.0f;

// Only the outer list is tested for being non-empty. A single kind's list may still be null or
// empty, which SetUpUI handles by building no rows.
bool shopListsReady(const cShopManager& model) {
    return model.ShopAll() && !model.ShopAll()->empty() && !model.IsBusy();
}

// Both openers: the loading window over the host until the model holds its lists, the shop's window
// from the host's own list (`open`), then the window's life, run on the host.
template <class Host, class Open>
Routine runShopWindow(Ref<Host> host, const char* name, Open open) {
    auto model = cShopManager::instance();
    auto* windows = mbWindowController::instance();
    if (windows) windows->OpenLoading(&host->gameObject(), {});
    while (host && !shopListsReady(*model)) co_await nextFrame();
    // Closed before the host is tested, so the loading window goes away even when the host was
    // destroyed during the wait.
    if (windows) windows->CloseLoading();
    if (!host) co_return;
    open(*host, name);
    // The new window is taken from the controller's current window, so `open` must have made it
    // current by the time it returns. Without a controller, or when that object carries no
    // mbWindow_Shop, the routine ends here and Execute never runs.
    Ref<GameObject> current = windows ? windows->windowObj() : Ref<GameObject>();
    mbWindow_Shop::m_instance = current ? current->getComponent<mbWindow_Shop>() : Ref<mbWindow_Shop>();
    if (!mbWindow_Shop::m_instance) co_return;
    co_await host->startRoutine(mbWindow_Shop::m_instance->Execute());
    mbWindow_Shop::m_instance = {};
}

}  // namespace

// The strings are the names by which members are bound, so renaming a member must leave them as
// they are. Only m_ItemParent is required; the code tests the other links before using them.
// OnClickItem is not listed because the rows receive it as a callback in SetUpUI.
void mbWindow_Shop::describe(Type<mbWindow_Shop>& type) {
    type.field("m_Shop", &mbWindow_Shop::m_Shop);
    type.link("m_Title", &mbWindow_Shop::m_Title);
    type.link("m_TimeRemain", &mbWindow_Shop::m_TimeRemain);
    type.link("m_Gem", &mbWindow_Shop::m_Gem);
    type.link("m_Coin", &mbWindow_Shop::m_Coin);
    type.link("m_ItemParent", &mbWindow_Shop::m_ItemParent).required();
    type.link("m_Scroll", &mbWindow_Shop::m_Scroll);
    type.link("m_DiscountObj", &mbWindow_Shop::m_DiscountObj);
    type.link("m_Discount", &mbWindow_Shop::m_Discount);
    type.field("m_ItemUI", &mbWindow_Shop::m_ItemUI);
    type.field("m_ItemTitle", &mbWindow_Shop::m_ItemTitle);
    type.field("m_ItemInfo", &mbWindow_Shop::m_ItemInfo);
    type.field("m_ItemPossession", &mbWindow_Shop::m_ItemPossession);
    type.field("m_ItemCost", &mbWindow_Shop::m_ItemCost);
    type.method("OnClickLineUp", &mbWindow_Shop::OnClickLineUp);
    type.method("OnClickSellItem", &mbWindow_Shop::OnClickSellItem);
    type.method("OnClickCancel", &mbWindow_Shop::OnClickCancel);
}

// ---- openers

const char* mbWindow_Shop::nameOf(eShop shopid) {
    // The unsigned cast lets one comparison cover both ends: a negative value becomes huge and
    // fails it. Value 3 gives "ShopConsumption", value 0 gives the table's nullptr, and 6 is past
    // the end and also gives nullptr.
    size_t at = static_cast<size_t>(shopid);
    return at < std::size(winnames) ? winnames[at] : nullptr;
}

// The opening runs on the game manager because the shop window that could run it does not exist
// yet.
void mbWindow_Shop::startOnManager(Routine routine) {
    startOnGameManager(std::move(routine));
}

void mbWindow_Shop::NormalShop(Ref<mbWindow_Base> win) {
    // `win` is copied, not moved, because the same call reads it twice and the order in which
    // arguments are evaluated is not fixed.
    startOnManager(
        openWindowAtWin(win, eShop::Normal, win ? Ref<GameObject>(&win->gameObject()) : Ref<GameObject>()));
}

void mbWindow_Shop::GuerrillaShop(Ref<mbWindow_Base> win) {
    startOnManager(openWindowAtWin(win, eShop::Guerrilla,
                                   win ? Ref<GameObject>(&win->gameObject()) : Ref<GameObject>()));
}

void mbWindow_Shop::NormalShop(Ref<mbView_Base> view, Ref<GameObject> win) {
    startOnManager(openWindowAtView(std::move(view), eShop::Normal, std::move(win)));
}

void mbWindow_Shop::GuerrillaShop(Ref<mbView_Base> view, Ref<GameObject> win) {
    startOnManager(openWindowAtView(std::move(view), eShop::Guerrilla, std::move(win)));
}

void mbWindow_Shop::ConsumptionShopAtWin(Ref<mbWindow_Base> parent) {
    // Must be taken before the next line moves `parent` away.
    Ref<GameObject> back = parent ? Ref<GameObject>(&parent->gameObject()) : Ref<GameObject>();
    startOnManager(openWindowAtWin(std::move(parent), eShop::Consumption, std::move(back)));
}

void mbWindow_Shop::ConsumptionShopAtView(Ref<mbView_Base> parent) {
    startOnManager(openWindowAtView(std::move(parent), eShop::Consumption, {}));
}

Routine mbWindow_Shop::openWindowAtView(Ref<mbView_Base> view, eShop shopid, Ref<GameObject> winobj) {
    // Cleared first, so that BuyItems and SellItem do nothing until the new window is found. It
    // stays empty when the kind has no window or the host is gone.
    m_instance = {};
    const char* name = nameOf(shopid);
    if (!name || !view) co_return;
    co_await runShopWindow(view, name,
                           [winobj](mbView_Base& host, const char* window) { host.OpenWin(window, winobj); });
}

Routine mbWindow_Shop::openWindowAtWin(Ref<mbWindow_Base> win, eShop shopid, Ref<GameObject> winobj) {
    m_instance = {};
    const char* name = nameOf(shopid);
    if (!name || !win) co_return;
    // Requested before runShopWindow, whose wait lasts as long as the model is busy.
    cShopManager::instance()->UpdateShopInfo(true);
    co_await runShopWindow(
        win, name, [winobj](mbWindow_Base& host, const char* window) { host.OpenWindow(window, winobj); });
}

// ---- life of the window

void mbWindow_Shop::onStart() {
    Init();
    Common::cMaterialIcon::Download();
    Common::cAccessoryIcon::Download();
    Common::cUnitIcon::Download();
    // The tutorial is started on the current view, so this window does not own its routine.
    if (auto* views = mbViewController::instance())
        if (auto view = views->GetCurrentViewBase())
            view->startRoutine(Story::mbUI_Tutorial::CoCreate(GM::eTutorialType::ItemShopFirst,
                                                              kShopTutorialWait, "", -1, false));
}

void mbWindow_Shop::onEnable() {
    cShopManager::instance()->UpdateShopInfo(false);
}

void mbWindow_Shop::onUpdate() {
    // Runs every frame; updateTime itself returns early while the minute is unchanged.
    if (m_Shop != eShop::None && m_Shop != eShop::Pawn) updateTime();
}

Routine mbWindow_Shop::Execute() {
    Ref<mbWindow_Shop> self(this);
    // The value from Begin is kept for the whole life of the window and handed back to End once it
    // has closed.
    int64_t oldgem = cShopManager::instance()->Begin();
    // m_Result is static and still holds Close from the window shown before; without this reset
    // the loop below would end at once.
    m_Result = eResult::None;
    m_Closing = false;
    // If Term runs while the list is still being built, its Close is kept, and the loop below ends
    // on its first test.
    co_await startRoutine(SetUpUI());
    while (self && m_Result == eResult::None) co_await nextFrame();
    if (!self || !mbWindowController::instance()) co_return;
    co_await closeAndDestroy(Ref<mbWindow_Base>(self.get()), true, {}, [self] {
        if (auto* window = self.get()) window->returnDelegate();
    });
    cShopManager::instance()->End(oldgem);
}

Routine mbWindow_Shop::SetUpUI() {
    Ref<mbWindow_Shop> self(this);
    auto model = cShopManager::instance();
    m_shortcut = findShortcut(GENERIC_SHORTCUT, m_ParentViewBase.get());
    int frames = 0;
    while (model->IsBusy()) {
        ++frames;
        co_await nextFrame();
    }
    if (!self) co_return;
    Sys::cDebug::Log(format("count:{0}", frames));
    m_Items.clear();
    if (auto* parent = m_ItemParent.get()) {
        Transform& t = parent->transform();
        // Removes every child of the parent, not just the rows in m_Items, so nothing authored
        // under it outlasts the first build.
        for (size_t i = 0; i < t.childCount(); ++i) destroy(Ref<GameObject>(&t.child(i).gameObject()));
    }
    const cShopManager::Lists* all = model->ShopAll();
    size_t kind = static_cast<size_t>(m_Shop);
    // Stays null when the model has no lists, the kind lies beyond them or its entry is empty. The
    // window then shows no rows and no banner.
    const cShopManager::ShopList* list = all && kind < all->size() ? (*all)[kind].get() : nullptr;
    Ref<mbWindow_Shop> window(this);
    // Captures a Ref instead of a bare `this`, so a tap that arrives after the window is destroyed
    // does nothing.
    auto onclick = [window](Ref<GameObject> obj) {
        if (auto* w = window.get()) w->OnClickItem(std::move(obj));
    };
    if (list && m_ItemParent)
        for (const cShopInfo& entry : *list)
            if (auto row = UI::mbUI_ShopItem::SetupItem(&m_ItemParent->transform(), &entry,
                                                        Ref<Component>(this), onclick, false))
                m_Items.push_back(row);
    // Every rebuild resets the scroll, so the player's position is not kept after a purchase or a
    // reshuffle.
    if (auto* scroll = m_Scroll.get()) scroll->setVerticalNormalizedPosition(1);
    if (auto* banner = m_DiscountObj.get()) {
        // The first entry speaks for the whole list. The value is the percentage still to pay: 80
        // shows as 20 off, while 100, also used for an empty list, hides the banner.
        int32_t d = list && !list->empty() ? list->front().discount : 100;
        bool shown = d != 100 && m_Discount;
        banner->setActive(shown);
        if (shown) m_Discount->setText(format(cLocalize::Get("ShopUIDiscount"), 100 - d));
    }
    updatePossessionCost();
}

void mbWindow_Shop::updatePossessionCost() {
    // The shortcut bar is refreshed only when showPossessions returns true.
    if (showPossessions(m_Coin.get(), m_CoinOld, m_Gem.get(), m_GemOld))
        if (auto* bar = m_shortcut.get()) bar->UpdateCGvUserInfo();
}

void mbWindow_Shop::updateTime() {
    auto* line = m_TimeRemain.get();
    if (!line) return;
    int64_t s = cShopManager::instance()->getShopTimeRemain(m_Shop);
    // Whole minutes, cut toward zero: 125 seconds give 2, and everything from -59 to 59 gives 0.
    int64_t minutes = s / 60;
    // Lets the text be set, and the refresh below be requested, only when the minute changes. A
    // layout without the time line never gets this far.
    if (minutes == m_TimeOld) return;
    m_TimeOld = minutes;
    if (m_Shop == eShop::Guerrilla) {
        line->setText(format(cLocalize::Get("ShopUIGuerrillaTime"), minutes));
        return;
    }
    // This range is exactly minute 0, so the model is asked for new lists once on entering it, not
    // on every frame. The time-limited shop has already returned above.
    if (s > -60 && s < 60) cShopManager::instance()->UpdateShopInfo(false);
    line->setText(format(cLocalize::Get("ShopUILineUpTime"), minutes));
}

// ---- buying

void mbWindow_Shop::BuyItems(const cShopInfo* inf) {
    auto* window = m_instance.get();
    // Taps are dropped, not queued, while a purchase or a reshuffle runs.
    if (!window || !inf || window->m_Buying) return;
    // The entry is passed by value, so the routine keeps its own copy even if the model's list is
    // replaced while it waits.
    window->startRoutine(window->execBuy(*inf));
}

void mbWindow_Shop::OnClickItem(Ref<GameObject> obj) {
    auto* object = obj.get();
    if (!object) return;
    auto row = object->getComponent<UI::mbUI_ShopItem>();
    if (row) BuyItems(row->Info());
}

Routine mbWindow_Shop::execBuy(cShopInfo inf) {
    Ref<mbWindow_Shop> self(this);
    // Marks the window busy for as long as this routine lives, so each early co_return below also
    // releases it.
    FlowFlag<mbWindow_Shop> buying(self, &mbWindow_Shop::m_Buying);
    auto model = cShopManager::instance();
    auto answer = std::make_shared<mbWindow_ShopConfirm::eResult>(mbWindow_ShopConfirm::eResult::None);
    // buyConsumption takes no arguments, so the target has to be set before it is called.
    model->setTarget(&inf, 0);
    co_await startRoutine(mbWindow_ShopConfirm::execConfirm(
        Ref<mbWindow_Base>(this), [answer](mbWindow_ShopConfirm::eResult r) { *answer = r; }));
    if (!self) co_return;
    auto* windows = mbWindowController::instance();
    // Makes this window the controller's current one again now that the confirmation is over.
    if (windows) windows->setWindowObj(object());
    // The confirmation's own pawn shop may have paid coins, whatever the answer.
    updatePossessionCost();
    // The order matters: buyConsumption is called only after an OK. When it returns false, the
    // flow ends without a rebuild.
    if (mbWindow_ShopConfirm::Result() != mbWindow_ShopConfirm::eResult::OK || !model->buyConsumption())
        co_return;
    OpenLoading();
    while (model->IsBusy()) co_await nextFrame();
    if (!self) co_return;
    CloseLoading();
    if (model->BuyResult()) {
        Sys::cSe::PlayOneShot(Sys::eSeId::UI_PUB_execution);
        OpenWindow(WINDOW_ANNOUNCE, object());
        if (windows)
            if (auto current = windows->windowObj())
                if (auto result = current->getComponent<mbWindow_ShopResult>())
                    result->SetShop(eShop::Normal);
    } else {
        // A purchase given up in the retry window was never refused: only the connection failed.
        openRefusalNotice(*this, cLocalize::Get("ShopUIItem"),
                          cLocalize::Get(model->BuyDropped() ? "Error_NetworkConnectionFailed"
                                                             : "Error_ItemCountOverLimit"));
    }
    // The result or the notice is still open here. The rows are rebuilt only once this window is
    // current again, after a refusal as well as after a success.
    co_await waitUntilCurrent(Ref<mbWindow_Base>(this));
    if (!self) co_return;
    co_await startRoutine(SetUpUI());
}

// ---- other buttons

void mbWindow_Shop::OnClickLineUp() {
    // Shares its flag with the buy flow, so a reshuffle cannot start during a purchase, nor a
    // purchase during a reshuffle.
    if (m_Buying) return;
    startRoutine(execLineup());
}

// The lineup window confirms the reshuffle's price; OK reshuffles and the list is built anew.
Routine mbWindow_Shop::execLineup() {
    Ref<mbWindow_Shop> self(this);
    FlowFlag<mbWindow_Shop> buying(self, &mbWindow_Shop::m_Buying);
    // Emptied before opening, so that the wait below ends on the new window and not on one left
    // from an earlier confirmation.
    mbWindow_ShopConfirm::m_instance = {};
    OpenWindow(WINDOW_UPDATE_LINEUP, {});
    while (self && !mbWindow_ShopConfirm::m_instance) co_await nextFrame();
    if (!self) co_return;
    Ref<mbWindow_ShopConfirm> lineup = mbWindow_ShopConfirm::m_instance;
    co_await startRoutine(lineup->Execute(nullptr));
    mbWindow_ShopConfirm::m_instance = {};
    if (!self) co_return;
    auto* windows = mbWindowController::instance();
    if (windows) windows->setWindowObj(object());
    auto model = cShopManager::instance();
    // As with buying, shuffle is called only after an OK, and a false return leaves the present
    // list standing.
    if (mbWindow_ShopConfirm::Result() != mbWindow_ShopConfirm::eResult::OK || !model->shuffle()) co_return;
    OpenLoading();
    while (model->IsBusy()) co_await nextFrame();
    if (!self) co_return;
    CloseLoading();
    // A reshuffle given up is told as a connection that failed. It may have been made before its
    // answer was lost, so the lineup and the gems are read anew before the list is built again.
    if (model->ShuffleDropped()) {
        openRefusalNotice(*this, cLocalize::Get("ShopUILineupTitle"),
                          cLocalize::Get("Error_NetworkConnectionFailed"));
        model->UpdateShopInfo(true);
        model->SyncUserInfo();
        // Holds the flow until the player has closed the notice; only then is the model waited
        // for.
        co_await waitUntilCurrent(Ref<mbWindow_Base>(this));
        co_await nextFrame();
        while (model->IsBusy()) co_await nextFrame();
        if (!self) co_return;
    }
    co_await startRoutine(SetUpUI());
}

void mbWindow_Shop::OnClickSellItem() {
    SellItem();
}

void mbWindow_Shop::SellItem() {
    // Static, so it acts on whichever window m_instance holds and does nothing when there is none.
    if (auto* window = m_instance.get()) window->OpenSellItem();
}

void mbWindow_Shop::OpenSellItem() {
    startRoutine(execSell());
}

// What the pawn shop paid shows on this list's coin line as soon as it closes: the line is only
// rewritten when the list is built, and a sale builds no list.
Routine mbWindow_Shop::execSell() {
    Ref<mbWindow_Shop> self(this);
    co_await startRoutine(mbWindow_ShopSell::CoPawnShopAtWin(Ref<mbWindow_Base>(this)));
    if (self) updatePossessionCost();
}

void mbWindow_Shop::Term() {
    // A second tap on the closing button changes nothing; Execute clears the flag when a window
    // starts.
    if (m_Closing) return;
    m_Closing = true;
    for (auto& row : m_Items)
        if (auto* r = row.get()) destroy(r->object(), kRowsGoAfter);
    m_Items.clear();
    // This only signals the end: Execute sees it in its loop and does the actual closing and
    // destroying.
    m_Result = eResult::Close;
}

void mbWindow_Shop::OpenLoading() {
    if (auto* w = mbWindowController::instance()) w->OpenLoading(&gameObject(), {});
}

void mbWindow_Shop::CloseLoading() {
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
}

}  // namespace Braxo::View
