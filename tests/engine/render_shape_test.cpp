#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/render/shape.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "render_fixture.h"

namespace Braxo {
namespace {

struct KindCase {
    ShapeKind kind;
    Vector3 size, pivot;
    Bounds expected;
    bool closed;  // a solid whose faces all look away from its middle
};

Ref<Shape> makeShape(ShapeKind kind, Vector3 size = {1, 1, 1}, Vector3 pivot = {}) {
    auto shape = GameObject::create("Part")->addComponent<Shape>();
    shape->setKind(kind);
    shape->setSize(size);
    shape->setPivot(pivot);
    shape->apply();
    return shape;
}

// Culling keeps faces wound as their normals point; a face the other way round would vanish. A
// closed solid's faces also all look away from its middle.
void expectFacesOut(const Mesh& mesh, bool closed) {
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& t = mesh.triangles();
    ASSERT_FALSE(t.empty());
    const Vector3 centre = mesh.bounds().center;
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vector3 face = Vector3::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        const Vector3 middle = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) * (1.0f / 3);
        const Vector3 normal = n[t[i]] + n[t[i + 1]] + n[t[i + 2]];
        ASSERT_GT(Vector3::dot(face, normal), 0) << "triangle " << i / 3 << " is lit from behind";
        if (closed) ASSERT_GT(Vector3::dot(face, middle - centre), 0) << "triangle " << i / 3;
    }
}

TEST(RenderShape, EveryKindFillsItsBoxAroundThePivotAndFacesOut) {
    Testing::RenderWorld world;
    const KindCase cases[] = {
        {ShapeKind::Cube, {2, 1, 1}, {}, Bounds({0, 0, 0}, {2, 1, 1}), true},
        {ShapeKind::Sphere, {1, 1, 1}, {0, -0.5f, 0}, Bounds({0, 0.5f, 0}, {1, 1, 1}), true},
        {ShapeKind::Cylinder, {0.5f, 2, 0.5f}, {0, 0.5f, 0}, Bounds({0, -1, 0}, {0.5f, 2, 0.5f}), true},
        {ShapeKind::Cone, {1, 1, 1}, {}, Bounds({0, 0, 0}, {1, 1, 1}), true},
        {ShapeKind::Capsule, {0.4f, 1, 0.4f}, {}, Bounds({0, 0, 0}, {0.4f, 1, 0.4f}), true},
        {ShapeKind::Dome, {1, 0.5f, 1}, {0, -0.5f, 0}, Bounds({0, 0.25f, 0}, {1, 0.5f, 1}), true},
        {ShapeKind::Torus, {1, 1, 1}, {}, Bounds({0, 0, 0}, {1, 0.175f, 1}), false},
        {ShapeKind::Quad, {2, 3, 1}, {}, Bounds({0, 0, 0}, {2, 3, 0}), false},
        {ShapeKind::Plane, {4, 1, 4}, {0.5f, 0, 0}, Bounds({-2, 0, 0}, {4, 0, 4}), false},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(enumName(c.kind));
        Ref<Shape> shape = makeShape(c.kind, c.size, c.pivot);
        Ref<Mesh> mesh = shape->gameObject().getComponent<MeshHolder>()->sharedMesh();
        ASSERT_TRUE(mesh);
        const Bounds b = mesh->bounds();
        // Round kinds are polygons inside their circles: across, they may fall a little short.
        for (int axis = 0; axis < 3; ++axis) {
            const float want = (&c.expected.extents.x)[axis], got = (&b.extents.x)[axis];
            EXPECT_NEAR((&b.center.x)[axis], (&c.expected.center.x)[axis], 0.01f) << "axis " << axis;
            EXPECT_LE(got, want + 0.001f) << "axis " << axis;
            EXPECT_GE(got, want * 0.94f - 0.001f) << "axis " << axis;
        }
        expectFacesOut(*mesh, c.closed);
    }
}

TEST(RenderShape, ShapesThatLookAlikeShareMeshAndMaterialAndKeepWhatTheyAreGiven) {
    Testing::RenderWorld world;
    Ref<Shape> a = makeShape(ShapeKind::Sphere), b = makeShape(ShapeKind::Sphere);
    auto rendererOf = [](const Ref<Shape>& s) { return s->gameObject().getComponent<MeshRenderer>(); };
    auto meshOf = [](const Ref<Shape>& s) {
        return s->gameObject().getComponent<MeshHolder>()->sharedMesh();
    };
    EXPECT_EQ(meshOf(a), meshOf(b));
    EXPECT_EQ(rendererOf(a)->sharedMaterial(), rendererOf(b)->sharedMaterial());
    EXPECT_EQ(rendererOf(a)->sharedMaterial()->shader()->name(), "Braxo/Toon");

    b->setColor(Color(1, 0, 0, 1));
    b->apply();
    EXPECT_EQ(meshOf(a), meshOf(b));
    EXPECT_NE(rendererOf(a)->sharedMaterial(), rendererOf(b)->sharedMaterial());
    EXPECT_EQ(rendererOf(b)->sharedMaterial()->color(), Color(1, 0, 0, 1));

    // A copy of a live part keeps the material game code tinted, not the shape's own.
    rendererOf(b)->material()->setColor(Color(0, 1, 0, 1));
    Ref<GameObject> copy = instantiate(b->gameObject());
    EXPECT_EQ(copy->getComponent<MeshRenderer>()->sharedMaterial()->color(), Color(0, 1, 0, 1));
    EXPECT_EQ(copy->getComponents<MeshRenderer>().size(), 1u);
}

TEST(RenderShape, ATemplatePartComesAliveWithItsLookSetByName) {
    Testing::RenderWorld world;
    AssetLoader textures = assetLoader(AssetKind::Texture), atlases = assetLoader(AssetKind::SpriteAtlas);
    registerRenderTypes();
    registerAssetLoader(AssetKind::Texture, textures);
    registerAssetLoader(AssetKind::SpriteAtlas, atlases);
    auto part = GameObject::createTemplate("Part");
    Ref<Component> added = part->addComponent("Braxo.Shape");
    ASSERT_TRUE(added);
    EXPECT_FALSE(part->getComponent<MeshRenderer>());  // nothing in a template runs
    const TypeInfo& type = added->type();
    ASSERT_TRUE(type.field("rim"));
    auto shape = added.as<Shape>();
    shape->setKind(ShapeKind::Cone);

    Ref<GameObject> live = instantiate(*part);
    Ref<MeshRenderer> renderer = live->getComponent<MeshRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(live->getComponent<MeshHolder>()->sharedMesh()->name(), "Cone");
    EXPECT_TRUE(renderer->isActiveAndEnabled());
}

// Round shapes carry coarser levels for drawing small, down to three segments around, each as sound a
// solid as the shape itself; what has no curve has none, and a copy or an edit is drawn as it stands.
TEST(RenderShape, RoundShapesCarryCoarserLevelsThatCopiesAndEditsDrop) {
    Testing::RenderWorld world;
    auto meshOf = [](const Ref<Shape>& s) {
        return s->gameObject().getComponent<MeshHolder>()->sharedMesh();
    };
    // In a box 0.4 across and 1 high: the largest radius of each kind's curves.
    const std::pair<ShapeKind, float> kinds[] = {{ShapeKind::Sphere, 0.5f}, {ShapeKind::Capsule, 0.25f},
                                                 {ShapeKind::Dome, 1.0f},   {ShapeKind::Cylinder, 0.2f},
                                                 {ShapeKind::Cone, 0.2f},   {ShapeKind::Torus, 0.2f}};
    for (auto [kind, radius] : kinds) {
        SCOPED_TRACE(enumName(kind));
        Ref<Mesh> mesh = meshOf(makeShape(kind, {0.4f, 1, 0.4f}));
        ASSERT_TRUE(mesh->hasLevels());
        EXPECT_EQ(&mesh->forPixels(1e6f), mesh.get());
        size_t previous = mesh->vertexCount();
        float pixels = 1e6f;
        for (const Mesh::Level& level : mesh->levels()) {
            EXPECT_LT(level.pixels, pixels);
            EXPECT_LT(level.mesh->vertexCount(), previous);
            EXPECT_EQ(&mesh->forPixels(level.pixels), level.mesh.get());
            expectFacesOut(*level.mesh, kind != ShapeKind::Torus);
            // Showing no picture, a level keeps no copies of a vertex for texture seams.
            const auto& v = level.mesh->vertices();
            const auto& n = level.mesh->normals();
            for (size_t a = 0; a < v.size(); ++a)
                for (size_t b = a + 1; b < v.size(); ++b)
                    ASSERT_FALSE((v[a] - v[b]).magnitude() < 1e-4f && (n[a] - n[b]).magnitude() < 1e-3f)
                        << "vertices " << a << " and " << b;
            pixels = level.pixels;
            previous = level.mesh->vertexCount();
        }
        EXPECT_FLOAT_EQ(mesh->levelRadius(), radius);
    }
    // Four segments around a capsule are a quarter turn each, and so is each step over its ends.
    {
        auto capsule = GameObject::create("Part")->addComponent<Shape>();
        capsule->setKind(ShapeKind::Capsule);
        capsule->setSegments(4);
        capsule->apply();
        EXPECT_EQ(meshOf(capsule)->triangles().size() / 3, 16u);
    }
    // A faceted shape drawn small stays faceted: each triangle lit as one. A face's triangles share
    // their corners: a faceted box has four a face.
    {
        auto box = GameObject::create("Part")->addComponent<Shape>();
        box->setFlat(true);
        box->apply();
        EXPECT_EQ(meshOf(box)->vertexCount(), 24u);
        expectFacesOut(*meshOf(box), true);
        auto gem = GameObject::create("Part")->addComponent<Shape>();
        gem->setKind(ShapeKind::Sphere);
        gem->setFlat(true);
        gem->apply();
        Ref<Mesh> mesh = meshOf(gem);
        ASSERT_TRUE(mesh->hasLevels());
        const Mesh& small = mesh->forPixels(1);
        EXPECT_LT(small.triangles().size(), mesh->triangles().size());
        const auto& n = small.normals();
        const auto& t = small.triangles();
        for (size_t i = 0; i < t.size(); i += 3)
            ASSERT_TRUE(n[t[i]] == n[t[i + 1]] && n[t[i]] == n[t[i + 2]]) << "triangle " << i / 3;
    }
    EXPECT_FALSE(meshOf(makeShape(ShapeKind::Cube))->hasLevels());
    EXPECT_FALSE(meshOf(makeShape(ShapeKind::Plane))->hasLevels());

    Ref<Shape> ball = makeShape(ShapeKind::Sphere);
    Ref<MeshHolder> holder = ball->gameObject().getComponent<MeshHolder>();
    EXPECT_FALSE(holder->mesh()->hasLevels());  // its own copy, free to edit
    Ref<Mesh> shared = meshOf(makeShape(ShapeKind::Sphere, {2, 2, 2}));
    ASSERT_TRUE(shared->hasLevels());
    shared->setColors(std::vector<Color32>(shared->vertexCount(), Color32(255, 0, 0, 255)));
    EXPECT_FALSE(shared->hasLevels());
    EXPECT_EQ(&shared->forPixels(0.1f), shared.get());
}

}  // namespace
}  // namespace Braxo
