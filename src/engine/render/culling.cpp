#include "engine/render/culling.h"

#include <cmath>
#include <unordered_map>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

namespace Braxo::detail {

namespace {

// Frustum planes (a, b, c, d), inside where a x + b y + c z + d >= 0.
struct Frustum {
    Vector4 planes[6];
    explicit Frustum(const Matrix4x4& m) {
        auto row = [&](int r) { return Vector4(m.m[0][r], m.m[1][r], m.m[2][r], m.m[3][r]); };
        const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
        planes[0] = r3 + r0;
        planes[1] = r3 - r0;
        planes[2] = r3 + r1;
        planes[3] = r3 - r1;
        planes[4] = r3 + r2;
        planes[5] = r3 - r2;
    }
    bool intersects(const Bounds& b) const {
        for (const Vector4& p : planes) {
            const float distance = p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w;
            const float reach =
                std::abs(p.x) * b.extents.x + std::abs(p.y) * b.extents.y + std::abs(p.z) * b.extents.z;
            if (distance + reach < 0) return false;
        }
        return true;
    }
};

bool finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The component as a listener for drawing, when its class is one; each class is asked once, as the
// objects of a hit enemy gain and lose components every frame.
WillRenderListener* listenerOf(Component& component) {
    static std::unordered_map<const TypeInfo*, bool> listens;
    auto [known, fresh] = listens.try_emplace(&component.type(), false);
    if (fresh) known->second = dynamic_cast<WillRenderListener*>(&component) != nullptr;
    return known->second ? dynamic_cast<WillRenderListener*>(&component) : nullptr;
}

}  // namespace

namespace {
// Asks for every cache line of [at, at + bytes).
void prefetchSpan(const void* at, size_t bytes) {
    const uintptr_t first = reinterpret_cast<uintptr_t>(at) & ~uintptr_t(63);
    const uintptr_t end = reinterpret_cast<uintptr_t>(at) + bytes;
    for (uintptr_t line = first; line < end; line += 64)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}
// Asks for the memory that the pass reads of a renderer and of its object a few renderers ahead, so
// that reaching each one does not wait on its own fetch. A mesh renderer's holder lies at its end,
// and the object's layer and components stamp at its own, so both are asked for whole (an object
// starts anywhere in its first line, and asking for a fixed count of lines from its start left the
// last one out most of the time); the object's first line is not read here.
void prefetch(const RendererRegistry::Entry& entry) {
    if (!entry.renderer) return;
    prefetchSpan(entry.renderer, sizeof(MeshRenderer));
    prefetchSpan(reinterpret_cast<const char*>(entry.object) + sizeof(Object),
                 sizeof(GameObject) - sizeof(Object));
}
constexpr size_t kPrefetchAhead = 6;
// Then, once the renderer's and its object's memory is near, what they point to: what the renderer
// reads its bounds from, and the parent's transform, whose matrix its own is made from.
constexpr size_t kSourceAhead = 3;

// Culling passes begun, nested ones too.
uint64_t passesStarted = 0;
}  // namespace

void Culling::run(uint64_t pass, SeenLists& seen) {
    struct View {
        Camera* camera;
        Frustum frustum;
    };
    std::vector<View> views;
    // The cameras are held through the pass: a callback may destroy one.
    std::vector<std::shared_ptr<Camera>> cameras;
    for (auto& camera : Camera::all())
        if (auto held = camera.lock()) cameras.push_back(std::move(held));
    // Each camera's list keeps its room from frame to frame.
    seen.m_Lists.resize(cameras.size());
    seen.m_Pass = pass;
    for (size_t i = 0; i < cameras.size(); ++i) {
        views.push_back({cameras[i].get(), Frustum(cameras[i]->viewProjectionMatrix())});
        seen[i].first = Ref<Camera>(cameras[i]);
        seen[i].second.clear();
    }
    // The pass walks a copy of the list (callbacks may switch renderers on and off), which keeps its
    // room; a renderer that a callback frees leaves an empty place in it.
    RendererRegistry& registry = rendererRegistry();
    static std::vector<RendererRegistry::Entry> outermost;
    std::vector<RendererRegistry::Entry> nested;
    auto& renderers = registry.passes.empty() ? outermost : nested;
    // The places of the renderers whose visibility changed in their turn, in list order.
    static std::vector<size_t> outermostChanged;
    std::vector<size_t> nestedChanged;
    auto& changed = registry.passes.empty() ? outermostChanged : nestedChanged;
    changed.clear();
    const uint64_t started = ++passesStarted;
    renderers.assign(registry.enabled.begin(), registry.enabled.end());
    registry.passes.push_back(&renderers);
    struct EndPass {
        RendererRegistry& registry;
        ~EndPass() { registry.passes.pop_back(); }
    } endPass{registry};

    const size_t count = renderers.size();
    // After each renderer's turn, whether it is seen now unlike before (its memory is near then).
    auto note = [&](size_t at) {
        if (const Renderer* r = renderers[at].renderer; r && (r->m_SeenPass == pass) != r->m_Visible)
            changed.push_back(at);
    };
    for (size_t at = 0; at < count; note(at), ++at) {
        if (at + kPrefetchAhead < count) prefetch(renderers[at + kPrefetchAhead]);
        if (at + kSourceAhead < count)
            // Its object is alive only while the renderer is registered and not destroyed.
            if (const Renderer* next = renderers[at + kSourceAhead].renderer;
                next && next->m_Registered && !next->isDestroyed()) {
                // A handle's address and its count's may lie across two lines.
                if (next->m_BoundsSource) prefetchSpan(next->m_BoundsSource, sizeof(Ref<Object>));
                if (const Transform* parent = next->m_Host->transform().parent())
                    prefetchSpan(parent, sizeof(Transform));
            }
        Renderer* r = renderers[at].renderer;
        // The list holds exactly the renderers that are active and enabled; one that a callback
        // below switched off or destroyed has left it, which its own flag tells without a walk up
        // the tree.
        if (!r || !r->m_Registered || r->isDestroyed()) continue;
        const Bounds bounds = r->worldBounds();
        if (!finite(bounds.center) || !finite(bounds.extents)) continue;
        const int layer = r->m_Host->layer();
        // Held while its listeners run, which may destroy it.
        std::shared_ptr<Object> keep;
        for (size_t i = 0; i < views.size(); ++i) {
            // A listener for an earlier camera may have destroyed it, or its object.
            if (keep && r->isDestroyed()) break;
            Camera* camera = views[i].camera;
            if (!camera->seesLayer(layer) || !views[i].frustum.intersects(bounds)) continue;
            if (r->m_SeenPass != pass) {
                r->m_PreviousSeenPass = r->m_SeenPass;
                r->m_SeenPass = pass;
            }
            seen[i].second.push_back({r});
            // Not destroyed, so its object is alive, even if a listener switched either off.
            const GameObject& object = *r->m_Host;
            if (r->m_ListenersStamp != object.componentsStamp()) {
                r->m_ListenersStamp = object.componentsStamp();
                r->m_Listeners.clear();
                for (auto& component : object.components())
                    if (auto* listener = listenerOf(*component))
                        r->m_Listeners.emplace_back(component, listener);
            }
            if (r->m_Listeners.empty()) continue;
            if (!keep && !(keep = r->weak_from_this().lock())) break;
            for (auto& [component, listener] : r->m_Listeners)
                if (auto held = component.lock(); held && held->isActiveAndEnabled())
                    guarded("onWillRender", [&] { listener->onWillRender(*camera); });
        }
    }
    auto notify = [](Renderer& r, bool visible) {
        if (r.isDestroyed()) return;
        auto components = r.gameObject().components();
        for (auto& component : components) {
            if (component->isDestroyed()) continue;
            if (visible)
                guarded("onBecameVisible", [&] { component->onBecameVisible(); });
            else
                guarded("onBecameInvisible", [&] { component->onBecameInvisible(); });
        }
    };
    auto tell = [&](size_t at) {
        Renderer* r = renderers[at].renderer;
        if (!r) return;
        const bool now = r->m_SeenPass == pass;
        if (now == r->m_Visible) return;
        r->m_Visible = now;
        notify(*r, now);
    };
    // Only a pass sets a renderer's seen pass and visibility, so after its turn only another pass (one
    // that a listener ran) can change them: until one has, telling the noted renderers is telling
    // every renderer whose visibility changed, in the same order; from then on every renderer left
    // is looked at.
    size_t from = 0;
    for (size_t k = 0; k < changed.size() && passesStarted == started; ++k) {
        tell(changed[k]);
        from = changed[k] + 1;
    }
    if (passesStarted != started)
        for (size_t at = from; at < count; ++at) tell(at);
    auto leaving = std::move(registry.leaving);
    registry.leaving.clear();
    for (auto& ref : leaving)
        if (auto r = ref.lock(); r && r->m_Visible && !r->m_Registered) {
            r->m_Visible = false;
            notify(*r, false);
        }
}

}  // namespace Braxo::detail
