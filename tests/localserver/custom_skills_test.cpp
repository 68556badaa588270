// Custom skills on the server: a present's skill and the skills a battle left waiting go into an
// opened slot of a unit, refused for a slot not opened, a type held in another slot, or a skill no
// longer there; a replaced skill and the skills exchanged at once become their runes.
#include <cmath>

#include "server/actions/shop_actions.h"
#include "server/actions/unit_actions.h"
#include "server/error_code.h"
#include "server/records/gift_records.h"
#include "server/records/growth_records.h"
#include "server_fixture.h"
#include "store.h"

namespace Braxo::Local::Testing {
namespace {

namespace SkillGifts = Network::Actions::Gift;
namespace SkillUnits = Network::Actions::Unit;
using Network::cErrorCode;

// Each test signs one user in, arranges slots and waiting skills by writing rows straight into the
// server's SQLite file, sends the action through the client, then checks both the reply and the
// tables.
class CustomSkillTest : public ServerTest {
  protected:
    static constexpr int64_t kKnight = 1;
    // The two attack skills share a type but not a grade, which the duplicate and replacement
    // checks need; the life skill can sit beside either of them.
    static constexpr int64_t kAttackB1 = 1004;
    static constexpr int64_t kAttackC1 = 1001;
    static constexpr int64_t kLifeC2 = 2002;

    void SetUp() override {
        // The base set-up has to run first, because the client is built from the address of the
        // server held in m_Server.
        ServerTest::SetUp();
        game = std::make_unique<Client>(m_Server->address(), "device-1");
        user = game->signIn();
    }
    Store store() { return Store(m_Folder.path() / "state" / "state.sqlite"); }
    // Sums the matching rows; coalesce turns the null sum of no rows into 0, so tests can compare
    // before and after without the item existing yet.
    int64_t held(int64_t category, int64_t item) {
        return store()
            .integer(
                "SELECT coalesce(sum(count), 0) FROM items WHERE user_id = ?1 AND category = ?2 AND item_id "
                "= ?3",
                {user, category, item})
            .value_or(0);
    }
    // An opened slot is a row of its own, numbered from 1 and inserted without a skill. With n =
    // 2, slots 1 and 2 exist, while 0 and 3 count as not opened.
    void openSlots(int64_t unitId, int n) {
        for (int slot = 1; slot <= n; ++slot)
            store().run("INSERT INTO unit_custom_skills (user_id, unit_id, slot) VALUES (?1, ?2, ?3)",
                        {user, unitId, static_cast<int64_t>(slot)});
    }
    // Returns the id of the new waiting row, not the skill id; that row id is what set() sends.
    // The highest id is the new one as long as nothing else adds a row between the two statements.
    int64_t waiting(int64_t skillId) {
        store().run("INSERT INTO waiting_custom_skills (user_id, skill_id, created) VALUES (?1, ?2, 0)",
                    {user, skillId});
        return store().integer("SELECT max(id) FROM waiting_custom_skills").value_or(0);
    }
    Reply set(int64_t id, int64_t unitId, int32_t slot) {
        return game->send(SkillUnits::updateUnitCustomSkill,
                          Network::cUpdateCustomSkillInfo(id, user, unitId, slot));
    }
    // Gives 0 for a slot that is opened but empty and -1 when there is no such slot row.
    int64_t slotSkill(int64_t unitId, int slot) {
        return store()
            .integer(
                "SELECT skill_id FROM unit_custom_skills WHERE user_id = ?1 AND unit_id = ?2 AND slot = ?3",
                {user, unitId, static_cast<int64_t>(slot)})
            .value_or(-1);
    }

    // A pointer, since the client can't be built until SetUp has the server's address.
    std::unique_ptr<Client> game;
    int64_t user = 0;
};

TEST_F(CustomSkillTest, AWonSkillGoesIntoAnOpenedSlotOnce) {
    openSlots(kKnight, 2);
    const int64_t attack = waiting(kAttackB1);
    const int64_t life = waiting(kLifeC2);
    struct Refusal {
        int64_t id;
        int32_t slot;
        int code;
    };
    // The refusals must leave the waiting skill unspent, as the same id is set successfully
    // further down.
    for (const Refusal& r : {Refusal{attack, 3, cErrorCode::Error_SlotNotReleased},
                             Refusal{attack, 0, cErrorCode::Error_SlotNotReleased},
                             Refusal{attack + 100, 1, cErrorCode::Error_CustomSkillNotFound}})
        EXPECT_EQ(set(r.id, kKnight, r.slot).code, r.code) << r.id << " slot " << r.slot;
    EXPECT_EQ(slotSkill(kKnight, 1), 0);

    const Reply done = set(attack, kKnight, 1);
    ASSERT_EQ(done.code, 0);
    const auto result = Client::read<Network::cResultUpdateCustomSkill>(done);
    ASSERT_TRUE(result.unit);
    // Both opened slots are listed, the empty second one included.
    ASSERT_EQ(result.unit->custom_skills.size(), 2u);
    EXPECT_EQ(result.unit->custom_skills[0].type, GM::eCustomSkillType::Attack);
    EXPECT_EQ(result.unit->custom_skills[0].grade, GM::eCustomSkillGrade::B1);
    // B1 adds 5 percent of the unit's attack beside it.
    EXPECT_EQ(result.unit->custom_skill_correct_attack,
              static_cast<int64_t>(std::llround(static_cast<double>(result.unit->attack) * 0.05)));
    // Keeps the equality above from passing on nothing: an attack of 9 would round 0.45 down to 0.
    EXPECT_GT(result.unit->custom_skill_correct_attack, 0);
    ASSERT_EQ(result.skill_list.size(), 1u);
    EXPECT_EQ(result.skill_list[0].id, life);
    // Sent again, the spent skill is no longer there.
    EXPECT_EQ(set(attack, kKnight, 1).code, cErrorCode::Error_CustomSkillNotFound);
    EXPECT_EQ(slotSkill(kKnight, 1), kAttackB1);
}

TEST_F(CustomSkillTest, ATypeHeldInAnotherSlotIsRefusedAndAReplacedSkillBecomesItsRunes) {
    openSlots(kKnight, 2);
    ASSERT_EQ(set(waiting(kAttackB1), kKnight, 1).code, 0);
    // The id is kept because the refused skill stays waiting and is sent again for slot 1.
    const int64_t second = waiting(kAttackC1);
    EXPECT_EQ(set(second, kKnight, 2).code, cErrorCode::Error_CustomSkillDuplicate);
    EXPECT_EQ(slotSkill(kKnight, 2), 0);
    // The same type in its own slot replaces it, and the B1's runes (4/15 x1) come back.
    const int64_t runes = held(4, 15);
    ASSERT_EQ(set(second, kKnight, 1).code, 0);
    EXPECT_EQ(slotSkill(kKnight, 1), kAttackC1);
    EXPECT_EQ(held(4, 15), runes + 1);
}

TEST_F(CustomSkillTest, TheWaitingSkillsAreExchangedForTheirRunesAtOnce) {
    waiting(kAttackB1);
    waiting(kAttackC1);
    waiting(kLifeC2);
    // Counted before the exchange: C1 gives one 4/14 rune, C2 two, and B1 one 4/15.
    const int64_t c = held(4, 14), b = held(4, 15);
    const Reply reply = game->send(SkillUnits::removeUnuseCustomSkill, Network::cUserIdParam(user));
    ASSERT_EQ(reply.code, 0);
    // One entry for each skill exchanged; merged by item, the two C grades would leave only 2.
    EXPECT_EQ(Client::read<Network::cResultRemoveUnuseCustomSkill>(reply).item_list.size(), 3u);
    EXPECT_EQ(held(4, 14), c + 1 + 2);
    EXPECT_EQ(held(4, 15), b + 1);
    EXPECT_EQ(
        store().integer("SELECT count(*) FROM waiting_custom_skills WHERE user_id = ?1", {user}).value_or(-1),
        0);
}

TEST_F(CustomSkillTest, APresentSkillIsSetIntoASlotAndThePresentSpent) {
    openSlots(kKnight, 1);
    // Sent for its effect on the gifts table, which the query below depends on; the reply is
    // dropped.
    game->send(SkillGifts::getGiftList, Network::cUserIdParam(user));  // the welcome presents
    const int64_t gift =
        store()
            .integer("SELECT gift_id FROM gifts WHERE user_id = ?1 AND category = 12 AND received IS NULL",
                     {user})
            .value_or(0);
    ASSERT_GT(gift, 0);
    // Here the gift's id names the skill, with no waiting row involved. The one request is reused
    // throughout, so the refusal for slot 2 must not spend the present.
    Network::cGiftExchangeParam into(user, gift);
    into.unit_id = kKnight;
    into.slot = 2;
    EXPECT_EQ(game->send(SkillGifts::updateUnitCustomSkill, into).code, cErrorCode::Error_SlotNotReleased);
    into.slot = 1;
    const Reply done = game->send(SkillGifts::updateUnitCustomSkill, into);
    ASSERT_EQ(done.code, 0);
    EXPECT_EQ(Client::read<Network::cUnitData>(done).custom_skills.at(0).skill_id, kAttackB1);
    // A present already spent is answered like a skill that isn't there.
    EXPECT_EQ(game->send(SkillGifts::updateUnitCustomSkill, into).code,
              cErrorCode::Error_CustomSkillNotFound);
}

}  // namespace
}  // namespace Braxo::Local::Testing
