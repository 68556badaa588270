// The bombs' shared clock, their interval firing and the drone layout, with no battle around them.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle/controller/player_bomb_006.h"
#include "battle/controller/player_bomb_011.h"
#include "battle/controller/player_bomb_base.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/engine.h"
#include "engine/scene_fixture.h"

namespace Braxo::Play {
namespace {

// A bomb that does nothing of its own: the tests set its busy time and start its interval firing.
class HarnessBomb final : public mbPlayerBombBase {
    BRAXO_OBJECT(HarnessBomb, mbPlayerBombBase)
  public:
    static void describe(Type<HarnessBomb>&) {}

    std::vector<std::pair<uint64_t, float>> launches;  // frame, start offset
    int cycles = 0;

    void fire(float interval, int frames) {
        startRoutine(fireAtInterval(
            interval, [this, frames] { return ++cycles <= frames; },
            [this](float waitStart) { launches.emplace_back(gameTime().frameCount(), waitStart); }));
    }
};

class BombClock : public Testing::SceneTest {
  protected:
    Ref<HarnessBomb> bomb = GameObject::create("Bomb")->addComponent<HarnessBomb>();
};

TEST_F(BombClock, BusyTimeRunsInGameTimeAtFullSpeedAndInRealTimeWhenSlowed) {
    bomb->m_BombBusyCount = 1;
    step(30);  // the first frame starts the component and runs its first step
    EXPECT_NEAR(bomb->m_BombBusyCount, 0.5f, 1e-4f);
    EXPECT_NEAR(bomb->m_Age, 0.5f, 1e-4f);

    gameTime().setTimeScale(0);
    step(15);
    EXPECT_NEAR(bomb->m_BombBusyCount, 0.25f, 1e-4f) << "a held time scale leaves the bomb on real time";

    step(60);
    EXPECT_EQ(bomb->m_BombBusyCount, 0) << "never below zero";
    EXPECT_NEAR(bomb->m_Age, 1, 1.0f / 60) << "the age stops with the busy time";
}

TEST_F(BombClock, NoBusyTimeNoAge) {
    step(30);
    EXPECT_EQ(bomb->m_Age, 0);
}

TEST_F(BombClock, ShortIntervalsFireSeveralStaggeredVolleysAFrame) {
    step();
    bomb->fire(0.01f, 3);
    step(3);
    ASSERT_EQ(bomb->launches.size(), 6u);
    for (size_t i = 0; i < bomb->launches.size(); i += 2) {
        EXPECT_EQ(bomb->launches[i].first, bomb->launches[i + 1].first) << "two in each frame";
        EXPECT_FLOAT_EQ(bomb->launches[i].second, 0);
        EXPECT_FLOAT_EQ(bomb->launches[i + 1].second, 0.01f);
    }
}

TEST_F(BombClock, LongIntervalsWaitWholeFrames) {
    step();
    bomb->fire(0.5f, 2);
    step(40);
    ASSERT_EQ(bomb->launches.size(), 2u);
    EXPECT_NEAR(static_cast<double>(bomb->launches[1].first - bomb->launches[0].first), 30, 1);
}

TEST_F(BombClock, AnIntervalEndingOnAFrameWaitsForTheNextFrame) {
    // A frame of 0.02 s and an interval of 0.01 s: the next volley falls exactly on the frame's end.
    gameTime().setTimeScale(1.2f);
    step();
    bomb->fire(0.01f, 5);
    step(5);
    EXPECT_LE(bomb->launches.size(), 15u);
    EXPECT_GE(bomb->launches.size(), 10u);
}

// The cutting bomb without its launch and cameras: only its presentation of an effect, run while
// the world stands still.
class SlashOnly final : public mbPlayerBomb011 {
    BRAXO_OBJECT(SlashOnly, mbPlayerBomb011)
  public:
    static void describe(Type<SlashOnly>&) {}
    void present(Ref<GameObject> effect) { startRoutine(EffectAction(std::move(effect), 0, 10)); }

  protected:
    void onStart() override {}
};

TEST_F(BombClock, TheSlashAdvancesEveryParticleSystemOnceAFrameWhileTheWorldStandsStill) {
    auto effect = GameObject::create("Slash");
    auto outer = effect->addComponent<ParticleSystem>();
    auto inner = GameObject::create("Sparks", &effect->transform())->addComponent<ParticleSystem>();
    for (auto& system : {outer, inner}) {
        system->main().duration = 100;
        system->play(false);
    }
    gameTime().setTimeScale(0);
    auto slash = GameObject::create("Bomb")->addComponent<SlashOnly>();
    slash->present(effect);
    step(30);
    EXPECT_GT(outer->time(), 0.4f);
    EXPECT_FLOAT_EQ(inner->time(), outer->time()) << "a system below another is stepped once, not twice";
}

TEST(DroneLayout, PairsFromTheParametersOrTheDefaults) {
    using V = std::vector<Vector2>;
    struct Case {
        std::vector<float> params;
        V expected;
    };
    const Case cases[] = {
        {{0.1f, 5, 2}, {{-3, 0}, {3, 0}}},
        {{0.1f, 5, 2, 4}, {{-3, 0}, {3, 0}}},
        {{0.1f, 5, 6, 1, 2, 3, 4}, {{-1, 2}, {1, 2}, {-3, 4}, {3, 4}}},
        {{0.1f, 5, 6, 1, 2, 3}, {{-1, 2}, {1, 2}}},
        {{0.1f, 5, 3, 1, 2, 3, 4}, {{-1, 2}, {1, 2}}},
        {{0.1f, 5, 9, 1, 2, 3, 4, 5, 6}, {{-1, 2}, {1, 2}, {-3, 4}, {3, 4}, {-5, 6}, {5, 6}}},
    };
    for (const auto& c : cases) {
        V got = mbPlayerBomb006::BuildLayout(c.params, 3);
        ASSERT_EQ(got.size(), c.expected.size()) << c.params.size() << " parameters";
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_FLOAT_EQ(got[i].x, c.expected[i].x);
            EXPECT_FLOAT_EQ(got[i].y, c.expected[i].y);
        }
    }
}

}  // namespace
}  // namespace Braxo::Play
