#include <gtest/gtest.h>

#include "battle/effects/flash_color.h"
#include "battle/effects/rotate.h"
#include "battle/effects/will_render.h"
#include "battle/enemies/boss_action001.h"
#include "battle/enemies/boss_action002.h"
#include "battle/enemies/boss_action003.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/enemies/monster_gimmick_action_base.h"
#include "content/master/enemy_data.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo::Play {
namespace {

std::shared_ptr<GM::cBossParam> threePartBoss() {
    auto param = std::make_shared<GM::cBossParam>();
    param->id = GM::eBossId::Boss_0053;
    for (int64_t life : {100, 200, 300}) {
        GM::cBossPartParam part;
        part.life = life;
        part.score = life * 10;
        part.atkRate = {static_cast<float>(life) / 200};
        param->part.push_back(part);
    }
    param->lifeSum = 600;
    param->level = 12;
    return param;
}

class BossReserveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        registerType<mbBossAction001>();
        registerType<mbBossAction002>();
        registerType<mbBossAction003>();
        boss = object->addComponent<mbBossActionMain>();
        boss->InitParam(threePartBoss());
        boss->PreStart();
    }
    // The number of the running action's class.
    int running() const {
        auto action = boss->m_BossActionBase;
        return action ? std::stoi(std::string(action->type().shortName()).substr(12)) : 0;
    }
    void step(void (mbBossActionMain::*call)()) {
        (boss.get()->*call)();
        engine.step();  // the replaced action is removed at the end of the frame
    }

    Engine engine;
    Ref<GameObject> object = GameObject::create("Boss053_0");
    Ref<mbBossActionMain> boss;
    std::vector<float> record = std::vector<float>(32, 0);
};

TEST_F(BossReserveTest, FormsLoopTheirOwnActionsAndAFormChangeJumpsPastTheSeparator) {
    boss->ReserveAction(1, &record);
    boss->ReserveAction(2, &record);
    boss->ReserveAction(0, nullptr);
    boss->ReserveAction(3, &record);
    engine.step();  // the boss's first frame: its entrance starts
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        step(&mbBossActionMain::NextAction);
        seen.push_back(running());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 1, 2}));
    boss->m_FormIdx = 1;
    step(&mbBossActionMain::NextForm);
    EXPECT_EQ(running(), 3);
    step(&mbBossActionMain::NextAction);
    EXPECT_EQ(running(), 3);
    EXPECT_EQ(boss->m_FormNum, 2);
}

TEST_F(BossReserveTest, TheFirstActionNamingAPartSetsTheFormsLifeAndAPartBeyondTheListTakesPartOne) {
    std::vector<float> withPart = record;
    withPart[21] = 3;  // action 1: the form's parameter part, 1-based
    boss->ReserveAction(1, &withPart);
    boss->ReserveAction(0, nullptr);
    withPart[21] = 9;  // no ninth part: the form takes part 1
    boss->ReserveAction(1, &withPart);
    ASSERT_EQ(boss->m_Health.size(), 2u);
    EXPECT_EQ(boss->m_Health[0], 300);
    EXPECT_EQ(boss->m_Score[0], 3000);
    EXPECT_EQ(boss->m_Health[1], 100);
    boss->m_FormIdx = 1;
    EXPECT_EQ(boss->life(), 100);
    EXPECT_EQ(boss->atkRate(), (std::vector<float>{0.5f}));
    EXPECT_EQ(boss->level(), 12);
    EXPECT_EQ(boss->bossParam()->id, GM::eBossId::Boss_0053);
    // The current form's life and score are written in place; past the last form nothing is.
    boss->setHealth(40);
    boss->setScore(700);
    EXPECT_EQ(boss->m_Health, (std::vector<int64_t>{300, 40}));
    EXPECT_EQ(boss->m_Score, (std::vector<int64_t>{3000, 700}));
    boss->m_FormIdx = 2;
    boss->setHealth(1);
    boss->setScore(1);
    EXPECT_EQ(boss->health(), 0);
    EXPECT_EQ(boss->score(), 0);
    EXPECT_EQ(boss->m_Health, (std::vector<int64_t>{300, 40}));
    EXPECT_EQ(boss->m_Score, (std::vector<int64_t>{3000, 700}));
}

TEST_F(BossReserveTest, TheListGrowsBySixteen) {
    for (int i = 0; i < 16; ++i) boss->ReserveAction(1, &record);
    EXPECT_EQ(boss->m_ReserveParams.size(), 32u);
}

// The split boss: its looks follow the motions asked for even on a model without an animator, and
// between forms its third appearance splits without turning toward the unit, comes back square and
// unites turning again.
TEST(SplitBoss, MotionsAndTheTurnBetweenForms) {
    Engine engine;
    registerType<mbRotate>();
    auto object = GameObject::create("Boss006_0");
    auto boss = object->addComponent<mbBossActionMain>();
    auto param = threePartBoss();
    param->id = static_cast<GM::eBossId>(6);
    boss->InitParam(param);
    boss->PreStart();
    ASSERT_TRUE(boss->IsAntaeus);
    std::vector<float> third(32, 0);
    third[20] = 3;  // action 1: the form's appearance
    boss->ReserveAction(1, &third);
    boss->ReserveAction(0, nullptr);
    boss->ReserveAction(1, &third);
    auto turner = GameObject::create("Turn", &object->transform())->addComponent<mbRotate>();
    turner->m_UseTarget = true;
    turner->m_RotAngle = 40;
    engine.step();

    boss->SetMotion(4);
    EXPECT_EQ(boss->m_AnimIdx, 4);
    boss->SetMotion(1);
    EXPECT_EQ(boss->m_AnimIdx, 1);
    boss->SetMotion(2);
    EXPECT_EQ(boss->m_AnimIdx, 2);

    for (int i = 0; i < 3 * 60 + 6; ++i) engine.step();  // the fall-in ends and the first action runs
    boss->Damage(boss->m_Health[0], 0, Vector3(), false, 0, mbBossActionMain::eAttackType::SHOT);
    EXPECT_FALSE(turner->m_UseTarget);
    for (int i = 0; i < 4 * 60 + 6; ++i) engine.step();
    EXPECT_EQ(turner->m_RotAngle, 0);
    EXPECT_TRUE(turner->m_UseTarget);
    for (int i = 0; i < 2 * 60 + 6; ++i) engine.step();
    EXPECT_EQ(boss->m_FormIdx, 1);
}

// Destroying another body leaves the current boss in place; without one, the total is 0.
TEST(BossBodies, OnlyTheCurrentBossClearsTheInstance) {
    Engine engine;
    auto first = GameObject::create("Boss_0");
    auto second = GameObject::create("Boss_1");
    auto body0 = first->addComponent<mbBossActionMain>();
    auto body1 = second->addComponent<mbBossActionMain>();
    body0->InitParam(threePartBoss());
    body1->InitParam(threePartBoss());
    body1->m_BodyIdx = 1;
    engine.step();
    ASSERT_EQ(mbBossActionMain::Instance(), body0.get());
    EXPECT_EQ(body0->healthSum(), 100);
    destroyImmediate(second);
    EXPECT_EQ(mbBossActionMain::Instance(), body0.get());
    destroyImmediate(first);
    EXPECT_EQ(mbBossActionMain::Instance(), nullptr);
}

TEST(ShieldFactor, ALiveBarrierBlocksAndTheFirstLiveShieldDecides) {
    Engine engine;
    auto host = GameObject::create("Host");
    auto enemy = host->addComponent<mbEnemyActionBase>();
    EXPECT_FLOAT_EQ(enemy->GetShieldEffect(), 1);
    auto makeGimmick = [](int64_t hp, float rate) {
        auto object = GameObject::create("Gimmick");
        auto gimmick = object->addComponent<mbMonsterGimmickActionBase>();
        gimmick->m_Health = hp;
        gimmick->m_DamageRate = rate;
        return object;
    };
    enemy->m_Shields = {makeGimmick(0, 0.1f), makeGimmick(50, 0.5f), makeGimmick(50, 0.25f)};
    EXPECT_FLOAT_EQ(enemy->GetShieldEffect(), 0.5f);
    enemy->m_ReflectBarrier = makeGimmick(10, 1);
    EXPECT_FLOAT_EQ(enemy->GetShieldEffect(), 0);
}

// A gimmick is seen being drawn through the first of its renderers that is switched on.
TEST(ShieldFactor, AGimmickWatchesItsFirstShownRenderer) {
    Engine engine;
    auto object = GameObject::create("Gimmick");
    auto spare = GameObject::create("Spare", &object->transform());
    spare->addComponent<MeshRenderer>();
    spare->setActive(false);
    auto body = GameObject::create("Body", &object->transform());
    body->addComponent<MeshRenderer>();
    auto gimmick = object->addComponent<mbMonsterGimmickActionBase>();
    gimmick->m_Life = gimmick->m_Health = 100;
    gimmick->m_TargetObj = GameObject::create("Host");  // a rider goes with its host
    engine.step();
    ASSERT_TRUE(gimmick);
    ASSERT_TRUE(gimmick->m_WillRender);
    EXPECT_EQ(gimmick->m_WillRender->gameObject().name(), "Body");
}

TEST(EnemyTypes, IdsGiveFlightRaceAndKind) {
    Engine engine;
    auto enemy = GameObject::create("E")->addComponent<mbEnemyActionBase>();
    struct Row {
        int id;
        bool fly, mimic, kira, kakasi;
        GM::eEnemyRace race;
    };
    for (const Row& row : {Row{1, false, false, false, false, GM::eEnemyRace::Slime},
                           Row{20, true, false, false, false, GM::eEnemyRace::Bee},
                           Row{75, false, true, false, false, GM::eEnemyRace::None},
                           Row{160, false, false, true, false, GM::eEnemyRace::Slime},
                           Row{9999, false, false, false, true, GM::eEnemyRace::None},
                           Row{500, false, false, false, false, GM::eEnemyRace::None}}) {
        enemy->SetEnemyType(row.id);
        EXPECT_EQ(enemy->IsFly, row.fly) << row.id;
        EXPECT_EQ(enemy->IsMimic, row.mimic) << row.id;
        EXPECT_EQ(enemy->IsKira, row.kira) << row.id;
        EXPECT_EQ(enemy->IsKakasi, row.kakasi) << row.id;
        EXPECT_EQ(enemy->Race, row.race) << row.id;
    }
    // Angle 0 heads down the screen (-z), 90 toward +x.
    EXPECT_NEAR(mbEnemyActionBase::GetVelocity(0, 2).z, -2, 1e-5f);
    EXPECT_NEAR(mbEnemyActionBase::GetVelocity(90, 2).x, 2, 1e-5f);
}

// The attack flash is left to the animation events of a boss whose own object carries the animator:
// once its wait is over, the body and its parts flash in the attack colour in colours 1 and 2 for
// the attack flash's time, and the ground shadow does not.
TEST_F(BossReserveTest, AttackFlashWaitsThenFlashesTheBodyButNotItsShadow) {
    auto part = [&](const char* name) {
        auto cube = createPrimitive(PrimitiveKind::Cube, name, &object->transform(),
                                    Ref<Material>(Material::create("Braxo/Toon")));
        auto material = cube->getComponent<MeshRenderer>()->material();
        material->setColor("_Color", Color(0.2f, 0.4f, 0.6f, 1));
        material->setColor("_RimColor", Color(0.1f, 0.1f, 0.1f, 1));
        material->setColor("_FlashColor", Color(0, 0, 0, 1));
        return material;
    };
    auto body = part("Body"), shadow = part("Shadow");
    boss->m_AttackColor = Color(1, 0.5f, 0, 1);
    engine.step();
    boss->StartAttackFlashAction(0.25f);
    auto flashes = [&] { return object->getComponentsInChildren<mbFlashColor>(true).size(); };
    for (int frame = 0; frame < 14; ++frame) {
        engine.step();
        ASSERT_EQ(flashes(), 0u) << "frame " << frame;  // still within the wait
    }
    bool lit = false;
    for (int frame = 0; frame < 30; ++frame) {
        engine.step();
        const Color c = body->color("_Color");
        lit = lit || (c.r > 0.5f && c.b < 0.5f);
        ASSERT_EQ(shadow->color("_Color").r, 0.2f) << "frame " << frame;
        ASSERT_EQ(shadow->color("_RimColor").r, 0.1f) << "frame " << frame;
        ASSERT_EQ(body->color("_FlashColor").r, 0.0f) << "colour 3 stays out, frame " << frame;
    }
    EXPECT_TRUE(lit);
    EXPECT_EQ(flashes(), 0u);  // over within the flash's time
    EXPECT_EQ(body->color("_Color").r, 0.2f);
}

}  // namespace
}  // namespace Braxo::Play
