#include "screens/shop/window_shop.h"

#include "content/icon_classes.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/game_manager.h"
#include "core/global_value.h"
#include "core/sound/se.h"
#include "engine/base/format.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "screens/framework/common_dialog.h"
#include "screens/framework/generic_shortcut.h"
#include "screens/framework/view_base.h"
#include "screens/framework/view_controller.h"
#include "screens/framework/window_controller.h"
#include "screens/shop/shop_manager.h"
#include "screens/shop/ui_shop_item.h"
#include "screens/shop/window_shop_confirm.h"
#include "screens/shop/window_shop_result.h"
#include "screens/shop/window_shop_sell.h"
#include "server/user_records.h"
#include "story/ui_tutorial.h"

namespace Braxo::View {

namespace {

using GM::cLocalize;
using GM::eShop;
using Network::cShopInfo;

constexpr float kRowsGoAfter = 1.0f;
constexpr float kShopTutorialWait = 1.0f;

bool shopListsReady(const cShopManager& model) {
    return model.ShopAll() && !model.ShopAll()->empty() && !model.IsBusy();
}

}  // namespace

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
    type.method("OnClickLineUp", &mbWindow_Shop::OnClickLineUp);
    type.method("OnClickSellItem", &mbWindow_Shop::OnClickSellItem);
    type.method("OnClickCancel", &mbWindow_Shop::OnClickCancel);
}

// ---- openers

const char* mbWindow_Shop::nameOf(eShop shopid) {
    size_t at = static_cast<size_t>(shopid);
    return at < std::size(winnames) ? winnames[at] : nullptr;
}

void mbWindow_Shop::startOnManager(Routine routine) {
    if (auto* manager = Sys::mbGameManager::instance()) manager->startRoutine(std::move(routine));
}

void mbWindow_Shop::NormalShop(Ref<mbWindow_Base> win) {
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
    Ref<GameObject> back = parent ? Ref<GameObject>(&parent->gameObject()) : Ref<GameObject>();
    startOnManager(openWindowAtWin(std::move(parent), eShop::Consumption, std::move(back)));
}

void mbWindow_Shop::ConsumptionShopAtView(Ref<mbView_Base> parent) {
    startOnManager(openWindowAtView(std::move(parent), eShop::Consumption, {}));
}

Routine mbWindow_Shop::openWindowAtView(Ref<mbView_Base> view, eShop shopid, Ref<GameObject> winobj) {
    m_instance = {};
    const char* name = nameOf(shopid);
    if (!name || !view) co_return;
    auto model = cShopManager::instance();
    auto* windows = mbWindowController::instance();
    if (windows) windows->OpenLoading(&view->gameObject(), {});
    while (view && !shopListsReady(*model)) co_await nextFrame();
    if (windows) windows->CloseLoading();
    if (!view) co_return;
    view->OpenWin(name, winobj);
    Ref<GameObject> current = windows ? windows->windowObj() : Ref<GameObject>();
    m_instance = current ? current->getComponent<mbWindow_Shop>() : Ref<mbWindow_Shop>();
    if (!m_instance) co_return;
    co_await view->startRoutine(m_instance->Execute());
    m_instance = {};
}

Routine mbWindow_Shop::openWindowAtWin(Ref<mbWindow_Base> win, eShop shopid, Ref<GameObject> winobj) {
    m_instance = {};
    const char* name = nameOf(shopid);
    if (!name || !win) co_return;
    auto model = cShopManager::instance();
    model->UpdateShopInfo(true);
    auto* windows = mbWindowController::instance();
    if (windows) windows->OpenLoading(&win->gameObject(), {});
    while (win && !shopListsReady(*model)) co_await nextFrame();
    if (windows) windows->CloseLoading();
    if (!win) co_return;
    win->OpenWindow(name, winobj);
    Ref<GameObject> current = windows ? windows->windowObj() : Ref<GameObject>();
    m_instance = current ? current->getComponent<mbWindow_Shop>() : Ref<mbWindow_Shop>();
    if (!m_instance) co_return;
    co_await win->startRoutine(m_instance->Execute());
    m_instance = {};
}

// ---- life of the window

void mbWindow_Shop::onStart() {
    Init();
    Common::cMaterialIcon::Download();
    Common::cAccessoryIcon::Download();
    Common::cUnitIcon::Download();
    if (auto* views = mbViewController::instance())
        if (auto view = views->GetCurrentViewBase())
            view->startRoutine(Story::mbUI_Tutorial::CoCreate(GM::eTutorialType::ItemShopFirst,
                                                              kShopTutorialWait, "", -1, false));
}

void mbWindow_Shop::onEnable() {
    cShopManager::instance()->UpdateShopInfo(false);
}

void mbWindow_Shop::onUpdate() {
    if (m_Shop != eShop::None && m_Shop != eShop::Pawn) updateTime();
}

Routine mbWindow_Shop::Execute() {
    Ref<mbWindow_Shop> self(this);
    int64_t oldgem = cShopManager::instance()->Begin();
    m_Result = eResult::None;
    m_Closing = false;
    co_await startRoutine(SetUpUI());
    while (self && m_Result == eResult::None) co_await nextFrame();
    if (!self) co_return;
    auto* windows = mbWindowController::instance();
    if (!windows) co_return;
    windows->setWindowObj(self->object());
    auto closed = std::make_shared<bool>(false);
    self->Return([self, closed] {
        if (auto* window = self.get()) window->returnDelegate();
        *closed = true;
    });
    while (!*closed) co_await nextFrame();
    if (self) destroy(self->object());
    cShopManager::instance()->End(oldgem);
}

Routine mbWindow_Shop::SetUpUI() {
    Ref<mbWindow_Shop> self(this);
    auto model = cShopManager::instance();
    m_shortcut = {};
    if (auto bar = GameObject::find(GENERIC_SHORTCUT)) m_shortcut = bar->getComponent<mbGenericShortcut>();
    if (!m_shortcut)
        if (auto* view = m_ParentViewBase.get()) m_shortcut = view->m_Shortcut;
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
        for (size_t i = 0; i < t.childCount(); ++i) destroy(Ref<GameObject>(&t.child(i).gameObject()));
    }
    const cShopManager::Lists* all = model->ShopAll();
    size_t kind = static_cast<size_t>(m_Shop);
    const cShopManager::ShopList* list = all && kind < all->size() ? (*all)[kind].get() : nullptr;
    Ref<mbWindow_Shop> window(this);
    auto onclick = [window](Ref<GameObject> obj) {
        if (auto* w = window.get()) w->OnClickItem(std::move(obj));
    };
    if (list && m_ItemParent)
        for (const cShopInfo& entry : *list)
            if (auto row = UI::mbUI_ShopItem::SetupItem(&m_ItemParent->transform(), &entry,
                                                        Ref<Component>(this), onclick, false))
                m_Items.push_back(row);
    if (auto* scroll = m_Scroll.get()) scroll->setVerticalNormalizedPosition(1);
    if (auto* banner = m_DiscountObj.get()) {
        int32_t d = list && !list->empty() ? list->front().discount : 100;
        bool shown = d != 100 && m_Discount;
        banner->setActive(shown);
        if (shown) m_Discount->setText(format(cLocalize::Get("ShopUIDiscount"), 100 - d));
    }
    updatePossessionCost();
}

void mbWindow_Shop::updatePossessionCost() {
    auto& session = Sys::cGlobalValue::instance();
    int64_t coins = session.userInfo() ? session.userInfo()->coin : 0;
    int64_t gems = session.gem();
    bool changed = false;
    if (auto* t = m_Coin.get(); t && coins != m_CoinOld) {
        t->setText(std::to_string(coins));
        m_CoinOld = coins;
        changed = true;
    }
    if (auto* t = m_Gem.get(); t && gems != m_GemOld) {
        t->setText(std::to_string(gems));
        m_GemOld = gems;
        changed = true;
    }
    if (changed)
        if (auto* bar = m_shortcut.get()) bar->UpdateCGvUserInfo();
}

void mbWindow_Shop::updateTime() {
    auto* line = m_TimeRemain.get();
    if (!line) return;
    int64_t s = cShopManager::instance()->getShopTimeRemain(m_Shop);
    int64_t minutes = s / 60;
    if (minutes == m_TimeOld) return;
    m_TimeOld = minutes;
    if (m_Shop == eShop::Guerrilla) {
        line->setText(format(cLocalize::Get("ShopUIGuerrillaTime"), minutes));
        return;
    }
    if (s > -60 && s < 60) cShopManager::instance()->UpdateShopInfo(false);
    line->setText(format(cLocalize::Get("ShopUILineUpTime"), minutes));
}

// ---- buying

void mbWindow_Shop::BuyItems(const cShopInfo* inf) {
    auto* window = m_instance.get();
    if (!window || !inf || window->m_Buying) return;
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
    m_Buying = true;
    struct Done {
        Ref<mbWindow_Shop> window;
        ~Done() {
            if (auto* w = window.get()) w->m_Buying = false;
        }
    } done{self};
    auto model = cShopManager::instance();
    auto answer = std::make_shared<mbWindow_ShopConfirm::eResult>(mbWindow_ShopConfirm::eResult::None);
    model->setTarget(&inf, 0);
    co_await startRoutine(mbWindow_ShopConfirm::execConfirm(
        Ref<mbWindow_Base>(this), [answer](mbWindow_ShopConfirm::eResult r) { *answer = r; }));
    if (!self) co_return;
    auto* windows = mbWindowController::instance();
    if (windows) windows->setWindowObj(object());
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
        OpenWindow(WINDOW_COMMON, object());
        if (windows)
            if (auto current = windows->windowObj())
                if (auto dialog = current->getComponent<mbWindow_CommonDialog>()) {
                    dialog->setText(cLocalize::Get("ShopUIItem"), cLocalize::Get("Error_ItemCountOverLimit"));
                    dialog->setTapFunction(
                        [] {
                            auto* w = mbWindowController::instance();
                            if (!w) return;
                            Ref<GameObject> back = w->GetBackWin();
                            w->setWindowObj(back);
                            if (auto* b = back.get()) b->setActive(true);
                        },
                        std::string(), false);
                }
    }
    while (self && (!windows || windows->windowObj().get() != &gameObject())) co_await nextFrame();
    if (!self) co_return;
    co_await startRoutine(SetUpUI());
}

// ---- other buttons

void mbWindow_Shop::OnClickLineUp() {
    if (m_Buying) return;
    startRoutine(execLineup());
}

// The lineup window confirms the reshuffle's price; OK reshuffles and the list is built anew.
Routine mbWindow_Shop::execLineup() {
    Ref<mbWindow_Shop> self(this);
    m_Buying = true;
    struct Done {
        Ref<mbWindow_Shop> window;
        ~Done() {
            if (auto* w = window.get()) w->m_Buying = false;
        }
    } done{self};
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
    if (mbWindow_ShopConfirm::Result() != mbWindow_ShopConfirm::eResult::OK || !model->shuffle()) co_return;
    OpenLoading();
    while (model->IsBusy()) co_await nextFrame();
    if (!self) co_return;
    CloseLoading();
    co_await startRoutine(SetUpUI());
}

void mbWindow_Shop::OnClickSellItem() {
    SellItem();
}

void mbWindow_Shop::SellItem() {
    if (auto* window = m_instance.get()) window->OpenSellItem();
}

void mbWindow_Shop::OpenSellItem() {
    startRoutine(mbWindow_ShopSell::CoPawnShopAtWin(Ref<mbWindow_Base>(this)));
}

void mbWindow_Shop::Term() {
    if (m_Closing) return;
    m_Closing = true;
    for (auto& row : m_Items)
        if (auto* r = row.get()) destroy(r->object(), kRowsGoAfter);
    m_Items.clear();
    m_Result = eResult::Close;
}

void mbWindow_Shop::OpenLoading() {
    if (auto* w = mbWindowController::instance()) w->OpenLoading(&gameObject(), {});
}

void mbWindow_Shop::CloseLoading() {
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
}

}  // namespace Braxo::View
