/*
 * Runs the shop screen as a small state machine. Entering starts one routine that sends three
 * purchase queries in turn and then acts on `m_Condition` frame by frame. Taps and the screen's
 * option do no more than set that condition; the routine opens the matching window, waits for it
 * to go and falls back to StandBy. The queries come first because their replies fill the id lists
 * that decide which banners Setup may build. The routines can outlast the view, so they hold a Ref
 * to it and test it after waiting.
 */
#include "screens/shop/view_shop.h"

#include <algorithm>
#include <cctype>

#include "content/icon_classes.h"
#include "content/localize.h"
#include "core/game_manager.h"
#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_rect.h"
#include "framework/common_dialog.h"
#include "framework/generic_shortcut.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/shop/shop_item_campaign.h"
#include "screens/shop/window_certify_age.h"
#include "screens/shop/window_exchange_item.h"
#include "screens/shop/window_shop.h"
#include "screens/shop/window_shop_confirm_campaign.h"
#include "screens/shop/window_shop_equip_workshop.h"
#include "screens/shop/window_shop_gem_shop.h"
#include "screens/shop/window_shop_sell.h"
#include "server/network_listener_manager.h"

namespace Braxo::View {

namespace {

using eShopCondition = mbView_Shop::eShopCondition;

// Store ids that `bannerAllowed` treats apart. The daily range includes both ends: 105 is looked
// up in the daily list, while 107 falls through to the campaign check.
constexpr int32_t kWeeklyPackage = 103;
constexpr int32_t kFirstDailyPackage = 104;
constexpr int32_t kLastDailyPackage = 106;
constexpr float kLeftWindowDelay = 0.5f;
constexpr float kNoDirectionWait = 0.3f;

bool listsHold(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A reply replaces what the screen knew; a failed query keeps it (see the failure handlers).
template <class Records, class Field>
void keepIds(std::vector<int32_t>& into, const Records& records, Field field) {
    // Clearing comes before the null check, so a successful reply without records leaves the list
    // empty and nothing is held back by it any more.
    into.clear();
    if (!records) return;
    // `field` is a pointer to member, which lets one template serve three reply types. The id is
    // narrowed to 32 bits to compare with `store_id()`.
    for (const auto& record : *records) into.push_back(static_cast<int32_t>(record.*field));
}

}  // namespace

void mbView_Shop::describe(Type<mbView_Shop>& type) {
    type.link("m_SrcOverCounterBtn", &mbView_Shop::m_SrcOverCounterBtn);
    type.link("m_ParentBanner", &mbView_Shop::m_ParentBanner);
    type.link("m_ScrollView", &mbView_Shop::m_ScrollView);
    type.method("OnClickEntry", &mbView_Shop::OnClickEntry);
}

void mbView_Shop::onCreate() {
    // Keys must be lower case, because `conditionOfOption` lowers the option before the lookup and
    // a key with a capital would never match. Several conditions have two names, such as "gem" and
    // "gemshop".
    m_DicOption = {
        {"gemshop", eShopCondition::GemShop},         {"gem", eShopCondition::GemShop},
        {"guerrillashop", eShopCondition::Guerrilla}, {"guerrilla", eShopCondition::Guerrilla},
        {"itemshop", eShopCondition::ItemShop},       {"pawn", eShopCondition::SellItem},
        {"sellitem", eShopCondition::SellItem},       {"equipworkshop", eShopCondition::EquipWorkShop},
        {"stamina", eShopCondition::Stamina},         {"pointshop", eShopCondition::PointShop},
        {"exchangepoint", eShopCondition::PointShop}, {"exchangeitem", eShopCondition::ExchangeItem},
    };
    m_Direction = getComponent<mbViewDirection>();
}

// ---- entering and leaving

void mbView_Shop::OnEnter(OnEnterHandler handler) {
    m_Instance = Ref<mbView_Shop>(this);
    m_RqCancel = false;
    setEnable(true);
    Common::cShopBanner::Download(false);
    CreateGenericShortcut(nullptr);
    // The view stays disabled until the first Setup pass in `Execute` enables it, so the screen is
    // not usable with lists and banners still missing.
    setEnableView(false);
    startRoutine(Execute());
    mbView_Base::OnEnter(std::move(handler));
}

void mbView_Shop::OnPreLeave() {
    m_RqCancel = true;
    mbView_Base::OnPreLeave();
}

void mbView_Shop::OnLeave(OnLeaveHandler handler) {
    m_Instance = {};
    Common::cShopBanner::Unload();
    ClearExBanner();
    // A window still open is destroyed after a delay, but its handle is dropped at once, so a
    // `runShop` waiting on `m_ViewChild` stops waiting without sitting out the delay.
    if (m_ViewChild) destroy(m_ViewChild, kLeftWindowDelay);
    m_ViewChild = {};
    mbView_Base::OnLeave(std::move(handler));
}

// ---- the screen's routine

Routine mbView_Shop::Execute() {
    Ref<mbView_Shop> self(this);
    // The flag is lowered before the request goes out. Lowered afterwards, it could wipe out an
    // answer that came within the call, and the wait below would never end.
    hasGetPurchaseInfoFinished = false;
    Network::cNetworkListenerManager::getPurchaseInfo(this);
    while (self && !self->hasGetPurchaseInfoFinished) co_await nextFrame();
    if (!self) co_return;
    hasGetPurchaseInfoFinished = false;
    hasCheckWeeklyPackageFinished = false;
    Network::cNetworkListenerManager::CheckWeeklyPackage(this);
    while (self && !self->hasCheckWeeklyPackageFinished) co_await nextFrame();
    if (!self) co_return;
    hasCheckWeeklyPackageFinished = false;
    hasCheckDailyPackageFinished = false;
    Network::cNetworkListenerManager::CheckDailyPackage(this);
    while (self && !self->hasCheckDailyPackageFinished) co_await nextFrame();
    if (!self) co_return;
    hasCheckDailyPackageFinished = false;

    mbGenericShortcut::setEnebleViewChange(false);
    bool firstPass = true;
    // Taps are accepted in StandBy alone, so starting in Setup also keeps them out until the lists
    // and banners are ready.
    m_Condition = eShopCondition::Setup;
    m_ViewChild = {};
    while (self) {
        eShopCondition state = m_Condition;
        switch (state) {
            case eShopCondition::GemShop:
            case eShopCondition::ItemShop:
            case eShopCondition::Guerrilla:
            case eShopCondition::SellItem:
            case eShopCondition::Stamina:
            case eShopCondition::PointShop:
            case eShopCondition::ExchangeItem:
            case eShopCondition::EquipWorkShop:
            case eShopCondition::OverTherCounter:
                // Awaiting here keeps the loop from starting a second state while a window is up.
                co_await runShop(state);
                break;
            case eShopCondition::Setup:
                co_await Setup();
                if (!self) co_return;
                // The entrance direction and the unlocking of view changes belong to the first
                // pass; a later Setup refreshes the lists and banners without replaying them.
                if (firstPass) {
                    mbGenericShortcut::setEnebleViewChange(true);
                    if (auto* direction = m_Direction.get()) direction->startDirection(true, false, true);
                    setEnableView(true);
                    firstPass = false;
                }
                break;
            // StandBy lands here: the loop idles for a frame and looks at the condition again.
            default:
                break;
        }
        // Gives up the frame on each pass. Without it, StandBy would spin here and no tap could
        // ever change the condition.
        co_await nextFrame();
    }
}

// Carries one condition from opening to StandBy. The workshop and the campaign confirmation are
// routines that end by themselves, so they are awaited directly; the other cases just open a
// window, and its disappearance is watched below.
Routine mbView_Shop::runShop(eShopCondition state) {
    Ref<mbView_Shop> self(this);
    Ref<mbView_Base> view(this);
    switch (state) {
        case eShopCondition::EquipWorkShop:
            co_await mbWindow_ShopEquipWorkShop::OpenWin(view);
            if (self) m_Condition = eShopCondition::StandBy;
            co_return;
        case eShopCondition::OverTherCounter:
            // With no set chosen the confirmation is skipped and the screen simply returns to
            // StandBy.
            if (m_TargetOverCounter)
                co_await mbWindow_ShopConfirmCampaign::OpenCampaignConfirm(*m_TargetOverCounter);
            if (self) m_Condition = eShopCondition::StandBy;
            co_return;
        case eShopCondition::GemShop:
            mbWindow_ShopGemShop::GemShop(view, {});
            break;
        case eShopCondition::ItemShop:
            mbWindow_Shop::ConsumptionShopAtView(view);
            break;
        case eShopCondition::Guerrilla:
            mbWindow_Shop::GuerrillaShop(view, {});
            break;
        case eShopCondition::SellItem:
            mbWindow_ShopSell::PawnShopAtView(view);
            break;
        case eShopCondition::Stamina:
            OpenWin(WINDOW_STAMINA, {});
            break;
        case eShopCondition::PointShop:
            mbWindow_ExchangeItem::OpenAtView(*this, false);
            break;
        case eShopCondition::ExchangeItem:
            mbWindow_ExchangeItem::OpenAtView(*this, true);
            break;
        default:
            break;
    }
    // `m_Condition` keeps the handled state as long as this window stands, which is what makes the
    // tap handlers ignore the screen behind it.
    m_ViewChild = windowObj();
    // With no window yet, the state is handled again on the next frame.
    if (!m_ViewChild) co_return;
    while (self && self->m_ViewChild) co_await nextFrame();
    if (!self) co_return;
    m_Condition = eShopCondition::StandBy;
    m_ViewChild = {};
}

// Refreshes the shop lists under the loading cover. It first lets a running refresh finish, so
// that the later wait on `IsBusy` ends with this request and not with an earlier one.
Routine mbView_Shop::SyncInfo() {
    Ref<mbView_Shop> self(this);
    auto model = cShopManager::instance();
    while (model->IsBusy()) co_await nextFrame();
    model->UpdateShopInfo(true);
    OpenLoading();
    // The refresh starts on the game manager within the call; wait for its request to go out.
    co_await nextFrame();
    while (model->IsBusy()) co_await nextFrame();
    if (!self) co_return;
    CloseLoading();
    m_ShopInfo = model->ShopAll();
}

// The order matters: banners are built from the lists `SyncInfo` has just refreshed. StandBy is
// set before the option is read, so an empty or unknown option leaves the screen idle, while
// "Pawn" is lowered to "pawn" and opens SellItem.
Routine mbView_Shop::Setup() {
    Ref<mbView_Shop> self(this);
    co_await SyncInfo();
    if (!self) co_return;
    co_await SetupExBanner();
    if (!self) co_return;
    cShopManager::instance()->InitPurchase();
    m_Condition = eShopCondition::StandBy;
    if (auto* views = mbViewController::instance(); views && !views->option().empty())
        if (eShopCondition wanted = conditionOfOption(views->option()); wanted != eShopCondition::None)
            m_Condition = wanted;
    if (auto* scroll = m_ScrollView.get()) scroll->setVerticalNormalizedPosition(1);
}

mbView_Shop::eShopCondition mbView_Shop::conditionOfOption(const std::string& option) const {
    std::string lower = option;
    // The character goes through `unsigned char` because `tolower` is undefined for negative
    // values, which a plain `char` can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto found = m_DicOption.find(lower);
    return found == m_DicOption.end() ? eShopCondition::None : found->second;
}

// ---- banners of the sets sold over the counter

bool mbView_Shop::bannerAllowed(const Network::cShopInfo& entry) const {
    // The first matching rule decides. Weekly and daily ids are judged by their own lists and
    // never by `UserPurchaseList`, even when they carry a campaign set id. With 104 in the daily
    // list, entry 104 is hidden and 105 still shows. Entries outside these rules are allowed.
    int32_t id = entry.store_id();
    if (id == kWeeklyPackage) return !listsHold(UnavailableWeeklyPackageStoreIdList, id);
    if (id >= kFirstDailyPackage && id <= kLastDailyPackage)
        return !listsHold(UnavailableDailyPackageStoreIdList, id);
    if (entry.campaign_set_id != 0) return !listsHold(UserPurchaseList, id);
    return true;
}

// Rebuilds the banner rows from the paid list. Old rows are cleared first, so a repeated Setup
// does not double them.
Routine mbView_Shop::SetupExBanner() {
    ClearExBanner();
    auto model = cShopManager::instance();
    const cShopManager::ShopList* paid = model->AccountingShop();
    bool any = paid && std::any_of(paid->begin(), paid->end(), [](const Network::cShopInfo& entry) {
                   return entry.IsOverTheCounter() && entry.item_remain != 0;
               });
    // Without an unsold over-the-counter set there is no reason to wait for the banner download.
    if (!any) co_return;
    Ref<mbView_Shop> self(this);
    while (!Common::cShopBanner::IsDownloaded()) co_await nextFrame();
    if (!self) co_return;
    // The model's lists may be replaced while a row waits; walk a copy of the list of now.
    paid = model->AccountingShop();
    // The list is fetched again after the wait, and it may be gone by now.
    if (!paid) co_return;
    std::vector<Network::cShopInfo> entries(paid->begin(), paid->end());
    Ref<mbView_Shop> view(this);
    for (const Network::cShopInfo& entry : entries) {
        if (!bannerAllowed(entry)) continue;
        // Rows are awaited one at a time, which keeps `m_OverCounter` in list order. The callbacks
        // capture a Ref instead of `this`, since a row may arrive or be tapped after the view is
        // gone.
        co_await mbUI_ShopItemCampaign::Create(
            m_SrcOverCounterBtn, entry, true,
            [view](Ref<GameObject> row) {
                auto* screen = view.get();
                auto* made = row.get();
                if (!screen || !made) return;
                if (auto* parent = screen->m_ParentBanner.get())
                    made->transform().setParent(&parent->transform(), false);
                screen->m_OverCounter.push_back(row);
            },
            [view](Ref<GameObject> row) {
                if (auto* screen = view.get()) screen->OnClickItem(std::move(row));
            },
            m_BannerWidthMax);
        if (!self) co_return;
    }
    // The banners stand in list order before the parent's other children.
    for (auto it = m_OverCounter.rbegin(); it != m_OverCounter.rend(); ++it)
        if (auto* banner = it->get()) {
            banner->setActive(true);
            // Each banner goes in front of those placed before it, hence the backward walk: for A,
            // B, C it places C, then B, then A, and they end up as A, B, C.
            banner->transform().setAsFirstSibling();
        }
}

void mbView_Shop::ClearExBanner() {
    for (auto& banner : m_OverCounter) {
        auto* object = banner.get();
        if (!object) continue;
        // The pictures, inactive ones included, let go of their sprites and materials before the
        // row is destroyed.
        for (auto& image : object->getComponentsInChildren<Picture>(true)) {
            image->setSprite({});
            image->setMaterial({});
        }
        destroy(banner);
    }
    m_OverCounter.clear();
}

// ---- taps

void mbView_Shop::OnClickEntry(int ent) {
    if (m_Condition == eShopCondition::StandBy) m_Condition = static_cast<eShopCondition>(ent);
}

void mbView_Shop::OnClickItem(Ref<GameObject> itm) {
    auto* object = itm.get();
    if (m_Condition != eShopCondition::StandBy || !object) return;
    auto row = object->getComponent<mbUI_ShopItemCampaign>();
    if (!row) return;
    const Network::cShopInfo* set = row->Info();
    if (!set) return;
    // The entry is copied, not pointed at, because `runShop` reads it on a later frame and the
    // model's lists may be replaced by then.
    m_TargetOverCounter = *set;
    m_Condition = eShopCondition::OverTherCounter;
}

// ---- helpers

void mbView_Shop::OpenLoading() {
    if (auto* w = mbWindowController::instance()) w->OpenLoading(&gameObject(), {});
}

void mbView_Shop::CloseLoading() {
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
}

void mbView_Shop::InitDirection() {
    Ref<GameObject> window = windowObj();
    if (!window) return;
    // Makes the current window fully opaque at once, hidden child groups included.
    for (auto& group : window->getComponentsInChildren<CanvasGroup>(true)) group->setAlpha(1);
}

Routine mbView_Shop::WaitDirection() {
    Ref<GameObject> window = windowObj();
    auto direction = window ? window->getComponent<mbViewDirection>() : Ref<mbViewDirection>();
    // A window without a direction gets a short fixed pause instead. In the wait below, the Ref
    // turns empty if the window is destroyed, which also ends it.
    if (!direction) {
        co_await seconds(kNoDirectionWait);
        co_return;
    }
    while (direction && direction->isRunDirection()) co_await nextFrame();
}

// Asks in up to two steps. Youth or Over from the first window opens the window for that answer,
// and the second verdict is reported. Anything else is reported straight away, including 0 when
// the first window closed unanswered. If the view is destroyed meanwhile, `getresult` is not
// called at all.
Routine mbView_Shop::CheckAge(std::function<void(int)> getresult, int32_t cost) {
    using eResult = mbWindow_CertifyAge::eResult;
    Ref<mbView_Shop> self(this);
    mbWindow_CertifyAge::TargetCost = cost;
    // Shared because the window's callback keeps it too and may outlive this routine. Zero stands
    // for "no answer yet".
    auto verdict = std::make_shared<int>(0);
    auto report = [&getresult](int r) {
        if (getresult) getresult(r);
    };
    co_await askAge(WINDOW_AGE, verdict);
    if (!self) co_return;
    auto said = static_cast<eResult>(*verdict);
    if (said != eResult::Youth && said != eResult::Over) {
        report(*verdict);
        co_return;
    }
    const char* next = said == eResult::Youth ? WINDOW_YOUTH : WINDOW_OVER;
    // Lets a running transition finish before the second window opens.
    co_await WaitDirection();
    if (!self) co_return;
    co_await askAge(next, verdict);
    if (!self) co_return;
    report(*verdict);
}

// Opens one of the age windows on top and waits for its verdict or its closing.
Routine mbView_Shop::askAge(const char* name, std::shared_ptr<int> verdict) {
    Ref<mbView_Shop> self(this);
    *verdict = 0;
    // The verdict had to be zeroed first: `CheckAge` passes the same one twice, and the first
    // answer left in it would end the second wait at once.
    OpenWin(name, {});
    InitDirection();
    if (Ref<GameObject> window = windowObj()) {
        window->transform().setAsLastSibling();
        if (auto age = window->getComponent<mbWindow_CertifyAge>())
            age->Open([verdict](mbWindow_CertifyAge::eResult r) { *verdict = static_cast<int>(r); });
    }
    while (self && *verdict == 0) {
        Ref<GameObject> current = windowObj();
        // No window, or the view's own object in its place, means the age window was closed
        // without an answer; the verdict then stays 0.
        if (!current || current.get() == &gameObject()) break;
        co_await nextFrame();
    }
}

// Tells the player about `count` presents in the common dialog and returns once it is tapped or
// closed.
Routine mbView_Shop::PresentInfo(int32_t count) {
    Ref<mbView_Shop> self(this);
    OpenWin(WINDOW_COMMON, {});
    if (auto window = windowObj()) window->transform().setAsLastSibling();
    // Looked up afresh on each call, since the dialog may not stand yet in the frame that asked
    // for it.
    auto dialog = [] {
        auto* w = mbWindowController::instance();
        Ref<GameObject> current = w ? w->windowObj() : Ref<GameObject>();
        return current ? current->getComponent<mbWindow_CommonDialog>() : Ref<mbWindow_CommonDialog>();
    };
    while (self && !dialog()) co_await nextFrame();
    if (!self) co_return;
    auto shown = dialog();
    // Shared with the tap callback, which may still exist after this routine has ended.
    auto tapped = std::make_shared<bool>(false);
    shown->setText(GM::cLocalize::Get("ShopUIInfoPresentTitle"),
                   format(GM::cLocalize::Get("ShopUIInfoPresent"), count));
    shown->setTapFunction([tapped] { *tapped = true; }, std::string(), true);
    // The back key closes the dialog without its callback: the wait ends once it is gone too.
    while (!*tapped && mbWindow_Base::Stands(shown.get())) co_await nextFrame();
}

// ---- the purchase queries

void mbView_Shop::OnSuccessGetPurchaseInfo(
    Network::cReplyArray<Network::ResponseGetPurchaseInfo> responseArray) {
    // The ids are stored before the flag goes up, because `Execute` moves on towards the banners
    // once it sees the flag.
    keepIds(UserPurchaseList, responseArray, &Network::ResponseGetPurchaseInfo::store_id);
    hasGetPurchaseInfoFinished = true;
}

// A failed query keeps the ids last known, so that a set bought once is not offered again.
void mbView_Shop::OnFailedGetPurchaseInfo(int) {
    hasGetPurchaseInfoFinished = true;
}

// The ids kept here are those that cannot be bought now; `bannerAllowed` hides the weekly set when
// its id is among them.
void mbView_Shop::GetAvailableWeeklyPackages(
    Network::cReplyArray<Network::ResponseCheckWeeklyPackage> responseArray) {
    keepIds(UnavailableWeeklyPackageStoreIdList, responseArray,
            &Network::ResponseCheckWeeklyPackage::unavailable_store_id);
    hasCheckWeeklyPackageFinished = true;
}

// Only ends the wait; the weekly ids from an earlier reply stay in force.
void mbView_Shop::OnFailedCheckWeeklyPackage(int) {
    hasCheckWeeklyPackageFinished = true;
}

// Same as the weekly reply, for the daily ids 104 to 106: an id listed here loses its banner.
void mbView_Shop::GetAvailableDailyPackages(
    Network::cReplyArray<Network::ResponseCheckDailyPackage> responseArray) {
    keepIds(UnavailableDailyPackageStoreIdList, responseArray,
            &Network::ResponseCheckDailyPackage::unavailable_store_id);
    hasCheckDailyPackageFinished = true;
}

void mbView_Shop::OnFailedCheckDailyPackage(int) {
    hasCheckDailyPackageFinished = true;
}

// A dropped request raises its flag as well. Otherwise `Execute` would wait forever and the view
// would stay disabled. The id lists are left as they were.
void mbView_Shop::onRequestDropped(Network::eListenerType type) {
    using T = Network::eListenerType;
    if (type == T::GetPurchaseInfo) hasGetPurchaseInfoFinished = true;
    if (type == T::CheckWeeklyPackage) hasCheckWeeklyPackageFinished = true;
    if (type == T::CheckDailyPackage) hasCheckDailyPackageFinished = true;
}

}  // namespace Braxo::View
