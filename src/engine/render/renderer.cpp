/*
 * Keeps track of enabled renderers and their materials and meshes, and turns mesh renderers into
 * draw items. onEnable enters a renderer in the registry and onDisable takes it out; the
 * destructor also clears the raw pointers that passes and seen lists may still hold. Slots hold
 * handles that do not own, so whatever changes a slot must refresh the owning lists beside it. For
 * a camera, collect finds the mesh through the MeshHolder on the same object, picks a level by
 * size on screen and adds a draw for each submesh that has a material.
 */
#include "engine/render/renderer.h"

#include "engine/render/culling.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/self_ref.h"
#include "engine/render/shader.h"
#include "engine/scene/game_object.h"

namespace Braxo {

namespace detail {
RendererRegistry& rendererRegistry() {
    // Never freed: renderers kept in static storage may go after it at exit.
    static RendererRegistry* registry = new RendererRegistry;
    return *registry;
}

// Erasing in place keeps the others in the order they were enabled, which Renderer::all promises.
// A renderer that is not listed changes nothing.
void RendererRegistry::remove(const Renderer& renderer) {
    for (auto at = enabled.begin(); at != enabled.end(); ++at)
        if (at->renderer == &renderer) {
            enabled.erase(at);
            return;
        }
}

// Entries are emptied, not erased, so that a loop over a pass keeps its position while a renderer
// dies; readers of a pass must skip null entries.
void RendererRegistry::forget(const Renderer& renderer) {
    for (auto* pass : passes)
        for (auto& entry : *pass)
            if (entry.renderer == &renderer) entry = {nullptr, nullptr};
}

// Only lists filled in the given pass are searched; the destructor hands in the last pass that saw
// the renderer.
void RendererRegistry::forgetSeen(const Renderer& renderer, uint64_t pass) {
    for (SeenLists* lists : seen) {
        if (lists->m_Pass != pass) continue;
        for (auto& [camera, renderers] : lists->m_Lists)
            for (auto& entry : renderers)
                if (entry.renderer == &renderer) entry.renderer = nullptr;
    }
}

// The registry keeps this object's address until the destructor takes it out, so the lists must
// stay where they were built.
SeenLists::SeenLists() {
    rendererRegistry().seen.push_back(this);
}

SeenLists::~SeenLists() {
    std::erase(rendererRegistry().seen, this);
}

// Reads through a raw pointer, which relies on forgetSeen having nulled it before the renderer's
// memory goes. The handle is also empty once nothing owns the renderer.
std::shared_ptr<Renderer> SeenRenderer::lock() const {
    if (!renderer || renderer->isDestroyed()) return nullptr;
    return std::static_pointer_cast<Renderer>(renderer->weak_from_this().lock());
}
}  // namespace detail

namespace {
// Gives the axis-aligned box around the transformed box. The matrix is indexed column first, with
// the translation in column 3. Absolute values add up each axis's reach whatever its sign: extents
// (1, 1, 1) turned 45 degrees about z become about (1.41, 1.41, 1). The matrix is taken as affine.
Bounds transformBounds(const Bounds& local, const Matrix4x4& m) {
    const Vector3 c = local.center, e = local.extents;
    Bounds out;
    out.center = {m.m[0][0] * c.x + m.m[1][0] * c.y + m.m[2][0] * c.z + m.m[3][0],
                  m.m[0][1] * c.x + m.m[1][1] * c.y + m.m[2][1] * c.z + m.m[3][1],
                  m.m[0][2] * c.x + m.m[1][2] * c.y + m.m[2][2] * c.z + m.m[3][2]};
    out.extents = {std::abs(m.m[0][0]) * e.x + std::abs(m.m[1][0]) * e.y + std::abs(m.m[2][0]) * e.z,
                   std::abs(m.m[0][1]) * e.x + std::abs(m.m[1][1]) * e.y + std::abs(m.m[2][1]) * e.z,
                   std::abs(m.m[0][2]) * e.x + std::abs(m.m[1][2]) * e.y + std::abs(m.m[2][2]) * e.z};
    return out;
}

// The level of `shape` that the outline's hull draws from, when coarser than the body's `drawn`, for
// a shape small enough on screen that the body is drawn from a level too. The hull's edge lies the
// line's width outside the body's, so a level's facets stray further there; a level serves the hull
// while they stray by at most half the line's width, so that the line keeps at least half its width
// all round and the body's edge never shows through it. Nearer, where the body has all its segments,
// the hull has them too.
const Mesh* hullLevel(const Mesh& shape, const Mesh& drawn, const Material& material,
                      const detail::DrawList& list, float pixels, Vector3 centre, float reach) {
    const Shader* shader = material.shader().get();
    if (!shader || !shader->options().outline || material.renderQueue() >= kTransparentQueue) return nullptr;
    const float line = list.outlinePixels(centre, material.getFloat(MaterialProperty::Outline), reach);
    // Written as a negation so that a NaN width leaves here too, before the division below.
    if (!(line > 0)) return nullptr;
    // A level serves a radius of `pixels` while (pixels + line) strays by line / 2 at most.
    const float served = (pixels + line) * Mesh::kLevelMiss / (line * 0.5f);
    if (!(served < pixels)) return nullptr;
    const Mesh& hull = shape.forPixels(served);
    return &hull != &drawn ? &hull : nullptr;
}
}  // namespace

Renderer::Renderer() = default;

// A renderer can die while still registered, so the registry is cleaned here as well as in
// onDisable. A m_SeenPass of 0 means that no pass has seen it, and the search is skipped.
Renderer::~Renderer() {
    auto& registry = detail::rendererRegistry();
    if (m_Registered) registry.remove(*this);
    if (!registry.passes.empty()) registry.forget(*this);
    if (m_SeenPass != 0) registry.forgetSeen(*this, m_SeenPass);
}

void Renderer::describe(Type<Renderer>& type) {
    type.field("materials", &Renderer::m_Materials);
    type.field("sortingOrder", &Renderer::m_SortingOrder);
}

// Call after every change to the slots. The new list is complete before it replaces m_Kept, so a
// material that stays in a slot never loses its last owner in between. Own copies that are in no
// slot any more are dropped, so a copy must be in its slot before this runs.
void Renderer::keepMaterials() {
    std::vector<std::shared_ptr<Material>> kept;
    for (auto& m : m_Materials)
        if (auto locked = m.lock()) kept.push_back(std::move(locked));
    m_Kept = std::move(kept);
    std::erase_if(m_Own, [&](const std::shared_ptr<Material>& own) {
        return std::none_of(m_Materials.begin(), m_Materials.end(),
                            [&](const Ref<Material>& m) { return m.get() == own.get(); });
    });
}

Ref<Material> Renderer::sharedMaterial() const {
    return m_Materials.empty() ? Ref<Material>() : m_Materials.front();
}

void Renderer::setSharedMaterial(const Ref<Material>& material) {
    if (m_Materials.empty())
        m_Materials.push_back(material);
    else
        m_Materials.front() = material;
    keepMaterials();
}

void Renderer::setSharedMaterials(std::vector<Ref<Material>> materials) {
    m_Materials = std::move(materials);
    keepMaterials();
}

bool Renderer::ownsMaterial(size_t slot) const {
    if (slot >= m_Materials.size()) return false;
    const Material* m = m_Materials[slot].get();
    return m && std::any_of(m_Own.begin(), m_Own.end(), [&](auto& own) { return own.get() == m; });
}

// Ownership goes by address: once another material is set in the slot, the next call makes a new
// copy. The returned handle does not keep the copy alive by itself.
Ref<Material> Renderer::material() {
    if (m_Materials.empty() || !m_Materials.front()) return {};
    if (!ownsMaterial(0)) {
        auto copy = Material::copy(*m_Materials.front());
        m_Own.push_back(copy);
        m_Materials.front() = Ref<Material>(copy);
        keepMaterials();
    }
    return m_Materials.front();
}

// Two slots that share one material end up with two separate copies, since the second still holds
// the original when its turn comes. m_Kept is refreshed only after the loop, so the originals stay
// alive while they are copied.
std::vector<Ref<Material>> Renderer::materials() {
    bool changed = false;
    for (size_t i = 0; i < m_Materials.size(); ++i) {
        if (!m_Materials[i] || ownsMaterial(i)) continue;
        auto copy = Material::copy(*m_Materials[i]);
        m_Own.push_back(copy);
        m_Materials[i] = Ref<Material>(copy);
        changed = true;
    }
    if (changed) keepMaterials();
    return m_Materials;
}

const Material* Renderer::slotMaterial(size_t slot) const {
    return slot < m_Materials.size() ? m_Materials[slot].get() : nullptr;
}

Bounds Renderer::worldBounds() const {
    return transformBounds(localBounds(), host().transform().localToWorld());
}

// m_Visible alone could be left from an earlier pass, so the pass number must match too.
bool Renderer::isVisible() const {
    auto* g = Graphics::current();
    return m_Visible && g && m_SeenPass == g->cullFrame();
}

bool Renderer::drawnRecently() const {
    auto* g = Graphics::current();
    // Without the test for 0, a renderer never seen would pass in pass 1, as 0 + 1 >= 1.
    if (!g || m_SeenPass == 0) return false;
    // In pass 10 this accepts 9 and 10 but not 8. Adding on the left avoids the unsigned wrap that
    // subtracting from pass 0 would bring.
    return m_SeenPass + 1 >= g->cullFrame();
}

std::vector<Ref<Renderer>> Renderer::all() {
    std::vector<Ref<Renderer>> out;
    for (auto& entry : detail::rendererRegistry().enabled)
        if (Renderer* r = entry.renderer; r->m_Self) out.push_back(r->m_Self);
    return out;
}

void Renderer::onCreate() {
    // A copy made by instantiate got its slots by reflection; hold them as the original did.
    keepMaterials();
}

// The guard keeps a second call from listing the renderer twice. m_Host has to be set here because
// host() follows it without a check while m_Registered is true.
void Renderer::onEnable() {
    if (m_Registered) return;
    m_Registered = true;
    m_Host = &gameObject();
    m_Self = detail::selfRef<Renderer>(*this);
    detail::rendererRegistry().add(*this, *m_Host);
}

void Renderer::onDisable() {
    auto& registry = detail::rendererRegistry();
    if (m_Registered) registry.remove(*this);
    m_Registered = false;
    // The handle is made from the object's weak pointer, so it is empty when nothing owns the
    // renderer any more.
    if (m_Visible) registry.leaving.push_back(detail::selfRef<Renderer>(*this));
}

void MeshHolder::describe(Type<MeshHolder>& type) {
    type.field("mesh", &MeshHolder::m_Mesh);
}

void MeshHolder::onCreate() {
    m_Kept = m_Mesh.lock();
}

// Setting the holder's own copy again keeps it; another mesh, or none, lets the copy go, and
// mesh() will then make a new one.
void MeshHolder::setSharedMesh(const Ref<Mesh>& mesh) {
    m_Mesh = mesh;
    m_Kept = mesh.lock();
    if (m_Own && m_Own.get() != m_Kept.get()) m_Own.reset();
}

bool MeshHolder::ownsMesh() const {
    return m_Own && m_Mesh.get() == m_Own.get();
}

Ref<Mesh> MeshHolder::mesh() {
    if (!m_Mesh) return {};
    if (!ownsMesh()) {
        m_Own = Mesh::copy(*m_Mesh);
        m_Mesh = Ref<Mesh>(m_Own);
        m_Kept = m_Own;
    }
    return m_Mesh;
}

// A missing holder is remembered as well, until the components stamp changes. The mesh itself is
// read through the holder on each call, so setSharedMesh takes effect without a new stamp.
const Mesh* MeshRenderer::currentMesh() const {
    const GameObject& object = host();
    if (m_HolderStamp != object.componentsStamp()) {
        m_Holder = object.getComponent<MeshHolder>().get();
        m_HolderStamp = object.componentsStamp();
        m_BoundsSource = m_Holder ? &m_Holder->m_Mesh : nullptr;
    }
    return m_Holder ? m_Holder->m_Mesh.get() : nullptr;
}

Bounds MeshRenderer::localBounds() const {
    const Mesh* mesh = currentMesh();
    return mesh ? mesh->bounds() : Bounds();
}

void MeshRenderer::collect(detail::DrawList& list, const Camera&) const {
    const Mesh* mesh = currentMesh();
    if (!mesh || mesh->vertexCount() == 0) return;
    const Matrix4x4& model = transform().localToWorld();
    // The centre of the world bounds, for the draws' depth: that of the whole mesh, whatever level
    // draws.
    const Bounds local = mesh->bounds();
    const Vector3 centre = model.multiplyPoint3x4(local.center);
    // Small on screen, a coarser level of the mesh looks the same.
    const Mesh* shape = mesh;
    float pixels = 0;
    float reach = 0;
    if (mesh->hasLevels()) {
        auto axis = [&](int c) { return Vector3(model.m[c][0], model.m[c][1], model.m[c][2]).magnitude(); };
        // The largest axis scale counts: a scale of (1, 3, 1) sizes the mesh by 3, so a stretched
        // object does not get a level too coarse for its long side.
        const float scale = std::max({axis(0), axis(1), axis(2)});
        reach = local.extents.magnitude() * scale;
        pixels = list.pixelsOf(centre, mesh->levelRadius() * scale, reach);
        mesh = &mesh->forPixels(pixels);
    }
    const int subMeshes = mesh->subMeshCount();
    // Submesh i uses slot i. A submesh with an empty or absent slot is not drawn, and slots beyond
    // the last submesh are ignored.
    for (int i = 0; i < subMeshes; ++i)
        if (const Material* material = slotMaterial(size_t(i))) {
            detail::DrawItem& item = list.addMesh(*this, *material, *mesh, i, model, centre);
            if (mesh != shape)
                item.hullMesh = hullLevel(*shape, *mesh, *material, list, pixels, centre, reach);
        }
}

// Objects made without a material share one default, built on the first call and held for the rest
// of the run; changing it through sharedMaterial shows on all that still use it, while material()
// gives the renderer its own copy.
Ref<GameObject> createPrimitive(PrimitiveKind kind, std::string name, Transform* parent,
                                Ref<Material> material) {
    static std::shared_ptr<Material> standard = [] {
        auto m = Material::create("Braxo/Toon");
        m->setName("Default");
        return m;
    }();
    if (name.empty()) name = enumName(kind);
    Ref<GameObject> object = GameObject::create(std::move(name), parent);
    object->addComponent<MeshHolder>()->setSharedMesh(Mesh::primitive(kind));
    object->addComponent<MeshRenderer>()->setSharedMaterial(material ? material : Ref<Material>(standard));
    return object;
}

}  // namespace Braxo
