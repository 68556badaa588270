/*
 * Keeps the user's presents and runs one list or receipt request at a time. A request raises
 * m_busy and parks its callback in m_Result; the reply, the failure or the drop lowers m_busy
 * first and then reports through _Result. A fresh list is reversed, cut to the box's size and has
 * its messages turned into texts before it is published. The list held is replaced whole, not
 * edited in place, so a pointer from GiftItem, getTicket or getCustomSkill is good only until the
 * next list reply, forgetReceived or forgetGift.
 */
#include "screens/rankings/gift_manager.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "content/localize.h"
#include "core/game_enums.h"
#include "engine/base/format.h"
#include "server/network_listener_manager.h"
#include "server/stage_id_converter.h"

namespace Braxo::View {
namespace {

using GM::cLocalize;

// The local static is built on first use, and the reference returned lets release move the model
// out.
std::shared_ptr<cGiftManager>& currentGiftModel() {
    static std::shared_ptr<cGiftManager> model;
    return model;
}

// Dropped models stay alive for the replies still addressed to them.
std::vector<std::shared_ptr<cGiftManager>>& droppedGiftModels() {
    // Nothing takes a model off this list again, so a dropped one lasts until the program ends.
    static std::vector<std::shared_ptr<cGiftManager>> models;
    return models;
}

// The text must be a number from end to end: "12" gives 12, while "12a", " 12", "+12" and an empty
// text give nothing. A value too large for T is refused too, not cut down.
template <class T>
std::optional<T> wholeNumber(std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The highest placeholder number of a composite format, -1 for none.
int highestPlaceholder(std::string_view format) {
    int highest = -1;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '{') continue;
        // A doubled brace stands for a literal one, so both characters are passed over and a digit
        // after them is not taken for a placeholder.
        if (i + 1 < format.size() && format[i + 1] == '{') {
            ++i;
            continue;
        }
        // Only the digits right after the brace count, so "{0} of {2:D3}" gives 2, whatever format
        // follows the colon.
        size_t j = i + 1;
        int n = 0;
        bool digits = false;
        while (j < format.size() && format[j] >= '0' && format[j] <= '9') {
            n = n * 10 + (format[j] - '0');
            digits = true;
            ++j;
        }
        if (digits) highest = std::max(highest, n);
    }
    return highest;
}

// The tag's number and the rest of the message after it (from the space on), or nothing when the
// tag is absent or no space follows the number.
struct Tagged {
    std::string number;
    std::string rest;
};
// For the tag "stageID:" the message "stageID:1203 cleared" gives the number "1203" and the rest "
// cleared". The rest keeps its leading space, so callers can append it straight to a title. Text
// before the tag is dropped.
std::optional<Tagged> findTag(const std::string& message, std::string_view tag) {
    size_t at = message.find(tag);
    if (at == std::string::npos) return std::nullopt;
    size_t from = at + tag.size();
    size_t space = message.find(' ', from);
    if (space == std::string::npos) return std::nullopt;
    return Tagged{message.substr(from, space - from), message.substr(space)};
}

// Gives nothing when the tag is absent or its number unreadable, which lets convertGiftMessage try
// the next tag. Otherwise the id is split into category, chapter, order and difficulty, and the
// category chooses which title is looked up.
std::optional<std::string> byStageId(const std::string& message) {
    auto tagged = findTag(message, cGiftManager::STAGE_ID);
    if (!tagged) return std::nullopt;
    auto id = wholeNumber<int64_t>(tagged->number);
    if (!id) return std::nullopt;
    using Network::cStageIdConverter;
    auto category = static_cast<GM::eStageCategory>(cStageIdConverter::getStageCategory(*id));
    int64_t chapter = cStageIdConverter::getStageChapter(*id);
    int64_t order = cStageIdConverter::getStageOrder(*id);
    int64_t difficulty = cStageIdConverter::getStageDifficulty(*id);
    // The event title keys end in three digits, so chapter 7 is looked up with "007".
    std::string chapterText = format("{0:D3}", chapter);
    switch (category) {
        case GM::eStageCategory::InfiniteTry: {
            // The number of battles per entry is itself kept as a text. With order 11 and 10
            // battles the title covers 11 to 20; if the text is no number, 1 is used and the range
            // is the single battle 11 to 11.
            int64_t battles = wholeNumber<int64_t>(cLocalize::Get("InfiniteTry_BattleCount")).value_or(1);
            return format(cLocalize::Get("Present_InfiniteTryFormat"),
                          cLocalize::Get(cGiftManager::EVENTTITLE_INFINITE_TRY), order, order + battles - 1,
                          tagged->rest);
        }
        case GM::eStageCategory::Punitive:
            return cLocalize::Get(cGiftManager::EVENTTITLE_PUNITIVE + chapterText) + tagged->rest;
        case GM::eStageCategory::Ranking:
            return cLocalize::Get(cGiftManager::EVENTTITLE_POINT_RANKING + chapterText) + tagged->rest;
        case GM::eStageCategory::TimeAttack:
            return cLocalize::Get(cGiftManager::EVENTTITLE_TIME_RANKING + chapterText) + tagged->rest;
        case GM::eStageCategory::Ranking2:
            return cLocalize::Get(cGiftManager::EVENTTITLE_SCORE_RANKING + chapterText) +
                   cLocalize::Get(format("Present_ScoreRanking_Difficulty_{0:D3}", difficulty)) +
                   tagged->rest;
        // Other categories have a title for each stage, found by the full id without padding.
        default:
            return cLocalize::Get(cGiftManager::STAGE_NAME + std::to_string(*id)) + tagged->rest;
    }
}

// Builds the key from the prefix and the number padded to three digits, so 12 becomes "012". A
// number of 0 counts as no event, and the message is left to the next attempt.
std::optional<std::string> byEventId(const std::string& message, std::string_view tag,
                                     std::string_view prefix) {
    auto tagged = findTag(message, tag);
    if (!tagged) return std::nullopt;
    auto number = wholeNumber<int32_t>(tagged->number);
    if (!number || *number == 0) return std::nullopt;
    return cLocalize::Get(std::string(prefix) + format("{0:D3}", *number)) + tagged->rest;
}

}  // namespace

std::shared_ptr<cGiftManager> cGiftManager::instance() {
    if (!currentGiftModel()) currentGiftModel() = std::make_shared<cGiftManager>();
    return currentGiftModel();
}

void cGiftManager::release() {
    // Requests hand the server client a plain pointer to the model, so destroying it here could
    // leave a later reply calling a dead object. The next call of instance makes a new, empty
    // model.
    if (currentGiftModel()) droppedGiftModels().push_back(std::move(currentGiftModel()));
    currentGiftModel().reset();
}

// The callback is moved out and the member cleared before the call, because the callback may start
// another request, which parks its own callback in m_Result. Clearing afterwards would wipe that
// new one.
void cGiftManager::_Result(bool success) {
    auto callback = std::move(m_Result);
    m_Result = nullptr;
    if (callback) callback(success);
}

void cGiftManager::getList(bool force, dResult callback) {
    // The refused caller is told directly; going through _Result would end the running request's
    // callback instead.
    if (m_busy) {
        if (callback) callback(false);
        return;
    }
    if (callback) m_Result = std::move(callback);
    DateTime now = DateTime::now();
    // With an interval of one minute, an unforced call 40 seconds after the last request sends
    // nothing, and one after 70 seconds sends. The stamp starts in the year 2000, so the first
    // call gets through.
    if (force || m_LastTimeStamp < now - TimeSpan::fromMinutes(INTERVALMIN)) {
        m_busy = true;
        m_Dropped = false;
        Network::cNetworkListenerManager::GetGiftList(this);
        m_LastTimeStamp = now;
        return;
    }
    // Here the callback runs before getList returns, so a caller must be ready for that.
    _Result(true);
}

void cGiftManager::receive(std::vector<int64_t> giftId, dResult callback) {
    if (m_busy) {
        if (callback) callback(false);
        return;
    }
    if (callback) m_Result = std::move(callback);
    m_busy = true;
    m_Dropped = false;
    // The list held is not changed by a receipt; the caller asks for it again or uses
    // forgetReceived.
    Network::cNetworkListenerManager::ReceiveGift(this, std::move(giftId));
}

void cGiftManager::receiveAll(dResult callback) {
    if (m_busy) {
        if (callback) callback(false);
        return;
    }
    if (callback) m_Result = std::move(callback);
    m_busy = true;
    m_Dropped = false;
    Network::cNetworkListenerManager::ReceiveGiftAll(this);
}

// Does not raise m_busy or use m_Result, so it can run beside a list or receipt request. Its
// outcome shows only in unitsStale.
void cGiftManager::syncUnit() {
    Network::cNetworkListenerManager::getUserUnitList(this);
}

void cGiftManager::forgetReceived() {
    if (!m_GiftItem) return;
    // Presents that the receipt reported with another state stay in the list, since they were not
    // handed over.
    std::vector<int64_t> received;
    for (const auto& result : GiftResult())
        if (result.gift_state == GM::eGiftState::Successful) received.push_back(result.gift_id);
    auto kept = std::make_shared<std::vector<Network::cGiftItem>>();
    for (const auto& gift : *m_GiftItem)
        if (std::find(received.begin(), received.end(), gift.id) == received.end()) kept->push_back(gift);
    // Frees the former list unless something else shares it, so pointers into it must not be kept
    // across this call.
    m_GiftItem = std::move(kept);
}

void cGiftManager::forgetGift(int64_t id) {
    if (!m_GiftItem) return;
    auto kept = std::make_shared<std::vector<Network::cGiftItem>>();
    for (const auto& gift : *m_GiftItem)
        if (gift.id != id) kept->push_back(gift);
    m_GiftItem = std::move(kept);
}

// Null for an unknown id and also for a present that is no card. The pointer leads into the list
// held and must not outlive it.
const Network::cGiftItem* cGiftManager::getTicket(int64_t id) const {
    if (!m_GiftItem) return nullptr;
    for (const auto& gift : *m_GiftItem)
        if (gift.id == id) return gift.is_card ? &gift : nullptr;
    return nullptr;
}

const Network::cGiftItem* cGiftManager::getCustomSkill(int64_t id) const {
    if (!m_GiftItem) return nullptr;
    for (const auto& gift : *m_GiftItem)
        if (gift.id == id) return gift.item_category == GM::eItemCategory::CustomSkill ? &gift : nullptr;
    return nullptr;
}

int cGiftManager::GiftCount() const {
    return m_GiftItem ? static_cast<int>(m_GiftItem->size()) : 0;
}

int cGiftManager::GiftCountExcludeCantReceiveAll() const {
    if (!m_GiftItem) return 0;
    int count = static_cast<int>(m_GiftItem->size());
    for (const auto& gift : *m_GiftItem) {
        if (gift.is_card) --count;
        if (gift.item_category == GM::eItemCategory::CustomSkill) --count;
    }
    return count;
}

const std::vector<Network::cReceiveGiftResult>& cGiftManager::GiftResult() const {
    // A lasting empty list, since a reference is returned and there may have been no receipt yet.
    static const std::vector<Network::cReceiveGiftResult> none;
    return m_GiftResultSet ? m_GiftResultSet->result : none;
}

const std::vector<Network::cGetUnitDirectionParameter>& cGiftManager::GiftUnit() const {
    static const std::vector<Network::cGetUnitDirectionParameter> none;
    return m_GiftResultSet ? m_GiftResultSet->unit : none;
}

// "$Key:3:5" looks up the text "Key" and fills its placeholders 0 and 1 with 3 and 5. A message
// without the leading "$" comes back as it is, and one without a colon gives the plain text.
std::string cGiftManager::checkMessage(const std::string& message) {
    if (message.empty() || message[0] != '$') return message;
    std::vector<std::string> pieces;
    size_t from = 0;
    while (true) {
        size_t colon = message.find(':', from);
        pieces.push_back(message.substr(from, colon == std::string::npos ? std::string::npos : colon - from));
        if (colon == std::string::npos) break;
        from = colon + 1;
    }
    std::string key = pieces[0];
    key.erase(std::remove(key.begin(), key.end(), '$'), key.end());
    std::string text = cLocalize::Get(key);
    if (pieces.size() == 1) return text;
    std::vector<FormatArg> args;
    for (size_t i = 1; i < pieces.size(); ++i) {
        auto number = wholeNumber<int32_t>(pieces[i]);
        // A piece that is no number, or a text asking for more than is given: the message stays.
        if (!number) return message;
        args.emplace_back(*number);
    }
    // Placeholders count from 0, so a text asking for {1} needs two numbers; given only one, the
    // coded message is shown rather than a text formatted with too few arguments.
    if (highestPlaceholder(text) >= static_cast<int>(args.size())) return message;
    return formatList(text, args);
}

// The first tag that yields a title wins, the stage tag before the ranking tags.
std::string cGiftManager::convertGiftMessage(const std::string& message) {
    if (auto converted = byStageId(message)) return *converted;
    if (auto converted = byEventId(message, TIME_RANKING_ID, EVENTTITLE_TIME_RANKING)) return *converted;
    if (auto converted = byEventId(message, POINT_RANKING_ID, EVENTTITLE_POINT_RANKING)) return *converted;
    if (auto converted = byEventId(message, SCORE_RANKING_ID, EVENTTITLE_SCORE_RANKING)) return *converted;
    return message;
}

void cGiftManager::onSuccessGetGiftList(Network::cReplyArray<Network::cGiftItem> response) {
    m_busy = false;
    m_IsBoxOver = false;
    m_GiftItem.reset();
    if (response) {
        // Newest first: the reply's last present leads; beyond the box's size the oldest are left.
        size_t n = response->size();
        if (n > MaxGift) m_IsBoxOver = true;
        // With 250 presents in the reply, 200 are kept: the first taken is index 249, the last
        // index 50, and indexes 0 to 49 are left out.
        size_t kept = std::min(n, MaxGift);
        auto list = std::make_shared<std::vector<Network::cGiftItem>>();
        list->reserve(kept);
        for (size_t i = 0; i < kept; ++i) list->push_back((*response)[n - 1 - i]);
        // Codes are resolved before tags, so a text found by checkMessage may itself carry a tag
        // for convertGiftMessage.
        for (auto& gift : *list) gift.message = checkMessage(gift.message);
        for (auto& gift : *list) gift.message = convertGiftMessage(gift.message);
        m_GiftItem = std::move(list);
    }
    // A reply without a list still counts as success; GiftItem is then null and GiftCount 0.
    _Result(true);
}

void cGiftManager::onFailedGetGiftList(int) {
    m_IsBoxOver = false;
    m_busy = false;
    _Result(false);
}

void cGiftManager::receipt(const Network::cReply<Network::cReceiveGiftResultSet>& response) {
    // An empty reply is stored as an empty set, so GiftResult and GiftUnit do not go on showing
    // the receipt before it.
    m_GiftResultSet = response ? response : std::make_shared<Network::cReceiveGiftResultSet>();
    m_IsBoxOver = false;
    m_busy = false;
    _Result(true);
}

void cGiftManager::onSuccessReceiveGift(Network::cReply<Network::cReceiveGiftResultSet> response) {
    receipt(response);
}

void cGiftManager::onFailedReceiveGift(int) {
    m_busy = false;
    _Result(false);
}

void cGiftManager::onSuccessReceiveGiftAll(Network::cReply<Network::cReceiveGiftResultSet> response) {
    receipt(response);
}

void cGiftManager::onFailedReceiveGiftAll(int) {
    m_busy = false;
    _Result(false);
}

void cGiftManager::onRequestDropped(Network::eListenerType type) {
    using T = Network::eListenerType;
    // A dropped unit request must leave m_busy and m_Result alone, since they may belong to a list
    // or receipt request still running.
    if (type == T::GetUserUnitList) m_UnitsStale = true;
    if (type == T::GetGiftList || type == T::ReceiveGift || type == T::ReceiveGiftAll) {
        if (type == T::GetGiftList) m_IsBoxOver = false;
        m_busy = false;
        // Set before the callback runs, because the callback is where a screen reads Dropped.
        m_Dropped = true;
        _Result(false);
    }
}

}  // namespace Braxo::View
