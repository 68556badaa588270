// Engine-internal: the culling pass of the frame, and the guard around game code that it shares with
// the drawing.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/render/shader.h"

namespace Braxo {

class Camera;
class GameObject;
class Renderer;

namespace detail {

// A renderer that a camera saw, by address: a renderer freed before the next pass empties its
// places in the lists, so that filling them costs no share of each renderer.
struct SeenRenderer {
    Renderer* renderer = nullptr;
    // Keeps it alive while it is drawn; none once it is freed or destroyed.
    std::shared_ptr<Renderer> lock() const;
};

// What each camera saw in a culling pass, in drawing order.
class SeenLists {
  public:
    using List = std::pair<Ref<Camera>, std::vector<SeenRenderer>>;
    SeenLists();
    ~SeenLists();
    SeenLists(const SeenLists&) = delete;
    SeenLists& operator=(const SeenLists&) = delete;

    bool empty() const { return m_Lists.empty(); }
    size_t size() const { return m_Lists.size(); }
    List& operator[](size_t i) { return m_Lists[i]; }
    auto begin() { return m_Lists.begin(); }
    auto end() { return m_Lists.end(); }

  private:
    friend struct Culling;
    friend struct RendererRegistry;
    std::vector<List> m_Lists;
    // The pass that filled them: only a renderer stamped with it can be in them.
    uint64_t m_Pass = 0;
};

// The renderers that culling visits, by address: a renderer is in `enabled` exactly while it is
// registered (enabled on an active object), and a renderer freed while a pass runs empties its place in
// that pass's list, so that a pass reaches none but live renderers without holding a share of each.
struct RendererRegistry {
    struct Entry {
        Renderer* renderer;
        GameObject* object;
    };
    // In the order they were enabled.
    std::vector<Entry> enabled;
    // Renderers that were visible when they were switched off; the next culling pass tells them.
    std::vector<Ref<Renderer>> leaving;
    // The lists that running passes walk (a callback of one may run another).
    std::vector<std::vector<Entry>*> passes;
    // Every camera's list of what it saw, of every set that exists.
    std::vector<SeenLists*> seen;

    void add(Renderer& renderer, GameObject& object) { enabled.push_back({&renderer, &object}); }
    void remove(const Renderer& renderer);
    // Empties the renderer's places in the running passes' lists.
    void forget(const Renderer& renderer);
    // Empties its places in the lists of what the cameras saw in the pass it was last seen in.
    void forgetSeen(const Renderer& renderer, uint64_t pass);
};
RendererRegistry& rendererRegistry();

struct Culling {
    // Tests every enabled renderer against every camera, stamps the seen ones with `pass`, fills
    // `seen`, and tells listeners (onWillRender, onBecameVisible, onBecameInvisible).
    static void run(uint64_t pass, SeenLists& seen);
};

// Runs a hook of game code; what it throws is logged and ends only that call.
template <class F>
void guarded(const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        warnRender(std::string(what) + ": " + e.what());
    } catch (...) {
        warnRender(std::string(what) + ": unknown exception");
    }
}

}  // namespace detail

}  // namespace Braxo
