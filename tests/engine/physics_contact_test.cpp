/*
 * Runs small scenes frame by frame and checks which contact and trigger callbacks arrive, what
 * they carry and where the bodies end up. The fixture owns the engine and builds moving spheres
 * and fixed boxes; a ContactLog on an object turns its callbacks into letters. Its frame() helper
 * steps the engine and marks silent frames, so a log reads as a timeline that tests compare whole
 * or shortened by squeeze(). A log has to be attached before the frames it should record. Expected
 * positions rest on steps of 1/60 s.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"

namespace Braxo {
namespace {

// Writes one letter a frame for what it heard: E(nter), S(tay), X (exit), and the same in lower
// case for triggers; '.' for a frame without news.
class ContactLog : public Component {
    BRAXO_OBJECT(ContactLog, Component)
  public:
    std::string events;
    // A copy of the latest contact, so tests can read it after the callback has returned. Trigger
    // callbacks leave it untouched; after an exit it holds the exit's contact.
    Contact last;
    void onContactEnter(const Contact& c) override { note('E', c); }
    void onContactStay(const Contact& c) override { note('S', c); }
    void onContactExit(const Contact& c) override { note('X', c); }
    void onTriggerEnter(Collider&) override { events += 'e'; }
    void onTriggerStay(Collider&) override { events += 's'; }
    void onTriggerExit(Collider&) override { events += 'x'; }

  private:
    void note(char kind, const Contact& c) {
        events += kind;
        last = c;
    }
};

// Fails on purpose in its enter handler; the message is looked for in the error log later.
class Throwing : public Component {
    BRAXO_OBJECT(Throwing, Component)
  public:
    void onContactEnter(const Contact&) override { throw std::runtime_error("wall handler failed"); }
};

class PhysicsContact : public ::testing::Test {
  protected:
    // The names must exist before unit() and wall() run, because both look their layers up by
    // name.
    void SetUp() override {
        Layers::setName(9, "Obstacle");
        Layers::setName(12, "Player");
        Layers::setName(13, "Effect");
    }

    // A unit of radius 0.5 on the Player layer with a body that collides with obstacles.
    Ref<Body> unit(Vector3 position, Vector3 velocity) {
        auto object = GameObject::create("unit");
        object->setLayer(Layers::fromName("Player"));
        object->transform().setPosition(position);
        object->addComponent<SphereCollider>()->setRadius(0.5f);
        auto body = object->addComponent<Body>();
        body->setVelocity(velocity);
        // Effect is listed beside Obstacle because the trigger zone lies on that layer.
        body->setCollidesWith({"Obstacle", "Effect"});
        return body;
    }
    // The size is the full extent, centred on the position: 1 wide at x = 2 puts the near face at
    // 1.5. Without a Body the wall stays where it is put.
    Ref<BoxCollider> wall(Vector3 position, Vector3 size, const char* layer = "Obstacle") {
        auto object = GameObject::create("wall");
        object->setLayer(Layers::fromName(layer));
        object->transform().setPosition(position);
        auto box = object->addComponent<BoxCollider>();
        box->setSize(size);
        return box;
    }
    // Steps one frame and appends '.' to each log that heard nothing.
    void frame(std::initializer_list<ContactLog*> logs) {
        // Lengths are compared, not last letters, because the same letter may come twice running.
        // One frame can also add several letters, so a log's length is not its frame count.
        std::vector<size_t> before;
        for (auto* l : logs) before.push_back(l->events.size());
        engine.step();
        size_t i = 0;
        for (auto* l : logs)
            if (l->events.size() == before[i++]) l->events += '.';
    }

    Engine engine;
};

// Collapses runs of a letter, so "..ESSSX.." becomes ".ESX.". It hides repeats, which is why
// enters and exits are also counted separately.
std::string squeeze(const std::string& s) {
    std::string out;
    for (char c : s)
        if (out.empty() || out.back() != c) out += c;
    return out;
}

TEST_F(PhysicsContact, BodySlidesAlongAWallAndHearsEnterStayAndExitOnce) {
    // The wall's face is the plane x = 1.5 from z = -5 to 5.
    auto box = wall({2, 0, 0}, {1, 2, 10});
    // The sphere reaches x = 1.3 at first and needs 0.2 / 3 s, about 4 frames, to touch the face
    // at 1.5, so the log opens with silent frames.
    auto body = unit({0.8f, 0, -5.2f}, {3, 0, 6});
    auto* unitLog = body->gameObject().addComponent<ContactLog>().get();
    auto* wallLog = box->gameObject().addComponent<ContactLog>().get();
    Transform& t = body->transform();

    int frames = 0;
    bool sawMiddle = false;
    // At 0.1 units a frame the 12.2 units take about 122 frames; the cap only ends a run in which
    // the body gets stuck.
    while (t.position().z < 7 && frames < 200) {
        frame({unitLog, wallLog});
        ++frames;
        Vector3 p = t.position();
        // Keeps clear of the wall's ends at -5 and 5, where the sphere could meet an edge and the
        // normal would not be straight along x.
        if (p.z > -4 && p.z < 4) {
            EXPECT_NEAR(p.z, -5.2f + 6 * frames / 60.0f, 1e-3f) << "sliding keeps the speed along the wall";
            EXPECT_LE(p.x, 1.0f + 1e-3f) << "the body stays out of the wall";
            EXPECT_EQ(unitLog->events.back(), 'S');
            sawMiddle = true;
            // The normal points towards the side that hears of the contact: -x for the unit, +x
            // for the wall.
            EXPECT_NEAR(Vector3::distance(unitLog->last.points.at(0).normal, {-1, 0, 0}), 0, 1e-3f);
            EXPECT_NEAR(unitLog->last.points[0].point.x, 1.5f, 1e-3f);
            EXPECT_EQ(unitLog->last.otherCollider.get(), box.get());
            EXPECT_EQ(unitLog->last.body.get(), body.get());
            EXPECT_NEAR(Vector3::distance(wallLog->last.points.at(0).normal, {1, 0, 0}), 0, 1e-3f);
            EXPECT_EQ(wallLog->last.otherBody.get(), body.get());
            EXPECT_TRUE(wallLog->last.otherCollider->type().isA(typeOf<SphereCollider>()));
            // The wall's contact turned round is the unit's own, for a wall that reports to the unit.
            Contact turned = wallLog->last.reversed();
            EXPECT_EQ(turned.collider.get(), unitLog->last.collider.get());
            EXPECT_EQ(turned.otherCollider.get(), box.get());
            EXPECT_EQ(turned.body.get(), body.get());
            ASSERT_EQ(turned.points.size(), unitLog->last.points.size());
            // Turning a contact round flips the normal but leaves the point where it is.
            EXPECT_NEAR(Vector3::distance(turned.points[0].normal, unitLog->last.points[0].normal), 0, 1e-4f);
            EXPECT_NEAR(Vector3::distance(turned.points[0].point, unitLog->last.points[0].point), 0, 1e-3f);
        }
    }
    // Without this the test would pass even if the loop never reached the checks in the middle.
    EXPECT_TRUE(sawMiddle);
    // The x part of the velocity has to survive the slide, or the body would stay at x = 1 once
    // the wall ends.
    EXPECT_GT(t.position().x, 1.05f) << "free again past the wall's end";
    for (auto* log : {unitLog, wallLog}) {
        EXPECT_EQ(squeeze(log->events), ".ESX.") << log->events;
        EXPECT_EQ(std::count(log->events.begin(), log->events.end(), 'E'), 1);
        EXPECT_EQ(std::count(log->events.begin(), log->events.end(), 'X'), 1);
    }
    EXPECT_EQ(unitLog->events, wallLog->events);
    // An exit carries no points, as the colliders no longer touch.
    EXPECT_TRUE(unitLog->last.points.empty());
}

TEST_F(PhysicsContact, TriggersReportOverlapsAndNeverPush) {
    auto zone = wall({0, 0, 3}, {4, 4, 2}, "Effect");
    zone->setTrigger(true);
    auto body = unit({0, 0, 0}, {0, 0, 6});
    auto* log = body->gameObject().addComponent<ContactLog>().get();
    auto* zoneLog = zone->gameObject().addComponent<ContactLog>().get();
    for (int i = 0; i < 60; ++i) frame({log, zoneLog});
    // The zone spans z = 2 to 4, yet the body covers the full 6 units of one second, so the
    // overlap cost it no speed.
    EXPECT_NEAR(body->transform().position().z, 6, 1e-3f);
    EXPECT_EQ(squeeze(log->events), ".esx.");
    EXPECT_EQ(log->events, zoneLog->events);
}

TEST_F(PhysicsContact, FrozenAxesKinematicBodiesAndTimeScaleZero) {
    // A floor under the unit would push it up; with the height frozen it stays.
    auto floor = wall({0, -0.6f, 0}, {20, 1, 20});
    auto body = unit({0, 0, 0}, {0, 0, 0});
    body->setConstraints(Body::FreezePositionY | Body::FreezeRotation);
    auto* log = body->gameObject().addComponent<ContactLog>().get();
    frame({log});
    // The floor's top is at -0.1 and the sphere's bottom at -0.5: an overlap of 0.4 that is
    // reported but not resolved.
    EXPECT_EQ(body->transform().position().y, 0);
    EXPECT_EQ(log->events, "E");

    // A kinematic body goes through the wall but still hears of it.
    auto block = wall({0, 0, 2}, {4, 4, 1});
    floor->setEnabled(false);
    body->setKinematic(true);
    body->setVelocity({0, 0, 60});
    frame({log});
    EXPECT_NEAR(body->transform().position().z, 1, 1e-4f);
    // One frame at 60 units/s brings the sphere's edge to the block's face at 1.5. Disabling the
    // floor counts as leaving it, and that exit comes before the new enter.
    EXPECT_EQ(log->events, "EXE");

    // At time scale 0 nothing moves and nothing changes.
    gameTime().setTimeScale(0);
    for (int i = 0; i < 3; ++i) frame({log});
    EXPECT_NEAR(body->transform().position().z, 1, 1e-4f);
    EXPECT_EQ(log->events, "EXE...");
    gameTime().setTimeScale(1);
    frame({log});
    // The contact outlived the pause: the next frame brings a stay, not a second enter.
    EXPECT_EQ(log->events, "EXE...S");
}

TEST_F(PhysicsContact, AFailingHandlerIsLoggedAndTheOthersStillHear) {
    std::vector<std::string> errors;
    int hook = addLogHook([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error) errors.emplace_back(m);
    });
    auto box = wall({0, 0, 0.9f}, {4, 4, 1});
    auto body = unit({0, 0, 0}, {});
    body->gameObject().addComponent<Throwing>();
    auto* log = body->gameObject().addComponent<ContactLog>().get();
    frame({log});
    // Removed before the assertions, since the hook refers to a local vector and a failed ASSERT
    // returns at once.
    removeLogHook(hook);
    EXPECT_EQ(log->events, "E");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("wall handler failed"), std::string::npos);
    // The box's face is at 0.4 and the sphere reaches 0.5, so the body is still pushed back by 0.1
    // despite the exception.
    EXPECT_NEAR(body->transform().position().z, -0.1f, 1e-3f);
}

}  // namespace
}  // namespace Braxo
