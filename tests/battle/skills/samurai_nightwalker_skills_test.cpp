// The samurai's and the nightwalker's skill bodies on a battle built from the baked content: which
// class table a family member takes its busy time and cool-down from, the life the blood skills
// cost, the turn that blood trading carries from use to use, the gem slots of blood of blood, and
// the fan of the mad blood with a single ball.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "../bullets/content_fixture.h"
#include "battle/bullets/bullet_bundle_25.h"
#include "battle/bullets/bullet_launch_base.h"
#include "battle/controller/player_action_base.h"
#include "battle/hud/ui_man.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/healer_eigenvalue.h"
#include "battle/party/nightwalker_eigenvalue.h"
#include "battle/party/samurai_eigenvalue.h"
#include "battle/party/wizard_eigenvalue.h"
#include "battle/skills/blood_of_blood.h"
#include "battle/skills/blood_trading.h"
#include "battle/skills/mad_blood.h"
#include "battle/skills/player_skill_base.h"
#include "battle/skills/rain_slashing.h"
#include "battle/skills/skill_kit.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {
namespace {

class SamuraiNightwalkerSkills : public BattleContentFixture {
  protected:
    Ref<GameObject> unit;
    Ref<mbPlayerActionBase> action;
    Ref<GameObject> hudHost = GameObject::create("HUD");
    Ref<mbUIMan> ui;
    Ref<mbUISkillIcon> icon;

    void SetUp() override {
        BattleContentFixture::SetUp();
        if (HasFatalFailure()) return;
        unit = placeUnit("Player", Vector3(0, 0, -4));
        action = unit->addComponent<mbPlayerActionBase>();
        man->m_Param = man->m_PlayerInfo[0];
        man->m_PlayIndex = 0;
        man->m_HP = man->m_Param->hP;
        ui = hudHost->addComponent<mbUIMan>();
        auto iconObj = GameObject::create("SkillIcon", &hudHost->transform());
        icon = iconObj->addComponent<mbUISkillIcon>();
        icon->setEnabled(false);  // the gauge stands still unless a test moves it
        ui->m_Skill1Obj = iconObj;
        engine.step();
    }

    void TearDown() override {
        mbUIMan::SetInstance(nullptr);
        BattleContentFixture::TearDown();
    }

    // The skill of `id` added as the unit's skill action adds it, with the HUD's icon, and fired.
    Ref<mbPlayerSkillBase> use(int id, std::vector<float> param) {
        man->m_Param->actionParam = std::move(param);
        const TypeInfo* type = TypeInfo::find(format("Braxo.Play.mbPlayerSkill{0:D3}", id));
        if (!type) return nullptr;
        auto skill = layer(eCollisionLayer::PLAYER).addComponent(*type).as<mbPlayerSkillBase>();
        skill->m_SkillIcon = icon;
        skill->Launch();
        return skill;
    }

    // The live objects of a launch base's bullet kind under a layer.
    int objectsOfKind(eCollisionLayer l, int base) {
        const int kind = SkillKit::launchBase(base)->m_Kind;
        int n = 0;
        for (Transform* child : layer(l).transform().children())
            if (auto bullet = child->gameObject().getComponent<mbBulletBase>();
                bullet && bullet->m_ID == kind)
                ++n;
        return n;
    }
};

// A family member's busy time and cool-down are the pair of its own class's table; the assassin
// slots, for which the party writes no pair, take the samurai's, as the blades' hit interval does.
TEST_F(SamuraiNightwalkerSkills, EachFamilyMemberTakesTheBusyTimeAndCoolDownOfItsClassTable) {
    man->SAMURAI->SKILL_WAIT_SHOT = 1.25f;
    man->SAMURAI->SKILL_COOL_DOWN_TIME = 5;
    man->NIGHTWALKER->SKILL_WAIT_SHOT = 1.5f;
    man->NIGHTWALKER->SKILL_COOL_DOWN_TIME = 6;
    man->WIZARD->SKILL_WAIT_SHOT = 1.75f;
    man->WIZARD->SKILL_COOL_DOWN_TIME = 8;
    man->HEALER->SKILL_WAIT_SHOT = 2.25f;
    man->HEALER->SKILL_COOL_DOWN_TIME = 10;
    struct Row {
        int id;
        float busy, coolDown;
    };
    const Row rows[] = {{44, 1.25f, 5},  {101, 1.25f, 5}, {109, 1.25f, 5}, {111, 1.5f, 6},
                        {119, 1.5f, 6},  {120, 1.25f, 5}, {129, 1.25f, 5}, {45, 1.25f, 5},
                        {46, 1.25f, 5},  {81, 1.75f, 8},  {89, 1.75f, 8},  {91, 2.25f, 10},
                        {99, 2.25f, 10}, {47, 1.5f, 6},   {49, 1.5f, 6},   {110, 1.5f, 6}};
    const std::vector<float> param = {9, 14, 1, 0, 0};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        icon->m_Rate = 1;
        auto skill = use(r.id, param);
        ASSERT_TRUE(skill);
        engine.step();
        EXPECT_NEAR(skill->m_SkillBusyCount, r.busy, 0.05f);
        EXPECT_FLOAT_EQ(icon->m_CoolSpeed, 1 / r.coolDown);
        EXPECT_EQ(icon->m_Rate, 0);
        destroyImmediate(Ref<Component>(skill));
        clearField();
    }
}

// The blood skills' price: the share of the maximum life through the unit's own damage, never the
// last point; a unit at 1 pays nothing and still fires.
TEST_F(SamuraiNightwalkerSkills, TheBloodSkillsPayTheirShareOfLifeButNeverTheLastPoint) {
    struct Row {
        int id;
        std::vector<float> param;
        int64_t hP, after;
    };
    const Row rows[] = {
        {47, {8, 12, 0.1f}, 1000, 900},
        {47, {8, 12, 5}, 1000, 1},
        {47, {8, 12, 0.1f}, 1, 1},
        {48, {1.5f, 1.2f, 0.25f, 0, 0, 14}, 800, 550},
        {49, {12, 0.05f, 0.1f, 0.2f, 5}, 1000, 950},
        {110, {12, 0, 0.1f, 0.2f, 5}, 1000, 1000},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        man->m_PlayerInfo[0]->hP = r.hP;
        man->m_HP = r.hP;
        auto skill = use(r.id, r.param);
        ASSERT_TRUE(skill);
        engine.step();
        EXPECT_EQ(man->m_PlayerInfo[0]->hP, r.after);
        EXPECT_GT(objectsOfKind(eCollisionLayer::PLAYER_LASER, 116) +
                      objectsOfKind(eCollisionLayer::PLAYER_SHIELD, 124) +
                      objectsOfKind(eCollisionLayer::PLAYER_LASER, 126),
                  0)
            << "nothing was fired";
        destroyImmediate(Ref<Component>(skill));
        clearField();
    }
}

// Blood trading's rings turn on from the last, and the turn carries over to the next use: after one
// use of three rings the first shot of the next starts 3 x 17 degrees further on.
TEST_F(SamuraiNightwalkerSkills, BloodTradingCarriesItsTurnFromUseToUse) {
    mbPlayerSkill047::m_StartAngle = 350;
    auto skill = use(47, {8, 12, 0.1f});
    for (int f = 0; f < 60 && skill; ++f) engine.step();
    EXPECT_FALSE(skill) << "the skill stayed after its last ring";
    const cNightwalkerEigenvalue& n = *man->NIGHTWALKER;
    EXPECT_NEAR(mbPlayerSkill047::m_StartAngle,
                std::fmod(350 + n.BLOOD_TRADING_LAUNCH_NUM * n.BLOOD_TRADING_ROTATE_ANGLE, 360.0f), 1e-3f);
}

// Blood of blood fills one gem slot a use; only the use that ends the cycle empties the gauge, and a
// gem whose target stands within its reach bursts on the next frame.
TEST_F(SamuraiNightwalkerSkills, BloodOfBloodFillsASlotAUseAndOnlyTheLastEmptiesTheGauge) {
    man->m_SkillCount = {0};
    man->m_SkillCountMax = {3};
    icon->m_Rate = 1;
    man->m_Param->actionParam = {2, 1.2f, 0, 0, 0, 0};  // a gem that does not move
    const TypeInfo* type = TypeInfo::find("Braxo.Play.mbPlayerSkill048");
    ASSERT_TRUE(type);
    auto skill = layer(eCollisionLayer::PLAYER).addComponent(*type).as<mbPlayerSkill048>();
    skill->m_SkillIcon = icon;
    for (int use = 0; use < 3; ++use) {
        SCOPED_TRACE(use);
        skill->Launch();
        ASSERT_EQ(skill->m_GemState.size(), 3u);
        EXPECT_EQ(skill->m_GemState[static_cast<size_t>(use)], mbPlayerSkill048::GEM_STATE_LAUNCHED);
        EXPECT_EQ(man->m_SkillCount[0], use + 1);
        EXPECT_EQ(icon->m_Rate, use < 2 ? 1 : 0) << "the gauge emptied before the cycle's last use";
        engine.step();
    }
    // A target within reach of the first gem bursts it.
    addEnemy(skill->m_GemObj[0]->transform().position() + Vector3(0.2f, 0, 0));
    engine.step();
    engine.step();
    EXPECT_EQ(skill->m_GemState[0], mbPlayerSkill048::GEM_STATE_BOMB);
    EXPECT_FALSE(skill->m_GemObj[0]);
}

// The rain slashes fire bases 92 on, one a slash: the authored count stays within the ten rows
// before the other skills' bases (102 on), and each of its rows launches a slash; the wind balls'
// positions stay within the rows that are theirs.
TEST_F(SamuraiNightwalkerSkills, TheAuthoredSlashCountKeepsToTheRainSlashesOwnBases) {
    auto tuning = play->load<GameObject>("Assets/ABResources/Play/Player/Etc/PlayerMan.prefab");
    ASSERT_TRUE(tuning);
    auto authored = tuning->getComponent<mbPlayerMan>();
    ASSERT_TRUE(authored && authored->SAMURAI && authored->WIZARD);
    const int count = authored->SAMURAI->RAIN_SLASHING_BULLET_NUM;
    EXPECT_LE(count, 10);
    EXPECT_LE(authored->WIZARD->WIND_BALL_POS1.size(), 8u);
    for (int i = 0; i < count; ++i) {
        const cBulletLaunchBase* base =
            SkillKit::launchBase(mbPlayerSkillRainSlashing::BULLET_LAUNCH_BASE_ID + i);
        ASSERT_TRUE(base) << i;
        EXPECT_EQ(base->m_Kind, 5009) << "slash " << i << " has no rain-slash row";
    }
}

// A mad blood of one ball fires it straight along the base, where the fan's step would divide by
// zero; the slot variant reads the second set of values, MadBlood the first.
TEST_F(SamuraiNightwalkerSkills, AMadBloodOfOneBallFiresItStraightAhead) {
    man->NIGHTWALKER->MAD_BLOOD2_BULLET_NUM = 1;
    man->NIGHTWALKER->MAD_BLOOD2_RANDOM_RATE = 1;
    man->NIGHTWALKER->MAD_BLOOD_BULLET_NUM = 4;
    auto skill = use(110, {12, 0, 0.1f, 0.2f, 5});
    engine.step();
    std::vector<Ref<mbBulletBundle25>> balls;
    for (Transform* child : layer(eCollisionLayer::PLAYER_LASER).transform().children())
        if (auto ball = child->gameObject().getComponentInChildren<mbBulletBundle25>(true))
            balls.push_back(ball);
    ASSERT_EQ(balls.size(), 1u) << "the slot variant fired the first set's balls";
    EXPECT_FLOAT_EQ(balls[0]->m_MadBloodRecoveryRate, 0.1f);
    const Vector3 p = balls[0]->transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.z)) << "the ball flew at an angle that is no number";
    EXPECT_NEAR(p.x, unit->transform().position().x, 1e-3f) << "the single ball left the straight line";

    // MadBlood itself reads the first set.
    destroyImmediate(Ref<Component>(skill));
    clearField();
    use(49, {12, 0, 0.1f, 0.2f, 5});
    engine.step();
    int first = 0;
    for (Transform* child : layer(eCollisionLayer::PLAYER_LASER).transform().children())
        if (child->gameObject().getComponentInChildren<mbBulletBundle25>(true)) ++first;
    EXPECT_EQ(first, 4) << "MadBlood fired the slot variant's balls";
}

}  // namespace
}  // namespace Braxo::Play

namespace Braxo::Play {
namespace {

// The sample units' values of these skills, from the skill table: the blood skills' life cost and
// the mad blood's heal are shares of the maximum life, and a series of slashes or thrusts ends
// within the cool-down that would cut it off.
TEST(SamuraiNightwalkerContent, TheSampleUnitsValuesAreSharesAndTheirSeriesFitTheCoolDown) {
    std::ifstream in(std::string(BRAXO_SOURCE_DIR) + "/assets/master/actionskilldata/skills.tsv");
    ASSERT_TRUE(in);
    const cSamuraiEigenvalue samurai;
    std::string line;
    std::getline(in, line);
    int checked = 0;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        for (size_t at = 0;;) {
            const size_t tab = line.find('\t', at);
            cells.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
            if (tab == std::string::npos) break;
            at = tab + 1;
        }
        if (cells.size() < 7) continue;
        const std::string& skill = cells[0];
        const float coolDown = std::stof(cells[4]);
        std::vector<float> p;
        for (size_t at = 1; at < cells[6].size();) {
            size_t end = cells[6].find_first_of(",]", at);
            if (end == std::string::npos || end == at) break;
            p.push_back(std::stof(cells[6].substr(at, end - at)));
            at = end + 1;
        }
        SCOPED_TRACE(skill + " of unit " + cells[1]);
        auto share = [](float v) { return v > 0 && v < 1; };
        if (skill == "BloodTrading") EXPECT_TRUE(p.size() > 2 && share(p[2])) << "life cost";
        if (skill == "BloodOfBlood")
            EXPECT_TRUE(p.size() > 5 && share(p[2]) && p[5] > 0) << "life cost, speed";
        if (skill == "MadBlood") EXPECT_TRUE(p.size() > 2 && p[0] > 0 && share(p[1]) && share(p[2]));
        if (skill == "RainSlashing")
            EXPECT_TRUE(p.size() > 2 &&
                        p[2] * static_cast<float>(samurai.RAIN_SLASHING_BULLET_NUM) < coolDown);
        if (skill == "ThreeStepThrust") EXPECT_TRUE(p.size() > 1 && 2 * p[1] < coolDown);
        if (skill.starts_with("Blood") || skill == "MadBlood" || skill == "RainSlashing" ||
            skill == "ThreeStepThrust")
            ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace Braxo::Play
