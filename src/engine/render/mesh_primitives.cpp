// The built-in shapes the figure, ground and prop kits are assembled from.
#include "engine/render/mesh.h"

namespace Braxo {

namespace {
constexpr float kTwoPi = 2.0f * kPi;

class Builder {
  public:
    uint32_t vertex(Vector3 p, Vector3 n, Vector2 uv) {
        m_Vertices.push_back(p);
        m_Normals.push_back(n);
        m_Uvs.push_back(uv);
        return uint32_t(m_Vertices.size() - 1);
    }
    // Winds the triangle clockwise as seen from the side `outward` points to.
    void triangle(uint32_t a, uint32_t b, uint32_t c, Vector3 outward) {
        const Vector3 n = Vector3::cross(m_Vertices[b] - m_Vertices[a], m_Vertices[c] - m_Vertices[a]);
        if (Vector3::dot(n, outward) < 0) std::swap(b, c);
        m_Triangles.insert(m_Triangles.end(), {a, b, c});
    }
    void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, Vector3 outward) {
        triangle(a, b, c, outward);
        triangle(a, c, d, outward);
    }
    // A grid of rings from `fromRing` to `toRing`: ring r of (segments + 1) vertices (the seam doubled
    // for its uvs) at height and radius given by `ringAt`.
    template <class F>
    void lathe(int segments, int rings, F ringAt) {
        const uint32_t start = uint32_t(m_Vertices.size());
        for (int r = 0; r <= rings; ++r) {
            float y, radius, ny, v;
            ringAt(r, y, radius, ny, v);
            const float nr = std::sqrt(std::max(0.0f, 1.0f - ny * ny));
            for (int s = 0; s <= segments; ++s) {
                const float a = kTwoPi * float(s) / float(segments);
                const float cx = std::sin(a), cz = std::cos(a);
                vertex({cx * radius, y, cz * radius}, Vector3(cx * nr, ny, cz * nr).normalized(),
                       {float(s) / float(segments), v});
            }
        }
        const uint32_t stride = uint32_t(segments + 1);
        for (int r = 0; r < rings; ++r)
            for (int s = 0; s < segments; ++s) {
                const uint32_t a = start + uint32_t(r) * stride + uint32_t(s), b = a + 1, c = a + stride + 1,
                               d = a + stride;
                const Vector3 out = m_Normals[a] + m_Normals[b] + m_Normals[c] + m_Normals[d];
                // Rings that shrink to a point give degenerate halves; keep only the real triangle.
                if ((m_Vertices[a] - m_Vertices[b]).sqrMagnitude() < 1e-12f)
                    triangle(a, c, d, out);
                else if ((m_Vertices[c] - m_Vertices[d]).sqrMagnitude() < 1e-12f)
                    triangle(a, b, c, out);
                else
                    quad(a, b, c, d, out);
            }
    }
    void disc(float y, float radius, int segments, Vector3 normal) {
        const uint32_t centre = vertex({0, y, 0}, normal, {0.5f, 0.5f});
        const uint32_t start = uint32_t(m_Vertices.size());
        for (int s = 0; s <= segments; ++s) {
            const float a = kTwoPi * float(s) / float(segments);
            vertex({std::sin(a) * radius, y, std::cos(a) * radius}, normal,
                   {0.5f + std::sin(a) * 0.5f, 0.5f + std::cos(a) * 0.5f});
        }
        for (int s = 0; s < segments; ++s)
            triangle(centre, start + uint32_t(s), start + uint32_t(s) + 1, normal);
    }
    std::shared_ptr<Mesh> finish(const char* name) {
        auto mesh = Mesh::create();
        mesh->setName(name);
        mesh->setVertices(std::move(m_Vertices));
        mesh->setNormals(std::move(m_Normals));
        mesh->setUvs(std::move(m_Uvs));
        mesh->setTriangles(std::move(m_Triangles));
        return mesh;
    }

  private:
    std::vector<Vector3> m_Vertices, m_Normals;
    std::vector<Vector2> m_Uvs;
    std::vector<uint32_t> m_Triangles;
};

std::shared_ptr<Mesh> cube() {
    Builder b;
    const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : normals) {
        // Two axes across the face.
        const Vector3 u = std::abs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        const Vector3 v = Vector3::cross(n, u);
        const Vector3 c = n * 0.5f;
        const uint32_t i0 = b.vertex(c - u * 0.5f - v * 0.5f, n, {0, 0});
        const uint32_t i1 = b.vertex(c + u * 0.5f - v * 0.5f, n, {1, 0});
        const uint32_t i2 = b.vertex(c + u * 0.5f + v * 0.5f, n, {1, 1});
        const uint32_t i3 = b.vertex(c - u * 0.5f + v * 0.5f, n, {0, 1});
        b.quad(i0, i1, i2, i3, n);
    }
    return b.finish("Cube");
}

std::shared_ptr<Mesh> sphere(int segments) {
    Builder b;
    const int rings = std::max(segments / 2, 2);
    b.lathe(segments, rings, [&](int r, float& y, float& radius, float& ny, float& v) {
        const float polar = kPi * float(r) / float(rings);  // 0 at the bottom pole
        ny = -std::cos(polar);
        y = ny * 0.5f;
        radius = std::sin(polar) * 0.5f;
        v = float(r) / float(rings);
    });
    return b.finish("Sphere");
}

std::shared_ptr<Mesh> quad() {
    Builder b;
    const Vector3 n{0, 0, -1};
    const uint32_t i0 = b.vertex({-0.5f, -0.5f, 0}, n, {0, 0});
    const uint32_t i1 = b.vertex({0.5f, -0.5f, 0}, n, {1, 0});
    const uint32_t i2 = b.vertex({0.5f, 0.5f, 0}, n, {1, 1});
    const uint32_t i3 = b.vertex({-0.5f, 0.5f, 0}, n, {0, 1});
    b.quad(i0, i1, i2, i3, n);
    return b.finish("Quad");
}

std::shared_ptr<Mesh> plane() {
    Builder b;
    constexpr int kCells = 10;
    const Vector3 n{0, 1, 0};
    for (int z = 0; z <= kCells; ++z)
        for (int x = 0; x <= kCells; ++x)
            b.vertex({float(x) - 5.0f, 0, float(z) - 5.0f}, n, {float(x) / kCells, float(z) / kCells});
    for (int z = 0; z < kCells; ++z)
        for (int x = 0; x < kCells; ++x) {
            const uint32_t a = uint32_t(z * (kCells + 1) + x);
            b.quad(a, a + 1, a + kCells + 2, a + kCells + 1, n);
        }
    return b.finish("Plane");
}

std::shared_ptr<Mesh> cylinder(int segments) {
    Builder b;
    b.lathe(segments, 1, [](int r, float& y, float& radius, float& ny, float& v) {
        y = r == 0 ? -1.0f : 1.0f;
        radius = 0.5f;
        ny = 0;
        v = float(r);
    });
    b.disc(1.0f, 0.5f, segments, {0, 1, 0});
    b.disc(-1.0f, 0.5f, segments, {0, -1, 0});
    return b.finish("Cylinder");
}

std::shared_ptr<Mesh> capsule(int segments) {
    Builder b;
    const int cap = std::max(segments / 4, 2);
    // Rings: the lower hemisphere, then the upper one; the straight part joins them.
    b.lathe(segments, cap * 2 + 1, [&](int r, float& y, float& radius, float& ny, float& v) {
        const bool upper = r > cap;
        const int k = upper ? r - 1 : r;  // 0..2 cap
        const float polar = kPi * float(k) / float(cap * 2);
        ny = -std::cos(polar);
        radius = std::sin(polar) * 0.5f;
        y = ny * 0.5f + (upper ? 0.5f : -0.5f);
        v = (y + 1.0f) * 0.5f;
    });
    return b.finish("Capsule");
}
}  // namespace

std::shared_ptr<Mesh> Mesh::makePrimitive(PrimitiveKind kind, int segments) {
    segments = std::clamp(segments, 4, 256);
    switch (kind) {
        case PrimitiveKind::Cube:
            return cube();
        case PrimitiveKind::Sphere:
            return sphere(segments);
        case PrimitiveKind::Quad:
            return quad();
        case PrimitiveKind::Plane:
            return plane();
        case PrimitiveKind::Cylinder:
            return cylinder(segments);
        case PrimitiveKind::Capsule:
            return capsule(segments);
    }
    return cube();
}

Ref<Mesh> Mesh::primitive(PrimitiveKind kind) {
    static std::shared_ptr<Mesh> shapes[6];
    const size_t i = size_t(kind);
    if (i >= 6) return {};
    if (!shapes[i]) shapes[i] = makePrimitive(kind);
    return Ref<Mesh>(shapes[i]);
}

}  // namespace Braxo
