// What a party hit leaves behind: the thorn counter on an enemy, the prediction of an action skill
// through a reflect barrier (a prediction has no side effects), and the barrier and heal effects
// that follow the unit.
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/effects/follow.h"
#include "battle/effects/markers.h"
#include "battle/effects/material_color.h"
#include "battle/effects/particle_helpers.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/enemies/monster_gimmick_action_base.h"
#include "engine/physics/collider.h"
#include "party_fixture.h"

namespace Braxo::Play {
namespace {

using GM::ePassiveSkill;
using eAttackType = mbPlayerActionBase::eAttackType;

using HitSideEffects = PartyFixture;

// Each hit on one enemy raises its thorn counter; from the second hit on the bonus grows a step a
// hit, up to truncate(rate) steps. A prediction reads the counter and leaves it alone.
TEST_F(HitSideEffects, GardenOfThornsGrowsPerHitOnTheSameEnemy) {
    addUnit();
    setRate(ePassiveSkill::GardenOfThorns, 2.5f);  // at most 2 steps
    man->WIZARD->GARDEN_OF_THORNS_ADD = 10;        // 10 % a step
    Ref<GameObject> enemy = GameObject::create("Enemy");
    enemy->addComponent<mbEnemyActionBase>();
    auto hit = [&](bool calcMode, eCollisionLayer layer = eCollisionLayer::ENEMY) {
        bool critical = false;
        return man->DamageSkillsEffect(layer, enemy, 0, 1000, 1, 1, eAttackType::SHOT, critical, calcMode);
    };
    auto count = [&] {
        auto thorns = enemy->getComponent<mbGardenOfThorns>();
        return thorns ? thorns->m_HitCount : -1;
    };
    EXPECT_EQ(hit(true), 1000);  // a prediction adds no counter
    EXPECT_EQ(count(), -1);
    struct Step {
        bool calcMode;
        int64_t damage;
        int countAfter;
    };
    const Step steps[] = {
        {false, 1000, 1},  // the first hit only marks the enemy
        {true, 1000, 1},   // t = 0
        {false, 1100, 2},  // t = 1: one step
        {false, 1200, 3},  // t = 2: two steps
        {false, 1200, 4},  // t = 3, held at 2 steps
        {true, 1200, 4},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(hit(s.calcMode), s.damage) << s.countAfter;
        EXPECT_EQ(count(), s.countAfter);
    }
    EXPECT_EQ(hit(false, eCollisionLayer::TOMB_STONE), 1000);  // enemies only
    EXPECT_EQ(count(), 4);
    EXPECT_EQ(hit(false, eCollisionLayer::ENEMY), 1200);
    Ref<GameObject> none;
    bool critical = false;
    EXPECT_EQ(man->DamageSkillsEffect(eCollisionLayer::ENEMY, none, 0, 1000, 1, 1, eAttackType::SHOT,
                                      critical, false),
              1000);
}

class SkillPrediction : public PartyFixture {
  public:
    Ref<GameObject> enemyObj = GameObject::create("Enemy");
    Ref<GameObject> barrier = GameObject::create("Barrier");
    mbEnemyActionBase* enemy = nullptr;
    mbMonsterGimmickActionBase* guard = nullptr;

    void SetUp() override {
        PartyFixture::SetUp();
        mbPlayerMan::SetInstance(man);
        enemy = enemyObj->addComponent<mbEnemyActionBase>().get();
        enemy->m_Health = 1000;
        enemy->m_ReflectBarrier = barrier;
        barrier->addComponent<mbInfo>();
        guard = barrier->addComponent<mbMonsterGimmickActionBase>().get();
        guard->m_ActionTypeId = 2;
        guard->m_Health = 100;
        guard->m_DamageRate = 0.1f;
        guard->m_TargetObj = enemyObj;
    }
    void TearDown() override {
        mbPlayerMan::SetInstance(nullptr);
        PartyFixture::TearDown();
    }
};

// Skill power 0.2 on an attack of 1000: b = 200 on the enemy layer, d = 200 x 0.15 = 30 on the
// barrier with the barrier breaker; r = 200 x 0.1 = 20. n = 100 / 30 = 3, killHits = 1000 / 20 + 1 =
// 51, total = 3 + (1000 - 4 x 20) / 200 + 2 = 9, and the damage per hit is 1000 / 9 = 111.
TEST_F(SkillPrediction, ThroughAReflectBarrierWithoutSideEffects) {
    cPlayerInformation& r = addUnit();
    r.powerOfSkill1 = 0.2f;
    r.specialSpec = GM::eSpecialSpec::BreakShield;
    man->GIMMICK->BREAK_REFLECT_BARRIER_DAMAGE_RATE = 0.15f;
    EXPECT_EQ(cCalc::GetSkillDamagePoint(barrier), 111);
    // n = 33: total = 33 + (1000 - 34 x 20) / 200 + 2 = 36, and 1000 / 36 = 27.
    guard->m_Health = 1000;
    EXPECT_EQ(cCalc::GetSkillDamagePoint(barrier), 27);
    // n = 50 and n + 1 >= killHits: the enemy falls before the barrier breaks, the guarded share alone.
    guard->m_Health = 1500;
    EXPECT_EQ(cCalc::GetSkillDamagePoint(barrier), 20);
    enemy->m_Health = 0;
    EXPECT_EQ(cCalc::GetSkillDamagePoint(barrier), 0);

    // A sure critical with Revelation: a real hit would start its timer, a prediction does not.
    enemy->m_Health = 1000;
    r.criticalRate = 1;
    setRate(ePassiveSkill::Revelation, 20);
    EXPECT_GT(cCalc::GetSkillDamagePoint(barrier), 0);
    EXPECT_EQ(man->m_PassiveSkillActiveTime[0][static_cast<int>(ePassiveSkill::Revelation)], 0);
}

class UnitEffects : public PartyFixture {
  public:
    Ref<GameObject> bulletsHost = GameObject::create("Bullets");
    mbBulletMan* bullets = nullptr;
    Ref<GameObject> unit = GameObject::create("Unit");
    Ref<GameObject> effects = GameObject::create("EFFECT");

    void SetUp() override {
        PartyFixture::SetUp();
        mbPlayerMan::SetInstance(man);
        bullets = bulletsHost->addComponent<mbBulletMan>().get();
        mbBulletMan::SetInstance(bullets);
        bullets->m_LayersObj.assign(COLLISION_LAYER_NUM, Ref<GameObject>());
        bullets->m_LayersObj[static_cast<size_t>(eCollisionLayer::EFFECT)] = effects;
        bullets->m_LayersObj[static_cast<size_t>(eCollisionLayer::PLAYER_SPECIAL)] = effects;
        bullets->m_PlayerObj = unit;
        unit->transform().setPosition({3, 0, -4});
    }
    void TearDown() override {
        mbBulletMan::SetInstance(nullptr);
        mbPlayerMan::SetInstance(nullptr);
        PartyFixture::TearDown();
    }
    static void expectFollowsUnit(const Ref<GameObject>& fx, const Ref<GameObject>& unit,
                                  mbFollow::eChangeMode mode) {
        ASSERT_TRUE(fx);
        auto follow = fx->getComponent<mbFollow>();
        ASSERT_TRUE(follow);
        EXPECT_EQ(follow->m_TargetObj.get(), unit.get());
        EXPECT_TRUE(follow->m_TargetIsPlayer);
        EXPECT_EQ(follow->m_ChangeMode, mode);
    }
};

// The coin barrier is made once under the effect layer, stays on its unit and hides while another
// unit is on the field.
TEST_F(UnitEffects, CoinBarrierFollowsItsUnit) {
    addUnit();
    setRate(ePassiveSkill::CoinBarrier, -20);
    man->HUNTER->COIN_BARRIER_NUM = 5;
    man->m_CoinBarrierOrg = GameObject::create("CoinBarrier");
    man->AddCoinPassiveSkillEffect(4);
    EXPECT_FALSE(man->m_CoinBarrierObj[0]);
    man->AddCoinPassiveSkillEffect(1);
    Ref<GameObject> fx = man->m_CoinBarrierObj[0];
    expectFollowsUnit(fx, unit, mbFollow::eChangeMode::PauseOff);
    EXPECT_EQ(fx->transform().parent(), &effects->transform());
    const Vector3 unitPos{3, 0, -4};
    EXPECT_EQ(fx->transform().position(), unitPos);
    EXPECT_EQ(man->m_CoinBarrierCount[0], 0);
}

// The heal effect on the unit (action-skill entry 80) lies under the effect layer and follows
// whichever unit is on the field.
TEST_F(UnitEffects, HealEffectFollowsTheUnitOnTheField) {
    addUnit();
    bullets->m_BaseIndex.assign(8, 0);
    bullets->m_BulletLaunchBase.clear();
    for (int i = 0; i <= 80; ++i)
        bullets->m_BulletLaunchBase.push_back(std::make_shared<cBulletLaunchBase>());
    bullets->m_BulletLaunchBase[80]->m_Kind = 1000;  // first knight skill shot: template 241
    bullets->m_BulletOrgs.assign(241 + mbBulletMan::BULLET_KIND + 1, Ref<GameObject>());
    bullets->m_BulletOrgs[241 + mbBulletMan::BULLET_KIND] = GameObject::create("HealOnUnit");
    man->HealEffect(1);
    ASSERT_EQ(effects->transform().childCount(), 1u);
    Ref<GameObject> fx(&effects->transform().child(0).gameObject());
    expectFollowsUnit(fx, unit, mbFollow::eChangeMode::Follow);
    EXPECT_EQ(unit->transform().childCount(), 0u);
}

// The destruction burst takes the element of the unit on the field.
TEST_F(UnitEffects, MultipleDestructionBurstTakesTheUnitsElement) {
    addUnit(GM::eUnitClass::Wizard, GM::eElement::Aqua);
    man->WIZARD->MULTIPLE_DESTRUCTION_WAIT = 0;
    man->m_MultipleDestructionOrg = GameObject::create("Burst");
    Ref<GameObject> tinted = GameObject::create("Look", &man->m_MultipleDestructionOrg->transform());
    tinted->addComponent<Eff_MaterialColor>();
    man->startRoutine(man->MultipleDestructionAction());
    engine.run(2);
    ASSERT_GE(effects->transform().childCount(), 1u);
    GameObject& burst = effects->transform().child(effects->transform().childCount() - 1).gameObject();
    auto tint = burst.getComponentInChildren<Eff_MaterialColor>(true);
    ASSERT_TRUE(tint);
    EXPECT_EQ(tint->_attributeID, GM::eElement::Aqua);
}

// A changed-in unit stands where the old one stood; its hit-mark and the magic carpet follow it.
TEST_F(UnitEffects, ChangedUnitCarriesItsMarkAndCarpet) {
    addUnit();
    addUnit(GM::eUnitClass::Hunter);
    Ref<GameObject> players = GameObject::create("PLAYER");
    bullets->m_LayersObj[static_cast<size_t>(eCollisionLayer::PLAYER)] = players;
    bullets->m_LayersObj[static_cast<size_t>(eCollisionLayer::PLAYER_AREA)] = effects;
    Ref<GameObject> model = GameObject::create("Model");
    model->addComponent<SphereCollider>()->setCenter({0, 0.5f, 0.25f});
    man->m_PlayerOrgs = {model, model};
    man->m_ColliderMarkOrg = GameObject::create("Mark");
    man->m_ColliderMarkOrg->addComponent<mbFollow>();
    man->m_MagicCarpetOrg = GameObject::create("Carpet");
    man->m_NoShadow = true;
    man->m_PlayIndex = 1;
    man->ChangePlayerSub(false);

    Ref<GameObject> fresh = bullets->m_PlayerObj;
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh.get(), unit.get());
    const Vector3 where{3, 0, -4};
    EXPECT_EQ(fresh->transform().position(), where);
    int followers = 0;
    for (size_t i = 0; i < effects->transform().childCount(); ++i) {
        auto follow = effects->transform().child(i).gameObject().getComponent<mbFollow>();
        ASSERT_TRUE(follow) << effects->transform().child(i).gameObject().name();
        EXPECT_EQ(follow->m_TargetObj.get(), fresh.get());
        ++followers;
    }
    EXPECT_EQ(followers, 2);  // the mark and the carpet
}

// After a warp the bomb-ready shine comes back only for a full bomb; without a bomb gauge there is
// none, so the unit stays unlit.
TEST_F(UnitEffects, WarpEndsWithTheShineOfTheBombCharge) {
    addUnit();
    auto look = unit->addComponent<Eff_PlayerMaterialAction>();
    look->_bomShine = true;
    Ref<GameObject> from = GameObject::create("WarpIn");
    Ref<GameObject> to = GameObject::create("WarpOut");
    to->transform().setPosition({-2, 0, 6});
    man->startRoutine(man->WarppointAction(from, to));
    EXPECT_TRUE(man->WormholeBusy);
    EXPECT_FALSE(look->_bomShine);
    engine.run(90);
    EXPECT_FALSE(man->WormholeBusy);
    EXPECT_FALSE(look->_bomShine);
    EXPECT_FALSE(look->_transparentMode);
    const Vector3 there{-2, 0, 6};
    EXPECT_EQ(unit->transform().position(), there);
}

}  // namespace
}  // namespace Braxo::Play
