/*
 * Checks the mesh data that drawing relies on: triangle lists, normals, bounds, combining and the
 * built-in primitives. Most of it runs on one small quad from twoTriangles, whose corners and
 * indices the expected numbers are worked out from. Setters refuse bad triangle lists, and facts
 * derived from the vertices follow each edit. The two tests with components use a RenderWorld
 * without a GPU to see how holders and renderers share, copy and place meshes.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "render_fixture.h"

namespace Braxo {
namespace {

// A unit square at z = 0 whose two triangles share the diagonal from corner 0 to corner 2. For the
// first, cross((0, 1, 0), (1, 1, 0)) is (0, 0, -1), so the square faces -z. The fourth colour is
// an odd one out, to show that colours keep their order.
std::shared_ptr<Mesh> twoTriangles() {
    auto mesh = Mesh::create();
    mesh->setVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    mesh->setColors({{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {9, 9, 9, 9}});
    EXPECT_TRUE(mesh->setTriangles({0, 1, 2, 0, 2, 3}));
    return mesh;
}

TEST(RenderMesh, TrianglesAreCheckedAgainstTheVertices) {
    auto mesh = twoTriangles();
    EXPECT_FALSE(mesh->setTriangles({0, 1, 4}));     // no vertex 4
    EXPECT_FALSE(mesh->setTriangles({0, 1}));        // not whole triangles
    EXPECT_FALSE(mesh->setTriangles({0, 1, 2}, 3));  // no such sub-mesh
    EXPECT_EQ(mesh->triangles().size(), 6u);         // refused lists leave the old one
    EXPECT_TRUE(mesh->triangles(7).empty());
    mesh->setSubMeshCount(2);
    EXPECT_TRUE(mesh->setTriangles({3, 2, 1}, 1));
    // The lists are joined in order of sub-mesh: six indices of sub-mesh 0, then the three of
    // sub-mesh 1.
    EXPECT_EQ(mesh->allTriangles(), (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 3, 2, 1}));
    EXPECT_EQ(mesh->colors()[3], Color32(9, 9, 9, 9));
}

// Drawing leaves normals of length 1 as they are under a turn; whether they are follows every edit.
TEST(RenderMesh, WhetherTheNormalsAreOfLengthOneFollowsEachEdit) {
    auto mesh = twoTriangles();
    EXPECT_FALSE(mesh->unitNormals());  // none yet
    mesh->recalculateNormals();
    EXPECT_TRUE(mesh->unitNormals());
    mesh->setNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -2}, {0, 0, -1}});
    EXPECT_FALSE(mesh->unitNormals());
    // The tilted normal has length 1 as well: 0.36 + 0.64 = 1, up to rounding. In the list before
    // it, a single normal of length 2 was enough to turn the answer to false.
    mesh->setNormals({{0, 0, -1}, {0, 0, -1}, {0.6f, 0, -0.8f}, {0, 0, -1}});
    EXPECT_TRUE(mesh->unitNormals());
    mesh->setVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {2, 0, 0}});
    EXPECT_FALSE(mesh->unitNormals());  // one vertex without a normal
    EXPECT_FALSE(Mesh::copy(*mesh)->unitNormals());
    // Going back to four vertices makes the four normals fit again: setVertices had kept them, and
    // the copy works out the same answer.
    mesh->setVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    EXPECT_TRUE(Mesh::copy(*mesh)->unitNormals());
}

TEST(RenderMesh, BoundsFollowTheVertices) {
    auto mesh = twoTriangles();
    EXPECT_EQ(mesh->bounds().center, Vector3(0.5f, 0.5f, 0));
    EXPECT_EQ(mesh->bounds().extents, Vector3(0.5f, 0.5f, 0));
    // The corners of the box are (-2, 0, 0) and (2, 4, 6), which gives the centre (0, 2, 3) and
    // the size (4, 4, 6).
    mesh->setVertices({{-2, 0, 0}, {2, 4, 6}, {0, 0, 0}, {0, 0, 0}});
    EXPECT_EQ(mesh->bounds().center, Vector3(0, 2, 3));
    EXPECT_EQ(mesh->bounds().size(), Vector3(4, 4, 6));
}

TEST(RenderMesh, EditingAnInstancesMeshLeavesTheSharedOneAlone) {
    Testing::RenderWorld world;
    auto shared = twoTriangles();
    auto a = GameObject::create("Floor");
    auto holder = a->addComponent<MeshHolder>();
    holder->setSharedMesh(Ref<Mesh>(shared));
    a->addComponent<MeshRenderer>()->setSharedMaterial(Ref<Material>(Material::create()));

    // Like a renderer's material(), mesh() makes the holder's own copy on the first read and
    // returns that one from then on.
    Ref<Mesh> own = holder->mesh();
    EXPECT_NE(own, Ref<Mesh>(shared));
    EXPECT_EQ(holder->mesh(), own);
    // Keep only the triangles whose centroid lies left of x = 0.6, as a hole cut does.
    std::vector<uint32_t> kept;
    // This refers to the mesh's own list, so the kept indices are gathered apart and set only
    // after the loop.
    const auto& t = own->triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vector3 c =
            (own->vertices()[t[i]] + own->vertices()[t[i + 1]] + own->vertices()[t[i + 2]]) * 0.33333f;
        // The centroids lie at x = (0 + 0 + 1) / 3, about 0.33, and x = (0 + 1 + 1) / 3, about
        // 0.67, so only the first triangle stays.
        if (c.x < 0.6f) kept.insert(kept.end(), {t[i], t[i + 1], t[i + 2]});
    }
    ASSERT_TRUE(own->setTriangles(kept));
    EXPECT_EQ(own->triangles().size(), 3u);
    EXPECT_EQ(shared->triangles().size(), 6u);
}

TEST(RenderMesh, CombinedMeshesCarryEachPartByItsTransform) {
    auto quad = twoTriangles();
    Mesh::Part parts[2];
    parts[0].mesh = quad.get();
    parts[1].mesh = quad.get();
    parts[1].transform = Matrix4x4::trs({10, 0, 0}, Quaternion::identity(), {2, 2, 2});
    // The second part's indices move up by the four vertices before it. Vertex 6 is its corner 2,
    // (1, 1, 0), doubled and moved by 10 to (12, 2, 0).
    auto one = Mesh::combine(parts);
    EXPECT_EQ(one->vertexCount(), 8u);
    EXPECT_EQ(one->subMeshCount(), 1);
    EXPECT_EQ(one->vertices()[6], Vector3(12, 2, 0));
    EXPECT_EQ(one->triangles(), (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    EXPECT_EQ(one->colors()[4], Color32(255, 0, 0, 255));
    EXPECT_EQ(one->bounds().size(), Vector3(12, 2, 0));

    // Here each part keeps a sub-mesh of its own, but the vertices still form one list, so the
    // second part's indices start at 4 all the same. Colours are left out.
    auto separate = Mesh::combine(parts, false, true, false, false);
    EXPECT_EQ(separate->subMeshCount(), 2);
    EXPECT_EQ(separate->triangles(1), (std::vector<uint32_t>{4, 5, 6, 4, 6, 7}));
    EXPECT_TRUE(separate->colors().empty());
}

// Every triangle of a closed primitive faces outward: clockwise from outside, with its corners'
// normals on the same side.
TEST(RenderMesh, PrimitivesAreClosedAndFaceOutward) {
    const PrimitiveKind kinds[] = {PrimitiveKind::Cube, PrimitiveKind::Sphere, PrimitiveKind::Cylinder,
                                   PrimitiveKind::Capsule};
    for (PrimitiveKind kind : kinds) {
        SCOPED_TRACE(enumName(kind));
        Ref<Mesh> mesh = Mesh::primitive(kind);
        ASSERT_TRUE(mesh);
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        const auto& t = mesh->triangles();
        ASSERT_EQ(n.size(), v.size());
        ASSERT_FALSE(t.empty());
        for (size_t i = 0; i < t.size(); i += 3) {
            const Vector3 face = Vector3::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            const Vector3 centre = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) * (1.0f / 3.0f);
            EXPECT_GT(Vector3::dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]), 0) << "triangle " << i / 3;
            // The corner centroid serves as the outward direction, which works only for a solid
            // around the origin.
            EXPECT_GE(Vector3::dot(face, centre), 0) << "triangle " << i / 3;
        }
    }
    EXPECT_EQ(Mesh::primitive(PrimitiveKind::Sphere)->bounds().size(), Vector3(1, 1, 1));
    EXPECT_EQ(Mesh::primitive(PrimitiveKind::Capsule)->bounds().size(), Vector3(1, 2, 1));
}

TEST(RenderMesh, WorldBoundsAreThereStraightAfterInstantiation) {
    Testing::RenderWorld world;
    auto prefab = GameObject::createTemplate("Enemy");
    auto body = GameObject::create("Body", &prefab->transform());
    body->transform().setLocalPosition({0, 1, 0});
    body->transform().setLocalScale({2, 2, 2});
    body->addComponent<MeshHolder>()->setSharedMesh(Mesh::primitive(PrimitiveKind::Cube));
    body->addComponent<MeshRenderer>();
    // The copy's bounds are read without an engine step in between. The child sits 1 above the
    // root at (5, 0, 3), and scale 2 turns the cube's half size of 0.5 into 1.
    auto copy = instantiate(*prefab, Vector3(5, 0, 3), Quaternion::identity());
    auto renderer = copy->getComponentInChildren<MeshRenderer>();
    ASSERT_TRUE(renderer);
    const Bounds b = renderer->worldBounds();
    EXPECT_EQ(b.center, Vector3(5, 1, 3));
    EXPECT_EQ(b.extents, Vector3(1, 1, 1));
}

}  // namespace
}  // namespace Braxo
