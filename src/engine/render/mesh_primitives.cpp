// The built-in shapes the figure, ground and prop kits are assembled from.
#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"

namespace Braxo {

namespace {

using Builder = detail::MeshBuilder;

// A lathe ring whose normal leans by `up` (-1 at the bottom pole, 1 at the top) out of the plane.
Builder::Ring ringAt(float y, float radius, float up, float v) {
    // The radial part completes a unit normal: up 0 gives 1, up 0.6 gives 0.8. The max keeps
    // rounding at a pole from handing sqrt a negative number.
    return {y, radius, std::sqrt(std::max(0.0f, 1.0f - up * up)), up, v};
}

std::shared_ptr<Mesh> cube() {
    Builder b;
    const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : normals) {
        // Two axes across the face.
        const Vector3 u = std::abs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        // u must not be parallel to n, or this product would be zero; hence x for the top and
        // bottom faces and y for the sides. For n = (0, 0, -1), v is (1, 0, 0), so on the sides
        // the texture's first coordinate runs up the face.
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
    std::vector<Builder::Ring> profile;
    for (int r = 0; r <= rings; ++r) {
        // With 12 bands, r = 3 gives 45 degrees: up is -0.707, and both the height (-0.354) and
        // the radius (0.354) are half of a unit direction, which is also the normal.
        const float polar = kPi * float(r) / float(rings);  // 0 at the bottom pole
        const float up = -std::cos(polar);
        profile.push_back(ringAt(up * 0.5f, std::sin(polar) * 0.5f, up, float(r) / float(rings)));
    }
    b.lathe(segments, profile);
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
            // Rows hold 11 vertices, so the cell at x = 2, z = 3 has corners 35, 36, 47 and 46.
            const uint32_t a = uint32_t(z * (kCells + 1) + x);
            b.quad(a, a + 1, a + kCells + 2, a + kCells + 1, n);
        }
    return b.finish("Plane");
}

std::shared_ptr<Mesh> cylinder(int segments) {
    Builder b;
    // The side's normals stay level. The discs add rim vertices of their own, so the caps are lit
    // flat and the edge stays sharp.
    b.lathe(segments, {ringAt(-1.0f, 0.5f, 0, 0), ringAt(1.0f, 0.5f, 0, 1)});
    b.disc(1.0f, 0.5f, segments, {0, 1, 0});
    b.disc(-1.0f, 0.5f, segments, {0, -1, 0});
    return b.finish("Cylinder");
}

std::shared_ptr<Mesh> capsule(int segments) {
    Builder b;
    const int cap = std::max(segments / 4, 2);
    // Rings: the lower hemisphere, then the upper one; the straight part joins them.
    std::vector<Builder::Ring> profile;
    for (int r = 0; r <= cap * 2 + 1; ++r) {
        const bool upper = r > cap;
        // The equator comes twice, once for each hemisphere. With cap = 6, r = 6 and r = 7 both
        // give k = 6, at heights -0.5 and 0.5; the lathe's band between them is the straight part.
        // Texture v follows height, so that part spans 0.25 to 0.75.
        const int k = upper ? r - 1 : r;  // 0..2 cap
        const float polar = kPi * float(k) / float(cap * 2);
        const float up = -std::cos(polar);
        const float y = up * 0.5f + (upper ? 0.5f : -0.5f);
        profile.push_back(ringAt(y, std::sin(polar) * 0.5f, up, (y + 1.0f) * 0.5f));
    }
    b.lathe(segments, profile);
    return b.finish("Capsule");
}
}  // namespace

std::shared_ptr<Mesh> Mesh::makePrimitive(PrimitiveKind kind, int segments) {
    // The lower bound also keeps the lathe and disc from dividing by zero. Cube, quad and plane
    // ignore the count.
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
    // A value outside the enum ends up here as a cube, whereas primitive() returns an empty
    // reference for it.
    return cube();
}

Ref<Mesh> Mesh::primitive(PrimitiveKind kind) {
    static std::shared_ptr<Mesh> shapes[6];
    const size_t i = size_t(kind);
    if (i >= 6) return {};
    // Made on first request with the default 24 segments, then held for the rest of the run. All
    // callers share it, so anything that needs to edit a shape should take a new one from
    // makePrimitive.
    if (!shapes[i]) shapes[i] = makePrimitive(kind);
    return Ref<Mesh>(shapes[i]);
}

}  // namespace Braxo
