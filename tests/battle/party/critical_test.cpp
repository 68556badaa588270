// The critical roll of a party hit, worked by hand: the chance is the multiplier C times the unit's
// critical rate plus its bonuses, a hit is critical when the chance reaches a uniform roll in
// [0, 1], and a critical hit multiplies by (K + 1) x the critical power and adds the party's flat
// critical damage. The chances are measured as the share of critical hits over many rolls.
#include "party_fixture.h"

namespace Braxo::Play {
namespace {

using GM::eAccessoryEffect;
using GM::eCustomSkillType;
using GM::ePassiveSkill;
using eAttackType = mbPlayerActionBase::eAttackType;

class Critical : public PartyFixture {
  protected:
    // A party manager of its own for each case of a table.
    void freshParty() {
        host = GameObject::create("PlayerMan");
        man = host->addComponent<mbPlayerMan>().get();
        giveFreshTables(*man);
        mbPlayerMan::SetInstance(man);
    }
    void TearDown() override {
        mbPlayerMan::SetInstance(nullptr);
        PartyFixture::TearDown();
    }
};

constexpr int ROLLS = 4000;

TEST_F(Critical, ChanceFromTheRateAndItsBonuses) {
    struct Case {
        const char* what;
        float rate;
        float customRate;     // custom skill CriticalRate, a fraction
        float accessoryRate;  // accessory CriticalRateAdd, percent
        float partyRate;      // party CriticalRateAdd, percent
        float trade;          // passive CriticalTrade, percent
        float highRisk;       // passive HighRiskHighReturn, percent
        bool inChoiceArea;
        float coin2;  // passive CriticalCoin2
        float chance;
    };
    const Case cases[] = {
        {"the rate alone", 0.3f, 0, 0, 0, 0, 0, false, 0, 0.3f},
        {"a custom rate adds", 0.3f, 0.1f, 0, 0, 0, 0, false, 0, 0.4f},
        {"accessory and party percents add", 0.2f, 0, 10, 5, 0, 0, false, 0, 0.35f},
        {"a trade scales the chance by 0.75", 0.4f, 0, 0, 0, 20, 0, false, 0, 0.3f},
        {"high risk adds inside the choice area", 0.2f, 0, 0, 0, 0, 30, true, 0, 0.5f},
        {"... and nothing outside it", 0.2f, 0, 0, 0, 0, 30, false, 0, 0.2f},
        {"critical coins 2 add 0.1 unscaled", 0.2f, 0, 0, 0, 0, 0, false, 1, 0.3f},
        {"the trade scales the coins' 0.1 too", 0.4f, 0, 0, 0, 20, 0, false, 1, 0.375f},
        {"a chance above 1 never misses", 1.0f, 0, 0, 0, 0, 0, false, 1, 1.0f},
        {"a chance below 0 never hits", -0.1f, 0, 0, 0, 0, 0, false, 0, 0.0f},
    };
    for (const Case& c : cases) {
        freshParty();
        cPlayerInformation& r = addUnit();
        r.criticalRate = c.rate;
        if (c.customRate != 0) addCustom(r, eCustomSkillType::CriticalRate, c.customRate);
        if (c.accessoryRate != 0) addAccessory(r, eAccessoryEffect::CriticalRateAdd, c.accessoryRate);
        man->CriticalRateAdd = c.partyRate;
        setRate(ePassiveSkill::CriticalTrade, c.trade);
        setRate(ePassiveSkill::HighRiskHighReturn, c.highRisk);
        setRate(ePassiveSkill::CriticalCoin2, c.coin2);
        man->KasliChoiceHit = c.inChoiceArea;
        int hits = 0;
        for (int i = 0; i < ROLLS; ++i) {
            bool critical = false;
            man->DamageSkillsEffect(eCollisionLayer::ENEMY, {}, 0, 1000, 1, 1, eAttackType::SHOT, critical,
                                    true);
            hits += critical ? 1 : 0;
        }
        const float share = static_cast<float>(hits) / ROLLS;
        if (c.chance >= 1 || c.chance <= 0)
            EXPECT_EQ(share, c.chance) << c.what;
        else
            EXPECT_NEAR(share, c.chance, 0.03f) << c.what;
    }
}

TEST_F(Critical, DamageOfACriticalHit) {
    struct Case {
        const char* what;
        eAttackType type;
        float power;         // powerOfCritical
        float trade;         // passive CriticalTrade, percent: K
        float customDamage;  // custom CriticalDamage: K
        float severePain;    // passive SeverePain, percent: K
        int64_t partyAdd;    // party CriticalDamageAdd: F
        int64_t damage;
    };
    const Case cases[] = {
        {"the power alone", eAttackType::SHOT, 2, 0, 0, 0, 0, 2000},          // 1000 x 2
        {"a trade's percent is K", eAttackType::SHOT, 2, 20, 0, 0, 0, 2400},  // 1000 x 1.2 x 2
        // K = 0.3 + 0.2 + 0.1: 1000 x 1.6 x 2.5
        {"custom, trade and severe pain add up", eAttackType::SKILL1, 2.5f, 20, 0.3f, 10, 0, 4000},
        {"the party's flat damage comes on top", eAttackType::SHOT, 2, 0, 0, 0, 7, 2007},
        // A power of 1 multiplies by nothing, yet the hit was critical and takes the flat damage.
        {"a power of 1 leaves K out", eAttackType::SHOT, 1, 20, 0, 0, 7, 1007},
        // Bombs and other attacks never roll: no K, no power, no flat damage.
        {"a bomb is never critical", eAttackType::BOMB, 2, 20, 0.3f, 10, 7, 1000},
    };
    for (const Case& c : cases) {
        freshParty();
        cPlayerInformation& r = addUnit();
        r.powerOfCritical = c.power;
        r.powerOfBomb = 1;
        r.powerOfSkill1 = 1;
        if (c.customDamage != 0) addCustom(r, eCustomSkillType::CriticalDamage, c.customDamage);
        setRate(ePassiveSkill::CriticalTrade, c.trade);
        setRate(ePassiveSkill::SeverePain, c.severePain);
        man->CriticalDamageAdd = c.partyAdd;
        bool critical = true;  // forced: the roll is 0
        EXPECT_EQ(man->DamageSkillsEffect(eCollisionLayer::ENEMY, {}, 0, 1000, 1, 1, c.type, critical, true),
                  c.damage)
            << c.what;
    }
}

TEST_F(Critical, TheBattleMathRollUsesTheRateOfTheUnitOnTheField) {
    freshParty();
    addUnit().criticalRate = 0;
    addUnit().criticalRate = 1;
    int hits = 0;
    for (int i = 0; i < ROLLS; ++i) hits += cCalc::Critical() ? 1 : 0;
    EXPECT_EQ(hits, 0) << "slot 0 is on the field with a rate of 0";
    man->m_Param = man->m_PlayerInfo[1];
    man->m_PlayIndex = 1;
    hits = 0;
    for (int i = 0; i < ROLLS; ++i) hits += cCalc::Critical() ? 1 : 0;
    EXPECT_GT(hits, ROLLS * 99 / 100) << "a rate of 1 misses only a roll of exactly 1";
    man->m_Param->criticalRate = 0.25f;
    hits = 0;
    for (int i = 0; i < ROLLS; ++i) hits += cCalc::Critical() ? 1 : 0;
    EXPECT_NEAR(static_cast<float>(hits) / ROLLS, 0.25f, 0.03f);
}

}  // namespace
}  // namespace Braxo::Play
