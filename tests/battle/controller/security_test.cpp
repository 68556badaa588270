// The security sphere of the unit: it rides on the unit's shot collider and switches itself off
// once it has erased a bullet or its time is over.
#include <gtest/gtest.h>

#include "battle/battle_types.h"
#include "battle/collision/info.h"
#include "battle/controller/security.h"
#include "battle/party/calc.h"
#include "battle/skills/skill_info.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene_fixture.h"

namespace Braxo::Play {
namespace {

class Security : public Testing::SceneTest {
  protected:
    Security() {
        ::Braxo::Testing::registerBattleAndBelowTypes();
        auto camera = GameObject::create("Main Camera");
        camera->setTag("MainCamera");
        camera->addComponent<Camera>();
        cCalc::GetMainCamera(true);
        // The shot collider sits under the unit, which carries the battle object's info.
        auto unit = GameObject::create("Player0001");
        unit->addComponent<mbInfo>();
        collider = GameObject::create("ShotCollider", &unit->transform());
        collider->transform().setPosition(Vector3(1, 0.5f, -6));
        sphere = GameObject::create("Security")->addComponent<mbSecurity>();
        sphere->m_TargetObj = collider;
        sphere->m_Radius = 2;
    }
    ~Security() override { cCalc::ResetStatics(); }

    Ref<GameObject> collider;
    Ref<mbSecurity> sphere;
};

TEST_F(Security, RidesOnTheShotColliderUntilItsTimeIsOver) {
    step();
    auto ball = sphere->getComponent<SphereCollider>();
    ASSERT_TRUE(ball);
    EXPECT_FLOAT_EQ(ball->radius(), 2);
    collider->transform().setPosition(Vector3(-2, 0.5f, -3));
    step();
    EXPECT_EQ(sphere->transform().position(), collider->transform().position());
    EXPECT_TRUE(ball->enabled());
    step(12);
    EXPECT_FALSE(ball->enabled()) << "0.1 s and one frame";
}

TEST_F(Security, AnErasedBulletSwitchesItOffOnTheNextFrame) {
    step();
    sphere->getComponent<mbSkillInfo>()->m_DamageCount = 1;
    step();
    auto ball = sphere->getComponent<SphereCollider>();
    EXPECT_TRUE(ball->enabled());
    step();
    EXPECT_FALSE(ball->enabled());
}

}  // namespace
}  // namespace Braxo::Play
