/*
 * Runs the gem shop as a state machine: Execute loads the shop lists, has the rows built, and then
 * acts on m_Cond, which the buttons and rows set when tapped. Building the rows runs as a separate
 * routine on the game manager and holds the shop manager's lock meanwhile, so that taps on rows
 * are ignored. The history of earlier purchases arrives through listener callbacks, which
 * GetPurchaseInfoEnumerator polls for; it decides the bonus line of the packs. onUpdate keeps the
 * amounts and the state of the rows current.
 */
#include "screens/shop/window_shop_gem_shop.h"

#include <algorithm>
#include <memory>

#include "content/icon_classes.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/game_config.h"
#include "core/game_manager.h"
#include "core/game_setting.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "framework/generic_shortcut.h"
#include "framework/view_base.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/shop/gem_purchase.h"
#include "screens/shop/modal_steps.h"
#include "screens/shop/shop_item_campaign.h"
#include "screens/shop/shop_manager.h"
#include "screens/shop/ui_shop_item.h"
#include "screens/shop/window_shop_confirm_campaign.h"
#include "screens/shop/window_shop_dialog.h"
#include "screens/start_up_names.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/pellorin_ui_manager.h"
#include "server/purchase.h"
#include "server/user_records.h"
#include "story/ui_tutorial.h"

namespace Braxo::View {

namespace {

constexpr int kLastPlainStoreId = 7000;  // the market build sells only the ids above
constexpr int kFirstMarketStoreId = 7001;
constexpr int kLastMarketStoreId = 7005;
constexpr float kTutorialWait = 1.0f;

void showPublisherLoading(bool on) {
    if (auto* overlay = Network::PellorinUIManager::Instance())
        if (auto* image = overlay->loadingPrefab.get()) image->setActive(on);
}

// The game manager runs these routines, not the window, so they can go on after the window has
// been destroyed. That is why they test their refs again after waiting.
RoutineHandle onManager(Routine routine) {
    return startOnGameManager(std::move(routine));
}

}  // namespace

void mbWindow_ShopGemShop::describe(Type<mbWindow_ShopGemShop>& type) {
    using W = mbWindow_ShopGemShop;
    type.link("m_Gem", &W::m_Gem);
    type.link("m_Coin", &W::m_Coin);
    type.link("m_ItemParent", &W::m_ItemParent).required();
    type.link("m_SrcCampaignItem", &W::m_SrcCampaignItem).required();
    type.field("m_BannerWidthMAx", &W::m_BannerWidthMAx);
    type.method("SetUp", &W::SetUp);
    type.method("OnClickOK", &W::OnClickOK);
    type.method("OnClickConfirmOK", &W::OnClickConfirmOK);
    type.method("OnClickConfirmCancel", &W::OnClickConfirmCancel);
    type.method("OnClickCancel", &W::OnClickCancel);
    type.method("OnClickInfo1", &W::OnClickInfo1);
    type.method("OnClickInfo2", &W::OnClickInfo2);
}

// Decides by id range alone once campaigns are out. Both limits are inclusive: 7000 is shown only
// in the plain build, 7001 and 7005 only in the market build, and 7006 in neither.
bool mbWindow_ShopGemShop::IsShownPack(const Network::cShopInfo& entry) {
    if (entry.IsCampaign()) return false;
    int id = entry.store_id();
    if (Sys::cGameConfig::isKivraMarketBuild) return id >= kFirstMarketStoreId && id <= kLastMarketStoreId;
    return id <= kLastPlainStoreId;
}

// ---- the entries

void mbWindow_ShopGemShop::GemShop(Ref<mbView_Base> view, Ref<GameObject> bas) {
    // Returns at once; opening the shop and waiting for it to close happen in the routine, so the
    // caller learns nothing of the outcome.
    onManager(openAtView(std::move(view), std::move(bas)));
}

void mbWindow_ShopGemShop::GemShop(Ref<mbWindow_Base> win, Ref<GameObject> bas) {
    onManager(openAtWindow(std::move(win), std::move(bas)));
}

Routine mbWindow_ShopGemShop::openAtView(Ref<mbView_Base> view, Ref<GameObject> bas) {
    auto* v = view.get();
    if (!v) co_return;
    v->OpenWin(WINNAME, bas);
    Ref<GameObject> opened = v->windowObj();
    auto shop = opened ? opened->getComponent<mbWindow_ShopGemShop>() : Ref<mbWindow_ShopGemShop>();
    if (!shop) co_return;
    co_await shop->Execute();
    // Execute ends when the shop has closed. The object the caller named then becomes the current
    // window again, whether or not the view still exists.
    if (auto* windows = mbWindowController::instance(); windows && bas) windows->setWindowObj(bas);
}

Routine mbWindow_ShopGemShop::openAtWindow(Ref<mbWindow_Base> win, Ref<GameObject> bas) {
    auto* w = win.get();
    if (!w) co_return;
    w->OpenWindow(WINNAME, bas);
    Ref<GameObject> opened = w->windowObj();
    auto shop = opened ? opened->getComponent<mbWindow_ShopGemShop>() : Ref<mbWindow_ShopGemShop>();
    if (!shop) co_return;
    co_await shop->Execute();
    auto* windows = mbWindowController::instance();
    if (!windows) co_return;
    // The named object comes first. Without one, the window that opened the shop becomes current,
    // provided it has survived the wait.
    if (bas)
        windows->setWindowObj(bas);
    else if (win)
        windows->setWindowObj(Ref<GameObject>(&win->gameObject()));
}

// ---- the window's life

Routine mbWindow_ShopGemShop::Execute() {
    Ref<mbWindow_ShopGemShop> self(this);
    auto model = cShopManager::instance();
    // Both lists are needed. If either is missing, a request already running is waited out first,
    // and only then is a forced update sent.
    if (!model->ShopAll() || !model->AccountingShop()) {
        while (model->IsBusy()) co_await nextFrame();
        model->UpdateShopInfo(true);
        if (self) self->OpenLoading();
        co_await nextFrame();
        while (model->IsBusy()) co_await nextFrame();
        if (self) self->CloseLoading();
    }
    // The waits above may have outlived the window. Members are used directly from here, so this
    // test has to come first.
    if (!self) co_return;
    m_Cond = eCond::None;
    // The packs could not be listed (their request failed or was given up): the shop has nothing
    // to show, and says so as it closes rather than stay empty.
    if (model->ShopAll() && model->AccountingShop())
        SetUp();
    else
        co_await closeAfterDrop(false);
    if (!self) co_return;
    // The value is kept for the matching End call, which the Exit case makes.
    int64_t oldgem = model->Begin();
    // Each pass has to wait, return or change the state. A case that did none of these would spin
    // inside one frame and freeze the game.
    while (self) {
        switch (self->m_Cond) {
            case eCond::Exit: {
                if (auto* windows = mbWindowController::instance())
                    windows->setWindowObj(Ref<GameObject>(&self->gameObject()));
                // The flag lives on the heap and is shared with the callback, which may run after
                // this routine has gone on or ended.
                auto closed = std::make_shared<bool>(false);
                Ref<mbWindow_ShopGemShop> closing = self;
                // The window to return to comes back, or none is current; only the shop's own
                // object goes, whatever it was opened under (a view, a window, the status bar).
                self->Return([closing, closed] {
                    *closed = true;
                    auto* w = closing.get();
                    auto* windows = mbWindowController::instance();
                    if (!w || !windows) return;
                    // False means there is no window to go back to: the controller is left without
                    // a current window, and the shop destroys its own object here.
                    if (!w->reopenBackWindow(*windows)) {
                        windows->setWindowObj({});
                        destroy(w->object());
                    }
                });
                model->End(oldgem);
                while (!*closed && self) co_await nextFrame();
                co_return;
            }
            case eCond::StandBy: {
                // A sale the store took earlier and the server has not answered is finished as the
                // shop opens, and the rows show what it bought.
                if (!self->m_KeptSaleAsked) {
                    // Raised before the first wait, so the question is asked once in the life of
                    // this window, whatever the answer.
                    self->m_KeptSaleAsked = true;
                    if (Common::cPurchase::instance().hasUnfinishedSale()) {
                        // Leaving StandBy blocks the info buttons and the back key while the kept
                        // sale is being finished.
                        self->m_Cond = eCond::None;
                        co_await cGemPurchase::FinishKeptSale(Ref<mbWindow_Base>(self.get()));
                        if (!self) co_return;
                        co_await self->refreshBonusRows();
                        if (!self) co_return;
                        // refreshBonusRows sets Exit when the history request was given up.
                        // Putting StandBy over it would keep open a shop that has to close.
                        if (self->m_Cond != eCond::Exit) self->m_Cond = eCond::StandBy;
                        break;
                    }
                }
                int64_t modified = model->AccountingModfyDate();
                // The stored date only moves forward: with 200 stored and 100 from the model
                // nothing is written.
                if (modified > Sys::cGameSetting::gemshopModifyDate())
                    Sys::cGameSetting::setGemshopModifyDate(modified);
                co_await nextFrame();
                break;
            }
            case eCond::Cancel:
                self->m_Cond = eCond::Exit;
                co_await nextFrame();
                break;
            case eCond::ItemNormal: {
                Ref<mbWindow_Base> base(self.get());
                // The id is copied first because m_TargetInfo belongs to the window and a later
                // tap can replace it while the purchase is still running.
                const int32_t storeId = self->m_TargetInfo.store_id();
                // A pack over the gem cap only warns; a purchase, bought or not, asks for the history.
                const bool purchased = model->checkGemLimit(storeId);
                auto told = std::make_shared<bool>(false);
                co_await cGemPurchase::Buy(base, storeId, told);
                if (!self) co_return;
                if (purchased) {
                    co_await self->refreshBonusRows(*told);
                    if (!self) co_return;
                    // This leaves the switch, not the loop, so the next pass reaches the Exit case
                    // instead of being set back to StandBy.
                    if (self->m_Cond == eCond::Exit) break;
                }
                // The purchase may have opened windows of its own, so the shop is made the current
                // one again before it accepts taps.
                if (auto* windows = mbWindowController::instance())
                    windows->setWindowObj(Ref<GameObject>(&self->gameObject()));
                self->m_Cond = eCond::StandBy;
                break;
            }
            case eCond::ItemCampaign: {
                co_await mbWindow_ShopConfirmCampaign::OpenCamaignConfirmAtWin(
                    Ref<GameObject>(&self->gameObject()), self->m_TargetInfo);
                if (!self) co_return;
                // The confirm window was opened from the shop's object; afterwards the shop is
                // moved back to the last place among its siblings.
                self->gameObject().transform().setAsLastSibling();
                self->m_Cond = eCond::StandBy;
                break;
            }
            case eCond::Info1:
            case eCond::Info2: {
                auto mode = self->m_Cond == eCond::Info1 ? mbWindow_ShopDialog::eMode::Notification01
                                                         : mbWindow_ShopDialog::eMode::Notification02;
                co_await mbWindow_ShopDialog::ExecuteDialog(Ref<mbWindow_Base>(self.get()), mode, false);
                if (!self) co_return;
                self->m_Cond = eCond::StandBy;
                break;
            }
            // Covers None, the state while the rows are being built: the loop idles here until
            // CoSetUpUI sets StandBy.
            default:
                co_await nextFrame();
                break;
        }
    }
}

// The history asked for again after a purchase: a pack bought before loses its bonus line. The
// history given up closes the shop (`told`: a purchase has just said how it ended).
Routine mbWindow_ShopGemShop::refreshBonusRows(bool told) {
    Ref<mbWindow_ShopGemShop> self(this);
    co_await GetPurchaseInfoEnumerator();
    if (!self) co_return;
    if (m_HistoryDropped) {
        co_await closeAfterDrop(told);
        co_return;
    }
    // Rows are updated in place rather than built again, each by looking up its own store id in
    // the history just received.
    for (const auto& row : m_ItemsNormal)
        if (auto* r = row.get())
            if (const Network::cShopInfo* entry = r->Info()) r->UpdateBonusText(bought(entry->store_id()));
}

// A request of the shop given up leaves it closing: the player hears that the connection failed,
// unless a purchase has just said how it ended.
Routine mbWindow_ShopGemShop::closeAfterDrop(bool told) {
    Ref<mbWindow_ShopGemShop> self(this);
    if (!told)
        co_await cGemPurchase::OneButtonDialog(Ref<mbWindow_Base>(this),
                                               GM::cLocalize::Get("ShopUIGemShopTitle"),
                                               GM::cLocalize::Get("Error_NetworkConnectionFailed"));
    // Exit is set only after the dialog has been answered, so the message is not closed together
    // with the shop.
    if (self) self->m_Cond = eCond::Exit;
}

void mbWindow_ShopGemShop::SetUp() {
    Common::cShopBanner::Download(false);
    // The bar of the current view is remembered so that onUpdate can refresh it when the amounts
    // change.
    if (auto* views = mbViewController::instance())
        if (auto view = views->GetCurrentViewBase()) m_shortcut = view->m_Shortcut;
    onManager(CoSetUpUI());
}

void mbWindow_ShopGemShop::OpenLoading() {
    if (auto* windows = mbWindowController::instance()) windows->OpenLoading(&gameObject(), {});
}

void mbWindow_ShopGemShop::CloseLoading() {
    if (auto* windows = mbWindowController::instance()) windows->CloseLoading();
}

Routine mbWindow_ShopGemShop::CoSetUpUI() {
    Ref<mbWindow_ShopGemShop> self(this);
    auto model = cShopManager::instance();
    // While this holds, taps on rows are ignored and onUpdate keeps the rows disabled. Each way
    // out below has to release it, including those taken when the window has gone.
    model->setLock(true);
    while (!model->ShopAll()) co_await nextFrame();
    const auto* paid = model->AccountingShop();
    if (!paid || !self) {
        model->setLock(false);
        co_return;
    }
    // A copy is taken because the routine waits many times below, and the model may replace its
    // own list in the meantime.
    std::vector<Network::cShopInfo> entries(paid->begin(), paid->end());
    // A rebuild starts from an empty parent. Both row lists are emptied along with it, so that
    // onUpdate does not go on working with the old rows.
    if (auto* parent = self->m_ItemParent.get())
        for (size_t i = parent->transform().childCount(); i-- > 0;)
            destroy(Ref<Object>(&parent->transform().child(i).gameObject()));
    self->m_ItemsNormal.clear();
    self->m_ItemsCampaign.clear();
    model->InitPurchase();

    showPublisherLoading(true);
    co_await self->GetPurchaseInfoEnumerator();
    // The cover is taken down before the window is tested, so it does not stay up if the window
    // was destroyed during the request.
    showPublisherLoading(false);
    if (!self || self->m_HistoryDropped) {
        // The lock is released before the dialog, because the routine ends here and nothing later
        // would do it.
        model->setLock(false);
        if (self) co_await self->closeAfterDrop(false);
        co_return;
    }

    for (const auto& entry : entries) {
        // Once the window has gone, the remaining entries are skipped rather than the routine
        // left, so the release of the lock after the loop is still reached.
        if (!entry.IsCampaign() || !entry.IsInTheCounter() || !self) continue;
        auto init = [self](Ref<GameObject> row) {
            auto* w = self.get();
            auto* r = row.get();
            if (!w || !r || !w->m_ItemParent) return;
            r->transform().setParent(&w->m_ItemParent->transform(), false);
            if (auto campaign = r->getComponent<mbUI_ShopItemCampaign>())
                w->m_ItemsCampaign.push_back(campaign);
        };
        auto tap = [self](Ref<GameObject> row) {
            if (auto* w = self.get()) w->OnClickCampaignItem(std::move(row));
        };
        // The rows are created one at a time, each waited for, which keeps them in the order of
        // the entries.
        co_await mbUI_ShopItemCampaign::Create(self->m_SrcCampaignItem, entry, false, init, tap,
                                               self->m_BannerWidthMAx);
    }
    if (!self) {
        model->setLock(false);
        co_return;
    }
    for (const auto& row : self->m_ItemsCampaign)
        if (auto* r = row.get()) r->gameObject().setActive(true);

    for (const auto& entry : entries) {
        if (!IsShownPack(entry)) continue;
        auto tap = [self](Ref<GameObject> row) {
            if (auto* w = self.get()) w->OnClickNomalItem(std::move(row));
        };
        // The market build passes false for every pack here, whatever the history says.
        bool before = !Sys::cGameConfig::isKivraMarketBuild && self->bought(entry.store_id());
        auto row =
            UI::mbUI_ShopItem::SetupItem(self->m_ItemParent ? &self->m_ItemParent->transform() : nullptr,
                                         &entry, Ref<Component>(self.get()), tap, before);
        if (auto* r = row.get()) {
            // A new row starts disabled. onUpdate enables it once the lock is released and its
            // product is available.
            r->SetInteractable(false);
            self->m_ItemsNormal.push_back(row);
        }
    }

    // The opening animation, if the window has one, runs to its end before the tutorial may
    // appear.
    if (auto direction = self->gameObject().getComponent<mbViewDirection>())
        while (self && direction && direction->isRunDirection()) co_await nextFrame();
    co_await Story::mbUI_Tutorial::CoCreate(GM::eTutorialType::GemShpFirst, kTutorialWait, "", -1, false);
    if (self) {
        // Only now does Execute leave its idle state, so a kept sale and the info buttons wait
        // until the rows and the tutorial are done.
        self->m_Cond = eCond::StandBy;
        if (auto* windows = mbWindowController::instance())
            windows->setWindowObj(Ref<GameObject>(&self->gameObject()));
    }
    model->setLock(false);
}

// ---- which products were bought before

Routine mbWindow_ShopGemShop::GetPurchaseInfoEnumerator() {
    // Turns a callback request into something a routine can wait for. There are three ways to end:
    // success fills the list, failure raises one flag, and a dropped request raises another.
    Ref<mbWindow_ShopGemShop> self(this);
    // A failed request leaves the list as it was last known, so that nothing waits for ever.
    auto kept = storeIdListOfAtLeastOncePurchasedProducts;
    // An unset list means no answer yet, while an empty one means nothing was bought before. The
    // reset and both flags have to come before the request, or an old result would end the wait at
    // once.
    storeIdListOfAtLeastOncePurchasedProducts.reset();
    m_HistoryFailed = false;
    m_HistoryDropped = false;
    Network::cNetworkListenerManager::getPurchaseInfo(this);
    while (self && !self->storeIdListOfAtLeastOncePurchasedProducts && !self->m_HistoryFailed &&
           !self->m_HistoryDropped)
        co_await nextFrame();
    // Runs after a failure as well as after a dropped request. If nothing was known before, an
    // empty list is stored, and bought then answers false for every id.
    if (self && !self->storeIdListOfAtLeastOncePurchasedProducts)
        self->storeIdListOfAtLeastOncePurchasedProducts = kept ? *kept : std::vector<int>{};
}

void mbWindow_ShopGemShop::OnSuccessGetPurchaseInfo(
    Network::cReplyArray<Network::ResponseGetPurchaseInfo> responseArray) {
    std::vector<int> ids;
    // A reply without an array still counts as a success with no purchases, so the wait ends.
    if (responseArray)
        for (const auto& record : *responseArray) ids.push_back(record.store_id);
    storeIdListOfAtLeastOncePurchasedProducts = std::move(ids);
}

void mbWindow_ShopGemShop::OnFailedGetPurchaseInfo(int) {
    // A failure only ends the wait, and the shop stays open with the earlier history. A dropped
    // request, by contrast, makes the callers close the shop.
    m_HistoryFailed = true;
}

void mbWindow_ShopGemShop::onRequestDropped(Network::eListenerType type) {
    if (type == Network::eListenerType::GetPurchaseInfo) m_HistoryDropped = true;
}

// Answers false as well while the list is unset, that is, while a request is still under way.
bool mbWindow_ShopGemShop::bought(int storeId) const {
    const auto& ids = storeIdListOfAtLeastOncePurchasedProducts;
    return ids && std::find(ids->begin(), ids->end(), storeId) != ids->end();
}

// ---- taps

void mbWindow_ShopGemShop::OnClickOK() {
    Sys::cDebug::Log("OnClickOK()");
    // The four closing buttons share this state; Execute turns it into Exit on its next pass and
    // closes from there.
    m_Cond = eCond::Cancel;
}

void mbWindow_ShopGemShop::OnClickConfirmOK() {
    Sys::cDebug::Log("OnClickConfirmOK()");
    m_Cond = eCond::Cancel;
}

void mbWindow_ShopGemShop::OnClickConfirmCancel() {
    Sys::cDebug::Log("OnClickConfirmCancel()");
    m_Cond = eCond::Cancel;
}

void mbWindow_ShopGemShop::OnClickCancel() {
    Sys::cDebug::Log("OnClickCancel()");
    m_Cond = eCond::Cancel;
}

void mbWindow_ShopGemShop::OnClickInfo1() {
    // Accepted only in StandBy, so the dialog cannot replace a purchase or a closing already in
    // progress.
    if (m_Cond != eCond::StandBy) return;
    Sys::cDebug::Log("OnClickInfo1()");
    m_Cond = eCond::Info1;
}

void mbWindow_ShopGemShop::OnClickInfo2() {
    if (m_Cond != eCond::StandBy) return;
    Sys::cDebug::Log("OnClickInfo2()");
    m_Cond = eCond::Info2;
}

void mbWindow_ShopGemShop::OnClickNomalItem(Ref<GameObject> row) {
    if (cShopManager::instance()->Lock()) return;
    m_Cond = eCond::ItemNormal;
    // The entry is copied into the window, so Execute can go on using it even if the row is
    // destroyed later. Execute sees the new state only after this handler has returned, when the
    // target is already in place.
    if (auto* r = row.get())
        if (auto item = r->getComponent<UI::mbUI_ShopItem>())
            if (const Network::cShopInfo* entry = item->Info()) m_TargetInfo = *entry;
}

void mbWindow_ShopGemShop::OnClickCampaignItem(Ref<GameObject> row) {
    if (cShopManager::instance()->Lock()) return;
    m_Cond = eCond::ItemCampaign;
    if (auto* r = row.get())
        if (auto campaign = r->getComponent<mbUI_ShopItemCampaign>())
            if (const Network::cShopInfo* entry = campaign->Info()) m_TargetInfo = *entry;
}

// ---- every frame

void mbWindow_ShopGemShop::onUpdate() {
    // The back key works only in StandBy, so it does not close the shop beneath a dialog or during
    // a purchase.
    if (Input::backDown() && m_Cond == eCond::StandBy) OnClickCancel();
    if (showPossessions(m_Coin.get(), m_CoinOld, m_Gem.get(), m_GemOld))
        if (auto* bar = m_shortcut.get()) bar->UpdateCGvUserInfo();
    auto model = cShopManager::instance();
    // A requested rebuild waits until the model is idle. The flag is lowered first, so one request
    // leads to one rebuild.
    if (m_RqUpdate && !model->IsBusy()) {
        m_RqUpdate = false;
        SetUp();
    }
    // While the store lock holds, a tap on a row is ignored: the rows say so rather than look
    // ready to buy.
    const bool open = !model->Lock();
    for (const auto& row : m_ItemsNormal)
        if (auto* r = row.get())
            if (const Network::cShopInfo* entry = r->Info())
                r->SetInteractable(open && entry->IsAvailProduct());
    for (const auto& row : m_ItemsCampaign)
        if (auto* r = row.get())
            if (const Network::cShopInfo* entry = r->Info())
                r->SetInteractable(open && entry->IsAvailProduct());
}

// The shortcut bar's gem button runs the shop's whole life once its window is open: named to the
// bar at start-up.
void nameGemShopForShortcut() {
    // The bar has already opened the window when it calls this, so only Execute is started. The
    // window is used without a null test, so the bar has to pass a live one.
    mbGenericShortcut::setGemShopRun([](const Ref<GameObject>& window) {
        auto shop = window->getComponent<mbWindow_ShopGemShop>();
        if (!shop) return;
        if (auto* manager = Sys::mbGameManager::instance()) manager->startRoutine(shop->Execute());
    });
}

}  // namespace Braxo::View
