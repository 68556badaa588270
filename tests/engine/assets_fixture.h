// Content for the asset tests: a few behaviours with fields, links and a handler, a small source
// tree that uses them, and one bake of it with the real bake, shared by the tests of a suite.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/assets/asset_store.h"
#include "engine/assets/asset_types.h"
#include "engine/assets/handler_binding.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "log_capture.h"
#include "scratch_folder.h"

namespace Braxo::Testing {

// Counts the calls its handler gets.
class Glow;

class Signal : public Component {
    BRAXO_OBJECT(Signal, Component)
  public:
    static void describe(Type<Signal>& type);

    int m_Calls = 0;
    int64_t m_Last = 0;
    Ref<Glow> m_Aimed;
    Ref<GameObject> m_Held;
    void OnLit(int value) {
        ++m_Calls;
        m_Last = value;
    }
    // Handlers that take an object of the template: a component of it, or the object itself.
    void Aim(Ref<Glow> glow);
    void Hold(Ref<GameObject> object);
};

class Glow : public Component {
    BRAXO_OBJECT(Glow, Component)
  public:
    static void describe(Type<Glow>& type);

    float m_Size = 1;
};

class Beacon : public Component {
    BRAXO_OBJECT(Beacon, Component)
  public:
    static void describe(Type<Beacon>& type);

    float m_Range = 1;
    Vector3 m_Offset;
    Ref<GameObject> m_Muzzle;  // written as a path
    Ref<Glow> m_Glow;          // linked by a node of that name
    Ref<TextAsset> m_Notes;    // written as an asset path
    Ref<GameObject> m_Camera;  // another root of a scene
    HandlerBinding m_OnLit;

    void Light() { m_OnLit.invoke(gameObject()); }
};

struct Tuning {
    int speed = 0;
    Color tint;
    std::string label;
    static void describe(Type<Tuning>& type);
};

// The baked output of the sources in assets_fixture.cpp: boot.bundle and the served "props" bundle.
class BakedContent {
  public:
    static const BakedContent& get();

    std::filesystem::path boot() const { return m_Folder / "out" / "boot.bundle"; }
    std::vector<std::uint8_t> props() const;

  private:
    BakedContent();
    ScratchFolder m_Folder;
};

std::vector<std::uint8_t> readBytes(const std::filesystem::path& file);

class AssetTest : public ::testing::Test {
  protected:
    AssetTest();

    Ref<LoadedBundle> openProps();

    LogCapture log;
    Engine engine;
    AssetStore store;
};

}  // namespace Braxo::Testing
