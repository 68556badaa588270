#include "engine/particles/particle_renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <span>

#include "engine/base/numbers.h"
#include "engine/base/sort.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace Braxo {

namespace {

const Material& defaultParticleMaterial() {
    static std::shared_ptr<Material> material = [] {
        addParticleShaders();
        auto m = Material::create("Braxo/Particle");
        m->setName("Default-Particle");
        return m;
    }();
    return *material;
}

// The two axes of a quad of size 1 (its right and its up, each a whole side long).
struct QuadAxes {
    Vector3 right, up;
};

QuadAxes rotated(Vector3 right, Vector3 up, float degrees) {
    // Clockwise as seen looking along the view axis (or down on the floor).
    const float r = degrees * kDeg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {right * c - up * s, right * s + up * c};
}

// The box around the points and the largest of the sizes, worked out four points at a time, when
// every point is finite. The sides of the box are the smallest and largest values met, whatever the
// order they are met in, except at 0, where -0 and +0 compare equal and the walk one by one keeps the
// first it met: so a box with a side at 0, like a box with a point that is not a number, is left to
// that walk (false), and what this gives is always what it would give.
bool boundsOfFinite(std::span<const Vector3> points, std::span<const float> sizes, Vector3& lo, Vector3& hi,
                    float& largest) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kMax = std::numeric_limits<float>::max();
    // Lane 3 j + c holds component c of the points j, j + 4, j + 8 and so on.
    float low[12], high[12], spoilt[12], big[4];
    std::fill(std::begin(low), std::end(low), kInf);
    std::fill(std::begin(high), std::end(high), -kInf);
    std::fill(std::begin(spoilt), std::end(spoilt), 0.0f);
    std::fill(std::begin(big), std::end(big), 0.0f);
    const size_t n = points.size();
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        float v[12];
        for (int j = 0; j < 4; ++j) {
            v[3 * j] = points[i + j].x;
            v[3 * j + 1] = points[i + j].y;
            v[3 * j + 2] = points[i + j].z;
        }
        for (int k = 0; k < 12; ++k) {
            low[k] = v[k] < low[k] ? v[k] : low[k];
            high[k] = high[k] < v[k] ? v[k] : high[k];
            // Not a number once any value was infinite or not a number.
            spoilt[k] += v[k] - v[k];
        }
        for (int j = 0; j < 4; ++j) {
            const float size = std::abs(sizes[i + j]);
            big[j] = size <= kMax && big[j] < size ? size : big[j];
        }
    }
    for (; i < n; ++i) {
        const Vector3 p = points[i];
        const float v[3] = {p.x, p.y, p.z};
        for (int c = 0; c < 3; ++c) {
            low[c] = v[c] < low[c] ? v[c] : low[c];
            high[c] = high[c] < v[c] ? v[c] : high[c];
            spoilt[c] += v[c] - v[c];
        }
        const float size = std::abs(sizes[i]);
        big[0] = size <= kMax && big[0] < size ? size : big[0];
    }
    float side[2][3];
    for (int c = 0; c < 3; ++c) {
        side[0][c] = std::min({low[c], low[3 + c], low[6 + c], low[9 + c]});
        side[1][c] = std::max({high[c], high[3 + c], high[6 + c], high[9 + c]});
        if (side[0][c] == 0 || side[1][c] == 0) return false;
    }
    for (float s : spoilt)
        if (s != 0) return false;
    lo = {side[0][0], side[0][1], side[0][2]};
    hi = {side[1][0], side[1][1], side[1][2]};
    largest = std::max({big[0], big[1], big[2], big[3]});
    return true;
}

// The box around the particles whose place is a number, one particle at a time; a particle whose
// place is not a number draws nothing and leaves the box alone.
struct PlacedBox {
    Vector3 lo, hi;
    bool any = false;

    // Says whether the place counted.
    bool add(Vector3 p) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
        lo = any ? Vector3{std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)} : p;
        hi = any ? Vector3{std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)} : p;
        any = true;
        return true;
    }
};

}  // namespace

void ParticleRenderer::describe(Type<ParticleRenderer>& type) {
    type.field("renderMode", &ParticleRenderer::m_RenderMode);
    type.field("sortMode", &ParticleRenderer::m_SortMode);
    type.field("lengthScale", &ParticleRenderer::m_LengthScale);
    type.field("speedScale", &ParticleRenderer::m_SpeedScale);
}

void ParticleRenderer::onCreate() {
    addParticleShaders();
    Renderer::onCreate();
}

const ParticleSystem* ParticleRenderer::system() const {
    // Components keep their order, so the first system stays the first while it lives; culling and
    // drawing ask for it every frame.
    if (const ParticleSystem* kept = m_System.get()) return kept;
    if (!object()) return nullptr;
    m_System = gameObject().getComponent<ParticleSystem>();
    return m_System.get();
}

Bounds ParticleRenderer::particleBounds(bool world) const {
    const ParticleSystem* ps = system();
    const bool worldSpace = ps && ps->main().simulationSpace == SimulationSpace::World;
    const Vector3 origin = world ? transform().position() : Vector3();
    if (!ps || ps->particleCount() == 0) return Bounds(origin, Vector3());
    // Positions come in the system's space; bring them to the one asked for.
    auto place = [&](Vector3 p) {
        if (worldSpace == world) return p;
        return world ? transform().transformPoint(p) : transform().inverseTransformPoint(p);
    };
    const auto positions = ps->positions();
    const auto sizes = ps->startSizes();
    float largest = 0;
    PlacedBox box;
    const bool quick = worldSpace == world && boundsOfFinite(positions, sizes, box.lo, box.hi, largest);
    box.any = quick;
    for (size_t i = 0; !quick && i < positions.size(); ++i)
        if (box.add(place(positions[i])) && std::isfinite(sizes[i]))
            largest = std::max(largest, std::abs(sizes[i]));
    if (!box.any) return Bounds(origin, Vector3());
    // Sizes may grow over their lives and stretch with speed; half the diagonal of the largest
    // start size, doubled, covers the quads of every mode but long stretched ones.
    const float margin = largest * ps->sizeScale() * (ps->sizeOverLifetime().enabled ? 2.0f : 1.0f);
    const Vector3 pad(margin, margin, margin);
    Bounds b;
    b.center = (box.lo + box.hi) * 0.5f;
    b.extents = (box.hi - box.lo) * 0.5f + pad;
    return b;
}

Bounds ParticleRenderer::localBounds() const {
    return particleBounds(false);
}

Bounds ParticleRenderer::worldBounds() const {
    const ParticleSystem* ps = system();
    if (ps && ps->main().simulationSpace == SimulationSpace::World) return particleBounds(true);
    return Renderer::worldBounds();
}

void ParticleRenderer::collect(detail::DrawList& list, const Camera& camera) const {
    const ParticleSystem* ps = system();
    if (!ps || ps->particleCount() == 0) return;
    const Material* material = slotMaterial(0);
    if (!material) material = &defaultParticleMaterial();

    const size_t n = ps->particleCount();
    const bool local = ps->main().simulationSpace == SimulationSpace::Local;
    const Matrix4x4& toWorld = transform().localToWorld();
    const float sizeScale = ps->sizeScale();
    const auto positions = ps->positions();
    const auto velocities = ps->velocities();
    const auto rotations = ps->rotations();
    const auto remaining = ps->remainingLifetimes();
    const auto lifetimes = ps->startLifetimes();
    const ParticleTextureSheet& sheet = ps->textureSheet();

    // Which particles show, in drawing order. A particle of size 0 is alive but draws nothing, and so
    // does one whose place or size is not a number. The lists are kept from call to call (drawing
    // is on one thread), so that the bullets' thousands of particles take no new storage a frame.
    static std::vector<uint32_t> order;
    static std::vector<Vector3> centres;
    static std::vector<float> sizes;
    order.clear();
    centres.resize(n);
    sizes.resize(n);
    // In world space the bounds' corners come along: the middle of the world bounds is the middle of
    // the particles whose place is a number, whatever their size.
    PlacedBox box;
    for (size_t i = 0; i < n; ++i) {
        centres[i] = local ? toWorld.multiplyPoint3x4(positions[i]) : positions[i];
        sizes[i] = ps->currentSize(i) * sizeScale;
        if (box.add(centres[i]) && sizes[i] != 0 && std::isfinite(sizes[i])) order.push_back(uint32_t(i));
    }
    if (order.empty()) return;
    const Vector3 eye = camera.transform().position();
    const Vector3 axis = camera.transform().forward();
    switch (m_SortMode) {
        case ParticleSortMode::None:
            break;
        case ParticleSortMode::Distance: {
            static std::vector<float> depth;
            depth.resize(n);
            for (uint32_t i : order) depth[i] = Vector3::dot(centres[i] - eye, axis);
            stableSort(std::span(order), [&](uint32_t a, uint32_t b) { return depth[a] > depth[b]; });
            break;
        }
        case ParticleSortMode::OldestInFront:
        case ParticleSortMode::YoungestInFront: {
            const bool oldestLast = m_SortMode == ParticleSortMode::OldestInFront;
            stableSort(std::span(order), [&](uint32_t a, uint32_t b) {
                const float ageA = lifetimes[a] - remaining[a], ageB = lifetimes[b] - remaining[b];
                return oldestLast ? ageA < ageB : ageA > ageB;
            });
            break;
        }
    }

    const Vector2 reach = detail::particleReach(*material);
    const bool cut = reach.x != 1 || reach.y != 1;
    const Vector3 camRight = camera.transform().right(), camUp = camera.transform().up();
    const Vector3 floorRight(1, 0, 0), floorUp(0, 0, 1);
    detail::WorldVertex* v = nullptr;
    detail::DrawItem& item =
        local ? list.addGeometry(*this, *material, order.size() * 4, v)
              : list.addGeometry(*this, *material, order.size() * 4, v, (box.lo + box.hi) * 0.5f);
    for (uint32_t i : order) {
        const Vector3 centre = centres[i];
        const float size = sizes[i];
        QuadAxes q;
        if (m_RenderMode == ParticleRenderMode::Horizontal) {
            q = rotated(floorRight, floorUp, rotations[i]);
            q.right = q.right * size;
            q.up = q.up * size;
        } else if (m_RenderMode == ParticleRenderMode::Stretched) {
            const Vector3 velocity = local ? toWorld.multiplyVector(velocities[i]) : velocities[i];
            const Vector3 across = velocity - axis * Vector3::dot(velocity, axis);
            const float speed = across.magnitude();
            if (speed > 1e-6f) {
                q.up = across * ((size * m_LengthScale + velocity.magnitude() * m_SpeedScale) / speed);
                q.right = Vector3::cross(axis, across).normalized() * size;
            } else {
                q = {camRight * size, camUp * size};
            }
        } else {
            q = rotated(camRight, camUp, rotations[i]);
            q.right = q.right * size;
            q.up = q.up * size;
        }
        Rect uv(0, 0, 1, 1);
        if (sheet.enabled) {
            const float age = lifetimes[i] > 0 ? clamp01(1.0f - remaining[i] / lifetimes[i]) : 1.0f;
            uv = sheet.tileUv(sheet.frameAt(age));
        }
        const Color32 color = ps->currentColor(i);
        Vector3 halfRight = q.right * 0.5f, halfUp = q.up * 0.5f;
        if (cut) {
            // The quad and its picture are cut down alike, so that every pixel left reads what it did.
            halfRight = halfRight * reach.x;
            halfUp = halfUp * reach.y;
            const Vector2 mid = uv.center(), half(uv.width * 0.5f * reach.x, uv.height * 0.5f * reach.y);
            uv = Rect::minMax(mid.x - half.x, mid.y - half.y, mid.x + half.x, mid.y + half.y);
        }
        // Each corner's texture coordinates carry which corner it is, for the shaders' shapes.
        constexpr float m = detail::kParticleCornerMark;
        v[0] = {centre - halfRight - halfUp, centre, {uv.xMin(), uv.yMin()}, color};
        v[1] = {centre + halfRight - halfUp, centre, {uv.xMax() + m, uv.yMin()}, color};
        v[2] = {centre + halfRight + halfUp, centre, {uv.xMax() + m, uv.yMax() + m}, color};
        v[3] = {centre - halfRight + halfUp, centre, {uv.xMin(), uv.yMax() + m}, color};
        v += 4;
    }
    list.addQuads(item);
}

}  // namespace Braxo
