/*
 * Keeps the client's picture of the shops: one list per shop kind, the chosen target, the sale
 * list and the results of requests. Requests go out through cNetworkListenerManager with the model
 * as listener, and the success, failure or drop handlers store the outcome and lower the flag that
 * routines poll frame by frame. Consumable purchases, sales, reshuffles and list refreshes share
 * m_Busy, so they exclude one another. A caller sets a target or fills the sale list, starts the
 * request, and reads the result once the flag is down.
 */
#include "screens/shop/shop_manager.h"

#include <algorithm>

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localization.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/game_manager.h"
#include "core/sound/se.h"
#include "engine/render/sprite.h"
#include "engine/ui/picture.h"
#include "screens/screen_kit.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/purchase.h"
#include "server/records/record_dates.h"
#include "server/server_time.h"
#include "server/user_records.h"

namespace Braxo::View {
namespace {

using GM::eItemCategory;
using GM::eShop;
using Network::cShopInfo;

std::shared_ptr<cShopManager>& currentShopModel() {
    static std::shared_ptr<cShopManager> model;
    return model;
}

// Dropped models stay alive for the replies still addressed to them.
std::vector<std::shared_ptr<cShopManager>>& droppedShopModels() {
    // Requests are handed a plain pointer to the model, which a reply arriving after release()
    // would otherwise follow into freed memory.
    static std::vector<std::shared_ptr<cShopManager>> models;
    return models;
}

using ScreenKit::startOnManager;

size_t slot(eShop kind) {
    return static_cast<size_t>(kind);
}

int32_t unitPrice(const cShopInfo& inf) {
    // The discount is the percentage still paid: 250 coins at 80 give 200. Integer division drops
    // the fraction, so 99 at 50 give 49.
    return inf.coin * inf.discount / 100;
}

std::optional<DateTime> dateOf(const std::string& text) {
    // An empty date is reported as absent rather than parsed, so that each caller can choose what
    // an open start or end means.
    if (text.empty()) return std::nullopt;
    return Network::parseRecordDate(text);
}

// The sale list's entry for an item, matched by category and id.
template <class Items>
auto listedIn(Items& items, const cShopInfo& inf) {
    return std::find_if(items.begin(), items.end(), [&](const Network::cShopItem& item) {
        return item.item_category == inf.item_category && item.item_id == inf.item_id;
    });
}

}  // namespace

std::shared_ptr<cShopManager> cShopManager::instance() {
    // After release() the next call builds an empty model. Routines therefore take the shared
    // pointer once at their start and keep to that model across their waits, even if it is
    // released meanwhile.
    if (!currentShopModel()) currentShopModel() = std::make_shared<cShopManager>();
    return currentShopModel();
}

void cShopManager::release() {
    if (currentShopModel()) droppedShopModels().push_back(std::move(currentShopModel()));
    currentShopModel().reset();
}

// ---- time

int64_t cShopManager::longtime(const DateTime& t) {
    // Which clock counts depends on this table entry. Period limits and the current time both have
    // to pass through here, or their difference would mix two scales.
    if (Sys::cLocalization::table().has("ServerOriginTime"))
        return Sys::mbServerTimeManager::getLongDateTime(t);
    return t.toUnixSeconds();
}

int64_t cShopManager::now() {
    return longtime(Sys::mbServerTimeManager::getCurrentDateTime());
}

// ---- lists

const cShopManager::ShopList* cShopManager::list(eShop kind) const {
    size_t i = slot(kind);
    // Null covers three cases: no reply has been split yet, the kind lies outside the array, or no
    // entries of that kind have arrived so far.
    return m_ShopInfo && i < m_ShopInfo->size() ? (*m_ShopInfo)[i].get() : nullptr;
}

cShopManager::ShopList* cShopManager::list(eShop kind) {
    size_t i = slot(kind);
    return m_ShopInfo && i < m_ShopInfo->size() ? (*m_ShopInfo)[i].get() : nullptr;
}

const cShopInfo* cShopManager::top(eShop kind) const {
    const ShopList* shop = list(kind);
    return shop && !shop->empty() ? &shop->front() : nullptr;
}

const cShopInfo* cShopManager::CampaignTop() const {
    const ShopList* shop = AccountingShop();
    // The index stays -1 while the paid list has no campaign entry, so the sign is tested before
    // the conversion to an unsigned size.
    if (m_CampaignIndex < 0 || !shop || static_cast<size_t>(m_CampaignIndex) >= shop->size()) return nullptr;
    return &(*shop)[static_cast<size_t>(m_CampaignIndex)];
}

// Finds the current entry by id within the list of the entry's own shop kind. The pointer leads
// into that list and may dangle once splitIntoLists replaces it, so look it up again rather than
// keep it over a frame.
const cShopInfo* cShopManager::GetShopInfoByInfo(const cShopInfo* inf) const {
    if (!inf) return nullptr;
    const ShopList* shop = list(inf->shop_id);
    if (!shop) return nullptr;
    for (const cShopInfo& entry : *shop)
        if (entry.id == inf->id) return &entry;
    return nullptr;
}

void cShopManager::UpdateShopInfo(bool force) {
    // Starts a refresh when one was asked for, when forced, or when the lists are old enough; the
    // factor 60 turns INTERVAL_MIN into the unit of now(). Calls within the interval cost nothing,
    // which lets the time queries below call this freely.
    if (m_RqUpdate || force || now() - m_Lastupdate >= INTERVAL_MIN * 60) startOnManager(CoUpdateInfo());
    m_RqUpdate = false;
}

Routine cShopManager::CoUpdateInfo() {
    auto self = instance();
    // During a purchase the refresh ends at once instead of waiting, and the exchange and unit
    // requests further down are skipped with it.
    if (Common::cPurchase::instance().isPurchaseUnderProcess) co_return;
    while (self->m_Busy) co_await nextFrame();
    self->m_Busy = true;
    // Stamped before the reply arrives, so that unforced calls of UpdateShopInfo do not queue
    // further refreshes while this one is out.
    self->m_Lastupdate = now();
    Network::cNetworkListenerManager::ShopInfo(self.get());
    while (self->m_Busy) co_await nextFrame();
    // Runs after the list request has finished, whether it succeeded or not, since each outcome
    // lowers m_Busy.
    co_await getExchangeInfo();
    startOnManager(SyncUnit());
}

// Sorts a mixed reply into one list per shop kind and finds the first campaign entry again.
// Replies to refreshes, purchases and reshuffles all pass through here.
void cShopManager::splitIntoLists(const std::vector<cShopInfo>& reply) {
    std::array<ShopList, m_NumShops> fresh;
    for (const cShopInfo& entry : reply) {
        size_t i = slot(entry.shop_id);
        // Entries of a kind outside the array are dropped.
        if (i < fresh.size()) fresh[i].push_back(entry);
    }
    if (!m_ShopInfo) m_ShopInfo.emplace();
    // Kinds without entries in the reply keep their former list: a reply holding only Normal
    // entries replaces that list and leaves the paid shop alone.
    for (size_t i = 0; i < fresh.size(); ++i)
        if (!fresh[i].empty()) (*m_ShopInfo)[i] = std::make_shared<ShopList>(std::move(fresh[i]));
    // Positions shift when the paid list is replaced, so the index is searched anew, and stays -1
    // when no entry belongs to a campaign.
    m_CampaignIndex = -1;
    if (const ShopList* paid = AccountingShop())
        for (size_t i = 0; i < paid->size(); ++i)
            if ((*paid)[i].campaign_id != 0) {
                m_CampaignIndex = static_cast<int32_t>(i);
                break;
            }
}

void cShopManager::onSuccessShopInfo(Network::cReplyArray<cShopInfo> response) {
    // Lowered before the early return below, or CoUpdateInfo would go on waiting for a reply it
    // already had.
    m_Busy = false;
    // A purchase may have begun after the request went out; its reply is then discarded and the
    // lists stay as they are.
    if (Common::cPurchase::instance().isPurchaseUnderProcess) return;
    if (response) splitIntoLists(*response);
    m_Lastupdate = now();
}

void cShopManager::onFailedShopInfo(int) {
    m_Busy = false;
    // A failure counts as an update too, so the next unforced attempt waits out the interval
    // instead of repeating at once.
    m_Lastupdate = now();
}

// Ends the waits on a request that was dropped, much as the failure handlers do, by lowering the
// flag its routine polls. Purchases, sales and reshuffles also raise a dropped flag, which
// buyConsumption, sell, sellListed and shuffle lower when they send anew.
void cShopManager::onRequestDropped(Network::eListenerType type) {
    using T = Network::eListenerType;
    switch (type) {
        case T::ShopInfo:
            m_Busy = false;
            m_Lastupdate = now();
            break;
        case T::ShopBuy:
        case T::ShopBuyConsumption:
            setTarget(nullptr, 0);
            m_Busy = false;
            m_BuyResult.reset();
            m_BuyDropped = true;
            break;
        case T::ShopSell:
            m_Busy = false;
            m_SellItemFix.reset();
            m_SellResult.reset();
            m_SellDropped = true;
            break;
        case T::ShopSuffle:
            m_Busy = false;
            m_ShuffleDropped = true;
            break;
        case T::GetPurchaseLimitInfo:
            m_LoadingPurchaseLimit = false;
            m_PurchaseLimitInfo.reset();
            break;
        case T::GetAccessoryInfoList:
            m_AccessoryList.reset();
            wait = false;
            break;
        case T::GetExchangePointList:
            m_ExchangePointInfoBusy = false;
            m_ExchangePointInfo.reset();
            break;
        default:
            break;
    }
}

// ---- periods

int64_t cShopManager::getShopTimeRemain(eShop shop) {
    const int64_t current = now();
    DateTime start = DateTime::minValue();
    DateTime end = DateTime::maxValue();
    if (shop == eShop::PointExchange) {
        if (!m_ExchangePointInfo) return 0;
        auto last = dateOf(m_ExchangePointInfo->end_date);
        if (!last) return 0;
        if (auto first = dateOf(m_ExchangePointInfo->start_date)) start = *first;
        end = *last;
    } else {
        const ShopList* entries = list(shop);
        if (!entries || entries->empty()) {
            // No entries yet, so a refresh is requested and the caller gets 0 until a later call
            // finds them.
            UpdateShopInfo(false);
            return 0;
        }
        const cShopInfo* looked = &entries->front();
        if (shop == eShop::Accounting) {
            // The running campaign set that ends first.
            looked = nullptr;
            std::optional<DateTime> soonest;
            for (const cShopInfo& entry : *entries) {
                if (entry.campaign_set_id == 0) continue;
                auto last = dateOf(entry.end_date);
                if (!last) continue;
                // Sets that have not begun or have already ended are passed over. With sets ending
                // in three and five hours and one beginning tomorrow, the first of these is
                // chosen.
                if (auto first = dateOf(entry.start_date); first && longtime(*first) > current) continue;
                if (longtime(*last) <= current) continue;
                if (!soonest || *last < *soonest) {
                    soonest = last;
                    looked = &entry;
                }
            }
            if (!looked) return 0;
        }
        // Without an end date the period stays open on both sides, from minValue to maxValue, and
        // the start date is not read.
        if (auto last = dateOf(looked->end_date)) {
            if (auto first = dateOf(looked->start_date)) start = *first;
            end = *last;
        }
    }
    int64_t s = longtime(start);
    int64_t e = longtime(end);
    if (current < s) return 0;
    // At a current time of 1000 and an end of 1600 this gives 600; exactly at the end it gives 0
    // without asking for a refresh.
    if (e >= current) return e - current;
    // The period has run out, so newer entries are requested, at most as often as the update
    // interval allows.
    UpdateShopInfo(false);
    return 0;
}

int64_t cShopManager::getGuerrillaTime() {
    if (m_ShopInfo) return getShopTimeRemain(eShop::Guerrilla);
    UpdateShopInfo(false);
    // Tells "no lists yet" apart from the 0 of a period that is not running.
    return -1;
}

int64_t cShopManager::AccountingModfyDate() const {
    const ShopList* paid = AccountingShop();
    if (!paid) return 0;
    std::optional<DateTime> newest;
    for (const cShopInfo& entry : *paid) {
        // The range is half-open: an id equal to CAMPAIGNOVERCOUNTER is skipped, one equal to
        // CAMPAIGNEVERYWHERE is counted.
        if (entry.campaign_id >= cShopInfo::CAMPAIGNOVERCOUNTER &&
            entry.campaign_id < cShopInfo::CAMPAIGNEVERYWHERE)
            continue;
        auto changed = dateOf(entry.modify_date);
        if (changed && (!newest || *newest < *changed)) newest = changed;
    }
    if (!newest) return 0;
    // Counted from minValue and not through longtime(), so compare it with earlier results of this
    // method rather than with now().
    return static_cast<int64_t>((*newest - DateTime::minValue()).totalSeconds());
}

// ---- buying

void cShopManager::setTarget(const cShopInfo* inf, int32_t count) {
    m_TargetCount = count;
    if (inf)
        m_TargetItem.emplace(inf);
    else
        m_TargetItem.reset();
}

void cShopManager::restTarget() {
    m_TargetItem.reset();
    m_TargetCount = 0;
    // Unlike setTarget(nullptr, 0) this also lowers m_Busy, so calling it while a request is out
    // lets another one start.
    m_Busy = false;
}

bool cShopManager::IsAccessory() const {
    return m_TargetItem && m_TargetItem->item_category == eItemCategory::Accessory;
}

// Sends the target chosen with setTarget. False means that nothing was sent, because a request is
// running, no target is set or its count is 0.
bool cShopManager::buyConsumption() {
    if (m_Busy || !m_TargetItem || m_TargetCount == 0) return false;
    Network::cNetworkListenerManager::ShopBuyConsumption(this, m_TargetItem->id, m_TargetCount);
    m_Busy = true;
    m_BuyDropped = false;
    // The target is used up by the request, so a repeat needs a new setTarget.
    setTarget(nullptr, 0);
    return true;
}

// Common end of both purchase replies: stores the result, requests the user's new balances, lets
// `mirror` carry the bought entry into the lists, and then frees the model. An empty reply leaves
// no result and a count of 0.
void cShopManager::bookPurchase(const Network::cReply<Network::cShopBuyInfo>& response,
                                const std::function<void(const Network::cShopBuyInfo&)>& mirror) {
    m_BuyResult.reset();
    m_BuyCount = 0;
    if (response) {
        m_BuyResult = response->buy_result;
        m_BuyCount = response->count;
    }
    Network::cNetworkListenerManager::getUserInfo(this);
    if (response) mirror(*response);
    // The lists keep the entry's own count; the result says how many were bought.
    if (m_BuyResult) m_BuyResult->item_count = m_BuyCount;
    // Lowered after the result and the lists are in place, because waiting routines go on from
    // here.
    m_Busy = false;
    setTarget(nullptr, 0);
}

void cShopManager::onSuccessShopBuyConsumption(Network::cReply<Network::cShopBuyInfo> response) {
    bookPurchase(response, [this](const Network::cShopBuyInfo& reply) {
        const cShopInfo& bought = reply.buy_result;
        if (ShopList* shop = list(eShop::Consumption))
            for (cShopInfo& entry : *shop) {
                // Matched by item and not by entry, since several entries can sell the same item:
                // buying one pack updates the owned amount on the others too. Only the entry with
                // the same id is replaced whole.
                if (entry.item_id == bought.item_id) entry.item_possession = bought.item_possession;
                if (entry.id == bought.id) entry = bought;
            }
    });
}

void cShopManager::onFailedShopBuyConsumption(int) {
    setTarget(nullptr, 0);
    m_Busy = false;
    m_BuyResult.reset();
}

void cShopManager::onSuccessShopBuy(Network::cReply<Network::cShopBuyInfo> response) {
    bookPurchase(response, [this](const Network::cShopBuyInfo& reply) {
        const cShopInfo& bought = reply.buy_result;
        // The bought entry is searched by id in these three kinds; consumables have a reply
        // handler of their own.
        for (eShop kind : {eShop::Normal, eShop::Guerrilla, eShop::Accounting}) {
            ShopList* shop = list(kind);
            if (!shop) continue;
            auto found = std::find_if(shop->begin(), shop->end(),
                                      [&](const cShopInfo& entry) { return entry.id == bought.id; });
            if (found != shop->end()) *found = bought;
        }
        // Applied after the single entry, so for each kind the reply includes, its list wins over
        // the replacement above.
        if (!reply.shop_list.empty()) splitIntoLists(reply.shop_list);
    });
}

void cShopManager::onFailedShopBuy(int) {
    setTarget(nullptr, 0);
    m_Busy = false;
}

// ---- selling

int32_t cShopManager::incSell(const cShopInfo* inf, int32_t n) {
    if (!inf) return 0;
    if (auto item = listedIn(m_SellItem, *inf); item != m_SellItem.end()) {
        if (item->item_count == inf->item_remain) return inf->item_remain;
        item->item_count = std::min(inf->item_remain, item->item_count + n);
        Sys::cSe::PlayOneShot(Sys::eSeId::UI_PUB_increment);
        return item->item_count;
    }
    int32_t count = std::min(inf->item_remain, n);
    // The unit price is fixed when the item is first listed; later additions change only the
    // count.
    m_SellItem.emplace_back(inf->item_category, inf->item_id, count, unitPrice(*inf));
    Sys::cSe::PlayOneShot(Sys::eSeId::UI_PUB_increment);
    return count;
}

int32_t cShopManager::decSell(const cShopInfo* inf, int32_t n) {
    if (!inf) return 0;
    auto item = listedIn(m_SellItem, *inf);
    if (item == m_SellItem.end()) return 0;
    // Takes off no more than is listed: removing 5 from 2 leaves 0.
    item->item_count -= std::min(item->item_count, n);
    int32_t left = item->item_count;
    // `left` was copied beforehand because erasing invalidates the iterator. Dropping the emptied
    // entry lets sellListed see an empty list when nothing remains to sell.
    if (left == 0) m_SellItem.erase(item);
    Sys::cSe::PlayOneShot(Sys::eSeId::UI_PUB_decrement);
    return left;
}

int32_t cShopManager::getListedCount(const cShopInfo* inf) const {
    if (!inf) return 0;
    auto item = listedIn(m_SellItem, *inf);
    return item == m_SellItem.end() ? 0 : item->item_count;
}

int64_t cShopManager::sellListedCost() const {
    int64_t total = 0;
    for (const Network::cShopItem& item : m_SellItem) total += item.coin();
    return total;
}

// Sells the single target directly and leaves the sale list untouched. What is sent is kept in
// m_SellItemFix, from which the reply handler learns what to take off the pawn list.
bool cShopManager::sell() {
    if (m_Busy || !m_TargetItem || m_TargetCount == 0) return false;
    m_SellItemFix = std::vector<Network::cShopItem>{Network::cShopItem(
        m_TargetItem->item_category, m_TargetItem->item_id, m_TargetCount, unitPrice(*m_TargetItem))};
    Network::cNetworkListenerManager::ShopSell(this, *m_SellItemFix);
    m_Busy = true;
    m_SellDropped = false;
    setTarget(nullptr, 0);
    return true;
}

bool cShopManager::sellListed() {
    // A sale still held in m_SellItemFix blocks a new one, as overwriting it would lose the items
    // whose reply is due.
    if (m_Busy || m_SellItemFix || m_SellItem.empty()) return false;
    m_SellItemFix = std::move(m_SellItem);
    // A moved-from container has no guaranteed content, so it is emptied explicitly; taps made
    // from now on build a new list apart from the one being sold.
    m_SellItem.clear();
    Network::cNetworkListenerManager::ShopSell(this, *m_SellItemFix);
    m_Busy = true;
    m_SellDropped = false;
    return true;
}

void cShopManager::onSuccessShopSell(Network::cReply<Network::cShopSell> response) {
    m_SellResult.reset();
    if (response) {
        m_SellResult = *response;
        Network::cNetworkListenerManager::getUserInfo(this);
    }
    if (m_SellItemFix) {
        if (ShopList* pawn = list(eShop::Pawn)) {
            for (const Network::cShopItem& sold : *m_SellItemFix) {
                auto found = std::find_if(pawn->begin(), pawn->end(), [&](const cShopInfo& entry) {
                    return entry.item_category == sold.item_category && entry.item_id == sold.item_id;
                });
                // Takes the sold amount off the local entry without waiting for a refresh: 10 left
                // and 4 sold give 6.
                if (found != pawn->end()) found->item_remain -= sold.item_count;
            }
        }
    }
    m_SellItemFix.reset();
    m_Busy = false;
}

// A failed sale leaves no result, so that nobody announces the last sale's coins for it.
void cShopManager::onFailedShopSell(int) {
    m_Busy = false;
    // Also needed for the next attempt, since sellListed refuses while a sale is held here.
    m_SellItemFix.reset();
    m_SellResult.reset();
}

// ---- reshuffle

bool cShopManager::shuffle() {
    if (m_Busy) return false;
    m_Busy = true;
    m_ShuffleDropped = false;
    Network::cNetworkListenerManager::ShopShuffle(this);
    return true;
}

int64_t cShopManager::lineupCost() const {
    const cShopInfo* first = top(eShop::Normal);
    // The first Normal entry speaks for the whole line-up. -1 means that there is no list to ask,
    // as distinct from a cost of 0.
    return first ? first->shuffle_cost : -1;
}

void cShopManager::onSuccessShopShuffle(Network::cReplyArray<cShopInfo> response) {
    if (!response || response->empty()) Sys::cDebug::LogError("Suffle Result Empty");
    Network::cNetworkListenerManager::getUserInfo(this);
    // An empty reply changes no list, so the former line-up remains after the logged error.
    if (response) splitIntoLists(*response);
    m_Busy = false;
}

void cShopManager::onFailedShopShuffle(int) {
    m_Busy = false;
}

// ---- the real-money shop

void cShopManager::InitPurchase() {
    std::vector<int> ids;
    if (const ShopList* paid = AccountingShop())
        for (const cShopInfo& entry : *paid) ids.push_back(entry.store_id());
    // Called with an empty list when no paid entries have arrived yet.
    Common::cPurchase::instance().InitializeProducts(ids);
}

// Tells whether the pack with store id `sid` still fits under the user's gem limit. With a limit
// of 1000 and 900 gems held, a pack of 80 plus 30 bonus would make 1010 and is refused. An id that
// is not listed passes.
bool cShopManager::checkGemLimit(int32_t sid) const {
    const ShopList* paid = AccountingShop();
    if (!paid) return true;
    const auto& user = session().userInfo();
    // Without user data the limit counts as 0, so a listed pack that adds gems is refused.
    int64_t cap = user ? user->gem_limit : 0;
    for (const cShopInfo& entry : *paid)
        if (entry.store_id() == sid && cap < session().gem() + entry.item_count + entry.item_bonus)
            return false;
    return true;
}

// Carries a paid purchase into the local model: the remaining spending limit drops by `cost` and
// the entry's stock by one, ahead of the next list refresh. When the entry is not found nothing is
// changed or requested.
eShopError cShopManager::buyPurchase(int32_t sid, int64_t cost) {
    ShopList* paid = list(eShop::Accounting);
    if (!paid) return eShopError::NoItem;
    auto found =
        std::find_if(paid->begin(), paid->end(), [&](const cShopInfo& e) { return e.store_id() == sid; });
    if (found == paid->end()) return eShopError::NoItem;
    Network::cNetworkListenerManager::getUserInfo(this);
    m_PurchaseLimit -= cost;
    found->item_remain -= 1;
    return eShopError::None;
}

// Works out whether the buyer's age group may spend `cost` and reports through `setresult`. The
// callback is not run when a limit query is already under way or when the query brings no data, so
// the caller needs a starting value of its own.
Routine cShopManager::checkAge(eOldType age, std::function<void(eAgeCheck)> setresult, int32_t cost) {
    auto self = instance();
    if (self->m_LoadingPurchaseLimit) co_return;
    self->m_PurchaseAge = age;
    if (age == eOldType::OVER_20) {
        // This age group is accepted without asking the server, and its limit is set to the fixed
        // maximum.
        if (setresult) setresult(eAgeCheck::Accept);
        self->m_PurchaseLimit = MAXPURCHASELIMIT;
        co_await nextFrame();
        co_return;
    }
    self->m_LoadingPurchaseLimit = true;
    Network::cNetworkListenerManager::getPurchaseLimitInfo(self.get(), age);
    while (self->m_LoadingPurchaseLimit) co_await nextFrame();
    if (!self->m_PurchaseLimitInfo) co_return;
    // What may still be spent: a limit of 5000 with 3500 already paid leaves 1500, so a cost of
    // 1200 gives Youth and 2000 gives Over.
    self->m_PurchaseLimit = self->m_PurchaseLimitInfo->old_limit - self->m_PurchaseLimitInfo->paid_amount;
    // The separate test for more than 0 matters at a cost of 0, which would otherwise count as
    // covered by an exhausted limit.
    bool covered = self->m_PurchaseLimit > 0 && self->m_PurchaseLimit >= cost;
    if (setresult) setresult(covered ? eAgeCheck::Youth : eAgeCheck::Over);
    co_await nextFrame();
}

// Reports what the youngest age group may still spend. It first lets a running limit query finish,
// because both would store their answer in the same m_PurchaseLimitInfo.
Routine cShopManager::preCheckAge(std::function<void(int64_t)> minimamLimit) {
    auto self = instance();
    bool reuse = false;
    if (self->m_LoadingPurchaseLimit) {
        while (self->m_LoadingPurchaseLimit) co_await nextFrame();
        // The finished query's answer is taken over only if checkAge had asked for the same age
        // group; otherwise a query of its own follows.
        reuse = self->m_PurchaseAge == eOldType::UNDER_15;
    }
    if (!reuse) {
        self->m_LoadingPurchaseLimit = true;
        Network::cNetworkListenerManager::getPurchaseLimitInfo(self.get(), eOldType::UNDER_15);
        while (self->m_LoadingPurchaseLimit) co_await nextFrame();
        if (!self->m_PurchaseLimitInfo) {
            // The callback runs on each path, with 0 standing for an unknown limit.
            if (minimamLimit) minimamLimit(0);
            co_return;
        }
    }
    const auto& info = self->m_PurchaseLimitInfo;
    if (minimamLimit) minimamLimit(info ? info->old_limit - info->paid_amount : 0);
}

void cShopManager::onSuccessGetPurchaseLimit(Network::cReply<Network::cPurchaseLimitInfo> info) {
    if (info)
        m_PurchaseLimitInfo = *info;
    else
        m_PurchaseLimitInfo.reset();
    m_LoadingPurchaseLimit = false;
}

void cShopManager::onFailedGetPurchaseLimit(int) {
    m_LoadingPurchaseLimit = false;
    m_PurchaseLimitInfo.reset();
}

int64_t cShopManager::Begin() const {
    return session().gem();
}

// ---- other data

Routine cShopManager::GetAccessoryList() {
    auto self = instance();
    // A second caller joins the running request and waits for the same reply instead of sending
    // another.
    if (!self->wait) {
        self->wait = true;
        Network::cNetworkListenerManager::GetAccessoryInfoList(self.get());
    }
    while (self->wait) co_await nextFrame();
}

void cShopManager::onSuccessGetAccessoryInfoList(Network::cReply<Network::cAbleEquipAccessoryList> list) {
    // A new object is made for each reply, so holders of the earlier list keep it unchanged.
    m_AccessoryList = list ? std::make_shared<Network::cAbleEquipAccessoryList>(*list) : nullptr;
    wait = false;
}

void cShopManager::onFailedGetAccessoryInfoList(int) {
    m_AccessoryList.reset();
    wait = false;
}

Routine cShopManager::getExchangeInfo() {
    auto self = instance();
    // Returns at once while a query is running, without waiting for its reply, so a caller may go
    // on before the info has arrived.
    if (self->m_ExchangePointInfoBusy) co_return;
    self->m_ExchangePointInfoBusy = true;
    Network::cNetworkListenerManager::GetExchangePointList(self.get());
    while (self->m_ExchangePointInfoBusy) co_await nextFrame();
}

void cShopManager::onSuccessGetExchangeInfo(Network::cReply<Network::cExchangeInfoList> tradeList) {
    m_ExchangePointInfoBusy = false;
    // A reply without data keeps the former exchange info, whereas a failure clears it.
    if (!tradeList) return;
    if (!tradeList->exchange_list.empty()) {
        m_ExchangePointInfo = tradeList->exchange_list.front();
    } else if (!tradeList->limit_date.empty()) {
        Network::cExchangeInfo info;
        // An end date alone is enough for getShopTimeRemain, which treats an absent start as
        // already begun.
        info.end_date = tradeList->limit_date;
        m_ExchangePointInfo = std::move(info);
    }
}

void cShopManager::onFailedGetExchangeInfo(int) {
    m_ExchangePointInfoBusy = false;
    m_ExchangePointInfo.reset();
}

// Requests the user's units only when none are known, and only after the running shop request has
// let go of m_Busy.
Routine cShopManager::SyncUnit() {
    auto self = instance();
    while (self->m_Busy) co_await nextFrame();
    const auto& units = session().unitList;
    if (!units || units->unit_list.empty()) Network::cNetworkListenerManager::getUserUnitList(self.get());
}

void cShopManager::SyncUserInfo() {
    Network::cNetworkListenerManager::getUserInfo(this);
}

// ---- texts and icons

std::string cShopManager::getItemName(eItemCategory cate, int64_t id) {
    return GM::cLocalize::GetItemName(cate, static_cast<int32_t>(id));
}

std::string cShopManager::getItemFlavor(eItemCategory cate, int64_t itemid) {
    int id = static_cast<int>(itemid);
    switch (cate) {
        case eItemCategory::Material:
            return GM::cLocalize::GetMaterialItemDescription(id);
        case eItemCategory::ConsumerGoods:
            return GM::cLocalize::GetConsumeItemDescription(id);
        case eItemCategory::Accessory:
            return GM::cLocalize::GetAccessoryDescription(id);
        case eItemCategory::Slate:
            return GM::cLocalize::GetSlateItemDescription(id);
        default:
            // Categories without a description of their own get the item name with a fixed suffix.
            return getItemName(cate, itemid) + ":infomation";
    }
}

std::string cShopManager::getItemColor(eItemCategory cate, int64_t id) {
    static constexpr const char* kConsumable[] = {"#FFFFFFFF", "#FFFFFFFF", "#ADF300FF", "#F7285AFF",
                                                  "#CE41F7FF"};
    // The bound 5 has to match the table's length. Id 3 gives "#F7285AFF"; an id of 7 or another
    // category falls through to white.
    if (cate == eItemCategory::ConsumerGoods && id >= 0 && id < 5) return kConsumable[id];
    return "#FFFFFFFF";
}

// Fills a picture with an item's icon, over several frames if it has to be loaded. The picture is
// resolved again after the waits, since its window may have closed by then.
Routine cShopManager::setItemIcon(Ref<Picture> icn, eItemCategory cate, int64_t id, bool mono) {
    if (cate == eItemCategory::None || !icn) co_return;
    if (cate == eItemCategory::Material) {
        // A material's icon is a bundle of its own, not a sprite of the item atlases.
        Common::cIconManager::LoadItemIcon(cate, id);
        // The wait is limited, so an icon that does not load in time ends with no material and the
        // picture is switched off below.
        for (int frame = 0; frame < ICON_WAIT_FRAMES && !Common::cIconManager::GetItemIcon(cate, id); ++frame)
            co_await nextFrame();
        if (auto* picture = icn.get()) {
            Ref<Material> material = Common::cIconManager::GetItemIcon(cate, id);
            picture->setMaterial(material);
            picture->setSprite(Common::cIconManager::GetMaterialSprite(static_cast<int>(id)));
            picture->setEnabled(static_cast<bool>(material));
            // A material's bundle has no grey copy: the picture is shaded instead.
            const float shade = mono ? MONO_SHADE : 1.0f;
            picture->setColor(Color{shade, shade, shade, 1});
        }
        co_return;
    }
    if (cate == eItemCategory::Accessory) {
        // The download is started here if needed. This wait has no frame limit, and the picture
        // keeps its former look until the icons are there.
        if (!Common::cAccessoryIcon::IsDownloaded()) Common::cAccessoryIcon::Download();
        while (!Common::cAccessoryIcon::IsDownloaded()) co_await nextFrame();
    }
    if (auto* picture = icn.get()) {
        int32_t shown = static_cast<int32_t>(id);
        picture->setMaterial(mono ? Common::cItemIcon::GetMonoMaterial(cate, shown)
                                  : Common::cItemIcon::GetMaterial(cate, shown));
        picture->setSprite(Common::cItemIcon::GetSprite(cate, shown));
        // An item without a picture of its own shows an empty frame rather than a blank square.
        picture->setEnabled(static_cast<bool>(picture->sprite()));
    }
}

}  // namespace Braxo::View
