// A fresh engine for each test, stepped by hand with a clock that the test moves, and a journal that
// behaviours write their hooks to.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "log_capture.h"

namespace Braxo::Testing {

class ManualClock final : public Clock {
  public:
    explicit ManualClock(double* now) : m_Now(now) {}
    double seconds() const override { return *m_Now; }

  private:
    double* m_Now;
};

// What happened, in order, as "name:hook" lines.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

// Writes every hook to the journal under its object's name.
class Recorder : public Component {
    BRAXO_OBJECT(Recorder, Component)
  public:
    static void describe(Type<Recorder>& type) { type.field("m_Label", &Recorder::m_Label); }

    std::string m_Label;
    int m_Updates = 0;

    void note(const char* hook) { journal().push_back(label() + ":" + hook); }
    std::string label() const { return m_Label.empty() && object() ? object()->name() : m_Label; }

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate() override {
        ++m_Updates;
        note("update");
    }
    void onLateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

class SceneTest : public ::testing::Test {
  protected:
    SceneTest() : engine(std::make_unique<ManualClock>(&now)) { journal().clear(); }
    ~SceneTest() override { journal().clear(); }

    // A new object with a recorder, named `name`.
    Ref<Recorder> recorded(const std::string& name, Transform* parent = nullptr) {
        return GameObject::create(name, parent)->addComponent<Recorder>();
    }
    void step(int frames = 1) { engine.run(static_cast<uint64_t>(frames)); }
    // The journal since the last call.
    std::vector<std::string> take() { return std::exchange(journal(), {}); }

    double now = 0;
    Engine engine;
};

}  // namespace Braxo::Testing
