// The skills' own containers, launched from the baked action-skill table with their real templates
// as a skill launches them: the lobbed bomb, the rain slash and the wind ball each come out on their
// layer, move, keep every position a number, and leave nothing behind once their life is over.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/content_fixture.h"
#include "battle/skills/skill_kit.h"
#include "engine/log_capture.h"
#include "engine/particles/particle_system.h"

namespace Braxo::Play {
namespace {

class SweepSkillContainers : public BattleContentFixture {
  protected:
    // The row of the action-skill table that launches `kind`, or -1.
    int rowOf(int kind) {
        for (int k = 0; k < 200; ++k) {
            const cBulletLaunchBase* base = SkillKit::launchBase(k);
            if (!base) return -1;
            if (base->m_Kind == kind) return k;
        }
        return -1;
    }

    // Every object of the party's layers with its world position.
    std::vector<Vector3> partyObjects() {
        std::vector<Vector3> at;
        for (auto l : {eCollisionLayer::PLAYER_BULLET, eCollisionLayer::PLAYER_LASER,
                       eCollisionLayer::PLAYER_SPECIAL, eCollisionLayer::EFFECT})
            for (Transform* child : layer(l).transform().children()) {
                auto base = child->gameObject().getComponentInChildren<mbBulletBase>(true);
                if (!base) continue;
                if (!base->m_UseShriken) {
                    at.push_back(child->position());
                    continue;
                }
                // A particle container's shots are the live particles of its emitter.
                if (auto* system = base->m_Shuriken.get()) {
                    std::vector<Particle> live(system->particleCount());
                    live.resize(system->getParticles(live));
                    for (const Particle& p : live) at.push_back(p.position);
                }
            }
        return at;
    }
};

TEST_F(SweepSkillContainers, EachComesOutMovesAndLeavesNothingBehind) {
    Testing::LogCapture log;
    for (int kind : {20, 5009, 3107}) {
        SCOPED_TRACE(format("kind {0}", kind));
        const int row = rowOf(kind);
        ASSERT_GE(row, 0);
        const cBulletLaunchBase& base = *SkillKit::launchBase(row);
        auto launched = SkillKit::launchAt(Vector3(0, 0, -4), row, 0, GM::eElement::Flame, 0);
        ASSERT_TRUE(launched) << "nothing came out";
        engine.step();
        const auto first = partyObjects();
        ASSERT_FALSE(first.empty()) << "nothing on the party's layers";
        bool moved = false, numbers = true;
        const int frames = static_cast<int>(std::ceil(base.m_LifeTime * 60)) + 90;
        for (int f = 0; f < frames; ++f) {
            engine.step();
            for (const Vector3& p : partyObjects()) {
                numbers = numbers && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
                moved = moved || (p - first.front()).magnitude() > 0.1f;
            }
        }
        EXPECT_TRUE(numbers);
        EXPECT_TRUE(moved) << "it stood still for its whole life";
        EXPECT_TRUE(partyObjects().empty()) << "left behind after its life";
        clearField();
    }
    EXPECT_FALSE(log.contains("error")) << log.text();
}

}  // namespace
}  // namespace Braxo::Play
