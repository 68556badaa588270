// Calls a component repeats in game time: the cadence, time scale 0, and a life that outlasts
// disabling and hiding but not destruction.
#include "engine/scene/game_object.h"
#include "scene_fixture.h"

namespace Braxo::Testing {
namespace {

class Ticker : public Component {
    BRAXO_OBJECT(Ticker, Component)
  public:
    static void describe(Type<Ticker>&) {}
    std::vector<uint64_t> calls;  // the frames they came in
    void tick() { calls.push_back(gameTime().frameCount()); }
};

using Frames = std::vector<uint64_t>;

TEST_F(SceneTest, ARepeatedCallKeepsItsCadenceInGameTime) {
    auto ticker = GameObject::create("T")->addComponent<Ticker>();
    ticker->repeat([t = ticker.get()] { t->tick(); }, 0.5f);  // at once, then every 30 frames
    EXPECT_EQ(ticker->calls, (Frames{0}));
    step(61);
    EXPECT_EQ(ticker->calls, (Frames{0, 30, 60}));

    auto later = GameObject::create("L")->addComponent<Ticker>();
    later->repeat([t = later.get()] { t->tick(); }, 0, 0.1f);  // after 6 frames, then every frame
    step(8);
    EXPECT_EQ(later->calls, (Frames{67, 68, 69}));

    engine.time().setTimeScale(0);
    step(40);
    EXPECT_EQ(ticker->calls.size(), 3u);  // stands still with game time
    EXPECT_EQ(later->calls.size(), 43u);  // but every frame goes on
}

TEST_F(SceneTest, ARepeatedCallOutlastsHidingButNotDestructionOrAStop) {
    auto ticker = GameObject::create("T")->addComponent<Ticker>();
    ticker->repeat([t = ticker.get()] { t->tick(); }, 0, 1.0f / 120);
    ticker->setEnabled(false);
    ticker->gameObject().setActive(false);
    step(3);
    EXPECT_EQ(ticker->calls.size(), 3u);
    ticker->stopRepeats();
    step(2);
    EXPECT_EQ(ticker->calls.size(), 3u);

    ticker->repeat([] { throw std::runtime_error("no tick"); }, 0, 1.0f / 120);
    LogCapture log;
    step(2);
    EXPECT_TRUE(log.contains("no tick")) << log.text();  // logged, and it goes on
    EXPECT_TRUE(log.contains("repeated call")) << log.text();
    destroy(ticker->object());
    step(1);
    std::string before = log.text();
    step(3);
    EXPECT_EQ(log.text(), before);
}

}  // namespace
}  // namespace Braxo::Testing
