// Server records read from hand-written replies and written as requests, key for key.
#include <gtest/gtest.h>

#include "engine/log_capture.h"
#include "record_test_util.h"
#include "server/records/accessory_records.h"
#include "server/records/challenge_records.h"
#include "server/records/event_records.h"
#include "server/records/gacha_records.h"
#include "server/records/gift_records.h"
#include "server/records/growth_records.h"
#include "server/records/shop_records.h"
#include "server/records/sprite_records.h"
#include "server/records/stage_play_records.h"
#include "server/records/unit_requests.h"

namespace Braxo::Network {
namespace {

using Testing::readReply;
using Testing::requestText;

// Each value here is picked to catch one way of misreading a unit. Both long ids sit one above a
// power of two, 9007199254740993 being 2^53 + 1 and 4294967297 being 2^32 + 1, so passing the
// first through a double or the second through 32 bits would change it. The derived getters are
// checked on the same record because they combine fields that arrive under separate keys.
TEST(RecordsJson, UnitKeepsExactIdsEnumsAndNestedParts) {
    auto unit = readReply<cUnitData>(R"({
        "unit_id": 9007199254740993, "rarity": 3, "element": 2, "class_": 4, "rarityup_count": 2,
        "skill": [{"skill": 11, "level": 2, "is_action": false}, {"skill": 40, "level": 1, "is_action": true}],
        "action_skill": {"skill_id": 40, "power": 1.5, "param": [0.25, 4]},
        "equip_correct": [{"effect": 3, "value": 5}, null, {"effect": 3, "value": 7}],
        "custom_skills": [{"id": 4294967297, "type": 2, "value": 0.5,
                           "unuse_item": {"item_category": 4, "item_id": 77, "item_count": 1}}],
        "attack": 100, "custom_skill_correct_attack": 20
    })");
    EXPECT_EQ(unit.unit_id, 9007199254740993);
    EXPECT_EQ(static_cast<int>(unit.element), 2);
    EXPECT_EQ(static_cast<int>(unit.class_), 4);
    // The getter adds the rarity-ups to the base rarity: 3 + 2 = 5. The raw field alone would read
    // 3.
    EXPECT_EQ(unit.getRarity(), 5);
    ASSERT_EQ(unit.skill.size(), 2u);
    // The index is that of the skill entry whose is_action is true, here the second one, so 1.
    EXPECT_EQ(unit.getActionSkillIndex(), 1);
    // Exact comparison works because 0.25 and 4 have exact float forms; a value such as 0.1 would
    // need a tolerance.
    EXPECT_EQ(unit.action_skill.param, (std::vector<float>{0.25f, 4.0f}));
    // A null inside a list keeps its place as an empty entry. Dropping it would shift the third
    // correction to index 1, and anything that reads the list by position would get the wrong one.
    ASSERT_EQ(unit.equip_correct.size(), 3u);
    EXPECT_FALSE(unit.equip_correct[1]);
    ASSERT_EQ(unit.custom_skills.size(), 1u);
    EXPECT_EQ(unit.custom_skills[0].id, 4294967297);
    EXPECT_EQ(unit.custom_skills[0].unuse_item.item_id, 77);
    // The attack shown is the base plus the custom skill correction, 100 + 20 = 120.
    EXPECT_EQ(unit.Attack(), 120);
}

// A key that is not sent must stay distinguishable from one sent empty. Nested records and lists
// are therefore read as optional values, and callers have to test them before use.
TEST(RecordsJson, AbsentNestedRecordsAndListsStayAbsent) {
    auto item = readReply<cItemInfo>(R"({"item_category": 7, "item_id": 3})");
    EXPECT_FALSE(item.unit_info);
    EXPECT_FALSE(item.strength_stone);

    // Without drop_list the result is absent, while with an empty one it is a list of no entries;
    // the two cases must not be merged.
    auto noDrops = readReply<cStageResultInfo>(R"({"score": 10})");
    EXPECT_FALSE(noDrops.getNewUnitList());
    auto emptyDrops = readReply<cStageResultInfo>(R"({"drop_list": []})");
    ASSERT_TRUE(emptyDrops.getNewUnitList());
    EXPECT_TRUE(emptyDrops.getNewUnitList()->empty());

    // Of three drops only those carrying a unit or a stone come back, in the order sent. Item 1
    // has neither and is skipped, so item 2 lands at index 0 and item 3 at index 1.
    auto drops = readReply<cStageResultInfo>(R"({"drop_list": [
        {"item_id": 1}, {"item_id": 2, "unit_info": {"unit_id": 17}},
        {"item_id": 3, "strength_stone": {"item_id": 9}}]})");
    auto found = drops.getNewUnitList();
    // The asserts stop the test here when the list is absent or short, before the lines below
    // dereference it.
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 2u);
    EXPECT_EQ((*found)[0].m_UnitInfo->unit_id, 17);
    EXPECT_FALSE((*found)[0].m_StrengthenStoneInfo);
    EXPECT_EQ((*found)[1].m_StrengthenStoneInfo->item_id, 9);

    auto states = readReply<cChallengeStateList>(R"({})");
    EXPECT_FALSE(states.challenge_state_list);
}

// The stage id comes under a camel-case key while the reply's other keys use underscores, and both
// kinds must fill one record. The lookups by enemy and boss are checked on the same reply.
TEST(RecordsJson, StageStartReplyReadsCamelCaseStageFieldsThenItsOwn) {
    auto reply = readReply<cStartStageResponse>(R"({
        "stageId": 1002003004, "chapter": 2, "enemy_level_correct": 3, "battle_count": 2,
        "enemy_param_list": [{"enemy_id": 8, "level": 5, "life": 3000000000, "element": 1}],
        "boss_param_list": [{"boss_id": 53, "level": 7, "element": 4,
                             "part": [{"life": 100, "coin": 5}, {"life": 200}, {"life": 300}]}],
        "drop_list": [{"item_category": 3, "item_id": 12, "drop_limit": 4}]
    })");
    EXPECT_EQ(reply.stageId, 1002003004);
    EXPECT_EQ(reply.chapter, 2);
    EXPECT_EQ(reply.enemy_level_correct, 3);
    // An enemy is found by id and level together: id 8 exists at level 5 only, so asking for level
    // 6 gives null. Its life of 3000000000 is above the 32-bit signed limit of 2147483647 and
    // needs a wider field.
    ASSERT_NE(reply.getEnemyParam(8, 5), nullptr);
    EXPECT_EQ(reply.getEnemyParam(8, 5)->life, 3000000000);
    EXPECT_EQ(reply.getEnemyParam(8, 6), nullptr);

    // The battle's form starts from the first boss kind's master record, missing here.
    Braxo::Testing::LogCapture quiet;
    // The lookup builds a battle form of the boss, whose lifeSum adds up its parts: 100 + 200 +
    // 300 = 600. An id that is not in the list, such as 54, gives an empty result.
    auto boss = reply.getBossParam(53);
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->lifeSum, 600);
    ASSERT_EQ(boss->part.size(), 3u);
    EXPECT_EQ(boss->part[0].coin, 5);
    EXPECT_EQ(boss->part[2].life, 300);
    EXPECT_FALSE(reply.getBossParam(54));

    // Conversion carries drop_limit over as the item count, so the limit of 4 becomes 4 items. A
    // reply that never had a drop list converts to an absent one, not to an empty one.
    auto drops = reply.ConvertDropList();
    ASSERT_TRUE(drops);
    ASSERT_EQ(drops->size(), 1u);
    EXPECT_EQ((*drops)[0].item_id, 12);
    EXPECT_EQ((*drops)[0].item_count, 4);
    EXPECT_FALSE(cStartStageResponse().ConvertDropList());
}

// Keys are matched letter for letter, mixed capitals and PowOrbDownTmeExtend included. Respelling
// a field on this side alone would leave it at its default with no error.
TEST(RecordsJson, AccessoryEffectKeysAreTheServersSpelling) {
    auto effect =
        readReply<cAccessoryEffect>(R"({"attack": 3, "PowOrbDownTmeExtend": 9, "DrawScorePointAdd": 2})");
    EXPECT_EQ(effect.attack, 3);
    EXPECT_EQ(effect.PowOrbDownTmeExtend, 9);
    EXPECT_EQ(effect.DrawScorePointAdd, 2);
    // The count catches a field added to or dropped from the description of the type; change the
    // number together with the field list.
    EXPECT_EQ(typeOf<cAccessoryEffect>().allFields().size(), 48u);
}

// Requests are compared as text, so the order of keys counts as well as their names and values.
TEST(RecordsJson, RequestsWriteBaseFieldsFirstAndExactKeys) {
    cSendUnitInfo unit(5, 9007199254740993);
    // The whole text is compared, including the version number the client sends, so this line has
    // to change whenever that number does.
    EXPECT_EQ(requestText(unit), R"({"device_unique_identifier":"","version":10302,"assetbundle_version":0,)"
                                 R"("user_id":5,"unit_id":9007199254740993})");

    // Continue, retry and retire leave every array out; a start sends them all.
    const std::string retry = requestText(cStartStageParameter(5, 1001001001, 2, 0));
    EXPECT_EQ(retry.find("entry_enemy"), std::string::npos);
    EXPECT_EQ(retry.find("consume_item_list"), std::string::npos);
    EXPECT_NE(retry.find(R"("continue_count":2,"is_open_unit_list":false)"), std::string::npos);

    // With no material list given, the key is left out altogether instead of being written as null
    // or as an empty array.
    cAccessoryComposeParam byGem(eAccessoryPowerUpMode::ByGem, 5, 17, 2, std::nullopt);
    EXPECT_EQ(requestText(byGem).find("materials"), std::string::npos);
    cAccessoryComposeParam byMaterial(eAccessoryPowerUpMode::ByMaterial, 5, 17, 2,
                                      std::vector<cAccessoryPowerUpMaterial>{{3, 4}});
    EXPECT_NE(requestText(byMaterial).find(R"("mode":1,)"), std::string::npos);
    EXPECT_NE(requestText(byMaterial).find(R"("materials":[{"material_id":3,"count":4}])"),
              std::string::npos);

    // The unit price of an item to sell stays on the client.
    cShopItem sold(GM::eItemCategory::Material, 8, 3, 50);
    // The price is count times unit price, 3 * 50 = 150, and is worked out locally; the 50 must
    // not show up in the text compared next.
    EXPECT_EQ(sold.coin(), 150);
    EXPECT_EQ(requestText(sold), R"({"item_category":3,"item_id":8,"item_count":3,"rarity":0})");

    // A coupon names the publisher's user, never the game's.
    const std::string coupon = requestText(RegisterCouponParameter("pub-1", "ABCD"));
    EXPECT_NE(coupon.find(R"("ruvoUserId":"pub-1","code":"ABCD")"), std::string::npos);
    EXPECT_EQ(coupon.find("user_id"), std::string::npos);

    // The event can be named by id or by date. Each constructor leaves the other's field at its
    // neutral value: an empty date and difficulty 0 here, event id 0 below.
    EXPECT_NE(requestText(cGetEventInfo(5, -1)).find(R"("user_id":5,"event_id":-1,"date":"","difficulty":0)"),
              std::string::npos);
    EXPECT_NE(requestText(cGetEventInfo(5, "2024-05-03", GM::eDifficulty::Hard))
                  .find(R"("event_id":0,"date":"2024-05-03","difficulty":3)"),
              std::string::npos);
}

// Requests that only the developer tools and the follower screens send: each reads back from
// the text it writes, key for key, so that the local server hears what the game meant.
template <class T>
void readsBackAsWritten(const T& sent, const char* key) {
    // Texts are compared instead of records, so the types need no equality operator. A field that
    // is written but not read back would fall to its default and make the second text differ,
    // provided the value sent was not the default itself.
    const std::string text = requestText(sent);
    // A field missing from both writing and reading would leave the two texts equal, so one
    // telling key is looked for as well.
    EXPECT_NE(text.find(key), std::string::npos) << text;
    EXPECT_EQ(requestText(Testing::readReply<T>(text)), text);
}

// Give the arguments values other than the defaults when adding a request here, since a lost zero
// or false would go unnoticed.
TEST(RecordsJson, RequestsOfTheToolsAndFollowersReadBackAsWritten) {
    cItemInfo item;
    item.item_category = GM::eItemCategory::Material;
    item.item_id = 8;
    item.item_count = 3;
    readsBackAsWritten(cAccessoryParam(5, 17, 2), R"("slot_id":2)");
    // The key looked for belongs to the second material, which shows that the list is written past
    // its first entry.
    readsBackAsWritten(cAccessoryComposeParam(eAccessoryPowerUpMode::ByMaterial, 5, 17, 2,
                                              std::vector<cAccessoryPowerUpMaterial>{{3, 4}, {6, 1}}),
                       R"("material_id":6,"count":1)");
    readsBackAsWritten(cDebugGachaParam(5, 2, 4001), R"("gacha_id":4001)");
    readsBackAsWritten(cSendItemInfo(5, 17, 8, 300, true), R"("user_id":5,)");
    readsBackAsWritten(cExpTicketInfo(5, 8, 1200, 2, 0.5f), R"("user_id":5,)");
    readsBackAsWritten(cGetFollowerParam(5, cGetFollower(31, 4)), R"("follower_id":31,"level":4)");
    readsBackAsWritten(cFollowerComposeParam(5, 31, {cFollowerMaterial(32, 2), cFollowerMaterial(33, 1)}),
                       R"("follower_id":31)");
    readsBackAsWritten(cFollowerParam(5, 31), R"("follower_id":31)");
    readsBackAsWritten(cDebugSetUserLevelParameter(5, 40), R"("user_level":40)");
    readsBackAsWritten(cDebugAddItem(5, {item}), R"("item_id":8,"item_count":3)");
    readsBackAsWritten(cDebugAddUnitListParam(5, {1, 17}), R"([1,17])");
    // Only the id is set; the rest of the unit goes out and comes back with its defaults.
    cUnitData unit;
    unit.unit_id = 17;
    readsBackAsWritten(cDebugSetUnitParam(unit, true), R"("is_equiped":true)");
    readsBackAsWritten(cDebugLogMessage(5, "a line"), R"("a line")");
    readsBackAsWritten(cAddUnitParam(5, 17, 30), R"("unit_id":17)");
    readsBackAsWritten(cUnitAddExpParam(5, 17, {item}), R"("unit_id":17)");
}

// The three pieces are searched for as one run of text, so the test fails if anything is written
// between the play record, its index and the user id, or if their order changes.
TEST(RecordsJson, StageEndPutsThePlayRecordPieceFirst) {
    cEndStageParameter end(5, 1001001001, 1, 12.5f, 30, 4, 9000, 2);
    // The bytes go out as an array of plain numbers, with 255 as the largest, and not as a string.
    end.play_info = {1, 2, 255};
    end.play_info_index = 3;
    const std::string text = requestText(end);
    const auto piece = text.find(R"("play_info":[1,2,255],"play_info_index":3,"user_id":5)");
    EXPECT_NE(piece, std::string::npos) << text;
    // The challenge part is written although nothing was set in it, starting with category 0.
    EXPECT_NE(text.find(R"("challenge_info":{"stage_category":0)"), std::string::npos);
}

TEST(RecordsJson, GiftAndShopRecordsReadTheirEnumsAsNumbers) {
    // The id is the largest signed 32-bit value and must survive unchanged. State 4 reads as
    // Expiration, and isActive still answers true for a gift in that state.
    auto gift =
        readReply<cGiftItem>(R"({"id": 2147483647, "gift_state": 4, "item_category": 7, "class_": 2})");
    EXPECT_EQ(gift.id, 2147483647);
    EXPECT_EQ(gift.gift_state, _eGiftState::Expiration);
    EXPECT_TRUE(gift.isActive());

    auto shop = readReply<cShopInfo>(R"({"shop_id": 4, "item_id": 12, "price_usd": 0.99, "units": [1, 2]})");
    EXPECT_EQ(shop.shop_id, GM::eShop::Accounting);
    // The comparison allows only a few units in the last place of a double, so a price that had
    // passed through a float would fail it.
    EXPECT_DOUBLE_EQ(shop.price_usd, 0.99);
}

}  // namespace
}  // namespace Braxo::Network
