// The records' own operations: unit, party and list look-ups, the battle record, acquisitions,
// rankings and finished events, shop entries, banners and login bonuses, stage ids.
#include <gtest/gtest.h>

#include <filesystem>

#include "client_fixture.h"
#include "core/misc.h"
#include "core/platform.h"
#include "engine/device/prefs.h"
#include "record_test_util.h"
#include "server/records/challenge_records.h"
#include "server/records/event_records.h"
#include "server/records/gacha_records.h"
#include "server/records/gift_records.h"
#include "server/records/growth_records.h"
#include "server/records/home_records.h"
#include "server/records/ranking_records.h"
#include "server/records/record_services.h"
#include "server/records/shop_records.h"
#include "server/records/stage_play_records.h"
#include "server/server_time.h"
#include "server/stage_id_converter.h"

namespace Braxo::Network {
namespace {

using Testing::readReply;

// The battle record's form, as the party manager keeps it.
struct PassiveEntry {
    GM::ePassiveSkill passiveSkill{};
    float befv = 0;
    float mefv = 0;
    int pslv = 0;
    GM::eEffectPriority prio{};
    // Needed beside the five-value constructor, which would otherwise suppress the default one.
    PassiveEntry() = default;
    PassiveEntry(GM::ePassiveSkill s, float b, float m, int l, GM::eEffectPriority p)
        : passiveSkill(s), befv(b), mefv(m), pslv(l), prio(p) {}
};
// The type is local to this file, so convert2PlayerInformation can take it only as a template
// argument and reaches its fields by name. The odd mix of spellings is therefore part of the
// contract: renaming a field the conversion uses stops the build.
struct BattleRecord {
    int64_t attack = 0;
    float criticalRate = 0;
    float powerOfCritical = 0;
    int64_t life = 0;
    int level = 0;
    float SP = 0;
    GM::eRarity rarity{};
    int shotClassLevel = 0;
    std::vector<PassiveEntry> passiveSkills;
    std::vector<float> actionParam;
    float powerOfSkill1 = 0;
    float WaitShotTimeOfSkill1 = 0;
    float CoolDownTimeOfSkill1 = 0;
    int64_t hP = 0;
    std::vector<cAccessoryEffectInfomation> accessoryEffects;
    std::vector<cCustomSkillInfomation> customSkills;
    std::vector<std::string> lines;
};

// Lets the test use bare skill numbers, matching the "skill" values of the JSON reply.
GM::ePassiveSkill passive(int v) {
    return static_cast<GM::ePassiveSkill>(v);
}

// One reply fills a record that already holds some values, so the test shows both what the
// conversion writes and what it leaves alone.
TEST(UnitRecords, BattleRecordTakesTheUnitWithoutCustomCorrections) {
    auto unit = readReply<cUnitData>(R"({
        "unit_id": 17, "rarity": 3, "rarityup_count": 2, "level": 40, "skill_level": 3, "shot_level": 2,
        "attack": 100, "custom_skill_correct_attack": 20, "life": 900, "score_point": 1.5,
        "critical_rate": 0.1, "critical_damage": 1.5,
        "skill": [{"skill": 40, "level": 9, "is_action": true}, {"skill": 7, "level": 2}, {"skill": 9, "level": 4}],
        "action_skill": {"power": 2, "restart_shot_time": 0.5, "cool_down_time": 12, "param": [1, 2]},
        "equip_correct": [{"effect": 3, "value": 5}],
        "composition_correct": [{"effect": 1, "value": 2}, {"effect": 3, "value": 7}],
        "custom_skills": [{"type": 0, "value": 9}, {"type": 2, "value": 0.5}]
    })");
    BattleRecord record;
    // The slots have to exist before the call, since the conversion updates passive skills already
    // in the record. Skill 9 is in the reply and skill 50 is not, which gives one slot that
    // changes and one that must not.
    record.passiveSkills = {PassiveEntry(passive(9), 1, 10, 1, GM::eEffectPriority::Big),
                            PassiveEntry(passive(50), 3, 30, 1, GM::eEffectPriority::Small)};
    // Marker text that the reply has no value for; it must survive the conversion.
    record.lines = {"kept", "kept"};
    unit.convert2PlayerInformation(record);

    // The reply has attack 100 beside a custom correction of 20, and the record gets the plain
    // 100, neither 120 nor 80.
    EXPECT_EQ(record.attack, 100);
    EXPECT_EQ(record.life, 900);
    // The one life value of the reply fills both life and hP.
    EXPECT_EQ(record.hP, 900);
    // Rarity 3 plus 2 rarity-ups gives 5.
    EXPECT_EQ(static_cast<int>(record.rarity), 5);
    EXPECT_EQ(record.shotClassLevel, 2);
    // Skill 9 is listed with level 4, and the slot rises from 1 to 4 + 3 - 1 = 6. The expectation
    // keeps the sum written out to show its parts.
    EXPECT_EQ(record.passiveSkills[0].pslv, 4 + 3 - 1);
    // The priority belongs to the slot, not to the reply, so a level update must not reset it.
    EXPECT_EQ(record.passiveSkills[0].prio, GM::eEffectPriority::Big);
    EXPECT_EQ(record.passiveSkills[1].pslv, 1);  // no such skill: the slot stays
    EXPECT_EQ(record.actionParam, (std::vector<float>{1, 2}));
    EXPECT_EQ(record.CoolDownTimeOfSkill1, 12);
    // Three corrections arrive and two remain, because entries with the same effect are added up:
    // effect 3 gets 5 from the equipment and 7 from the composition, 12 in all. The equipment list
    // is taken first, so effect 3 precedes effect 1 even though the composition list names effect
    // 1 first.
    ASSERT_EQ(record.accessoryEffects.size(), 2u);
    EXPECT_EQ(static_cast<int>(record.accessoryEffects[0].effect), 3);
    EXPECT_FLOAT_EQ(record.accessoryEffects[0].param, 12);
    EXPECT_EQ(static_cast<int>(record.accessoryEffects[1].effect), 1);
    // Two custom skills are sent, but the one of type 0 is left out, so index 0 holds the 0.5 of
    // type 2.
    ASSERT_EQ(record.customSkills.size(), 1u);
    EXPECT_FLOAT_EQ(record.customSkills[0].param, 0.5f);
    EXPECT_EQ(record.lines[0], "kept");
}

// Both results are worked out from totals: 200 - 150 = 50 points are missing, and (150 - 100) /
// (200 - 100) = 0.5 of the level is done.
TEST(UnitRecords, ExperienceAtTheCapAndInBetween) {
    cUnitData unit;
    unit.exp = 150;
    unit.current_level_exp = 100;
    unit.next_level_exp = 200;
    EXPECT_EQ(unit.getNeedExpForNextLevel(), 50);
    EXPECT_FLOAT_EQ(unit.getExpRatio(), 0.5f);
    // Zero stands for a unit with no next level. Without a case of its own the formulas would give
    // -150 points and a ratio of -0.5.
    unit.next_level_exp = 0;
    EXPECT_EQ(unit.getNeedExpForNextLevel(), 0);
    EXPECT_EQ(unit.getExpRatio(), 0);
}

TEST(UnitRecords, UnitListAndParties) {
    cUserUnitList list;
    // An empty list answers -1, the same as for an id that is not found.
    EXPECT_EQ(list.getUnitInfoIndex(3), -1);
    cUnitData a;
    a.unit_id = 3;
    a.level = 1;
    list.updateUnitInfo(&a);
    a.level = 9;
    // The id is already listed, so this call replaces the entry instead of adding a second one;
    // the level read back below is 9, not 1.
    list.updateUnitInfo(&a);
    cUnitData b;
    b.unit_id = 4;
    list.updateUnitInfo(&b);
    // A null unit is ignored, so the size stays at 2.
    list.updateUnitInfo(nullptr);
    ASSERT_EQ(list.unit_list.size(), 2u);
    EXPECT_EQ(list.getUnitInfo(3)->level, 9);
    EXPECT_EQ(list.getUnitInfoIndex(4), 1);
    // An unknown id gives a null pointer, so callers have to test the result before they use it.
    EXPECT_EQ(list.getUnitInfo(5), nullptr);
    // The sort by ascending id leaves the list as the server sent it.
    std::vector<cUnitData> sent = {b, a};
    std::vector<cUnitData>& sorted = cUnitData::sortAscendingId(sent);
    // The returned reference is the argument itself, so a caller that keeps it depends on the
    // lifetime of its own vector.
    EXPECT_EQ(&sorted, &sent);
    EXPECT_EQ(sorted[0].unit_id, 4);
    EXPECT_EQ(sorted[1].unit_id, 3);

    cPartyInfo party(5, 1);
    // Both -1 and 0 mean an empty slot. The search for the first unit passes over members 1 and 2
    // and stops at 12 in member 3.
    party.member01 = -1;
    party.member02 = 0;
    party.member03 = 12;
    party.member04 = 7;
    EXPECT_EQ(party.getFirstUnitId(), 12);
    // Slots count from zero, so 3 is member04, and 4 is already out of range and gives -1.
    EXPECT_EQ(party.GetUnitId(3), 7);
    EXPECT_EQ(party.GetUnitId(4), -1);
    // The setter returns the id it stored, or -1 when the slot does not exist, as with slot -1
    // below.
    EXPECT_EQ(party.SetUnitId(0, 33), 33);
    EXPECT_EQ(party.member01, 33);
    EXPECT_EQ(party.SetUnitId(-1, 33), -1);
    cPartyInfo empty(5, 2);
    // With no filled slot there is no first unit, and the result is -1 rather than 0.
    empty.member01 = empty.member02 = empty.member03 = empty.member04 = -1;
    EXPECT_EQ(empty.getFirstUnitId(), -1);
}

TEST(GrowthRecords, AcquisitionsAndSprites) {
    // The objects are present in this reply but carry id 0 and count 0. The getters treat those as
    // nothing acquired and return null, so callers need a single test for absent and empty.
    auto composed = readReply<cGetUnitDirectionParameter>(R"({"unit_composed_param": {"unit_id": 0},
                                                              "strength_stone": {"item_count": 0}})");
    EXPECT_EQ(composed.getUnitParam(), nullptr);
    EXPECT_EQ(composed.getStrengthStone(), nullptr);
    EXPECT_EQ(composed.getRune(), nullptr);
    auto given = readReply<cGetUnitDirectionParameter>(R"({"unit_composed_param": {"unit_id": 4},
                                                           "strength_stone": {"item_count": 2}})");
    EXPECT_EQ(given.getUnitParam()->unit_id, 4);
    // The reply names only strength_stone, so getRune reads that same entry, with its count of 2.
    EXPECT_EQ(given.getRune()->item_count, 2);

    cExpSpriteInfo sprite;
    sprite.value = 10;
    sprite.value2 = 25;
    // Bit 2 alone is set. An element whose bit is set earns value2, which is 25, and the others
    // earn value, which is 10.
    sprite.effect_element_flag = 0b100;
    EXPECT_EQ(sprite.getExp(GM::eElement::Aqua), 25);
    EXPECT_EQ(sprite.getExp(GM::eElement::Flame), 10);
    // 34 modulo 32 is 2, the bit that is set.
    EXPECT_EQ(sprite.getExp(34), 25);  // the element is taken modulo 32
    // This far date stands for no limit, so the text to show is empty; a real date comes back
    // unchanged.
    sprite.limit_date = "9999-12-31 23:59:59";
    EXPECT_EQ(sprite.limitDate(), "");
    sprite.limit_date = "2025-01-02 03:04:05";
    EXPECT_EQ(sprite.limitDate(), "2025-01-02 03:04:05");
}

TEST(RankingRecords, NamesAvatarsAndBossLevels) {
    // The name ends at the first closing b tag, and the rest is dropped, later tags included. A
    // name without the tag stays whole.
    EXPECT_EQ(cRankingUserInfo::GetUserName("Ria</b><i>x</b>"), "Ria");
    EXPECT_EQ(cRankingUserInfo::GetUserName("Ria"), "Ria");
    EXPECT_EQ(cRankingUserInfo::GetUserName(""), "");

    auto board = readReply<cRankingUserList>(
        R"({"ranking": [{"avatar_id": 5}, {"avatar_id": 7}, {"avatar_id": 0}, {"avatar_id": 9}]})");
    // The field holds -1 until the first count, which tells "not counted yet" apart from a count
    // of zero.
    EXPECT_EQ(board.m_avatarCount, -1);
    // Counting stops at the first avatar id of 0, so the 9 behind it is not included: 5 and 7 make
    // 2.
    EXPECT_EQ(board.avatarLength(), 2);
    board.ranking->clear();
    EXPECT_EQ(board.avatarLength(), 2);  // counted once
    // getAvatarCount does not use the stored 2; it follows the list as it is now, which is empty.
    EXPECT_EQ(board.getAvatarCount(), 0);

    cPointRankingEventInfo event;
    // The level on offer is one above the current best, held to the maximum of 5: 3 gives 4, while
    // 5 and 6 both give 5.
    const std::pair<int64_t, int64_t> cases[] = {{3, 4}, {5, 5}, {6, 5}};
    for (auto [current, expected] : cases) {
        event.current_boss_max_level = current;
        event.boss_max_level = 5;
        EXPECT_EQ(event.getBossMaxLevel(), expected) << current;
    }

    cWeeklyRankingInfo week;
    week.start_date = "2024-05-03 04:00:00";
    // The time of day is cut off, and just the ten characters of the date remain.
    EXPECT_EQ(week.getStartDate(), "2024-05-03");
}

TEST(RankingRecords, FinishedEventsStepByChapterAndWrap) {
    // All ids here share category 6, so that only chapter, order and difficulty vary.
    const auto id = [](int chapter, int order, int difficulty) {
        return cStageIdConverter::getStageId(6, chapter, order, difficulty);
    };
    cFinishedRankingInfo info;
    info.event_id = {id(1, 0, 3), id(2, 0, 3), id(3, 0, 3)};
    EXPECT_EQ(info.getNextEventId(id(2, 0, 3), true), id(3, 0, 3));
    // Chapter 3 is the last one, so stepping forward returns to chapter 1.
    EXPECT_EQ(info.getNextEventId(id(3, 0, 3), true), id(1, 0, 3));
    // The starting id has difficulty 2 and is not in the list, yet a step back from its chapter
    // still wraps to chapter 3. The lookup therefore cannot depend on finding the exact id.
    EXPECT_EQ(info.getNextEventId(id(1, 0, 2), false), id(3, 0, 3));
    // With no events to step through, the given id comes back, so the caller stays where it is.
    EXPECT_EQ(cFinishedRankingInfo().getNextEventId(42, true), 42);
    // getId gives the position in event_id, not an id; -1 means not listed.
    EXPECT_EQ(info.getId(id(2, 0, 3)), 1);
    EXPECT_EQ(info.getId(7), -1);

    cFinishedRankingInfo points;
    // Here the chapters have several orders, so the GetPoint variant steps through orders first:
    // chapter 1 goes from order 1 to order 2.
    points.event_id = {id(1, 1, 0), id(1, 2, 0), id(2, 1, 0)};
    EXPECT_EQ(points.getNextEventIdGetPoint(id(1, 1, 0), true), id(1, 2, 0));
    // No order 3, no chapter 2 order 2: wraps to the first listed id.
    EXPECT_EQ(points.getNextEventIdGetPoint(id(1, 2, 0), true), id(1, 1, 0));
    // A step back from the first entry wraps to the last listed id, which is chapter 2, order 1.
    EXPECT_EQ(points.getNextEventIdGetPoint(id(1, 1, 0), false), id(2, 1, 0));
    // An order of 0 selects every order of the chapter; any other number, such as the 2 below,
    // selects just that order.
    EXPECT_EQ(points.getListByEventNumber(1, 0), (std::vector<int64_t>{id(1, 1, 0), id(1, 2, 0)}));
    EXPECT_EQ(points.getListByEventNumber(1, 2), (std::vector<int64_t>{id(1, 2, 0)}));

    cFinishedRankingList list;
    // Seven slots reach index 6, the category number of the ids that info holds. An id of category
    // 9 lies beyond them and must be reported as absent.
    list.list.resize(7);
    list.list[6] = info;
    EXPECT_TRUE(list.isExist(id(2, 0, 3)));
    EXPECT_FALSE(list.isExist(cStageIdConverter::getStageId(9, 2, 0, 3)));
}

DateTime hourAt(int hour) {
    // The result of make is dereferenced unchecked, so the hour has to be one that exists, from 0
    // to 23.
    return *DateTime::make(2024, 5, 3, hour);
}

// update returns the time left to the next reset and also changes gacha_flag. The calls share one
// object, so each step starts from the flags the previous one left, and their order matters.
TEST(GachaRecords, DailyFreeDrawClockOfTheNormalGacha) {
    cGachaInfo normal;
    normal.gacha_type = GM::eGachaType::Normal;
    normal.start_date = "2024-05-03 00:00:00";
    normal.reset_time_1 = "12:00:00";
    normal.reset_time_2 = "18:00:00";
    normal.gacha_flag = 8 | 16 | 32;
    // At 11:00 the first reset is one hour away, and no flag changes.
    EXPECT_EQ(normal.update(hourAt(11)), TimeSpan(0, 1, 0, 0));
    EXPECT_EQ(normal.gacha_flag, 8u | 16u | 32u);
    // 12:00 has passed, so the clock now runs to 18:00, five hours on, and the 16 is taken out of
    // the flags.
    EXPECT_EQ(normal.update(hourAt(13)), TimeSpan(0, 5, 0, 0));
    EXPECT_EQ(normal.gacha_flag, 8u | 32u);
    EXPECT_EQ(normal.update(hourAt(12)),
              TimeSpan(0, 6, 0, 0));  // hourAt the reset itself the next step applies
    // After the last reset of the day there is nothing left to wait for, which maxValue expresses.
    // The 8 is then cleared and the 16 is set again.
    EXPECT_EQ(normal.update(hourAt(19)), TimeSpan::maxValue());
    EXPECT_EQ(normal.gacha_flag, 16u | 32u);

    cGachaInfo first = normal;
    first.SetFlag(GM::eGachaFlag::First);
    const uint32_t before = first.gacha_flag;
    // With the First flag set, update returns at once: no countdown, and the flags stay as they
    // were, though 13:00 changed them above.
    EXPECT_EQ(first.update(hourAt(13)), TimeSpan::maxValue());
    EXPECT_EQ(first.gacha_flag, before);
    first.UnSetFlag(GM::eGachaFlag::First);
    EXPECT_FALSE(first.CheckFlag(GM::eGachaFlag::First));
    cGachaInfo unit = normal;
    unit.gacha_type = GM::eGachaType::Unit;
    // The daily clock belongs to the Normal kind; with another kind the reset times are ignored.
    EXPECT_EQ(unit.update(hourAt(13)), TimeSpan::maxValue());
}

// Grants the single-draw discount to gacha 7 alone and refuses the discount on eleven, so the test
// can tell the two prices apart.
class DiscountModels final : public iNetworkModels {
  public:
    void SetPlayGame() override {}
    void SetChallengeCount(const cChallengeStateList*) override {}
    bool checkDiscountOne(uint32_t id) const override { return id == 7; }
    bool checkDiscount11(uint32_t) const override { return false; }
    int64_t PurchaseLimit() const override { return MAXPURCHASELIMIT; }
};

TEST(GachaRecords, PricesDatesAndPrizes) {
    cGachaInfo gacha;
    gacha.gacha_id = 7;
    gacha.gacha_price_1 = 300;
    gacha.first_discount_1 = 100;
    gacha.gacha_price_11 = 3000;
    gacha.first_discount_11 = 2500;
    EXPECT_EQ(gacha.Price1(), 300);  // no gacha model: no discount
    DiscountModels models;
    setNetworkModels(&models);
    EXPECT_EQ(gacha.Price1(), 100);
    // The discounted 2500 is filled in, but the model refuses it, so the full price stands.
    EXPECT_EQ(gacha.Price11(), 3000);
    // The registered pointer refers to a local object. It has to be taken back before the test
    // ends, or a later price query would reach a destroyed model.
    setNetworkModels(nullptr);

    // The field keeps minValue until GetStart has read the text; from then on it holds the result,
    // and a new text has no effect.
    EXPECT_EQ(gacha.StartDate, DateTime::minValue());
    gacha.start_date = "2024-05-03 04:05:06";
    EXPECT_EQ(gacha.GetStart(), *DateTime::make(2024, 5, 3, 4, 5, 6));
    gacha.start_date = "2025-01-01 00:00:00";
    EXPECT_EQ(gacha.GetStart(), *DateTime::make(2024, 5, 3, 4, 5, 6));  // parsed once

    cGachaItem prize;
    EXPECT_EQ(prize.ModifyDate(), DateTime::minValue());
    // Month, day and hour may have a single digit. The earlier minValue for the empty text was not
    // kept, so the date set now is read.
    prize.modify_date = "2024-5-3 7:08:09";
    EXPECT_EQ(prize.ModifyDate(), *DateTime::make(2024, 5, 3, 7, 8, 9));
    prize.category = GM::eItemCategory::Unit;
    prize.item_id = 17;
    prize.item_count = 5;
    auto reward = static_cast<GM::cRewardItem>(prize);
    EXPECT_EQ(reward.id, 17);
    // A unit prize becomes a reward of one, whatever item_count says; here 5 turns into 1.
    EXPECT_EQ(reward.count, 1);
    // The presentation of a drawn unit is the one the prize carries.
    prize.unit_param.unit_compose_count = 2;
    prize.unit_param.unit_level1_param = std::make_shared<cUnitData>();
    const auto shown = static_cast<cGetUnitDirectionParameter>(prize);
    EXPECT_EQ(shown.unit_compose_count, 2);
    // The pointers are equal, so the conversion shares the unit record and does not clone it.
    EXPECT_EQ(shown.unit_level1_param, prize.unit_param.unit_level1_param);
}

// The limits of challenges are read by the server clock, which lives on the game manager.
class ChallengeClock : public Braxo::Testing::ClientTest {
  protected:
    // The base class is constructed before this body runs, so what it sets up is in place when the
    // time is fixed. Noon on 3 May is the "now" of the tests below.
    ChallengeClock() { Sys::mbServerTimeManager::setCurrentServerTime("2024-05-03 12:00:00"); }

    // The challenges made here agree in state and type and differ in id and limit, so a sort has
    // to decide by the limit.
    static cChallengeInfo receivable(int64_t id, std::string limit) {
        cChallengeInfo c;
        c.id = id;
        c.is_cleared = cChallengeInfo::eClearState::Clear;
        c.challenge_type = GM::eChallengeType::ContinueClear;
        c.challenge_id = static_cast<GM::eChallengeId>(1000000 + id);
        c.limit_date = std::move(limit);
        return c;
    }
};

TEST_F(ChallengeClock, DurationTextsByStateAndLimit) {
    cChallengeInfo challenge;
    // With a limit long past, the state picks the text: reward not fetched, reward received, or
    // time over.
    challenge.limit_date = "2000-01-01 00:00:00";
    challenge.is_cleared = cChallengeInfo::eClearState::Clear_All_Not_Receive;
    EXPECT_EQ(challenge.getDurationText(), RecordServices::text("ChallengeReceiveFailure_"));
    challenge.is_cleared = cChallengeInfo::eClearState::Clear_All;
    EXPECT_EQ(challenge.getDurationText(), RecordServices::text("ChallengeReceiveSuccess_"));
    challenge.is_cleared = cChallengeInfo::eClearState::NotClear;
    EXPECT_EQ(challenge.getDurationText(), RecordServices::text("ChallengeReceiveOver_"));
    // The state is still NotClear. The far date and the empty text both mean no limit, so there is
    // no duration to show.
    challenge.limit_date = "9999-12-31 23:59:59";
    EXPECT_EQ(challenge.getDurationText(), "");
    challenge.limit_date = "";
    EXPECT_EQ(challenge.getDurationText(), "");
}

TEST_F(ChallengeClock, ReceivableOnesRunningFirstEachByItsLimit) {
    cChallengeInfoList list;
    list.challenge_list = {receivable(1, "2024-05-01 00:00:00"), receivable(2, "2024-05-10 00:00:00"),
                           receivable(3, "2024-04-01 00:00:00"), receivable(4, "2024-05-04 00:00:00")};
    list.sort();
    std::vector<int64_t> order;
    for (const auto& c : list.challenge_list) order.push_back(c.id);
    // At noon on 3 May, 4 and 2 are still running and come first, the nearer limit ahead. Then
    // follow the expired 3 and 1, again by ascending limit.
    EXPECT_EQ(order, (std::vector<int64_t>{4, 2, 3, 1}));
}

TEST(StageIds, PartsAndViews) {
    // Each part below the category takes three decimal digits: 1, 2, 3 and 4 give 1 002 003 004.
    EXPECT_EQ(cStageIdConverter::getStageId(1, 2, 3, 4), 1002003004);
    // The three-part form takes chapter and order already joined, so 2003 is chapter 2, order 3.
    EXPECT_EQ(cStageIdConverter::getStageId(1, 2003, 4), 1002003004);
    // Ids of this size do not fit into 32 bits, so they have to be held as 64-bit numbers
    // throughout.
    EXPECT_EQ(cStageIdConverter::getStageId(11, 1, 1, 1), 11001001001);
    const auto parts = cStageIdConverter::extract(1002003004);
    EXPECT_EQ(parts.category, 1);
    EXPECT_EQ(parts.chapter, 2);
    EXPECT_EQ(parts.order, 3);
    EXPECT_EQ(parts.difficulty, 4);
    // The event id keeps category and chapter and zeroes the rest; the story id keeps the order
    // too and zeroes just the difficulty.
    EXPECT_EQ(cStageIdConverter::getEventId(1002003004), 1002000000);
    EXPECT_EQ(cStageIdConverter::getStoryId(1002003004), 1002003000);
    EXPECT_EQ(cStageIdConverter::getInfiniteTryStageId(4001001001, 7), 4001001001);

    using GM::eStageCategory;
    using View::eView;
    // TimesLimited, Test and None have no view of their own and map to eView::None, so a caller
    // has to expect that answer.
    const std::pair<eStageCategory, eView> views[] = {
        {eStageCategory::Regular, eView::SelectAdv},
        {eStageCategory::Daily, eView::SelectDaily},
        {eStageCategory::Hours, eView::SelectGuerrilla},
        {eStageCategory::InfiniteTry, eView::SelectEvent1},
        {eStageCategory::Punitive, eView::SelectEvent2},
        {eStageCategory::Ranking, eView::SelectEvent3},
        {eStageCategory::TimeAttack, eView::SelectEvent4},
        {eStageCategory::TimesLimited, eView::None},
        {eStageCategory::Ranking2, eView::SelectEventScore},
        {eStageCategory::GetPoint, eView::SelectEventGetPoint},
        {eStageCategory::Test, eView::None},
        {eStageCategory::None, eView::None},
    };
    for (auto [category, view] : views)
        EXPECT_EQ(cStageIdConverter::convertCategoryToView(category), view) << static_cast<int>(category);
}

TEST(StageRecords, StaminaByRankAndStartEntriesByCategory) {
    cStageSimpleInfo stage;
    stage.stamina = 10;
    stage.stamina_cleared = 6;
    using GM::eResultRank;
    // Ranks S and C pay the reduced cost of 6. D pays the full 10, just like None and Max, so
    // having some result is not enough for the lower cost.
    const std::pair<eResultRank, int> costs[] = {{eResultRank::None, 10},
                                                 {eResultRank::S, 6},
                                                 {eResultRank::C, 6},
                                                 {eResultRank::D, 10},
                                                 {eResultRank::Max, 10}};
    for (auto [rank, cost] : costs) {
        stage.result_rank = rank;
        EXPECT_EQ(stage.Stamina(), cost) << static_cast<int>(rank);
    }

    // The list flags come from the device's new-item marks.
    const auto file = std::filesystem::temp_directory_path() / "braxo-records-test-prefs";
    // Marks left by an earlier run would make a list look new, so the test starts without the
    // file.
    std::filesystem::remove(file);
    Prefs prefs(file);
    Sys::PlatformServices services;
    services.prefs = &prefs;
    Sys::Platform::install(services);
    // Marks the weapon list alone; the start parameter built below must show that flag as true and
    // the other two as false.
    Sys::cNewFlagManager::instance().SetOpenList(Sys::eNewFlagCategory::Accessory_Weapon);

    // The first number of a row selects the list, followed by id and level. The two rows of kind 1
    // become enemies in their given order, and the row of kind 2 becomes the boss. Rows 0 and -1
    // are there to show that odd kinds do no harm to those lists.
    const cStageEntry rows[] = {{1, 3, 5}, {0, 9, 9}, {7, 53, 1}, {2, 53, 10},
                                {1, 8, 6}, {6, 2, 1}, {-1, 4, 4}};
    cStartStageParameter start(5, 1001001001, 2, rows, std::nullopt, 0);
    ASSERT_TRUE(start.entry_enemy);
    ASSERT_EQ(start.entry_enemy->size(), 2u);
    EXPECT_EQ((*start.entry_enemy)[0].id, 3);
    EXPECT_EQ((*start.entry_enemy)[1].level, 6);
    ASSERT_EQ(start.entry_boss->size(), 1u);
    EXPECT_EQ((*start.entry_boss)[0].level, 10);
    // A list that receives no row is still set, but empty, so it can be read without a null test.
    EXPECT_TRUE(start.entry_map_gimmick->empty());
    EXPECT_TRUE(start.special_spec->empty());
    EXPECT_EQ(start.entry_stage_gimmick->size(), 1u);
    EXPECT_EQ(start.continue_count, 0);
    EXPECT_FALSE(start.is_open_unit_list);
    EXPECT_TRUE(start.is_look_weapon_list);
    EXPECT_FALSE(start.is_look_protecter_list);
    // The installed services point at the local prefs object, so they are replaced before it is
    // destroyed.
    Sys::Platform::install({});
}

TEST(ShopRecords, StoreIdsCampaignsAndCopies) {
    cShopInfo normal;
    normal.shop_id = GM::eShop::Normal;
    normal.item_id = 12;
    // The normal shop has no store entries: the item id 12 is ignored, and the banner is the bare
    // 1000.
    EXPECT_EQ(normal.store_id(), 0);
    EXPECT_EQ(normal.banner_id(), 1000);
    cShopInfo pack;
    pack.shop_id = GM::eShop::Accounting;
    pack.item_id = 12;
    EXPECT_EQ(pack.store_id(), 12);
    // The banner is the entrance number plus the store id: 4000 + 12 = 4012.
    EXPECT_EQ(pack.banner_id(), 4012);
    EXPECT_EQ(pack.entrance_id(), 4000);

    // The two counter checks are not opposites. Id 1500 is over the counter only, 2000 and 2500
    // are both, and 0 and 999 are in the counter only; 0 alone is no campaign.
    const struct {
        int id;
        bool campaign, over, in;
    } campaigns[] = {{0, false, false, true},
                     {999, true, false, true},
                     {1500, true, true, false},
                     {2000, true, true, true},
                     {2500, true, true, true}};
    for (auto c : campaigns) {
        pack.campaign_id = c.id;
        EXPECT_EQ(pack.IsCampaign(), c.campaign) << c.id;
        EXPECT_EQ(pack.IsOverTheCounter(), c.over) << c.id;
        EXPECT_EQ(pack.IsInTheCounter(), c.in) << c.id;
    }

    pack.item_bonus = 3;
    pack.campaign_set.push_back(cShopItem(GM::eItemCategory::Gem, 1, 5, 0));
    pack.special = {1};
    pack.price_android = 480;
    pack.units = {4};
    // This constructor is a selective copy: it takes over what is sold and its price, but leaves
    // bonus and campaign data at their defaults.
    cShopInfo copy(&pack);
    EXPECT_EQ(copy.item_id, 12);
    // The expected price is the one set in price_android.
    EXPECT_EQ(copy.price(), 480);
    EXPECT_EQ(copy.units, (std::vector<int64_t>{4}));
    EXPECT_EQ(copy.item_bonus, 0);
    // The loop above left campaign_id at 2500, so this 0 shows that the value was really dropped.
    EXPECT_EQ(copy.campaign_id, 0);
    EXPECT_TRUE(copy.campaign_set.empty());
    EXPECT_TRUE(copy.special.empty());
    // A null source is allowed and yields a default entry.
    EXPECT_EQ(cShopInfo(nullptr).id, 0);
}

// A shop entry's change date as the server clock's number; none, or one that is no date, reads as
// the last date there is.
class ShopClock : public Braxo::Testing::ClientTest {};

TEST_F(ShopClock, ChangeDatesCountInServerSecondsAndAMissingOneIsTheLast) {
    cShopInfo dated;
    dated.modify_date = "2024-05-03 10:00:00";
    cShopInfo later;
    later.modify_date = "2024-05-03 11:00:05";
    // One hour and five seconds make 3600 + 5 = 3605, so the unit is the second.
    EXPECT_EQ(later.ModfyDate() - dated.ModfyDate(), 3605);
    const int64_t last = RecordServices::serverSeconds(DateTime::maxValue());
    EXPECT_EQ(cShopInfo().ModfyDate(), last);
    cShopInfo garbled;
    // There is no month 13 and no day 40; the text is treated like a missing date instead of
    // raising an error.
    garbled.modify_date = "2024-13-40";
    EXPECT_EQ(garbled.ModfyDate(), last);
    EXPECT_LT(later.ModfyDate(), last);
}

TEST(HomeRecords, BannerTargetsAndLoginBonusRewards) {
    const auto banner = [](std::optional<std::string> target) {
        cHomeBanner b;
        b.access_locate = std::move(target);
        return b;
    };
    using View::eView;
    // A target reads as eView, a dot, the view's name and, after a hash sign, an option that is
    // handed on as text.
    EXPECT_EQ(banner("eView.Shop#4").View(), eView::Shop);
    EXPECT_EQ(banner("eView.Shop#4").Option(), "4");
    // The name matches with a small first letter too.
    EXPECT_EQ(banner("eView.present").View(), eView::Present);
    EXPECT_EQ(banner("eView.Present").Option(), "");
    // The prefix has to be exactly eView, and a name has to follow it. A missing, unknown or
    // numeric name gives None, so 999 is not cast to a view.
    EXPECT_EQ(banner("view.Shop").View(), eView::None);
    EXPECT_EQ(banner("eView").View(), eView::None);
    EXPECT_EQ(banner("eView.Nowhere").View(), eView::None);
    EXPECT_EQ(banner("eView.999").View(), eView::None);
    // The target is what stands before the hash sign, and here that is empty.
    EXPECT_EQ(banner("#eView.Shop").View(), eView::None);
    EXPECT_EQ(banner(std::nullopt).View(), eView::None);
    EXPECT_FALSE(banner(std::nullopt).URL());
    // An address is returned whole, and so is the bare word html below.
    EXPECT_EQ(banner("https://example.org/a").URL(), "https://example.org/a");
    EXPECT_EQ(banner("html").URL(), "html");
    cHomeBanner numbered;
    numbered.banner_id = 17;
    EXPECT_EQ(numbered.BannerID(), 17);

    // Starts with a text to show that a failed call clears the output and does not leave the old
    // value in it.
    std::string out = "x";
    EXPECT_FALSE(cHomeBanner::getString(out, std::nullopt, 0, "#"));
    EXPECT_EQ(out, "");
    // Parts are counted from zero, so index 2 of a, b and c is the third.
    EXPECT_TRUE(cHomeBanner::getString(out, std::string("a.b.c"), 2, "."));
    EXPECT_EQ(out, "c");

    auto bonus = readReply<cLoginBonusItem>(R"({"item_category_01": 2, "item_id_01": 1, "item_value_01": 500,
                                                "item_category_03": 0, "item_id_03": 7,
                                                "item_category_05": 4, "item_id_05": 9, "item_value_05": 2})");
    // Slots 01 to 05 become indexes 0 to 4, and a gap keeps its place. Slot 2 is missing and slot
    // 3 has category 0, so both are empty, although slot 3 has an id.
    auto rewards = static_cast<std::array<std::optional<GM::cRewardItem>, 5>>(bonus);
    ASSERT_TRUE(rewards[0]);
    EXPECT_EQ(rewards[0]->count, 500);
    EXPECT_FALSE(rewards[1]);
    EXPECT_FALSE(rewards[2]);
    ASSERT_TRUE(rewards[4]);
    EXPECT_EQ(rewards[4]->id, 9);
    EXPECT_EQ(rewards[4]->category, GM::eItemCategory::ConsumerGoods);
}

// A difficulty is open up to its own progress; a gift becomes a reward field by field; a date that
// is no date reads as the first day.
TEST(StageRecords, ADifficultyOpensUpToItsProgressAndGiftsAndDatesConvert) {
    cStageInfoList list;
    // The entries stand in order of difficulty, Easy first, and each holds the chapter and order
    // reached.
    list.next_stage_info = {cNextStageInfo{2, 3}, cNextStageInfo{1, 1}};
    EXPECT_TRUE(list.checkEnableStageDifficulty(GM::eDifficulty::Easy, 2, 3));
    // Chapter 1 lies before the reached chapter 2, so its order, even 9, does not matter. Within
    // chapter 2 the order counts, with 3 still open and 4 closed.
    EXPECT_TRUE(list.checkEnableStageDifficulty(GM::eDifficulty::Easy, 1, 9));
    EXPECT_FALSE(list.checkEnableStageDifficulty(GM::eDifficulty::Easy, 2, 4));
    EXPECT_FALSE(list.checkEnableStageDifficulty(GM::eDifficulty::Normal, 1, 2));
    EXPECT_FALSE(list.checkEnableStageDifficulty(GM::eDifficulty::Hard, 1, 1));  // no progress given

    cGiftItem gift;
    gift.item_category = GM::eItemCategory::Material;
    gift.item_id = 8;
    gift.item_count = 3;
    gift.item_option = 2;
    auto reward = static_cast<GM::cRewardItem>(gift);
    EXPECT_EQ(reward.category, GM::eItemCategory::Material);
    EXPECT_EQ(reward.id, 8);
    EXPECT_EQ(reward.count, 3);
    EXPECT_EQ(reward.option, 2);

    cGetPointEventInfo points;
    points.start_date = "2024-05-03 10:00:00";
    points.end_date = "soon";
    EXPECT_EQ(points.StartDate(), *DateTime::make(2024, 5, 3, 10, 0, 0));
    EXPECT_EQ(points.EndDate(), DateTime::minValue());
    cDefeatBossEventInfo boss;
    boss.start_date = "2024-05-04 00:00:00";
    EXPECT_EQ(boss.StartDate(), *DateTime::make(2024, 5, 4));
}

}  // namespace
}  // namespace Braxo::Network
