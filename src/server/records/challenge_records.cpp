/*
 * Prepares challenges for display: it cleans and orders the list and builds the status line of a
 * row. cChallengeInfoList::sort drops entries without a kind, clears the progress that
 * countsPerPlay rules out, and then orders the rest through cChallengeInfoComparer, which hands
 * claimable challenges with different limits to compareLimits. Time comes from RecordServices, so
 * both the order and the status text depend on the moment of the call and a sorted list can go
 * stale.
 */
#include "server/records/challenge_records.h"

#include "engine/base/format.h"
#include "engine/base/sort.h"
#include "server/records/record_dates.h"
#include "server/records/record_services.h"

namespace Braxo::Network {

// A kind that is not listed falls to the default and keeps its running progress, so a new per-play
// kind has to be added here.
bool countsPerPlay(GM::eChallengeType type) {
    using enum GM::eChallengeType;
    switch (type) {
        case StageCoin:
        case StageCombo:
        case StageClear_Infinite:
        case RaraDrop_Infinit:
        case ResultS_infinit:
        case RarityUnit_Infinite:
        case BossDefeat_Rank1:
        case BossDefeat_Rank2:
        case BossDefeat_Rank3:
        case StageClear_Time:
            return true;
        default:
            return false;
    }
}

namespace {

// Works on the low 32 bits of both values: 5 and 7 give -1. Callers swap the arguments to get a
// descending order.
int sign32(int64_t a, int64_t b) {
    const int32_t difference = static_cast<int32_t>(static_cast<int32_t>(a) - static_cast<int32_t>(b));
    return difference > 0 ? 1 : (difference < 0 ? -1 : 0);
}

// Two receivable challenges with different limits: running ones first, each group by its limit.
int compareLimits(const cChallengeInfo& x, const cChallengeInfo& y) {
    const int64_t remainX = RecordServices::remainSeconds(x.limit_date);
    const int64_t remainY = RecordServices::remainSeconds(y.limit_date);
    // A remainder of exactly 0 still counts as running, which matches getDurationText, where only
    // a negative remainder is over.
    const bool runningX = remainX >= 0;
    const bool runningY = remainY >= 0;
    if (runningX != runningY) return runningX ? -1 : 1;
    // Positive when x ends first. For two expired limits the remainders are negative: -100 for x
    // and -40 for y give 60, so the one that expired longer ago leads.
    double earlierBy = 0;
    if (runningX)
        earlierBy = (readRecordDate(y.limit_date) - readRecordDate(x.limit_date)).totalSeconds();
    else
        earlierBy = static_cast<double>(remainY - remainX);
    return earlierBy >= 1 ? -1 : 1;
}

}  // namespace

std::string cChallengeInfo::getDurationText() const {
    // Both received states are tested before the date, so a challenge already dealt with shows its
    // result even after its limit has passed.
    if (is_cleared == eClearState::Clear_All_Not_Receive)
        return RecordServices::text("ChallengeReceiveFailure_");
    if (is_cleared == eClearState::Clear_All) return RecordServices::text("ChallengeReceiveSuccess_");
    if (RecordServices::remainSeconds(limit_date) < 0) return RecordServices::text("ChallengeReceiveOver_");
    // An empty limit or kChallengeNoLimit that gets this far produces an empty line instead of a
    // date.
    if (!limit_date.empty() && limit_date != kChallengeNoLimit) {
        const DateTime limit = readRecordDate(limit_date);
        return format(RecordServices::text("ChallengeReceiveLimit_"), limit.year(), limit.month(),
                      limit.day(), limit.hour(), limit.minute());
    }
    return {};
}

void cChallengeInfo::describe(Type<cChallengeInfo>& type) {
    type.field("id", &cChallengeInfo::id);
    type.field("challenge_id", &cChallengeInfo::challenge_id);
    type.field("challenge_type", &cChallengeInfo::challenge_type);
    type.field("stage_category", &cChallengeInfo::stage_category);
    type.field("difficulty", &cChallengeInfo::difficulty);
    type.field("stage_id", &cChallengeInfo::stage_id);
    type.field("boss_id", &cChallengeInfo::boss_id);
    type.field("unit_id", &cChallengeInfo::unit_id);
    type.field("accessory_id", &cChallengeInfo::accessory_id);
    type.field("rarity", &cChallengeInfo::rarity);
    type.field("element", &cChallengeInfo::element);
    type.field("start_date", &cChallengeInfo::start_date);
    type.field("end_date", &cChallengeInfo::end_date);
    type.field("event_id", &cChallengeInfo::event_id);
    type.field("priority", &cChallengeInfo::priority);
    type.field("count", &cChallengeInfo::count);
    type.field("item_list", &cChallengeInfo::item_list);
    type.field("is_cleared", &cChallengeInfo::is_cleared);
    type.field("current_count", &cChallengeInfo::current_count);
    type.field("reward_count", &cChallengeInfo::reward_count);
    type.field("limit_date", &cChallengeInfo::limit_date);
    type.field("challenge_text_type", &cChallengeInfo::challenge_text_type);
}

int cChallengeInfoComparer::compare(const cChallengeInfo& x, const cChallengeInfo& y) const {
    using State = cChallengeInfo::eClearState;
    // The higher enum value goes first: Clear, NotClear, Clear_All, then Clear_All_Not_Receive.
    if (x.is_cleared != y.is_cleared) return x.is_cleared > y.is_cleared ? -1 : 1;
    if (x.is_cleared == State::Clear && x.limit_date != y.limit_date) return compareLimits(x, y);
    if (x.is_cleared == State::NotClear) {
        // The casts keep the fraction that integer division would lose: 3 of 4 (0.75) goes before
        // 1 of 2 (0.5).
        const float ratioX = static_cast<float>(x.current_count) / static_cast<float>(x.count);
        const float ratioY = static_cast<float>(y.current_count) / static_cast<float>(y.count);
        if (ratioX > ratioY) return -1;
        if (ratioX < ratioY) return 1;
    }
    // Entries sharing a challenge_id are steps towards different goals, and the smaller goal goes
    // first.
    if (x.challenge_id == y.challenge_id) return sign32(x.count, y.count);
    // The arguments are swapped so that the higher priority leads; the lower id settles what is
    // left.
    if (int byPriority = sign32(y.priority, x.priority); byPriority != 0) return byPriority;
    return sign32(x.id, y.id);
}

void cChallengeInfoList::sort() {
    std::vector<cChallengeInfo> kept;
    kept.reserve(challenge_list.size());
    for (cChallengeInfo& entry : challenge_list) {
        if (entry.challenge_type == GM::eChallengeType::None) continue;
        // This has to happen before the sort, because the comparer ranks uncleared challenges by
        // current_count.
        if (countsPerPlay(entry.challenge_type)) entry.current_count = 0;
        kept.push_back(std::move(entry));
    }
    challenge_list = std::move(kept);
    cChallengeInfoComparer comparer;
    stableSortBy(challenge_list, [&comparer](const cChallengeInfo& x, const cChallengeInfo& y) {
        return comparer.compare(x, y);
    });
}

}  // namespace Braxo::Network
