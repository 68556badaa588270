#include "engine/render/shape.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <unordered_map>

#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"

namespace Braxo {

namespace {

constexpr float kTwoPi = 2.0f * kPi;

class ShapeBuilder : public detail::MeshBuilder {
  public:
    void disc(float y, float radius, int segments, float facing) {
        MeshBuilder::disc(y, radius, segments, {0, facing, 0});
    }

    // Scales the shape to `size` with `pivot` (fractions of the box from its centre) at the origin.
    void place(Vector3 size, Vector3 pivot) {
        for (Vector3& v : m_Vertices)
            v = {(v.x - pivot.x) * size.x, (v.y - pivot.y) * size.y, (v.z - pivot.z) * size.z};
        auto inverse = [](float s) { return std::abs(s) > 1e-6f ? 1.0f / s : 1e6f; };
        const Vector3 by{inverse(size.x), inverse(size.y), inverse(size.z)};
        for (Vector3& n : m_Normals) n = Vector3(n.x * by.x, n.y * by.y, n.z * by.z).normalized();
    }

    // Every face gets vertices of its own with its normal. The triangles of one flat face (a quad's
    // two, a disc's fan) come one after another and share theirs.
    void facet() {
        std::vector<Vector3> vertices, normals;
        std::vector<Vector2> uvs;
        std::vector<uint32_t> triangles;
        Vector3 faceNormal;
        std::unordered_map<uint32_t, uint32_t> onFace;  // a vertex's copy on the current face
        for (size_t i = 0; i + 2 < m_Triangles.size(); i += 3) {
            const uint32_t a = m_Triangles[i], b = m_Triangles[i + 1], c = m_Triangles[i + 2];
            const Vector3 n =
                Vector3::cross(m_Vertices[b] - m_Vertices[a], m_Vertices[c] - m_Vertices[a]).normalized();
            if (onFace.empty() || Vector3::dot(n, faceNormal) < 1 - 1e-5f) {
                onFace.clear();
                faceNormal = n;
            }
            for (uint32_t v : {a, b, c}) {
                auto [at, added] = onFace.try_emplace(v, uint32_t(vertices.size()));
                if (added) {
                    vertices.push_back(m_Vertices[v]);
                    normals.push_back(faceNormal);
                    uvs.push_back(m_Uvs[v]);
                }
                triangles.push_back(at->second);
            }
        }
        m_Vertices = std::move(vertices);
        m_Normals = std::move(normals);
        m_Uvs = std::move(uvs);
        m_Triangles = std::move(triangles);
    }

    // Vertices that differ only in their texture coordinates become one: a lathe's seam, and the
    // ring of copies at a pole. For shapes that show no picture.
    void weld() {
        std::map<std::array<int32_t, 6>, uint32_t> seen;
        std::vector<uint32_t> to(m_Vertices.size());
        std::vector<Vector3> vertices, normals;
        std::vector<Vector2> uvs;
        for (size_t i = 0; i < m_Vertices.size(); ++i) {
            const Vector3 p = m_Vertices[i], n = m_Normals[i];
            auto step = [](float v, float per) { return int32_t(std::lround(v * per)); };
            const std::array<int32_t, 6> key{step(p.x, 1e5f), step(p.y, 1e5f), step(p.z, 1e5f),
                                             step(n.x, 1e4f), step(n.y, 1e4f), step(n.z, 1e4f)};
            auto [at, added] = seen.try_emplace(key, uint32_t(vertices.size()));
            if (added) {
                vertices.push_back(p);
                normals.push_back(n);
                uvs.push_back(m_Uvs[i]);
            }
            to[i] = at->second;
        }
        for (uint32_t& t : m_Triangles) t = to[t];
        m_Vertices = std::move(vertices);
        m_Normals = std::move(normals);
        m_Uvs = std::move(uvs);
    }
};

// A box whose top face is `taper` times the size of its bottom one.
void box(ShapeBuilder& b, float taper) {
    const float t = 0.5f * taper;
    const Vector3 corners[8] = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, 0.5f},
                                {-0.5f, -0.5f, 0.5f},  {-t, 0.5f, -t},       {t, 0.5f, -t},
                                {t, 0.5f, t},          {-t, 0.5f, t}};
    const int faces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4},
                             {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    for (const auto& f : faces) {
        const Vector3 p0 = corners[f[0]], p1 = corners[f[1]], p2 = corners[f[2]], p3 = corners[f[3]];
        Vector3 n = Vector3::cross(p1 - p0, p3 - p0).normalized();
        const Vector3 centre = (p0 + p1 + p2 + p3) * 0.25f;
        if (Vector3::dot(n, centre) < 0) n = n * -1.0f;
        const uint32_t i0 = b.vertex(p0, n, {0, 0}), i1 = b.vertex(p1, n, {1, 0}),
                       i2 = b.vertex(p2, n, {1, 1}), i3 = b.vertex(p3, n, {0, 1});
        b.quad(i0, i1, i2, i3, n);
    }
}

// Rings of an ellipse arc around (0, centre): radius 0.5 across, `height` up and down, from polar
// angle `from` to `to` (0 at the bottom pole).
void arc(std::vector<ShapeBuilder::Ring>& rings, float centre, float height, float from, float to,
         int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float polar = from + (to - from) * float(i) / float(steps);
        const float out = std::sin(polar), up = -std::cos(polar);
        // The normal of an ellipse with semi-axes 0.5 and `height`.
        const Vector2 n = Vector2(out / 0.5f, up / height).normalized();
        const float y = centre + up * height;
        rings.push_back({y, out * 0.5f, n.x, n.y, y + 0.5f});
    }
}

std::shared_ptr<Mesh> build(ShapeKind kind, int segments, float taper, float thickness, bool flat,
                            Vector3 size, Vector3 pivot, bool welded = false) {
    ShapeBuilder b;
    // An even count of rings puts one on the equator, where a sphere is widest.
    int rings = std::max(segments / 2, 2);
    rings += rings % 2;
    // Steps over a quarter arc (a capsule's end, a dome's side): four segments around turn a quarter
    // each, and so may one step.
    const int quarter = segments <= 4 ? 1 : std::max(rings / 2, 2);
    switch (kind) {
        case ShapeKind::Cube:
            box(b, taper);
            break;
        case ShapeKind::Sphere: {
            std::vector<ShapeBuilder::Ring> profile;
            arc(profile, 0, 0.5f, 0, kPi, rings);
            b.lathe(segments, profile);
            break;
        }
        case ShapeKind::Dome: {
            std::vector<ShapeBuilder::Ring> profile;
            arc(profile, -0.5f, 1.0f, kPi * 0.5f, kPi, quarter);
            b.lathe(segments, profile);
            b.disc(-0.5f, 0.5f, segments, -1);
            break;
        }
        case ShapeKind::Capsule: {
            std::vector<ShapeBuilder::Ring> profile;
            arc(profile, -0.25f, 0.25f, 0, kPi * 0.5f, quarter);
            arc(profile, 0.25f, 0.25f, kPi * 0.5f, kPi, quarter);
            b.lathe(segments, profile);
            break;
        }
        case ShapeKind::Cylinder:
        case ShapeKind::Cone: {
            const float top = kind == ShapeKind::Cone ? 0.0f : 0.5f * std::max(taper, 0.0f);
            // The side leans in by (0.5 - top) over a height of 1.
            const Vector2 n = Vector2(1, 0.5f - top).normalized();
            b.lathe(segments, {{-0.5f, 0.5f, n.x, n.y, 0}, {0.5f, top, n.x, n.y, 1}});
            b.disc(-0.5f, 0.5f, segments, -1);
            if (top > 0) b.disc(0.5f, top, segments, 1);
            break;
        }
        case ShapeKind::Torus: {
            const float tube = 0.5f * std::clamp(thickness, 0.02f, 1.0f) * 0.5f;
            const float middle = 0.5f - tube;
            const int around = std::max(segments / 2, 3);
            for (int ring = 0; ring < segments; ++ring) {
                const float a0 = kTwoPi * float(ring) / float(segments),
                            a1 = kTwoPi * float(ring + 1) / float(segments);
                for (int s = 0; s < around; ++s) {
                    const float t0 = kTwoPi * float(s) / float(around),
                                t1 = kTwoPi * float(s + 1) / float(around);
                    auto point = [&](float a, float t, Vector3& normal) {
                        const Vector3 out{std::sin(a), 0, std::cos(a)};
                        normal = out * std::cos(t) + Vector3(0, std::sin(t), 0);
                        return out * middle + normal * tube;
                    };
                    Vector3 n0, n1, n2, n3;
                    const Vector3 p0 = point(a0, t0, n0), p1 = point(a1, t0, n1), p2 = point(a1, t1, n2),
                                  p3 = point(a0, t1, n3);
                    const float u0 = float(ring) / float(segments), u1 = float(ring + 1) / float(segments);
                    const float v0 = float(s) / float(around), v1 = float(s + 1) / float(around);
                    const uint32_t i0 = b.vertex(p0, n0, {u0, v0}), i1 = b.vertex(p1, n1, {u1, v0}),
                                   i2 = b.vertex(p2, n2, {u1, v1}), i3 = b.vertex(p3, n3, {u0, v1});
                    b.quad(i0, i1, i2, i3, n0 + n1 + n2 + n3);
                }
            }
            break;
        }
        case ShapeKind::Quad: {
            const Vector3 n{0, 0, -1};
            const uint32_t i0 = b.vertex({-0.5f, -0.5f, 0}, n, {0, 0}),
                           i1 = b.vertex({0.5f, -0.5f, 0}, n, {1, 0}),
                           i2 = b.vertex({0.5f, 0.5f, 0}, n, {1, 1}),
                           i3 = b.vertex({-0.5f, 0.5f, 0}, n, {0, 1});
            b.quad(i0, i1, i2, i3, n);
            break;
        }
        case ShapeKind::Plane: {
            // A grid, so that fog and lighting have vertices to vary over.
            constexpr int kCells = 8;
            const Vector3 n{0, 1, 0};
            std::vector<uint32_t> at;
            for (int z = 0; z <= kCells; ++z)
                for (int x = 0; x <= kCells; ++x) {
                    const float u = float(x) / kCells, v = float(z) / kCells;
                    at.push_back(b.vertex({u - 0.5f, 0, v - 0.5f}, n, {u, v}));
                }
            for (int z = 0; z < kCells; ++z)
                for (int x = 0; x < kCells; ++x) {
                    const uint32_t a = at[size_t(z * (kCells + 1) + x)];
                    b.quad(a, a + 1, a + kCells + 2, a + kCells + 1, n);
                }
            break;
        }
    }
    b.place(size, pivot);
    if (flat) b.facet();
    if (welded) b.weld();
    return b.finish(std::string(enumName(kind)));
}

bool roundKind(ShapeKind kind) {
    return kind != ShapeKind::Cube && kind != ShapeKind::Quad && kind != ShapeKind::Plane;
}

// The largest radius of a round kind's curves, in its own space: the circle around y, and the
// profile's arcs (a capsule's ends are a quarter of its height, a dome is half an ellipsoid as high
// as the box).
float roundRadius(ShapeKind kind, Vector3 size) {
    const float around = std::max(std::abs(size.x), std::abs(size.z)) * 0.5f;
    switch (kind) {
        case ShapeKind::Sphere:
            return std::max(around, std::abs(size.y) * 0.5f);
        case ShapeKind::Capsule:
            return std::max(around, std::abs(size.y) * 0.25f);
        case ShapeKind::Dome:
            return std::max(around, std::abs(size.y));
        default:
            return around;
    }
}

// How many pixels on screen the round radius of a shape of `segments` may cover while its outline
// stays within two thirds of a pixel of the true curve: a chord of a circle of radius r across
// 2 pi / segments misses it by r (1 - cos(pi / segments)). Under a pixel, an edge moves only pixels
// that it already crosses or touches. A faceted shape's own outline lies between its curve and the
// coarser one's, so the same measure serves it: drawn that small, its facets are a pixel or two.
float pixelsServedBy(int segments) {
    return Mesh::kLevelMiss / (1.0f - std::cos(kPi / float(segments)));
}

std::string colorKey(Color c) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4g,%.4g,%.4g,%.4g", c.r, c.g, c.b, c.a);
    return text;
}

template <class T>
std::shared_ptr<T> fromCache(std::unordered_map<std::string, Ref<T>>& cache, const std::string& key) {
    auto it = cache.find(key);
    return it != cache.end() ? it->second.lock() : nullptr;
}

}  // namespace

void Shape::describe(Type<Shape>& type) {
    type.field("kind", &Shape::m_Kind);
    type.field("size", &Shape::m_Size);
    type.field("pivot", &Shape::m_Pivot);
    type.field("segments", &Shape::m_Segments);
    type.field("taper", &Shape::m_Taper);
    type.field("thickness", &Shape::m_Thickness);
    type.field("flat", &Shape::m_Flat);
    type.field("color", &Shape::m_Color);
    type.field("shader", &Shape::m_Shader);
    type.link("texture", &Shape::m_Texture);
    type.field("tiling", &Shape::m_Tiling);
    type.field("emission", &Shape::m_Emission);
    type.field("shadowColor", &Shape::m_ShadowColor);
    type.field("rimColor", &Shape::m_RimColor);
    type.field("rim", &Shape::m_Rim);
    type.field("rimPower", &Shape::m_RimPower);
    type.field("outline", &Shape::m_Outline);
    type.field("outlineColor", &Shape::m_OutlineColor);
}

std::shared_ptr<Mesh> Shape::sharedMesh() const {
    static std::unordered_map<std::string, Ref<Mesh>> cache;
    const int segments = std::clamp(m_Segments, 3, 64);
    // Without a picture, the levels need no seams of texture coordinates.
    const bool pictured = m_Texture.get() != nullptr;
    char key[192];
    std::snprintf(key, sizeof key, "%d|%d|%.4g|%.4g|%d|%.4g,%.4g,%.4g|%.4g,%.4g,%.4g|%d", int(m_Kind),
                  segments, m_Taper, m_Thickness, m_Flat ? 1 : 0, m_Size.x, m_Size.y, m_Size.z, m_Pivot.x,
                  m_Pivot.y, m_Pivot.z, pictured ? 1 : 0);
    if (auto found = fromCache(cache, key)) return found;
    auto mesh = build(m_Kind, segments, m_Taper, m_Thickness, m_Flat, m_Size, m_Pivot);
    if (roundKind(m_Kind)) {
        std::vector<Mesh::Level> levels;
        for (int fewer : {32, 24, 16, 12, 10, 8, 6, 5, 4, 3})
            if (fewer < segments)
                levels.push_back({pixelsServedBy(fewer), build(m_Kind, fewer, m_Taper, m_Thickness, m_Flat,
                                                               m_Size, m_Pivot, !pictured)});
        mesh->setLevels(std::move(levels), roundRadius(m_Kind, m_Size));
    }
    cache[key] = Ref<Mesh>(mesh);
    return mesh;
}

std::shared_ptr<Material> Shape::sharedMaterial() const {
    static std::unordered_map<std::string, Ref<Material>> cache;
    std::string key = m_Shader + "|" + colorKey(m_Color);
    if (Texture* texture = m_Texture.get())
        key += "|" + std::to_string(texture->instanceId()) + "|" + std::to_string(m_Tiling.x) + "," +
               std::to_string(m_Tiling.y);
    auto addNumber = [&](const std::optional<float>& v) { key += v ? "|" + std::to_string(*v) : "|-"; };
    auto addColor = [&](const std::optional<Color>& v) { key += v ? "|" + colorKey(*v) : "|-"; };
    addNumber(m_Emission);
    addColor(m_ShadowColor);
    addColor(m_RimColor);
    addNumber(m_Rim);
    addNumber(m_RimPower);
    addNumber(m_Outline);
    addColor(m_OutlineColor);
    if (auto found = fromCache(cache, key)) return found;

    auto material = Material::create(m_Shader);
    material->setName("Shape " + std::string(enumName(m_Kind)));
    material->setColor("_Color", m_Color);
    if (Texture* texture = m_Texture.get()) {
        // A picture laid more than once across a shape is meant to tile.
        if (m_Tiling.x != 1 || m_Tiling.y != 1) texture->setWrap(WrapMode::Repeat);
        material->setTexture("_MainTex", m_Texture);
        material->setTextureScale("_MainTex", m_Tiling);
    }
    if (m_Emission) material->setFloat("_ColorPower", *m_Emission);
    if (m_ShadowColor) material->setColor("_ShadowColor", *m_ShadowColor);
    if (m_RimColor) material->setColor("_RimColor", *m_RimColor);
    if (m_Rim) material->setFloat("_RimColorPower", *m_Rim);
    if (m_RimPower) material->setFloat("_RimPower", *m_RimPower);
    if (m_Outline) material->setFloat("_Outline", *m_Outline);
    if (m_OutlineColor) material->setColor("_OutlineColor", *m_OutlineColor);
    cache[key] = Ref<Material>(material);
    return material;
}

namespace {
void fill(GameObject& host, const std::function<std::shared_ptr<Mesh>()>& mesh,
          const std::function<std::shared_ptr<Material>()>& material, bool replace) {
    Ref<MeshHolder> holder = host.getComponent<MeshHolder>();
    if (!holder) holder = host.addComponent<MeshHolder>();
    if (replace || !holder->sharedMesh()) holder->setSharedMesh(Ref<Mesh>(mesh()));
    Ref<MeshRenderer> renderer = host.getComponent<MeshRenderer>();
    if (!renderer) renderer = host.addComponent<MeshRenderer>();
    if (replace || !renderer->sharedMaterial()) renderer->setSharedMaterial(Ref<Material>(material()));
}
}  // namespace

void Shape::onCreate() {
    m_KeptTexture = m_Texture.lock();
    fill(gameObject(), [this] { return sharedMesh(); }, [this] { return sharedMaterial(); }, false);
}

void Shape::apply() {
    m_KeptTexture = m_Texture.lock();
    fill(gameObject(), [this] { return sharedMesh(); }, [this] { return sharedMaterial(); }, true);
}

}  // namespace Braxo
