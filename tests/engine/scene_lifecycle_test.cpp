/*
 * Pins down when the engine calls component hooks, and in what order, as objects are made,
 * switched, destroyed and moved between scenes. Recorder and the classes derived from it write a
 * line per hook to one shared journal; step() runs whole frames, and take() returns the lines and
 * empties it. Many tests therefore step and take once first, to drop the create, enable and start
 * lines. The expected lists show a frame as posted messages and scene changes, starts, updates,
 * routines, late updates, and last the destruction that was waiting.
 */
#include "engine/scene/game_object.h"
#include "scene_fixture.h"

namespace Braxo::Testing {
namespace {

using Lines = std::vector<std::string>;

// Makes a new recorded object from its first update, and one from a routine.
class Spawner : public Recorder {
    BRAXO_OBJECT(Spawner, Recorder)
  public:
    static void describe(Type<Spawner>&) {}
    void onStart() override {
        // The base hook writes the journal line, so an override that left it out would drop
        // "start" from the expected list.
        Recorder::onStart();
        startRoutine(SpawnLater());
    }
    void onUpdate() override {
        Recorder::onUpdate();
        // The base onUpdate has already raised m_Updates, so it is 1 during the first update and B
        // is made just once.
        if (m_Updates == 1) GameObject::create("B")->addComponent<Recorder>();
    }
    Routine SpawnLater() {
        // Started in frame one, the routine goes on in frame two, after that frame's updates;
        // hence "A:routine" follows "B:update" in the test below.
        co_await nextFrame();
        note("routine");
        GameObject::create("C")->addComponent<Recorder>();
    }
};

// Records like its base but asks for an earlier place in the passes: with -10 it runs ahead of a
// Recorder that sets no order, even one created before it.
class Early : public Recorder {
    BRAXO_OBJECT(Early, Recorder)
  public:
    static void describe(Type<Early>& type) { type.updateOrder(-10); }
};

// Uses an empty handle in every update.
class Careless : public Component {
    BRAXO_OBJECT(Careless, Component)
  public:
    static void describe(Type<Careless>&) {}
    Ref<GameObject> m_Missing;
    int m_Tries = 0;
    void onUpdate() override {
        ++m_Tries;
        // m_Missing is never assigned, so the arrow throws here and the journal line below must
        // not appear.
        m_Missing->setActive(false);
        journal().push_back("after the throw");
    }
};

// Overrides no per-frame hook: no update pass visits it.
class Still : public Component {
    BRAXO_OBJECT(Still, Component)
  public:
    static void describe(Type<Still>&) {}
};

// Its override is out of the engine's sight (protected), so it counts as one, and runs.
class Shy : public Still {
    BRAXO_OBJECT(Shy, Still)
  public:
    static void describe(Type<Shy>&) {}

  protected:
    void onFixedUpdate() override { journal().push_back("shy:fixed"); }
};

TEST_F(SceneTest, UpdatePassesVisitOnlyTheClassesThatOverrideTheirHooks) {
    EXPECT_EQ(typeOf<Still>().frameHooks(), 0);
    // An exact match: the other hooks that Recorder overrides, such as onStart and onDestroy, add
    // no bit, because they are not per-frame hooks.
    EXPECT_EQ(typeOf<Recorder>().frameHooks(), Component::kUpdateHook | Component::kLateUpdateHook);
    EXPECT_EQ(typeOf<Spawner>().frameHooks(), Component::kUpdateHook | Component::kLateUpdateHook);
    EXPECT_NE(typeOf<Shy>().frameHooks() & Component::kFixedUpdateHook, 0);
    auto o = GameObject::create("O");
    o->addComponent<Still>();
    o->addComponent<Shy>();
    recorded("R");
    step();
    take();
    // A second frame is used because the first also writes "R:start". Still adds no line, and the
    // fixed update comes before the ordinary one.
    step();
    EXPECT_EQ(take(), (Lines{"shy:fixed", "R:update", "R:late"}));
}

TEST_F(SceneTest, HooksRunInTheirFrameOrder) {
    auto a = GameObject::create("A")->addComponent<Spawner>();
    EXPECT_EQ(take(), (Lines{"A:create", "A:enable"}));  // inside the add call
    step();
    // B is made in A's first update: created at once, started in the second pass, no update yet.
    EXPECT_EQ(take(), (Lines{"A:start", "A:update", "B:create", "B:enable", "B:start", "A:late", "B:late"}));
    step();
    // C is made by a routine: it starts in the next frame, before its first update.
    EXPECT_EQ(take(),
              (Lines{"A:update", "B:update", "A:routine", "C:create", "C:enable", "A:late", "B:late"}));
    step();
    // C was enabled in the frame before yet has no late line there: a component gets no per-frame
    // hooks until it has started.
    EXPECT_EQ(take(), (Lines{"C:start", "A:update", "B:update", "C:update", "A:late", "B:late", "C:late"}));
}

TEST_F(SceneTest, StartSeesFieldsWrittenAfterAdd) {
    auto r = recorded("A");
    // Recorder reads its label each time it writes a line, so "written:start" shows that onStart
    // ran after this assignment and not inside the add call.
    r->m_Label = "written";
    take();
    step();
    EXPECT_EQ(take().front(), "written:start");
}

TEST_F(SceneTest, UpdateOrderOfTheClassComesBeforeCreationOrder) {
    recorded("first");
    GameObject::create("second")->addComponent<Early>();
    step();
    take();
    step();
    // The class order holds for the late pass as well, not just for updates.
    EXPECT_EQ(take(), (Lines{"second:update", "first:update", "second:late", "first:late"}));
}

TEST_F(SceneTest, DisabledAndInactiveComponentsWaitForTheirTurn) {
    auto object = GameObject::create("A");
    object->setActive(false);
    auto r = object->addComponent<Recorder>();
    step();
    EXPECT_TRUE(take().empty());  // an inactive object runs nothing, not even onCreate
    // Switched off before the object is first activated, so that create and enable, which
    // otherwise come together, can be seen apart.
    r->setEnabled(false);
    object->setActive(true);
    EXPECT_EQ(take(), (Lines{"A:create"}));  // a disabled component is created but not enabled
    step();
    EXPECT_TRUE(take().empty());
    r->setEnabled(true);
    EXPECT_EQ(take(), (Lines{"A:enable"}));
    step();
    EXPECT_EQ(take(), (Lines{"A:start", "A:update", "A:late"}));
    // Off and on again between two frames: both hooks run inside these calls, with no frame
    // needed.
    object->setActive(false);
    object->setActive(true);
    EXPECT_EQ(take(), (Lines{"A:disable", "A:enable"}));  // created and started once only
}

TEST_F(SceneTest, AnEmptyHandleEndsOnlyThatCall) {
    LogCapture log;
    auto careless = GameObject::create("careless")->addComponent<Careless>();
    auto after = recorded("after");
    step();
    take();
    step(2);
    // One try in the first frame and two in the next two: the throw doesn't disable the component.
    EXPECT_EQ(careless->m_Tries, 3);  // called again every frame
    // The full list also proves that "after the throw" was never written, and that the component
    // created later still got its updates.
    EXPECT_EQ(take(), (Lines{"after:update", "after:late", "after:update", "after:late"}));
    EXPECT_TRUE(log.contains("empty handle to Braxo.GameObject")) << log.text();
    // The search is for the class name here and for the object's lower-case name on the next line,
    // so the message must carry both.
    EXPECT_TRUE(log.contains("Careless")) << log.text();
    EXPECT_TRUE(log.contains("careless")) << log.text();
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrame) {
    auto parent = recorded("parent");
    auto child = recorded("child", &parent->transform());
    step();
    take();
    destroy(parent->object());
    destroy(parent->object());  // twice is harmless
    // Until the frame ends the handles stay valid and the hierarchy is whole, so code that runs
    // later in the frame may still use both objects.
    EXPECT_TRUE(parent && child);
    EXPECT_EQ(GameObject::find("parent")->transform().childCount(), 1u);
    step();
    // The marked objects still get their updates in this last frame. Then the whole subtree is
    // disabled, parent first, before any of it is destroyed.
    EXPECT_EQ(take(), (Lines{"parent:update", "child:update", "parent:late", "child:late", "parent:disable",
                             "child:disable", "parent:destroy", "child:destroy"}));
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_FALSE(GameObject::find("parent"));
    step();
    EXPECT_TRUE(take().empty());
}

TEST_F(SceneTest, DelayedDestructionCountsGameTimeAndTheEarliestWins) {
    struct Case {
        std::vector<float> delays;
        float timeScale;
        int framesAlive;  // frames stepped after which it still exists
    };
    // A frame adds 1/60 s of game time, so 0.5 s is up in the 30th frame and the object outlives
    // 29. At half speed 1 s takes 120 frames, and a delay of 0 ends with the first. With two
    // delays the shorter wins, whichever was asked for first.
    const Case cases[] = {
        {{0.5f}, 1, 29}, {{2.0f, 0.5f}, 1, 29}, {{0.5f, 2.0f}, 1, 29}, {{1.0f}, 0.5f, 119}, {{0}, 1, 0},
    };
    // The cases share one engine whose time runs on, so each delay has to count from its own
    // destroy() call.
    for (const Case& c : cases) {
        engine.time().setTimeScale(c.timeScale);
        auto r = recorded("doomed");
        for (float d : c.delays) destroy(r->object(), d);
        step(c.framesAlive);
        EXPECT_TRUE(r) << c.delays.front() << " at scale " << c.timeScale;
        step();
        EXPECT_FALSE(r) << c.delays.front() << " at scale " << c.timeScale;
    }
    engine.time().setTimeScale(0);
    auto frozen = recorded("frozen");
    destroy(frozen, 0.1f);
    // At normal speed 0.1 s would be over after 6 frames.
    step(100);
    EXPECT_TRUE(frozen);  // delayed destruction stands still with game time
}

TEST_F(SceneTest, ImmediateDestructionRunsItsHooksInsideTheCall) {
    auto r = recorded("A");
    Ref<GameObject> object = r->object();
    step();
    take();
    destroyImmediate(object);
    EXPECT_EQ(take(), (Lines{"A:disable", "A:destroy"}));
    EXPECT_FALSE(r);
    EXPECT_FALSE(object);
    // The handle is empty by now. Destroying through it, or through a fresh empty one, must do
    // nothing: no hook runs, at once or in the next frame.
    destroyImmediate(object);
    destroy(Ref<Object>());
    step();
    EXPECT_TRUE(take().empty());
}

TEST_F(SceneTest, DestroyingAComponentLeavesItsObject) {
    auto object = GameObject::create("A");
    auto first = object->addComponent<Recorder>();
    auto second = object->addComponent<Recorder>();
    step();
    take();
    destroy(first);
    // The component is still listed, as its destruction waits for the end of the frame; the
    // journal below shows both recorders updating once more.
    EXPECT_EQ(object->getComponents<Recorder>().size(), 2u);
    step();
    EXPECT_FALSE(first);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->getComponents<Recorder>(), (std::vector<Ref<Recorder>>{second}));
    EXPECT_EQ(take(), (Lines{"A:update", "A:update", "A:late", "A:late", "A:disable", "A:destroy"}));
}

TEST_F(SceneTest, HooksMayDestroyTheirOwnObject) {
    class SelfDestroying : public Recorder {
        BRAXO_OBJECT(SelfDestroying, Recorder)
      public:
        static void describe(Type<SelfDestroying>&) {}
        void onUpdate() override {
            // Ends the object in the middle of its own update. Disable and destroy run inside this
            // call, and control then comes back to a component whose object() is empty.
            destroyImmediate(object());
            note(object() ? "still there" : "gone");  // the memory is kept while the hook runs
        }
    };
    // The label is needed for the last line: once the object is gone its name can't be read, and
    // an empty label would give ":gone". The create and enable lines come before this assignment
    // and take the object's name, also "A".
    GameObject::create("A")->addComponent<SelfDestroying>()->m_Label = "A";
    step();
    EXPECT_EQ(take(), (Lines{"A:create", "A:enable", "A:start", "A:disable", "A:destroy", "A:gone"}));
}

TEST_F(SceneTest, UnloadingAScene) {
    auto scenes = &engine.scenes();
    auto loaded = scenes->load("Battle");
    EXPECT_FALSE(loaded->done);  // between frames, so the asking handler finishes
    step();
    EXPECT_TRUE(loaded->done);
    EXPECT_EQ(scenes->active().name(), "Battle");
    auto stays = recorded("kept");
    // The object belongs to "Battle" when it is marked; without the mark it would go down with
    // that scene, as "goes" does.
    scenes->keepAcrossScenes(stays->gameObject());
    auto goes = recorded("goes");
    step();
    take();
    scenes->load("Home");
    step();
    // The old scene is cleared before the updates of the frame, so "goes" gets no last update,
    // unlike an object passed to destroy().
    EXPECT_EQ(take(), (Lines{"goes:disable", "goes:destroy", "kept:update", "kept:late"}));
    EXPECT_FALSE(goes);
    EXPECT_TRUE(stays);
    EXPECT_EQ(scenes->active().name(), "Home");
}

TEST_F(SceneTest, DeferredMessagesRunAtTheStartOfTheNextFrame) {
    auto r = recorded("A");
    step();
    take();
    engine.post([] { journal().push_back("posted"); });
    // post() only queues the call: nothing runs until the next frame begins, ahead of the updates.
    EXPECT_TRUE(take().empty());
    step();
    EXPECT_EQ(take(), (Lines{"posted", "A:update", "A:late"}));
}

TEST_F(SceneTest, TimeScaleZeroKeepsFramesGoing) {
    auto r = recorded("A");
    engine.time().setTimeScale(0);
    step(3);
    // Updates go on at scale zero, the first of them in the same frame as the start, so three
    // frames give three. Game time stands still while the frame count rises.
    EXPECT_EQ(r->m_Updates, 3);
    EXPECT_EQ(engine.time().deltaTime(), 0.0f);
    EXPECT_EQ(engine.time().time(), 0.0);
    EXPECT_EQ(engine.time().frameCount(), 3u);
}

}  // namespace
}  // namespace Braxo::Testing
