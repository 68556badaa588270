// Renderers: the components that put something on screen. The base keeps the materials (shared, or
// the renderer's own copies), the world bounds, the sorting order and the visibility that culling
// finds every frame, drawn or not. MeshRenderer draws the mesh of the MeshHolder on its object.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace Braxo {

class Camera;
namespace detail {
class DrawList;
struct Culling;
}  // namespace detail

// A component on a renderer's object that wants to hear, once per camera and frame, that the object
// is about to be drawn (also when nothing is drawn).
class WillRenderListener {
  public:
    virtual void onWillRender(Camera& camera) = 0;

  protected:
    ~WillRenderListener() = default;
};

class Renderer : public Component {
    BRAXO_OBJECT(Renderer, Component)
  public:
    Renderer();
    ~Renderer() override;

    // The first material slot, as set (shared with everyone who uses it).
    Ref<Material> sharedMaterial() const;
    void setSharedMaterial(const Ref<Material>& material);
    const std::vector<Ref<Material>>& sharedMaterials() const { return m_Materials; }
    void setSharedMaterials(std::vector<Ref<Material>> materials);
    size_t materialCount() const { return m_Materials.size(); }
    // The renderer's own copy of the first material, made the first time it is asked for; changing
    // it changes only this renderer. None when the slot is empty.
    Ref<Material> material();
    void setMaterial(const Ref<Material>& material) { setSharedMaterial(material); }
    // Own copies of every slot.
    std::vector<Ref<Material>> materials();
    // Whether slot i holds this renderer's own copy.
    bool ownsMaterial(size_t slot) const;

    // The box around what it draws in its object's space, and that box in world space. Available as
    // soon as the renderer exists (no frame needed).
    virtual Bounds localBounds() const = 0;
    virtual Bounds worldBounds() const;

    // Within the same queue, higher orders draw later (over lower ones).
    int sortingOrder() const { return m_SortingOrder; }
    void setSortingOrder(int order) { m_SortingOrder = order; }

    // Seen by a camera in the last culling pass.
    bool isVisible() const;
    // Seen in the last pass or the one before.
    bool drawnRecently() const;

    // Engine-internal: what to draw for a camera.
    virtual void collect(detail::DrawList& list, const Camera& camera) const = 0;
    // Every enabled renderer of an active object, in the order they were enabled.
    static std::vector<Ref<Renderer>> all();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    static void describe(Type<Renderer>& type);

  protected:
    // Keeps the materials in the slots alive while they are set here.
    void keepMaterials();
    // The shared material of a slot, or null when it is empty or gone.
    const Material* slotMaterial(size_t slot) const;

    std::vector<Ref<Material>> m_Materials;
    int m_SortingOrder = 0;

    // Its object, reached without a handle while the renderer is registered (and so its object
    // alive), else through the handle.
    const GameObject& host() const { return m_Registered && !isDestroyed() ? *m_Host : gameObject(); }

  private:
    friend struct detail::Culling;
    // What culling reads of every renderer every frame, side by side.
    GameObject* m_Host = nullptr;  // set when first registered; alive while the renderer is not destroyed
    uint64_t m_SeenPass = 0;
    uint64_t m_PreviousSeenPass = 0;
    uint64_t m_ListenersStamp = 0;
    bool m_Visible = false;
    bool m_Registered = false;

  protected:
    // What a subclass reads its local bounds from, when that is another object (culling asks for its
    // memory ahead); null when none.
    mutable const void* m_BoundsSource = nullptr;

  private:
    // Itself, for all().
    Ref<Renderer> m_Self;
    // The components of the object that listen for drawing, as of its components' stamp then.
    std::vector<std::pair<Ref<Component>, WillRenderListener*>> m_Listeners;
    std::vector<std::shared_ptr<Material>> m_Kept;
    std::vector<std::shared_ptr<Material>> m_Own;
};

// Holds the mesh that a MeshRenderer on the same object draws.
class MeshHolder final : public Component {
    BRAXO_OBJECT(MeshHolder, Component)
  public:
    Ref<Mesh> sharedMesh() const { return m_Mesh; }
    void setSharedMesh(const Ref<Mesh>& mesh);
    // This holder's own copy of the mesh, made the first time it is asked for; editing it leaves the
    // shared mesh alone. None without a mesh.
    Ref<Mesh> mesh();
    bool ownsMesh() const;

    void onCreate() override;
    static void describe(Type<MeshHolder>& type);

  private:
    friend class MeshRenderer;
    Ref<Mesh> m_Mesh;
    std::shared_ptr<Mesh> m_Kept;
    std::shared_ptr<Mesh> m_Own;
};

class MeshRenderer final : public Renderer {
    BRAXO_OBJECT(MeshRenderer, Renderer)
  public:
    Bounds localBounds() const override;
    void collect(detail::DrawList& list, const Camera& camera) const override;

    static void describe(Type<MeshRenderer>&) {}

  private:
    const Mesh* currentMesh() const;
    // The holder found last, as of its object's components stamp then: it is looked for again only
    // once a component has come or gone (culling asks every frame), and lives while the stamp holds.
    mutable const MeshHolder* m_Holder = nullptr;
    mutable uint64_t m_HolderStamp = 0;
};

// A new object with a MeshHolder of the shared primitive and a MeshRenderer with the given material
// (or a toon-lit one).
Ref<GameObject> createPrimitive(PrimitiveKind kind, std::string name = {}, Transform* parent = nullptr,
                                Ref<Material> material = {});

}  // namespace Braxo
