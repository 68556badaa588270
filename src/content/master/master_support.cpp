// The hand-written parts of the master-data records: their field lists, the restriction and
// coin tests, the typed time fields and the scaling rule.
#include <algorithm>
#include <cmath>

#include "content/master/master_records.h"
#include "core/debug.h"
#include "core/misc.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"

namespace Braxo::GM {

namespace {

using Sys::cMisc;

// Time spans and the dates of the timed-stage records go through the shared tolerant readers: an
// empty text gives the default, one that does not fit gives it with an error line.
TimeSpan readTime(const std::string& text) {
    // A missing time and a stored zero span both come back as zero, so a caller cannot tell them
    // apart through the typed getter.
    return cMisc::TimeSpanParse(text, TimeSpan::zero());
}

// Serves the dates of the hours and times records, where text that does not fit is logged as an
// error. The other records go through readDate, which stays silent, so swapping the two readers
// changes what reaches the log.
DateTime readStrictDate(const std::string& text) {
    return cMisc::DateTimeParse(text, DateTime::minValue());
}

// General date-time text, which takes the stored form among others; anything else is the minimal
// date, without a log line.
DateTime readDate(const std::string& text) {
    // The parser yields an optional result, and value_or turns its absence into the minimal date.
    // An unset end date therefore reads as the earliest date there is, not as an open end, and
    // comparisons have to allow for that.
    return DateTime::parseLenient(text).value_or(DateTime::minValue());
}

// All the date setters write through here, whichever reader their getter uses. The text that
// cMisc::ToString produces must therefore stay readable for both readStrictDate and readDate.
std::string writeDate(DateTime v) {
    return cMisc::ToString(v);
}

}  // namespace

// Pairs each member with the name it is registered under. The quoted name is independent of the
// C++ identifier, so renaming a member leaves the registered name as it was, and a member without
// an entry here is not part of the description.
void cRewardItem::describe(Type<cRewardItem>& type) {
    type.field("category", &cRewardItem::category);
    type.field("id", &cRewardItem::id);
    type.field("count", &cRewardItem::count);
    type.field("option", &cRewardItem::option);
}

// The restriction records derived from cRestrict list their own members only, so these shared
// flags are registered here and nowhere else.
void cRestrict::describe(Type<cRestrict>& type) {
    type.field("classFlag", &cRestrict::classFlag);
    type.field("elementFlag", &cRestrict::elementFlag);
    type.field("genderFlag", &cRestrict::genderFlag);
    type.field("familyFlag", &cRestrict::familyFlag);
    type.field("rarityFlag", &cRestrict::rarityFlag);
}

void cStageConditionUnitRestrict::describe(Type<cStageConditionUnitRestrict>& type) {
    type.field("shot", &cStageConditionUnitRestrict::shot);
    type.field("unitId", &cStageConditionUnitRestrict::unitId);
}

// An empty list means no limit and accepts every shot kind. Otherwise the kind must occur in the
// list; order and duplicates make no difference to the answer.
bool cStageConditionUnitRestrict::IsShot(ePlayerShot kind) const {
    return shot.empty() || std::find(shot.begin(), shot.end(), kind) != shot.end();
}

// Empty because the record adds no member to cRestrict, whose flags have their own field list.
void cStageRequireUnitRestrict::describe(Type<cStageRequireUnitRestrict>&) {}

void cEquipUnitRestrict::describe(Type<cEquipUnitRestrict>& type) {
    type.field("unitId", &cEquipUnitRestrict::unitId);
}

// The restriction is registered as a nested record, so its members stay out of this list and are
// described by their own class.
void cStageConditionData::describe(Type<cStageConditionData>& type) {
    type.field("stageId", &cStageConditionData::stageId);
    type.field("condition", &cStageConditionData::condition);
    type.field("value", &cStageConditionData::value);
    type.field("unitRestrict", &cStageConditionData::unitRestrict);
}

// Each set flag is a demand, and all demands must hold together. A value of 3 is 1 + 2 and asks
// for a skill hit that also strikes a weak element: a skill hit with isWeak false passes the first
// test and fails the second. A value of 0 asks for nothing and lets each hit through. IsGenCoin
// calls this first and looks at the unit only afterwards.
bool cStageConditionData::coinFlagsAllow(bool isWeak, bool isSame, bool isSkill) const {
    // The value is stored as a double because the record shares one number among its condition
    // kinds, and bits can be tested only on an integer. Bits other than 1, 2 and 4 have no effect
    // here.
    const int64_t flags = toLong(value);
    if ((flags & GenCoinBySkill) && !isSkill) return false;
    if ((flags & GenCoinByWeakElement) && !isWeak) return false;
    if ((flags & GenCoinBySameElement) && !isSame) return false;
    return true;
}

// Defines a getter and setter pair over a text member. The text is the only state: the getter
// parses it anew on each call and the setter replaces it, so no cached value can fall out of step.
// Code that needs the span repeatedly should keep the result.
#define BRAXO_TIME_PROPERTY(Class, Name, Setter, Field) \
    TimeSpan Class::Name() const {                      \
        return readTime(Field);                         \
    }                                                   \
    void Class::Setter(TimeSpan v) {                    \
        Field = cMisc::ToString(v);                     \
    }
// Works like the time version but takes the reader as a parameter, because the records differ in
// how they treat bad text. Writing has no such choice and goes through writeDate.
#define BRAXO_DATE_PROPERTY(Class, Name, Setter, Field, Reader) \
    DateTime Class::Name() const {                              \
        return Reader(Field);                                   \
    }                                                           \
    void Class::Setter(DateTime v) {                            \
        Field = writeDate(v);                                   \
    }

// This line defines cStageHoursData::startTime and setStartTime over _startTime. A new typed field
// needs its two declarations in the class as well as a line here, and a date must also name its
// reader: the hours and times records use readStrictDate, the rest readDate.
BRAXO_TIME_PROPERTY(cStageHoursData, startTime, setStartTime, _startTime)
BRAXO_TIME_PROPERTY(cStageHoursData, endTime, setEndTime, _endTime)
BRAXO_DATE_PROPERTY(cStageHoursData, startDate, setStartDate, _startDate, readStrictDate)
BRAXO_DATE_PROPERTY(cStageHoursData, endDate, setEndDate, _endDate, readStrictDate)
BRAXO_TIME_PROPERTY(cStageTimesData, startTime, setStartTime, _startTime)
BRAXO_TIME_PROPERTY(cStageTimesData, endTime, setEndTime, _endTime)
BRAXO_DATE_PROPERTY(cStageTimesData, startDate, setStartDate, _startDate, readStrictDate)
BRAXO_DATE_PROPERTY(cStageTimesData, endDate, setEndDate, _endDate, readStrictDate)
BRAXO_DATE_PROPERTY(cStageDateData, startDate, setStartDate, _startDate, readDate)
BRAXO_DATE_PROPERTY(cStageDateData, endDate, setEndDate, _endDate, readDate)
BRAXO_DATE_PROPERTY(cStagePunitiveData, startDate, setStartDate, _startDate, readDate)
BRAXO_DATE_PROPERTY(cStagePunitiveData, endDate, setEndDate, _endDate, readDate)
BRAXO_DATE_PROPERTY(cGachaInfoData, startDate, setStartDate, _startDate, readDate)
BRAXO_DATE_PROPERTY(cGachaInfoData, endDate, setEndDate, _endDate, readDate)
BRAXO_DATE_PROPERTY(cLoginBonusInfoData, startDate, setStartDate, _startDate, readDate)
BRAXO_DATE_PROPERTY(cLoginBonusInfoData, endDate, setEndDate, _endDate, readDate)
BRAXO_DATE_PROPERTY(cHomeBannerData, startDate, setStartDate, _startDate, readDate)
BRAXO_DATE_PROPERTY(cHomeBannerData, endDate, setEndDate, _endDate, readDate)
BRAXO_DATE_PROPERTY(cExchangeShopData, startDate, setStartDate, _startDate, readDate)
BRAXO_DATE_PROPERTY(cExchangeShopData, endDate, setEndDate, _endDate, readDate)
BRAXO_DATE_PROPERTY(cChallengeListDateData, startDate, setStartDate, _startDate, readDate)
BRAXO_DATE_PROPERTY(cChallengeListDateData, endDate, setEndDate, _endDate, readDate)
BRAXO_DATE_PROPERTY(cWeeklyRankingData, startDate, setStartDate, _startDate, readDate)
BRAXO_DATE_PROPERTY(cWeeklyRankingData, endDate, setEndDate, _endDate, readDate)
BRAXO_DATE_PROPERTY(cConsumeItemData, limitDate, setLimitDate, _limitDate, readDate)
BRAXO_DATE_PROPERTY(cSlateItemData, limitDate, setLimitDate, _limitDate, readDate)
BRAXO_DATE_PROPERTY(cSpriteBaseData, limitDate, setLimitDate, _limitDate, readDate)

#undef BRAXO_TIME_PROPERTY
#undef BRAXO_DATE_PROPERTY

std::vector<TimeSpan> cGachaInfoData::resetTime() const {
    // The result has RESET_TIME_SIZE entries however many texts are stored, so callers can index
    // it without asking for its length.
    std::vector<TimeSpan> out(RESET_TIME_SIZE, TimeSpan::zero());
    // Stops at the shorter of the two lists. With a single stored text, slot 0 is parsed and the
    // others stay zero; texts beyond the fixed size are ignored.
    for (size_t i = 0; i < out.size() && i < _resetTime.size(); ++i) out[i] = readTime(_resetTime[i]);
    return out;
}

void cGachaInfoData::setResetTime(const std::vector<TimeSpan>& spans) {
    // Clears all slots before writing, so a shorter list leaves no old times behind. The slots
    // left empty read back as zero.
    _resetTime.assign(RESET_TIME_SIZE, std::string());
    // Spans beyond RESET_TIME_SIZE are dropped, which keeps the stored list at its fixed length.
    for (size_t i = 0; i < spans.size() && i < _resetTime.size(); ++i)
        _resetTime[i] = cMisc::ToString(spans[i]);
}

// The text members are registered, not the typed views, so times and dates stay text in the record
// until a getter is called.
void cStageHoursData::describe(Type<cStageHoursData>& type) {
    type.field("stageId", &cStageHoursData::stageId);
    type.field("_startTime", &cStageHoursData::_startTime);
    type.field("_endTime", &cStageHoursData::_endTime);
    type.field("_startDate", &cStageHoursData::_startDate);
    type.field("_endDate", &cStageHoursData::_endDate);
}

void cStageDateData::describe(Type<cStageDateData>& type) {
    type.field("stageId", &cStageDateData::stageId);
    type.field("category", &cStageDateData::category);
    type.field("_startDate", &cStageDateData::_startDate);
    type.field("_endDate", &cStageDateData::_endDate);
}

void cStageTimesData::describe(Type<cStageTimesData>& type) {
    type.field("stageId", &cStageTimesData::stageId);
    type.field("limit", &cStageTimesData::limit);
    type.field("_startTime", &cStageTimesData::_startTime);
    type.field("_endTime", &cStageTimesData::_endTime);
    type.field("_startDate", &cStageTimesData::_startDate);
    type.field("_endDate", &cStageTimesData::_endDate);
}

void cStagePunitiveData::describe(Type<cStagePunitiveData>& type) {
    type.field("stageId", &cStagePunitiveData::stageId);
    type.field("winUnitId", &cStagePunitiveData::winUnitId);
    type.field("_startDate", &cStagePunitiveData::_startDate);
    type.field("_endDate", &cStagePunitiveData::_endDate);
    type.field("stageBanner", &cStagePunitiveData::stageBanner);
}

// The Braxo:: prefix is essential: without it the name would resolve to this member and the call
// would recurse without end. By the rounding rule, 101 with a factor of 0.5 gives 50.5, then 51
// after adding 0.5, and the result is 51. Values beyond 2^53 are no longer exact in double
// precision.
int64_t cSettingPlayData::mulLongAndFloat(int64_t value, float factor) {
    return Braxo::mulLongAndFloat(value, factor);
}

// Apart from the difficulty and the two defeat counts the members are all float, so a name paired
// with the wrong member still compiles. Check both halves of a line when adding or moving one.
void cSettingPlayData::describe(Type<cSettingPlayData>& type) {
    type.field("difficulty", &cSettingPlayData::difficulty);
    type.field("continueInvincibleTime", &cSettingPlayData::continueInvincibleTime);
    type.field("damageInvincibleTime", &cSettingPlayData::damageInvincibleTime);
    type.field("atkWeakDamageRate", &cSettingPlayData::atkWeakDamageRate);
    type.field("atkResistDamageRate", &cSettingPlayData::atkResistDamageRate);
    type.field("dmgWeakDamageRate", &cSettingPlayData::dmgWeakDamageRate);
    type.field("dmgResistDamageRate", &cSettingPlayData::dmgResistDamageRate);
    type.field("scrollOutDamage", &cSettingPlayData::scrollOutDamage);
    type.field("lifeOrbDefeatCount", &cSettingPlayData::lifeOrbDefeatCount);
    type.field("lifeOrbDropProbability", &cSettingPlayData::lifeOrbDropProbability);
    type.field("lifeOrbRecoveryQuantity", &cSettingPlayData::lifeOrbRecoveryQuantity);
    type.field("powerOrbDefeatCount", &cSettingPlayData::powerOrbDefeatCount);
    type.field("powerOrbDropProbability", &cSettingPlayData::powerOrbDropProbability);
    type.field("powerOrbEffectTime", &cSettingPlayData::powerOrbEffectTime);
    type.field("powerOrbReductionDownTime", &cSettingPlayData::powerOrbReductionDownTime);
    type.field("enemyAttackCorrect", &cSettingPlayData::enemyAttackCorrect);
    type.field("enemyLifeCorrect", &cSettingPlayData::enemyLifeCorrect);
    type.field("bossAttackCorrect", &cSettingPlayData::bossAttackCorrect);
    type.field("bossLifeCorrect", &cSettingPlayData::bossLifeCorrect);
    type.field("enemyCoinCorrect", &cSettingPlayData::enemyCoinCorrect);
    type.field("bossCoinCorrect", &cSettingPlayData::bossCoinCorrect);
    type.field("gimmickCoinCorrect", &cSettingPlayData::gimmickCoinCorrect);
    type.field("treasureCoinCorrect", &cSettingPlayData::treasureCoinCorrect);
    type.field("supportDropRate", &cSettingPlayData::supportDropRate);
    type.field("supportExpRate", &cSettingPlayData::supportExpRate);
    type.field("supportCoinRate", &cSettingPlayData::supportCoinRate);
    type.field("supportAttackRate", &cSettingPlayData::supportAttackRate);
    type.field("supportDamageRate", &cSettingPlayData::supportDamageRate);
    type.field("supportBossTimeAdd", &cSettingPlayData::supportBossTimeAdd);
    type.field("supportComboTimeRate", &cSettingPlayData::supportComboTimeRate);
}

// The typed readers all come through here, so an index outside the list gives them zero instead of
// reading past the end. A stored 250 becomes 2.5 through GetTime, while an index of 15 on a
// fifteen-value list gives 0.
int64_t cGimmickData::raw(int index) const {
    // Tests the actual length rather than PARAM_SIZE, because param is a public vector and can be
    // shorter than its default.
    if (index < 0 || static_cast<size_t>(index) >= param.size()) return 0;
    return param[static_cast<size_t>(index)];
}

void cGimmickData::describe(Type<cGimmickData>& type) {
    type.field("gimmickId", &cGimmickData::gimmickId);
    type.field("sno", &cGimmickData::sno);
    type.field("param", &cGimmickData::param);
    type.field("score", &cGimmickData::score);
}

}  // namespace Braxo::GM
