/*
 * Holds the gacha catalogue, prize lists, prices and ticket counts, and runs draws against the
 * server. The catalogue's reply rebuilds the id index and then forces a fetch of the prize lists,
 * which are grouped by catalogue entry. Many of the lookups and checks leave their verdict in the
 * shared m_Error, where a later call can overwrite it. One draw runs at a time; its reply or
 * failure ends in procResult, which runs the stored callback, and a successful draw fetches the
 * catalogue, units and user info again.
 */
#include "screens/gacha/gacha_manager.h"

#include <algorithm>

#include "core/debug.h"
#include "core/game_manager.h"
#include "core/text_util.h"
#include "engine/base/format.h"
#include "engine/base/sort.h"
#include "screens/screen_kit.h"
#include "screens/shop/shop_manager.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/battle_params.h"
#include "server/records/unit_records.h"
#include "server/torvane_manager.h"
#include "server/user_records.h"

namespace Braxo::View {
namespace {

using GM::eGachaCost;
using GM::eGachaType;
using Info = Network::cGachaInfo;

std::shared_ptr<cGachaManager>& currentGachaModel() {
    static std::shared_ptr<cGachaManager> model;
    return model;
}

// Released models are kept alive here: requests are sent with a raw `this` as listener, and a
// reply may come after the release.
std::vector<std::shared_ptr<cGachaManager>>& droppedGachaModels() {
    static std::vector<std::shared_ptr<cGachaManager>> models;
    return models;
}

bool has(const Info& info, GM::eGachaFlag flag) {
    return info.CheckFlag(flag);
}

// Prizes that can be drawn: a list whose weights add up to something.
bool drawable(const std::vector<Network::cGachaItem>* prizes) {
    int64_t weights = 0;
    if (prizes)
        for (const auto& prize : *prizes) weights += prize.weight;
    return weights != 0;
}

using ScreenKit::startOnManager;

}  // namespace

std::shared_ptr<cGachaManager> cGachaManager::instance() {
    if (!currentGachaModel()) currentGachaModel() = std::make_shared<cGachaManager>();
    return currentGachaModel();
}

// The next instance() call makes a fresh, empty model, while a routine that already holds the old
// pointer goes on with the old one.
void cGachaManager::release() {
    if (currentGachaModel()) droppedGachaModels().push_back(std::move(currentGachaModel()));
    currentGachaModel().reset();
}

// ---- catalogue

void cGachaManager::getInfo(bool force) {
    if (!force && m_GettingInfo) return;
    DateTime now = DateTime::now();
    // Unforced calls go out at most once an hour: after a fetch at 10:00, a call at 10:30 compares
    // 10:00 with 9:30 and stops, and one at 11:01 is sent. `force` passes both this test and the
    // one for a request under way.
    if (!force && !(m_InfoTimeStamp < now - TimeSpan::fromHours(1))) return;
    m_GettingInfo = true;
    m_InfoFailed = false;
    // Until the reply brings it again, getGachaInfo returns null for the ticket page's id.
    m_InfoTicketDummy.reset();
    Network::cNetworkListenerManager::GachaInfo(this);
    // Stamped at sending, not at the reply; the failure handlers set the stamp back to the year
    // 2000 so that the next call is let through.
    m_InfoTimeStamp = now;
}

void cGachaManager::getList(bool force) {
    if (!force && m_GettingList) return;
    DateTime now = DateTime::now();
    // The same hourly limit as in getInfo, with its own stamp. A catalogue reply passes it by
    // force, because new entries need their prizes grouped anew.
    if (!force && !(m_ListTimeStamp < now - TimeSpan::fromHours(1))) return;
    m_GettingList = true;
    m_ListFailed = false;
    Network::cNetworkListenerManager::GachaList(this, {});
    m_ListTimeStamp = now;
}

Info* cGachaManager::getGachaInfo(uint32_t gachaId) {
    // The ticket page has no entry of its own under this id; it is served by a copy of the entry
    // whose id is one higher, taken when the catalogue arrives.
    if (gachaId == TICKETGACHABASE) return m_InfoTicketDummy ? &*m_InfoTicketDummy : nullptr;
    auto it = m_GachaInfoByID.find(gachaId);
    // The pointer leads into the catalogue's vector, which the next reply replaces, so it must not
    // be kept across a fetch. m_Error is left alone here.
    return it == m_GachaInfoByID.end() || !m_GachaInfoBase ? nullptr : &(*m_GachaInfoBase)[it->second];
}

const std::vector<Network::cGachaItem>* cGachaManager::getGachaList(uint32_t gachaId) {
    auto it = m_GachaListByID.find(gachaId);
    // An entry without drawable prizes has no list either, so it ends here with UnKnown just like
    // an id that does not exist.
    if (!m_GachaInfoBase || it == m_GachaListByID.end()) {
        m_Error = eErr::UnKnown;
        return nullptr;
    }
    m_Error = eErr::None;
    return &it->second;
}

cGachaManager::eErr cGachaManager::checkGacha(uint32_t gachaId) {
    if (!m_GachaInfoBase) return m_Error = eErr::UnKnown;
    return m_Error = m_GachaInfoByID.contains(gachaId) ? eErr::None : eErr::NotExist;
}

// The catalogue entry itself: the ticket page's id 4000 is none.
Info* cGachaManager::_getinf(uint32_t gachaId) {
    if (m_GachaInfoByID.empty()) {
        m_Error = eErr::UnKnown;
        return nullptr;
    }
    auto it = m_GachaInfoByID.find(gachaId);
    // A filled index implies that m_GachaInfoBase is set, as the reply handler assigns it before
    // filling the index.
    Info* info = it == m_GachaInfoByID.end() ? nullptr : &(*m_GachaInfoBase)[it->second];
    m_Error = info ? eErr::None : eErr::NotExist;
    return info;
}

// Takes the first entry of the type in sorted order. A catalogue that has not arrived gives
// NotExist here, whereas the lookup by id gives UnKnown.
Info* cGachaManager::_getinf(eGachaType type) {
    if (m_GachaInfoBase)
        for (auto& info : *m_GachaInfoBase)
            if (info.gacha_type == type) {
                m_Error = eErr::None;
                return &info;
            }
    m_Error = eErr::NotExist;
    return nullptr;
}

// Finds the same entry as the lookup by type but does not touch m_Error, for callers that must
// leave an earlier error standing or that set their own.
const Info* cGachaManager::firstNormal() {
    if (!m_GachaInfoBase) return nullptr;
    for (const auto& info : *m_GachaInfoBase)
        if (info.gacha_type == eGachaType::Normal) return &info;
    return nullptr;
}

uint32_t cGachaManager::GetNormalGachaID() {
    const Info* info = _getinf(eGachaType::Normal);
    return info ? info->gacha_id : 0;
}

uint32_t cGachaManager::GetUnitGachaID() {
    const Info* info = _getinf(eGachaType::Unit);
    return info ? info->gacha_id : 0;
}

int cGachaManager::getRareCount(uint32_t gachaId) {
    const Info* info = getGachaInfo(gachaId);
    return info ? info->count_11_norare : 0;
}

// ---- prices

int cGachaManager::CostOne(uint32_t gachaId) {
    const Info* info = _getinf(gachaId);
    if (!info) return -1;
    // A Normal gacha has no gem price: -1 comes back while m_Error stays None, so a caller must
    // test the sign of the price as well.
    if (info->gacha_type == eGachaType::Normal) return -1;
    m_Error = eErr::None;
    return has(*info, GM::eGachaFlag::First) ? info->first_discount_1 : info->gacha_price_1;
}

int cGachaManager::Cost11(uint32_t gachaId) {
    const Info* info = _getinf(gachaId);
    if (!info) {
        m_Error = eErr::NotExist;
        return -1;
    }
    if (info->gacha_type == eGachaType::Normal) return -1;
    // Tested before the first-time price is considered, so a discount cannot open a multi draw
    // that the catalogue has switched off with a negative price.
    if (info->gacha_price_11 < 0) {
        m_Error = eErr::Disable11;
        return -1;
    }
    m_Error = eErr::None;
    return has(*info, GM::eGachaFlag::FirstMulti) ? info->first_discount_11 : info->gacha_price_11;
}

int cGachaManager::CostNomal() {
    const Info* info = _getinf(eGachaType::Normal);
    // The price is either 0 or, with no DAILY_MASK bit set, -1, on which playGacha refuses the
    // draw.
    return info && (info->gacha_flag & DAILY_MASK) != 0 ? 0 : -1;
}

// The same value as CostNomal, leaving the error alone.
int cGachaManager::CostSeveral() {
    const Info* info = firstNormal();
    return info && (info->gacha_flag & DAILY_MASK) != 0 ? 0 : -1;
}

int cGachaManager::getNormalMax() {
    if (m_GachaInfoByID.empty()) {
        m_Error = eErr::UnKnown;
        return -1;
    }
    const Info* info = firstNormal();
    if (!info) {
        m_Error = eErr::NotExist;
        return -1;
    }
    if (!m_GachaListByID.contains(info->gacha_id)) {
        m_Error = eErr::NoItem;
        return -1;
    }
    m_Error = eErr::None;
    // The count sits in bits 3 to 5 of the flags, so it ranges from 0 to 7: flags of 42 (binary
    // 101010) shifted by 3 give 5.
    return static_cast<int>((info->gacha_flag >> 3) & 7);
}

int cGachaManager::checkFree() {
    const Info* info = firstNormal();
    // Reads the same three bits as getNormalMax, but neither asks for a prize list nor sets
    // m_Error.
    return info ? static_cast<int>((info->gacha_flag >> 3) & 7) : -1;
}

bool cGachaManager::checkFirstTimeNormal() {
    const Info* info = firstNormal();
    return info && has(*info, GM::eGachaFlag::First);
}

bool cGachaManager::checkDiscountOne(uint32_t gachaId) {
    const Info* info = getGachaInfo(gachaId);
    // The flag alone is not enough: a first-time price equal to the regular one is no discount.
    // The lookup goes through getGachaInfo, so the ticket page's id works too.
    return info && has(*info, GM::eGachaFlag::First) && info->gacha_price_1 != info->first_discount_1;
}

bool cGachaManager::checkDiscount11(uint32_t gachaId) {
    const Info* info = getGachaInfo(gachaId);
    return info && has(*info, GM::eGachaFlag::FirstMulti) && info->gacha_price_11 != info->first_discount_11;
}

bool cGachaManager::checkDiscountOneUnit() {
    return checkDiscountOne(GetUnitGachaID());
}

bool cGachaManager::checkDiscountUnit11() {
    return checkDiscount11(GetUnitGachaID());
}

// ---- affordability

int cGachaManager::_getcoin() {
    auto& user = Sys::cGlobalValue::instance().userInfo();
    if (!user || user->user_id == 0) {
        // m_Error is written only on failure; on success an earlier error stays, which checkNormal
        // allows for by saving the list's result first.
        m_Error = eErr::NoUser;
        return 0;
    }
    return static_cast<int>(static_cast<uint32_t>(user->coin & 0xffffffff));
}

int cGachaManager::_getcgem() {
    auto& user = Sys::cGlobalValue::instance().userInfo();
    if (!user || user->user_id == 0) {
        m_Error = eErr::NoUser;
        return 0;
    }
    return static_cast<int>(Sys::cGlobalValue::instance().gem());
}

cGachaManager::eErr cGachaManager::_checkCost(uint32_t gachaId) {
    _getinf(gachaId);
    // Kept aside because the calls below write m_Error too; a failed lookup outranks a shortage.
    const eErr lookup = m_Error;
    const int gems = _getcgem();
    const int price = CostOne(gachaId);
    if (lookup != eErr::None) return m_Error = lookup;
    if (m_Error != eErr::None || gems >= price) return m_Error;
    return m_Error = eErr::Shortage;
}

cGachaManager::eErr cGachaManager::check(uint32_t gachaId) {
    if (_checkCost(gachaId) != eErr::None) return m_Error;
    // Whatever error getGachaList left is replaced: a missing list and one without weight both
    // come out as NoItem.
    return m_Error = drawable(getGachaList(gachaId)) ? eErr::None : eErr::NoItem;
}

cGachaManager::eErr cGachaManager::checkUnit() {
    return _checkCost(GetUnitGachaID());
}

cGachaManager::eErr cGachaManager::check11(uint32_t gachaId) {
    int price = Cost11(gachaId);
    int gems = _getcgem();
    // Each negative price ends as Disable11, that of an unknown gacha included, whatever finer
    // error Cost11 had set.
    if (price < 0) return m_Error = eErr::Disable11;
    if (gems < price) return m_Error = eErr::Shortage;
    const auto* prizes = getGachaList(gachaId);
    // Adds up how far each prize's unit_compose_count is from its unit_compose_max; an eleven-fold
    // draw needs at least 11 in total. Two prizes with a maximum of 10 and counts of 3 and 8 leave
    // 7 + 2 = 9, which gives NoItem.
    int64_t room = 0;
    if (prizes)
        for (const auto& prize : *prizes)
            room += prize.unit_compose_max - prize.unit_param.unit_compose_count;
    return m_Error = prizes && !prizes->empty() && room > 10 ? eErr::None : eErr::NoItem;
}

cGachaManager::eErr cGachaManager::checkNormal() {
    const Info* info = firstNormal();
    if (!info) return m_Error = eErr::NotExist;
    const auto* prizes = getGachaList(info->gacha_id);
    eErr listed = m_Error;
    int coins = _getcoin();
    // The list's error comes first, then a missing user from _getcoin. Shortage is considered only
    // when neither occurred, since without a user the coins read as 0.
    eErr error = listed != eErr::None ? listed : m_Error;
    if (error == eErr::None && coins < info->coin) return m_Error = eErr::Shortage;
    // A missing or weightless list overrides the error found so far with NoItem.
    return m_Error = drawable(prizes) ? error : eErr::NoItem;
}

// ---- tickets

int cGachaManager::_checkTicket(uint32_t gachaId) {
    const Info* info = getGachaInfo(gachaId);
    if (!info || info->ticket_id == 0) return 0;
    if (ItemList) {
        const Network::cItemInfo* item =
            ItemList->getItemInfo(GM::eItemCategory::ConsumerGoods, info->ticket_id);
        return item ? item->item_count : 0;
    }
    startOnManager(GetItemList());
    // -1 means not known yet: the load has just been started and the caller has to ask again
    // later. 0 means that no ticket is held or that the gacha takes none.
    return -1;
}

int cGachaManager::getTicket(uint32_t gachaId) {
    int held = _checkTicket(gachaId);
    // Only a known 0 is a shortage; the -1 of a list still loading passes through without touching
    // m_Error.
    if (held == 0) m_Error = eErr::Shortage;
    return held;
}

// An item list that is not loaded refuses as well, since _checkTicket then returns -1, less than a
// count of one or more.
bool cGachaManager::_useTicket(uint32_t gachaId, int count) {
    const Info* info = getGachaInfo(gachaId);
    if (!info || info->ticket_id == 0) return false;
    // Fewer held than asked for: nothing is lowered.
    if (_checkTicket(gachaId) < count) return false;
    if (auto& list = Sys::cGlobalValue::instance().consumeItemList)
        for (auto& item : *list)
            if (static_cast<int64_t>(item.item_id) == static_cast<int64_t>(info->ticket_id))
                item.item_count -= count;
    return true;
}

Routine cGachaManager::GetItemList() {
    // The shared pointer keeps this model alive while the routine is suspended, even if release()
    // is called meanwhile.
    auto self = instance();
    while (self->ItemLoading) co_await nextFrame();
    // Another caller's load may have filled the list during the wait, so callers share one
    // request. If that load failed, the list is empty again and this caller sends its own.
    if (self->ItemList) co_return;
    self->ItemLoading = true;
    Network::cNetworkListenerManager::GetUserItemList(self.get());
    while (self->ItemLoading) co_await nextFrame();
}

Routine cGachaManager::AccessItem(GM::eItemCategory cate, int64_t id,
                                  std::function<void(const Network::cItemInfo*)> action) {
    auto self = instance();
    co_await self->GetItemList();
    // After a failed load the action is not called at all. With a list it is called even for an
    // item not held, so it must be ready for a null pointer.
    if (!self->ItemList) co_return;
    if (action) action(self->ItemList->getItemInfo(cate, id));
}

void cGachaManager::onSuccessGetUserItemList(Network::cReply<Network::cItemInfoList> itemList) {
    // A reply without a body becomes an empty list, so that it counts as loaded: _checkTicket then
    // answers 0 instead of starting another load.
    ItemList = itemList ? itemList : std::make_shared<Network::cItemInfoList>();
    ItemLoading = false;
}

void cGachaManager::onFailedGetUserItemList(int) {
    // With no list kept, the next GetItemList asks the server again.
    ItemList.reset();
    ItemLoading = false;
}

// ---- draws

eGachaCost cGachaManager::costOfKind(const Info& info) {
    switch (info.gacha_type) {
        case eGachaType::Normal:
            // One set bit of FREE_NORMAL_MASK is enough to make the Normal gacha free; otherwise
            // it is paid in coins.
            return (info.gacha_flag & FREE_NORMAL_MASK) != 0 ? eGachaCost::Free : eGachaCost::Coin;
        case eGachaType::Unit:
        case eGachaType::Event:
        case eGachaType::Newcomer:
            return eGachaCost::Gem;
        case eGachaType::Ticket:
            return eGachaCost::Ticket;
        default:
            return eGachaCost::None;
    }
}

// Returns true once the request is sent, with the outcome following through m_Result. On false
// nothing was sent and the callback does not run.
bool cGachaManager::playGacha(uint32_t gachaId, eGachaCost costtype) {
    if (m_Playing) return false;
    m_CostCoin = 0;
    m_CostGem = 0;
    m_GachaCount = 1;
    m_Result = [this](bool success) { callbackPlayOver(success); };
    auto it = m_GachaInfoByID.find(gachaId);
    if (m_GachaInfoByID.empty() || it == m_GachaInfoByID.end()) return false;
    const Info& info = (*m_GachaInfoBase)[it->second];
    // None lets the gacha's own type decide how it is paid; any other value is used as the caller
    // gave it.
    if (costtype == eGachaCost::None) costtype = costOfKind(info);
    int value = 0;
    if (costtype == eGachaCost::Ticket) value = m_GachaCount;
    if (costtype == eGachaCost::Gem) value = m_CostGem = CostOne(gachaId);
    if (costtype == eGachaCost::Coin) value = m_CostCoin = CostNomal();
    // The price methods return -1 when there is no valid price, which stops the draw here. A cost
    // type not priced above, such as Free, keeps 0 and passes.
    if (value < 0) return false;
    m_Playing = true;
    m_PlayingGacha = gachaId;
    Network::cNetworkListenerManager::GachaPlay(this, gachaId, costtype, 1);
    return true;
}

bool cGachaManager::playGachaMulti(uint32_t gachaId, eGachaCost costtype) {
    if (m_Playing) return false;
    m_Result = [this](bool success) { callbackPlayOver(success); };
    auto it = m_GachaInfoByID.find(gachaId);
    if (m_GachaInfoByID.empty() || it == m_GachaInfoByID.end()) return false;
    const Info& info = (*m_GachaInfoBase)[it->second];
    int count = -1;  // -1 asks the server for the gacha's own multi draw
    // The draw counts are worked out only when the cost type is left open; with an explicit type
    // the request carries -1.
    if (costtype == eGachaCost::None) {
        costtype = costOfKind(info);
        switch (costtype) {
            case eGachaCost::Free:
                count = m_GachaCount = 2;
                break;
            case eGachaCost::Coin:
                count = getNormalMax();
                m_GachaCount = std::max(count, 0);
                break;
            case eGachaCost::Gem:
                m_GachaCount = 11;
                break;
            case eGachaCost::Ticket:
                count = m_GachaCount;
                break;
            default:
                break;
        }
    }
    int value = 0;
    if (costtype == eGachaCost::Ticket) value = m_GachaCount;
    if (costtype == eGachaCost::Gem) value = m_CostGem = Cost11(gachaId);
    if (costtype == eGachaCost::Coin) value = m_CostCoin = CostSeveral();
    if (value < 0) return false;
    if (count == 0) return true;
    m_Playing = true;
    // Makes the catalogue reply that follows the draw ask for the total number of draws, in
    // GetTotalGachaEnumerator.
    shouldCheckTotalGacha = true;
    m_PlayingGacha = gachaId;
    Network::cNetworkListenerManager::GachaPlay(this, gachaId, costtype, count);
    return true;
}

const std::vector<Network::cItemInfoLightness>* cGachaManager::BonusItem() const {
    // No bonus is reported as null, not as an empty list. The pointer refers to the member that
    // the next successful draw overwrites.
    return m_GachaBonus.empty() ? nullptr : &m_GachaBonus;
}

const std::vector<Network::cUnitData>& cGachaManager::OldUnitList() {
    return instance()->m_OldUnitList;
}

void cGachaManager::SyncUnit() {
    // Copied before the request goes out, so that OldUnitList shows the units as they were before
    // the refresh. A second call replaces the copy with the list of that moment.
    if (auto& units = Sys::cGlobalValue::instance().unitList) m_OldUnitList = units->unit_list;
    Network::cNetworkListenerManager::getUserUnitList(this);
}

void cGachaManager::SyncUserInfo() {
    Network::cNetworkListenerManager::getUserInfo(this);
}

// ---- replies

void cGachaManager::procResult(bool success) {
    // Taken out and cleared before the call: it runs once, and a callback that starts another draw
    // can store a new m_Result without having it wiped. The callers have lowered m_Playing by
    // then, so such a draw is not refused.
    auto callback = std::move(m_Result);
    m_Result = nullptr;
    if (callback) callback(success);
}

void cGachaManager::callbackPlayOver(bool success) {
    m_PlaySuccess = success;
    m_PlayOver = true;
}

void cGachaManager::onSuccessGetGachaInfo(Network::cReplyArray<Network::cGachaInfo> response) {
    // Works on a copy, so that sorting does not reorder the reply. A null reply gives an empty
    // catalogue, which still counts as loaded: checkGacha then reports NotExist, not UnKnown.
    m_GachaInfoBase = std::make_shared<std::vector<Network::cGachaInfo>>(
        response ? *response : std::vector<Network::cGachaInfo>{});
    // The comparer is no strict order (the other kinds tie with one another whatever their ids),
    // so only a merge sort may take it.
    Network::cGachaInfoComparer comparer;
    stableSortBy(*m_GachaInfoBase, [&](const Info& a, const Info& b) { return comparer.Compare(a, b); });
    m_GachaInfoByID.clear();
    for (size_t i = 0; i < m_GachaInfoBase->size(); ++i) {
        const Info& info = (*m_GachaInfoBase)[i];
        // The index stores positions, so it has to be built after the sort. If an id occurs twice,
        // the later entry wins.
        m_GachaInfoByID[info.gacha_id] = i;
        if (info.gacha_id == TICKETGACHABASE + 1) m_InfoTicketDummy = info;
    }
    m_GettingInfo = false;
    getList(true);
    startOnManager(GetTotalGachaEnumerator());
}

// A failed request does not hold the next one back for an hour: the screen that waited for it goes
// back home, and coming again asks anew.
void cGachaManager::onFailedGetGachaInfo(int) {
    m_GettingInfo = false;
    m_InfoFailed = true;
    m_InfoTimeStamp = *DateTime::make(2000, 1, 1);
}

void cGachaManager::onSuccessGetGachaList(Network::cReplyArray<Network::cGachaItem> response) {
    m_GachaListBase = response ? response : std::make_shared<std::vector<Network::cGachaItem>>();
    m_GachaListByID.clear();
    if (m_GachaInfoBase)
        for (const Info& info : *m_GachaInfoBase) {
            std::vector<Network::cGachaItem> prizes;
            // Prizes of weight 0 cannot be drawn and are left out. A gacha with none left gets no
            // entry, which getNormalMax reports as NoItem.
            for (const auto& item : *m_GachaListBase)
                if (item.gacha_id == info.gacha_id && item.weight != 0) prizes.push_back(item);
            if (!prizes.empty()) m_GachaListByID[info.gacha_id] = std::move(prizes);
        }
    m_GettingList = false;
}

void cGachaManager::onFailedGetGachaList(int) {
    m_GettingList = false;
    m_ListFailed = true;
    m_GachaListByID.clear();
    // The catalogue's stamp is set back as well, so that the next unforced getInfo goes out and
    // its reply fetches the lists again.
    m_InfoTimeStamp = *DateTime::make(2000, 1, 1);
    m_ListTimeStamp = *DateTime::make(2000, 1, 1);
}

bool cGachaManager::IsSoundResult(const Network::cGachaResult& result,
                                  const std::vector<Network::cGachaItem>* prizes) {
    // A single bad item fails the whole result. Each needs a count of at least 1, and a unit must
    // also carry a level 1 record whose id matches the item's.
    for (const auto& item : result.gacha_result) {
        if (item.item_count < 1) return false;
        if (item.category == GM::eItemCategory::Unit) {
            const auto& level1 = item.unit_param.unit_level1_param;
            if (!level1 || level1->unit_id != item.item_id || item.item_id < 1) return false;
        }
        // Without a known prize list the membership test is skipped; otherwise category and id
        // must both match one of its entries.
        if (prizes) {
            bool known = false;
            for (const auto& prize : *prizes)
                if (prize.category == item.category && prize.item_id == item.item_id) known = true;
            if (!known) return false;
        }
    }
    return true;
}

void cGachaManager::onSuccessGachaPlay(Network::cReply<Network::cGachaResult> response) {
    // m_PlayingGacha still names the gacha of this draw. Its prize list is looked up before
    // getInfo is called, as the replies that follow rebuild the lists.
    auto prizes = m_GachaListByID.find(m_PlayingGacha);
    if (response && !IsSoundResult(*response, prizes == m_GachaListByID.end() ? nullptr : &prizes->second)) {
        // What it names is not what the gacha gives: nothing of it is shown, and the catalogue, the
        // units and the gems are fetched again as after any draw.
        Sys::cDebug::LogError("gacha result names what the gacha does not give");
        getInfo(true);
        SyncUnit();
        Network::cNetworkListenerManager::getUserInfo(this);
        m_Playing = false;
        m_PlayError = Network::cErrorCode::Error_Parse;
        m_CostCoin = 0;
        m_CostGem = 0;
        procResult(false);
        return;
    }
    m_PlayError = 0;
    m_PlayGivenUp = false;
    m_GachaBonus = response ? response->gacha_bonus_item : std::vector<Network::cItemInfoLightness>{};
    m_GachaResult = response ? response->gacha_result : std::vector<Network::cGachaItem>{};
    for (const auto& item : m_GachaResult)
        if (item.compensation) Sys::cDebug::LogWarning(format("{0}が補填されました", item.Name()));
    getInfo(true);
    SyncUnit();
    m_Playing = false;
    Network::cNetworkListenerManager::getUserInfo(this);
    m_CostCoin = 0;
    m_CostGem = 0;
    // The draw may have changed what the shops show (tickets owned, items to sell).
    cShopManager::instance()->requestUpdate();
    procResult(true);
}

void cGachaManager::onFailedGachaPlay(int errorCode) {
    Sys::cDebug::LogError("failed gachaplay");
    // 0 in m_PlayError stands for a successful draw, so a failure without a code is given
    // Error_Unknown.
    endPlay(errorCode == 0 ? Network::cErrorCode::Error_Unknown : errorCode);
}

void cGachaManager::endPlay(int errorCode) {
    m_Playing = false;
    m_PlayGivenUp = false;
    m_PlayError = errorCode;
    // Runs before the costs are cleared, so that the callback can still read what the failed draw
    // would have cost.
    procResult(false);
    m_CostCoin = 0;
    m_CostGem = 0;
}

// Sends a dropped request through the same handler as a failed one, so that the flags for running
// requests are lowered and nothing goes on waiting for a reply.
void cGachaManager::onRequestDropped(Network::eListenerType type) {
    using T = Network::eListenerType;
    switch (type) {
        case T::GachaInfo:
            onFailedGetGachaInfo(Network::cErrorCode::Error_Unknown);
            break;
        case T::GachaList:
            onFailedGetGachaList(Network::cErrorCode::Error_Unknown);
            break;
        case T::GachaPlay:
            // Lost on its way back, the draw may have been made: the catalogue (first-time
            // prices, free draws), the units and the gems are fetched again, as after any draw.
            if (!m_Playing) break;
            getInfo(true);
            SyncUnit();
            Network::cNetworkListenerManager::getUserInfo(this);
            endPlay(Network::cErrorCode::Error_Unknown);
            // Set after endPlay, which clears it.
            m_PlayGivenUp = true;
            break;
        case T::GetUserItemList:
            // Lowers ItemLoading, which ends the wait loops in GetItemList.
            onFailedGetUserItemList(Network::cErrorCode::Error_Unknown);
            ItemListGivenUp = true;
            break;
        default:
            break;
    }
}

Routine cGachaManager::GetTotalGachaEnumerator() {
    auto self = instance();
    // Asks once per multi draw: the flag is raised when such a draw is sent and lowered here, so
    // other catalogue replies send nothing.
    if (self->shouldCheckTotalGacha) {
        Network::cNetworkListenerManager::GetTotalGacha(self.get());
        self->shouldCheckTotalGacha = false;
    }
    co_return;
}

void cGachaManager::OnGetTotalGachaResponse(Network::cReply<Network::ResponseGetTotalGacha> response) {
    // The event goes out only at a value of exactly 1; a missing reply or another value sends
    // nothing.
    if (response && response->total_gacha_10 == 1)
        Network::TorvaneManager::SendTrackingEventLog("ad_cardTCD", Sys::Helper::GetCSTNow().toString());
}

}  // namespace Braxo::View
