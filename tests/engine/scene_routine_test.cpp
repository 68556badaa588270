/*
 * Runs coroutines hosted on components and checks what they leave in the shared journal, and on
 * which frame. The routines are free functions that write lines through note(). A test starts them
 * on a Host, advances the engine with step(), and compares the new lines that take() hands out and
 * removes. Starting runs a routine up to its first wait, so expectations begin with lines written
 * before the first step.
 */
#include "engine/scene/game_object.h"
#include "scene_fixture.h"

namespace Braxo::Testing {
namespace {

using Lines = std::vector<std::string>;

// A component that hosts routines written by the tests as free functions.
class Host : public Component {
    BRAXO_OBJECT(Host, Component)
  public:
    static void describe(Type<Host>&) {}
};

// Routines share this journal with Recorder components, which is what lets the end-of-frame test
// compare the order of both.
void note(const std::string& line) {
    journal().push_back(line);
}

// Takes name by value: the coroutine frame then owns a copy, where a reference to the caller's
// temporary would dangle after the first wait. With ("a", 2) it leaves a0 in the starting call, a1
// after one step and "a done" after two.
Routine waitFrames(std::string name, int frames) {
    for (int i = 0; i < frames; ++i) {
        note(name + std::to_string(i));
        co_await nextFrame();
    }
    note(name + " done");
}

Routine noWait() {
    // The co_return below is what makes this function a coroutine, though it never waits.
    note("child");
    co_return;
}

Routine parentOf(bool childWaits) {
    note("before");
    if (childWaits)
        co_await waitFrames("c", 1);
    else
        co_await noWait();
    note("after");
}

// The waits are copied into the coroutine frame, but resumedAt is only a pointer, so the caller's
// variable must outlive the routine. It is written after the last wait, so an untouched -1 means
// still waiting.
Routine timed(std::vector<float> waits, int* resumedAt) {
    for (float w : waits) co_await seconds(w);
    *resumedAt = static_cast<int>(gameTime().frameCount());
}

class RoutineTest : public SceneTest {
  protected:
    // Makes a new object on each call, so two calls give two independent hosts.
    Ref<Host> host(const std::string& name = "host") {
        auto h = GameObject::create(name)->addComponent<Host>();
        return h;
    }
};

TEST_F(RoutineTest, StartingRunsToTheFirstWaitInsideTheCall) {
    auto h = host();
    RoutineHandle r = h->startRoutine(waitFrames("a", 2));
    EXPECT_EQ(take(), (Lines{"a0"}));
    EXPECT_TRUE(r.running());
    RoutineHandle quick = h->startRoutine(noWait());
    EXPECT_EQ(take(), (Lines{"child"}));
    EXPECT_FALSE(quick.running());  // one that never waits is over when the call returns
    step();
    EXPECT_EQ(take(), (Lines{"a1"}));
    step();
    EXPECT_EQ(take(), (Lines{"a done"}));
    EXPECT_FALSE(r.running());
}

TEST_F(RoutineTest, AnInlineChildThatEndsAtOnceCostsNoFrame) {
    auto h = host();
    h->startRoutine(parentOf(false));
    EXPECT_EQ(take(), (Lines{"before", "child", "after"}));
    h->startRoutine(parentOf(true));
    EXPECT_EQ(take(), (Lines{"before", "c0"}));
    step();
    // The parent goes on in the same step in which its child ends, so both lines come from one
    // step.
    EXPECT_EQ(take(), (Lines{"c done", "after"}));
}

TEST_F(RoutineTest, TimedWaitsResumeOnTheFirstFrameAtOrAfterTheirTime) {
    struct Case {
        std::vector<float> waits;
        float timeScale;
        int frames;
    };
    // The frame counts follow from 60 frames a second. A wait of 0.02 s is 1.2 frames and so takes
    // 2; fifty of them take 100 frames, not the 60 that their sum of one second would give.
    const Case cases[] = {
        {{0}, 1, 1},
        {{-1}, 1, 1},
        {{1 / 60.0f}, 1, 1},
        {{0.02f}, 1, 2},
        {{0.5f}, 1, 30},
        {{1}, 1, 60},
        {std::vector<float>(50, 0.02f), 1, 100},  // no carry-over from one wait to the next
        {{1}, 0.5f, 120},
        {{0}, 0, 1},  // a wait of nothing lasts one frame even with time stopped
    };
    for (const Case& c : cases) {
        engine.time().setTimeScale(c.timeScale);
        int resumedAt = -1;
        auto start = static_cast<int>(engine.time().frameCount());
        host()->startRoutine(timed(c.waits, &resumedAt));
        // One step more than expected, so a routine that is a frame late reports its real frame
        // instead of -1.
        step(c.frames + 1);
        EXPECT_EQ(resumedAt - start, c.frames)
            << c.waits.size() << " waits of " << c.waits[0] << " at scale " << c.timeScale;
    }
}

TEST_F(RoutineTest, AtTimeScaleZeroFramesGoOnAndTimedWaitsStandStill) {
    auto h = host();
    int resumedAt = -1;
    h->startRoutine(timed({0.05f}, &resumedAt));
    h->startRoutine(waitFrames("f", 3));
    take();
    engine.time().setTimeScale(0);
    step(3);
    EXPECT_EQ(take(), (Lines{"f1", "f2", "f done"}));
    EXPECT_EQ(resumedAt, -1);
    engine.time().setTimeScale(1);
    step(3);
    // 0.05 s is three frames of game time. The three frames at scale 0 raise the frame count but
    // not the game time, so it resumes on frame 3 + 3 = 6.
    EXPECT_EQ(resumedAt, 6);
}

TEST_F(RoutineTest, UntilTestsAtOnceThenEveryFrame) {
    auto h = host();
    int tests = 0;
    bool open = true;
    // State comes in as parameters, which are copied into the coroutine frame; captures would live
    // in the lambda object and have to outlive the routine with it.
    auto gate = [](int* tests, bool* open) -> Routine {
        co_await until([=] {
            ++*tests;
            return *open;
        });
        note("through");
    };
    h->startRoutine(gate(&tests, &open));
    EXPECT_EQ(tests, 1);
    EXPECT_EQ(take(), (Lines{"through"}));
    open = false;
    tests = 0;
    h->startRoutine(gate(&tests, &open));
    step(2);
    // One test in the starting call and one in each of the two steps.
    EXPECT_EQ(tests, 3);
    open = true;
    step();
    EXPECT_EQ(take(), (Lines{"through"}));
}

Routine stopsItself(Component* self, bool all) {
    note("step 1");
    co_await nextFrame();
    if (all)
        self->stopAllRoutines();
    else
        self->stopRoutine(RoutineHandle());  // not this routine: no effect
    note("finishes the step");
    co_await nextFrame();
    note("never");
}

TEST_F(RoutineTest, StoppedFromInsideItsStepItFinishesThatStep) {
    auto h = host();
    RoutineHandle r = h->startRoutine(stopsItself(h.get(), true));
    // Must start after r: routines step in start order, so one started earlier would have written
    // o1 before the stop reached it.
    RoutineHandle other = h->startRoutine(waitFrames("o", 5));
    step(3);
    EXPECT_EQ(take(), (Lines{"step 1", "o0", "finishes the step"}));
    EXPECT_FALSE(r.running());
    EXPECT_FALSE(other.running());  // stop-all stopped its sibling before it stepped
}

Routine destroysItsHost(Component* self) {
    co_await nextFrame();
    destroy(self->object());
    // destroy() takes effect at the end of the frame, so the handle still tests true here.
    note(self->object() ? "host still there" : "host gone");
    co_await nextFrame();
    note("never");
}

Routine awaits(RoutineHandle other) {
    co_await other;
    note("other is over");
}

TEST_F(RoutineTest, DestroyingItsOwnHostEndsTheRoutineAtTheEndOfTheFrame) {
    auto doomed = host("doomed");
    // The watcher needs a host of its own, or it would end together with the routine it waits for.
    auto watcher = host("watcher");
    RoutineHandle r = doomed->startRoutine(destroysItsHost(doomed.get()));
    watcher->startRoutine(awaits(r));
    step();
    EXPECT_EQ(take(), (Lines{"host still there"}));
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(r.running());
    step();
    EXPECT_EQ(take(), (Lines{"other is over"}));
}

TEST_F(RoutineTest, AwaitingARoutineWhoseHostIsGoneGoesOnAtOnce) {
    auto gone = host("gone");
    RoutineHandle r = gone->startRoutine(waitFrames("g", 10));
    destroyImmediate(gone->object());
    // Drops the g0 written when the routine started.
    take();
    host()->startRoutine(awaits(r));
    EXPECT_EQ(take(), (Lines{"other is over"}));
}

TEST_F(RoutineTest, RoutinesEndWithTheirComponentsLife) {
    struct Case {
        const char* what;
        void (*end)(Host&);
    };
    const Case cases[] = {
        {"deactivate", [](Host& h) { h.gameObject().setActive(false); }},
        {"deactivate parent", [](Host& h) { h.transform().parent()->gameObject().setActive(false); }},
        {"disable", [](Host& h) { h.setEnabled(false); }},
        {"destroy", [](Host& h) { destroyImmediate(Ref<Host>(&h)); }},
    };
    for (const Case& c : cases) {
        auto parent = GameObject::create("parent");
        auto h = GameObject::create("child", &parent->transform())->addComponent<Host>();
        RoutineHandle r = h->startRoutine(waitFrames("r", 3));
        c.end(*h);
        EXPECT_FALSE(r.running()) << c.what;
        // Three steps would carry the routine through to "r done", so a lone r0 after four proves
        // that it stopped.
        step(4);
        EXPECT_EQ(take(), (Lines{"r0"})) << c.what;
        // Only the destroy case leaves this handle empty; the others keep the component but make
        // it inactive or disabled.
        if (h) {
            // A routine cannot start on a component that is not active and enabled.
            LogCapture log;
            EXPECT_FALSE(h->startRoutine(waitFrames("x", 1)).running()) << c.what;
            EXPECT_TRUE(log.contains("was not started")) << c.what;
        }
        destroyImmediate(parent);
    }
}

Routine usesMissing(Ref<GameObject> missing) {
    co_await nextFrame();
    // Using the empty handle raises the error that ends this routine, so the next line is not
    // reached.
    missing->setActive(true);
    note("never");
}

TEST_F(RoutineTest, AnErrorEndsThatRoutineAloneAndRoutinesStepInStartOrder) {
    auto h = host();
    h->startRoutine(waitFrames("a", 2));
    // Started between a and b, so b1 and "b done" show that its error does not hold up routines
    // after it.
    RoutineHandle broken = h->startRoutine(usesMissing({}));
    h->startRoutine(waitFrames("b", 2));
    take();
    LogCapture log;
    step(2);
    EXPECT_EQ(take(), (Lines{"a1", "b1", "a done", "b done"}));
    EXPECT_FALSE(broken.running());
    EXPECT_TRUE(log.contains("empty handle to Braxo.GameObject")) << log.text();
}

Routine atEnd() {
    co_await endOfFrame();
    note("end of frame");
    // Asked for during an end of frame, this waits for the end of the next one.
    co_await endOfFrame();
    note("end of next frame");
}

TEST_F(RoutineTest, EndOfFrameWaitsComeAfterEverythingElse) {
    auto r = recorded("A");
    step();
    take();
    r->startRoutine(atEnd());
    step(2);
    EXPECT_EQ(take(),
              (Lines{"A:update", "A:late", "end of frame", "A:update", "A:late", "end of next frame"}));
}

TEST_F(RoutineTest, AKeptRoutineGoesOnWhereItStopped) {
    auto h = host();
    // The progress lives in this object and not in the host, so a later start can pick it up.
    KeptRoutine kept(waitFrames("k", 3));
    RoutineHandle run = h->startRoutine(kept);
    step();
    EXPECT_EQ(take(), (Lines{"k0", "k1"}));
    h->gameObject().setActive(false);  // hiding stops it
    EXPECT_FALSE(run.running());
    step(3);
    h->gameObject().setActive(true);
    run = h->startRoutine(kept);
    EXPECT_EQ(take(), (Lines{"k2"}));  // at once, from after the wait it stopped at
    EXPECT_TRUE(run.running());
    EXPECT_EQ(h->startRoutine(kept), run);  // running already: the same run
    step();
    EXPECT_EQ(take(), (Lines{"k done"}));
    EXPECT_TRUE(kept.done());
    // A finished one cannot be run again: the handle is not running and no line is written.
    EXPECT_FALSE(h->startRoutine(kept).running());
    step();
    EXPECT_TRUE(take().empty());
}

}  // namespace
}  // namespace Braxo::Testing
