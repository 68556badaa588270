/*
 * Derives display values from ranking records and steps through the finished events. The event
 * steps are plain arithmetic on ids, each checked against the listed ids with isExist;
 * getNextEventIdGetPoint tries the neighbouring order first and falls back to getNextEventId for
 * the chapter.
 */
#include "server/records/ranking_records.h"

#include <algorithm>

#include "server/stage_id_converter.h"

namespace Braxo::Network {

std::string cRankingUserInfo::GetUserName(std::string_view text) {
    // Without "</b" find gives npos, and substr then keeps the whole text. "Mira</b><i>" gives
    // "Mira".
    return std::string(text.substr(0, text.find("</b")));
}

// Fields not set here keep the defaults of cUnitData.
cUnitData cRankingUserInfo::getAvatarUnitData() const {
    cUnitData unit;
    unit.unit_id = avatar_id;
    unit.level = level;
    unit.element = element;
    unit.class_ = class_;
    unit.rarity = rarity;
    unit.overlimit_count = over_limit;
    return unit;
}

void cRankingUserInfo::describe(Type<cRankingUserInfo>& type) {
    type.field("rank", &cRankingUserInfo::rank);
    type.field("name", &cRankingUserInfo::name);
    type.field("point", &cRankingUserInfo::point);
    type.field("clear_time", &cRankingUserInfo::clear_time);
    type.field("score", &cRankingUserInfo::score);
    type.field("avatar_id", &cRankingUserInfo::avatar_id);
    type.field("level", &cRankingUserInfo::level);
    type.field("element", &cRankingUserInfo::element);
    type.field("rarity", &cRankingUserInfo::rarity);
    type.field("class_", &cRankingUserInfo::class_);
    type.field("over_limit", &cRankingUserInfo::over_limit);
    type.field("is_current_user", &cRankingUserInfo::is_current_user);
}

int cRankingUserList::avatarLength() {
    // Counted once and then kept, so a ranking changed after the first call does not alter the
    // result.
    if (m_avatarCount == -1) m_avatarCount = getAvatarCount();
    return m_avatarCount;
}

int cRankingUserList::getAvatarCount() const {
    int count = 0;
    if (!ranking) return 0;
    for (const auto& entry : *ranking) {
        // Stops at the first entry without an avatar: the ids 11, 12, 0, 14 count as 2.
        if (entry.avatar_id == 0) break;
        ++count;
    }
    return count;
}

namespace {

std::string datePart(const std::string& text) {
    // A text without a space is returned whole.
    return text.substr(0, text.find(' '));
}

}  // namespace

std::string cWeeklyRankingInfo::getStartDate() const {
    return datePart(start_date);
}

std::string cWeeklyRankingInfo::getEndDate() const {
    return datePart(end_date);
}

// The index of the first match; isExist relies on -1 for an id that is not listed.
int cFinishedRankingInfo::getId(int64_t eventId) const {
    auto it = std::find(event_id.begin(), event_id.end(), eventId);
    return it == event_id.end() ? -1 : static_cast<int>(it - event_id.begin());
}

std::vector<int64_t> cFinishedRankingInfo::getListByEventNumber(int number, int order) const {
    std::vector<int64_t> out;
    for (int64_t id : event_id) {
        if (cStageIdConverter::getStageChapter(id) != number) continue;
        // An order of 0 takes all orders of the chapter.
        if (order != 0 && cStageIdConverter::getStageOrder(id) != order) continue;
        out.push_back(id);
    }
    return out;
}

int64_t cFinishedRankingInfo::getNextEventId(int64_t current, bool isRight) const {
    constexpr int64_t kChapterStep = 1000000;
    if (event_id.empty()) return current;
    const int64_t candidate = isRight ? current + kChapterStep : current - kChapterStep;
    if (isExist(candidate)) return candidate;
    const int64_t edge = isRight ? event_id.front() : event_id.back();
    // Keeps the last three digits' place for the difficulty of current: an edge of 1001001 and a
    // difficulty of 3 give 1001003. If that is not listed, the edge itself is the answer.
    const int64_t wrapped = edge / 1000 * 1000 + cStageIdConverter::getStageDifficulty(current);
    return isExist(wrapped) ? wrapped : edge;
}

int64_t cFinishedRankingInfo::getNextEventIdGetPoint(int64_t current, bool isRight) const {
    constexpr int64_t kOrderStep = 1000;
    const int64_t candidate = isRight ? current + kOrderStep : current - kOrderStep;
    if (isExist(candidate)) return candidate;
    return getNextEventId(current, isRight);
}

bool cFinishedRankingList::isExist(int64_t eventId) const {
    const int64_t category = cStageIdConverter::getStageCategory(eventId);
    // The range check comes before the cast, since a negative category would turn into a huge
    // index.
    if (category < 0 || category >= static_cast<int64_t>(list.size())) return false;
    return list[static_cast<size_t>(category)].isExist(eventId);
}

}  // namespace Braxo::Network
