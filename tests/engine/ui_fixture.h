// A fresh engine with input and UI installed, a 576 x 1024 screen, one canvas and an event system,
// and fingers that go through the real input path.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "scene_fixture.h"

namespace Braxo::Testing {

class UiTest : public ::testing::Test {
  protected:
    UiTest() : engine(std::make_unique<ManualClock>(&now)) {
        installUi(engine);
        Input::setScreenSize(576, 1024);
        auto root = GameObject::create("Canvas");
        canvas = root->addComponent<Canvas>();
        root->addComponent<CanvasScaler>();
        events = GameObject::create("EventSystem")->addComponent<EventSystem>();
    }
    ~UiTest() override { Input::reset(); }

    // A rectangle under `parent` (the canvas when none), anchored at its parent's centre.
    RectTransform& rect(const std::string& name, Vector2 position, Vector2 size,
                        RectTransform* parent = nullptr) {
        Transform* p = parent ? &parent->transform() : &canvas->transform();
        auto rt = GameObject::create(name, p)->addComponent<RectTransform>();
        rt->setAnchoredPosition(position);
        rt->setSizeDelta(size);
        return *rt;
    }
    // A rectangle that fills its parent.
    RectTransform& stretched(const std::string& name, RectTransform& parent) {
        RectTransform& rt = rect(name, {}, {}, &parent);
        rt.setAnchorMin({0, 0});
        rt.setAnchorMax({1, 1});
        return rt;
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            now += 1.0 / 60;
            engine.step();
        }
    }
    void finger(EventKind kind, Vector2 screen, int id = 0) {
        DeviceEvent e;
        e.kind = kind;
        e.finger = id;
        e.position = screen;
        e.source = PointerSource::Touch;
        Input::feed(e);
    }
    // Screen pixels of a point given in canvas units from the screen's centre.
    static Vector2 screen(Vector2 canvasPoint) { return canvasPoint + Vector2{288, 512}; }
    void tap(Vector2 canvasPoint) {
        finger(EventKind::PointerDown, screen(canvasPoint));
        step();
        finger(EventKind::PointerUp, screen(canvasPoint));
        step();
    }
    // Presses at `from`, moves to `to` in `steps` frames, lifts there.
    void drag(Vector2 from, Vector2 to, int steps = 5) {
        finger(EventKind::PointerDown, screen(from));
        step();
        for (int i = 1; i <= steps; ++i) {
            finger(EventKind::PointerMove, screen(from + (to - from) * (float(i) / float(steps))));
            step();
        }
        finger(EventKind::PointerUp, screen(to));
        step();
    }

    double now = 0;
    LogCapture log;
    Engine engine;
    Ref<Canvas> canvas;
    Ref<EventSystem> events;
};

}  // namespace Braxo::Testing
