#include <gtest/gtest.h>

#include <cmath>

#include "battle/effects/bomb_effects.h"
#include "battle/effects/color_joint.h"
#include "battle/effects/effect_helpers.h"
#include "battle/effects/effect_kit.h"
#include "battle/effects/event_receivers.h"
#include "battle/effects/gimmick_effects.h"
#include "battle/effects/laser_control.h"
#include "battle/effects/material_color.h"
#include "battle/effects/particle_helpers.h"
#include "battle/effects/radius_rotation.h"
#include "battle/effects/scale_up_shots.h"
#include "battle/effects/skill_bullet_effects.h"
#include "battle/effects/skill_effects.h"
#include "battle/effects/tex_atlas_offset.h"
#include "battle/effects/tornado.h"
#include "battle/effects/two_pos_trail.h"
#include "battle/enemies/monster_gimmick_action_base.h"
#include "battle/gimmicks/gimmick_action_002.h"
#include "engine/log_capture.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo::Play {
namespace {

using GM::eElement;

class Effects : public ::testing::Test {
  protected:
    Engine engine;
};

bool finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// An effect without a size factor of its own keeps its particles' start size and speed in step with
// the largest axis of its scale: at its first frame, and, when it follows its scale, whenever that
// changes. A size factor from its skill takes over and sets the scale itself. The particle scaler
// and the tornado of the wind skills do it alike.
template <class Scaler>
void CheckParticleSizesFollowTheEffect(Engine& engine) {
    struct Row {
        const char* what;
        Vector3 scale;
        float effScale, control;
        float size, speed;  // of start size 1 and speed 2
    } rows[] = {
        {"its own scale", {2, 3, 1}, 1, 1, 3, 6},
        {"a shrunk one", {0.5f, 0.25f, 0.5f}, 1, 1, 0.5f, 1},
        {"its own scale under a control", {2, 3, 1}, 1, 0.5f, 1.5f, 3},
        {"a skill's factor", {2, 3, 1}, 4, 0.5f, 2, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto effect = GameObject::create("Effect");
        effect->transform().setLocalScale(row.scale);
        auto system = GameObject::create("Sparks", &effect->transform())->addComponent<ParticleSystem>();
        system->main().startSize = ParticleRange(1);
        system->main().startSpeed = ParticleRange(2);
        auto scaler = effect->addComponent<Scaler>();
        scaler->_effScale = row.effScale;
        scaler->_ScaleControl = row.control;
        scaler->_scaleMove = true;
        engine.step();
        EXPECT_FLOAT_EQ(system->main().startSize.constant(), row.size);
        EXPECT_FLOAT_EQ(system->main().startSpeed.constant(), row.speed);
        // A later change of its scale: followed without a factor, left alone with one.
        effect->transform().setLocalScale({1, 1, 5});
        engine.step();
        const float expected = row.effScale == 1 ? 5 * row.control : row.size;
        EXPECT_FLOAT_EQ(system->main().startSize.constant(), expected);
        destroyImmediate(effect);
    }
}

TEST_F(Effects, ParticleSizesFollowTheLargestAxisOfTheEffect) {
    {
        SCOPED_TRACE("Eff_ParticleScale");
        CheckParticleSizesFollowTheEffect<Eff_ParticleScale>(engine);
    }
    {
        SCOPED_TRACE("Eff_Tornado");
        CheckParticleSizesFollowTheEffect<Eff_Tornado>(engine);
    }
}

TEST_F(Effects, ElementColoursAndMaterialSlots) {
    const auto table = EffectKit::DefaultElementColors();
    ASSERT_EQ(table.size(), 6u);
    // Nothing (6) and anything outside the table show entry 0; None shows grey.
    EXPECT_EQ(EffectKit::ElementColor(table, 6), table[0]);
    EXPECT_EQ(EffectKit::ElementColor(table, -1), table[0]);
    EXPECT_EQ(EffectKit::ElementColor(table, 5), Color(0.3019f, 0, 0.3019f, 1));
    EXPECT_EQ(EffectKit::ElementColor({}, 3), Color::white());

    auto none = std::shared_ptr<Material>(Material::create());
    auto dark = std::shared_ptr<Material>(Material::create());
    SeriaParticlObj p;
    p._none_attributeMaterial = none;
    p._dark_attributeMaterial = dark;
    EXPECT_EQ(p.ForElement(0).get(), none.get());
    EXPECT_EQ(p.ForElement(6).get(), none.get());  // Nothing uses the none slot
    EXPECT_EQ(p.ForElement(5).get(), dark.get());
    EXPECT_FALSE(p.ForElement(2));
    EXPECT_FALSE(p.ForElement(-1));
    EXPECT_FALSE(p.ForElement(7));
}

// A tinted effect: one particle object under an optional parent.
struct Tinted {
    Ref<GameObject> root, effect, particles;
    Ref<Eff_MaterialColor> tint;
    Ref<ParticleSystem> system;

    explicit Tinted(eElement element, float parentScale = -1) {
        if (parentScale > 0) {
            root = GameObject::create("Parent");
            root->transform().setLocalScale(Vector3::one() * parentScale);
        }
        auto tmpl = GameObject::createTemplate("Effect");
        auto child = GameObject::create("Particles", &tmpl->transform());
        auto ps = child->addComponent<ParticleSystem>();
        ps->main().startColor = {1, 1, 1, 0.5f};
        ps->main().startSize = ParticleRange(2);
        ps->main().startSpeed = ParticleRange(4);
        auto t = tmpl->addComponent<Eff_MaterialColor>();
        SeriaParticlObj entry;
        entry._effMeshObj = child;
        t->_effParticleStartColorObj = {entry};
        t->_attributeID = element;
        effect = instantiate(*tmpl, root ? &root->transform() : nullptr);
        tint = effect->getComponent<Eff_MaterialColor>();
        system = effect->getComponentInChildren<ParticleSystem>();
        keep = tmpl;
    }
    std::shared_ptr<GameObject> keep;
};

TEST_F(Effects, TintFollowsTheElementAndTheParentScale) {
    {
        Tinted e(eElement::Nothing);  // no parent: counts as scale 1
        engine.step();
        EXPECT_EQ(e.tint->_attributeColor, Color(0.5f, 0.5f, 0.5f, 1));
        EXPECT_EQ(e.system->main().startColor, Color(0.5f, 0.5f, 0.5f, 0.5f));
        EXPECT_FLOAT_EQ(e.system->main().startSize.constant(), 2);
        EXPECT_FLOAT_EQ(e.system->main().startSpeed.constant(), 4);
    }
    {
        Tinted e(eElement::Flame, 0.1f);  // a small parent counts as 0.25
        engine.step();
        EXPECT_EQ(e.system->main().startColor, Color(1, 0, 0, 0.5f));
        EXPECT_FLOAT_EQ(e.system->main().startSize.constant(), 0.5f);
        EXPECT_FLOAT_EQ(e.system->main().startSpeed.constant(), 1);
    }
}

TEST_F(Effects, EmitWithInfoSkipsZeroSizesAndShortLists) {
    Tinted e(eElement::Aqua);
    engine.step();
    const size_t before = e.system->particleCount();
    e.tint->Emit(std::vector<float>{1, 0, 5});  // size 0: nothing
    EXPECT_EQ(e.system->particleCount(), before);
    e.tint->Emit(std::vector<float>{1, 2});  // too short for the object: nothing, no fault
    EXPECT_EQ(e.system->particleCount(), before);
    e.tint->Emit(std::vector<float>{1, 3, 4.9f});
    EXPECT_EQ(e.system->particleCount(), before + 4);
    EXPECT_FLOAT_EQ(e.system->main().startSize.constant(), 3);
}

TEST_F(Effects, ColourJointWritesTheClampedProductOnlyOnChange) {
    auto o = GameObject::create("Joint");
    auto r = o->addComponent<MeshRenderer>();
    r->setSharedMaterial(std::shared_ptr<Material>(Material::create()));
    auto j = o->addComponent<Eff_ColorJoint>();
    j->_renderer = r;
    j->_matColor = {2, 0.5f, 1, 1};
    j->_effScriptColor = {1, 1, 1, 0.5f};
    engine.step();
    auto mat = r->material();
    EXPECT_EQ(mat->color("_Color"), Color(1, 0.5f, 1, 0.5f));
    mat->setColor("_Color", Color::black());
    engine.step();  // nothing changed: nothing written
    EXPECT_EQ(mat->color("_Color"), Color::black());
    j->_animColor = {1, 1, 1, 0};
    engine.step();
    EXPECT_EQ(mat->color("_Color").a, 0);

    // Sources that are all white from the start leave the material's authored colour alone.
    auto plain = GameObject::create("Plain");
    auto pr = plain->addComponent<MeshRenderer>();
    pr->setSharedMaterial(std::shared_ptr<Material>(Material::create()));
    pr->material()->setColor("_Color", Color(0.9f, 0.2f, 0.1f, 1));
    plain->addComponent<Eff_ColorJoint>()->_renderer = pr;
    engine.run(2);
    EXPECT_EQ(pr->material()->color("_Color"), Color(0.9f, 0.2f, 0.1f, 1));
}

TEST_F(Effects, AtlasCellsAndMirroring) {
    auto x = Eff_TexAtlasOffset::TexOffX(4, 5, false, 0, 0, 1, false);
    auto y = Eff_TexAtlasOffset::TexOffY(4, 4, 5, false, 0, 0, 1);
    EXPECT_NEAR(x.scale, 0.25f, 1e-6);
    EXPECT_NEAR(y.scale, 0.244f, 1e-6);
    EXPECT_NEAR(x.offset, 0.253f, 1e-6);
    EXPECT_NEAR(y.offset, 0.503f, 1e-6);
    auto m = Eff_TexAtlasOffset::TexOffX(4, 5, true, 0, 0, 1, false);
    EXPECT_NEAR(m.scale, -0.25f, 1e-6);
    EXPECT_NEAR(m.offset, 0.503f, 1e-6);  // one cell to the right
    // A negative scroll wraps below zero back into the atlas.
    auto s = Eff_TexAtlasOffset::TexOffY(4, 4, 0, false, -1, 0.5f, 1);
    EXPECT_GE(s.offset, 0);
}

// A flip-book of four cells published for its owner (it has no renderer of its own): one pass over
// the cells a second, held on the last one unless it loops; a scrolling cell wraps after one width.
TEST_F(Effects, AtlasFlipBookStepsItsCellsAndScrolls) {
    auto book = GameObject::create("Book")->addComponent<Eff_TexAtlasOffset>();
    book->_Partition = {4, 1};
    book->_patternAnime = true;
    book->_Tex_IDB = 3;
    engine.step();
    EXPECT_EQ(book->_Partition_X, 4);
    EXPECT_NEAR(book->_ext_Scale.x, 0.25f, 1e-6);
    EXPECT_NEAR(book->_ext_Scale.y, 0.976f, 1e-6);
    EXPECT_NEAR(book->_ext_Offset.x, 0.003f, 1e-6);
    EXPECT_NEAR(book->_ext_AlphaOffset.x, 0.003f, 1e-6);  // the alpha set follows the main cells
    struct Sample {
        int frames, cell;
    };
    for (const Sample& s : {Sample{24, 1}, Sample{20, 2}, Sample{30, 3}, Sample{60, 3}}) {
        for (int i = 0; i < s.frames; ++i) engine.step();
        EXPECT_EQ(book->_Tex_ID, s.cell) << s.frames;
        EXPECT_NEAR(book->_ext_Offset.x, (static_cast<float>(s.cell) + 0.012f) / 4, 1e-5) << s.frames;
    }
    EXPECT_TRUE(book->_patterntimeStop);

    book->_patternLoopStop = true;  // looping: the pass starts again
    book->Reset();
    for (int i = 0; i < 100; ++i) engine.step();
    EXPECT_FALSE(book->_patterntimeStop);
    EXPECT_LT(book->_patterntime, 1);

    auto scroll = GameObject::create("Scroll")->addComponent<Eff_TexAtlasOffset>();
    scroll->_CuvID = 1;
    scroll->_CuvID_Xtri = true;
    engine.step();
    EXPECT_TRUE(scroll->_UVTrigger);
    for (int i = 0; i < 30; ++i) engine.step();
    EXPECT_NEAR(scroll->_ext_Offset.x, 0.512f, 0.02f);
    for (int i = 0; i < 60; ++i) engine.step();
    EXPECT_NEAR(scroll->_ext_Offset.x, 0.512f, 0.02f);  // wrapped after a whole width
}

TEST_F(Effects, TrailHistoryIsSizedForANormalFrameInAPause) {
    EXPECT_EQ(Eff_TwoPosTrail::MaxFrameFor(1, 1.0f / 60.0f), 77);
    EXPECT_EQ(Eff_TwoPosTrail::MaxFrameFor(1, 1), 2);
    EXPECT_EQ(Eff_TwoPosTrail::MaxFrameFor(1, 0), 77);  // a pause or cut-in
}

TEST_F(Effects, TrailBuildsItsMeshAndSkipsWhileUnbuilt) {
    auto blade = GameObject::create("Blade");
    auto a = GameObject::create("Base", &blade->transform());
    auto b = GameObject::create("Tip", &blade->transform());
    b->transform().setLocalPosition({0, 0, 2});
    engine.time().setTimeScale(0);
    engine.step();
    auto trail = blade->addComponent<Eff_TwoPosTrail>();
    trail->_pointStart = a;
    trail->_pointEnd = b;
    trail->onCreate();  // the fields are written after the add: size again as the template would
    EXPECT_EQ(trail->MaxFrame, 77);
    // No element source and _trailStrat set: never built, and the after-animation steps wait.
    engine.run(3);
    EXPECT_FALSE(trail->mInited);
    EXPECT_FALSE(GameObject::find("Trail(material:)"));

    engine.time().setTimeScale(1);
    trail->_trailStrat = false;  // builds itself in the per-frame step
    engine.run(5);
    ASSERT_TRUE(trail->mInited);
    auto* pool = trail->mVertexPool.get();
    EXPECT_EQ(pool->VertexTotal, 220);
    EXPECT_EQ(pool->IndexTotal, 762);
    EXPECT_EQ(trail->mSpline.ControlPoints().size(), 77u);
    for (int i = 0; i < 183; ++i) EXPECT_TRUE(finite(pool->Vertices[static_cast<size_t>(i)])) << i;
    EXPECT_NEAR(trail->mTrailWidth, 2, 1e-5);
}

TEST_F(Effects, SplineWithZeroLengthsSamplesSegmentZero) {
    Spline s;
    for (int i = 0; i < 4; ++i) s.AddControlPoint({1, 0, 0}, {0, 1, 0});
    s.RefreshSpline();
    float f = -1;
    EXPECT_EQ(s.LenToSegment(0.7f, f), s[0]);
    EXPECT_EQ(f, 0);
    EXPECT_TRUE(finite(s.InterpolateByLen(0.5f)));
    EXPECT_EQ(s.InterpolateNormalByLen(0.5f), Vector3(0, 1, 0));
}

TEST_F(Effects, AnimatorTriggerKnowsItsObjectOrParentByNameOrCopyName) {
    auto parent = GameObject::create("Boss(Clone)");
    auto own = GameObject::create("Spark", &parent->transform());
    auto trigger = own->addComponent<Eff_AnimatorTrigger>();
    struct Case {
        const char* name;
        bool named;
    };
    for (const Case& c : {Case{"Boss", true}, Case{"Boss(Clone)", true}, Case{"Spark", true},
                          Case{"Spark(Clone)", false}, Case{"Bos", false}, Case{"", false}})
        EXPECT_EQ(trigger->ObjctNameCheck(c.name), c.named) << c.name;
    own->transform().setParent(nullptr);
    own->setName("Spark(Clone)");
    EXPECT_TRUE(trigger->ObjctNameCheck("Spark"));
    EXPECT_FALSE(trigger->ObjctNameCheck("Boss"));  // no parent any more
}

// The Yata ring's corner hand-over, which an animation event of its template may call: the four
// corner vectors of its shader, and nothing without a material.
TEST_F(Effects, YataRingHandsItsShaderTheFourCorners) {
    auto ring = GameObject::create("Yata")->addComponent<Eff_Radius_Rotation>();
    ring->ShaderHandOver();
    auto material = std::shared_ptr<Material>(Material::create());
    ring->_material = Ref<Material>(material);
    ring->ShaderHandOver();
    EXPECT_EQ(material->vector("_LT"), Vector4(-50, 100, 0, 0));
    EXPECT_EQ(material->vector("_RT"), Vector4(50, 100, 0, 0));
    EXPECT_EQ(material->vector("_LB"), Vector4(-100, 0, 0, 0));
    EXPECT_EQ(material->vector("_RB"), Vector4(100, 0, 0, 0));
}

TEST_F(Effects, TrailPoolLendsGrowsAndRefusesAReturnTwice) {
    ElementPool pool(2);
    Element* a = pool.Get();
    Element* b = pool.Get();
    Element* c = pool.Get();  // past the records made up front: one more is made
    EXPECT_TRUE(a != b && b != c && a != c);
    EXPECT_EQ(pool.CountAll(), 3);
    EXPECT_EQ(pool.CountActive(), 3);
    pool.Release(b);
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_EQ(pool.Get(), b);  // a returned record is lent again before a new one is made
    pool.Release(c);
    ::Braxo::Testing::LogCapture log;
    pool.Release(c);
    EXPECT_TRUE(log.contains("already released"));
}

// A laser with a body, a tip and a capsule.
struct Beam {
    Ref<GameObject> root, body, tip, see;
    Ref<Eff_LaserControl> laser;
    Ref<CapsuleCollider> capsule;

    Beam(float length, float growSeconds, float fadeAt) {
        root = GameObject::create("Laser");
        body = GameObject::create("Line", &root->transform());
        tip = GameObject::create("Top", &root->transform());
        see = GameObject::create("See", &root->transform());
        capsule = root->addComponent<CapsuleCollider>();
        laser = root->addComponent<Eff_LaserControl>();
        laser->_laserLine = body;
        laser->_laserTop = tip;
        laser->_colSeeObj = see;
        laser->_collider = capsule;
        laser->_height = 55;
        laser->_radius = 1;
        laser->_timingA = 0.1f;
        laser->_timingASpeed = growSeconds;
        laser->_fadeOutTiming = fadeAt;
        laser->_fadeOut = 0.2f;
        laser->SetLaserLength(length);
    }
};

TEST_F(Effects, LaserGrowsHurtsAndFades) {
    Beam b(55, 0.5f, 1.5f);
    EXPECT_FALSE(b.capsule->enabled() && b.laser->_st);
    engine.run(12);  // past the warning
    EXPECT_TRUE(b.laser->_st);
    EXPECT_TRUE(b.capsule->enabled());
    EXPECT_LT(b.laser->_laserLineTime, 1);
    engine.run(40);  // grown: steady at full length, sign gone
    EXPECT_FLOAT_EQ(b.body->transform().localScale().z, 1);
    EXPECT_FALSE(b.laser->_signActive());
    engine.run(40);  // just past the fade-out start: the capsule is off and the beam narrows
    EXPECT_FALSE(b.capsule->enabled());
    const float narrowed = b.body->transform().localScale().x;
    EXPECT_GT(narrowed, 0);
    EXPECT_LT(narrowed, 1);
    engine.step();  // the width factor takes the fade level again each frame
    EXPECT_LT(b.body->transform().localScale().x, narrowed * 0.95f);
    EXPECT_FLOAT_EQ(b.body->transform().localScale().z, 1) << "it keeps its length while it narrows";
    engine.run(30);
    EXPECT_TRUE(b.laser->_effectend);
    EXPECT_FLOAT_EQ(b.body->transform().localScale().z, 0);
}

TEST_F(Effects, InstantBeamsLongerThanOneMeshStillEnd) {
    for (float length : {30.0f, 110.0f}) {
        Beam b(length, 0.001f, 0.5f);
        engine.run(60);
        EXPECT_TRUE(b.laser->_effectend) << length;
        EXPECT_FALSE(b.capsule->enabled()) << length;
    }
}

TEST_F(Effects, AStopDuringGrowthEndsTheBeamOnceGrown) {
    Beam b(55, 0.5f, 5);
    engine.run(12);
    b.laser->_laserStop = true;
    engine.run(20);  // still growing: the stop waits
    EXPECT_TRUE(b.capsule->enabled());
    engine.run(8);  // grown, then the fade starts from a width factor of 0: the body is gone at once
    EXPECT_FALSE(b.capsule->enabled());
    EXPECT_FLOAT_EQ(b.body->transform().localScale().z, 0);
    EXPECT_FALSE(b.laser->_effectend);  // the fade level still runs down
    engine.run(20);
    EXPECT_TRUE(b.laser->_effectend);
}

TEST_F(Effects, WarningAreaShapes) {
    EXPECT_EQ(Eff_AttackMarkArea::FanSegments(10, 1, 45 * 0.017453292f), 10);
    std::vector<Vector3> v;
    std::vector<int32_t> idx;
    Eff_AttackMarkArea::BuildFan(1, 45 * 0.017453292f, 10, v, idx);
    EXPECT_EQ(v.size(), 12u);
    EXPECT_EQ(idx.size(), 30u);
    const int m = Eff_AttackMarkArea::FanSegments(10, 1, 2 * 45 * 0.017453292f);
    EXPECT_EQ(m, 20);
    Eff_AttackMarkArea::BuildOutline(1, 2 * 45 * 0.017453292f, 0.1f, m, v, idx);
    EXPECT_EQ(v.size(), 44u);
    EXPECT_EQ(idx.size(), 3u * 42u);
    // One segment (the first moments of the growth): every vertex is a number.
    Eff_AttackMarkArea::BuildOutline(0.3f, 0.2f, 0.1f, 1, v, idx);
    for (auto p : v) EXPECT_TRUE(finite(p));
    for (int i : idx) EXPECT_LT(static_cast<size_t>(i), v.size());
}

TEST_F(Effects, WarningAreaGrowsFromNothingWithoutNaN) {
    auto o = GameObject::create("Area");
    auto fan = GameObject::create("Fan", &o->transform());
    auto holder = fan->addComponent<MeshHolder>();
    auto area = o->addComponent<Eff_AttackMarkArea>();
    area->_meshObj = holder;
    area->_attackSine = true;
    engine.run(3);
    auto mesh = holder->sharedMesh();
    ASSERT_TRUE(mesh);
    for (auto p : mesh->vertices()) EXPECT_TRUE(finite(p));
    area->_shotActive = true;
    engine.step();
    EXPECT_EQ(area->_time, 0);
    EXPECT_EQ(area->_color.a, 0);
}

TEST_F(Effects, MeteorMeshesGrowEvenAtTheTemplateSize) {
    auto tmpl = GameObject::createTemplate("Meteor");
    auto mesh = GameObject::create("Mesh", &tmpl->transform());
    mesh->transform().setLocalScale({2, 2, 2});
    auto line = tmpl->addComponent<Eff_MeteorLine>();
    line->_meshObj = {mesh};
    line->_effScale = 3;
    auto made = instantiate(*tmpl);
    auto live = made->getComponent<Eff_MeteorLine>();
    live->_effScale = 3;  // the driver writes what the template already holds
    engine.step();
    EXPECT_EQ(made->transform().child(0).localScale(), Vector3(6, 6, 6));
}

TEST_F(Effects, MarkerFadesBetweenFullAndHalf) {
    float level = 0;
    level = EffectKit::MarkerLevel(level, false, 0.25f, 0.5f);
    EXPECT_FLOAT_EQ(level, 0.5f);
    level = EffectKit::MarkerLevel(level, false, 0.5f, 0.5f);
    level = EffectKit::MarkerLevel(level, false, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(level, 1);
    EXPECT_FLOAT_EQ(EffectKit::MarkerLevel(0, true, 0.1f, 0.5f), 0);
}

TEST_F(Effects, FlashBandLayout) {
    struct Case {
        float w;
        float center, capX, capScale;
    };
    const Case cases[] = {{6, 0, 0, 1}, {3, 0, 0, 0.5f}, {25, 19, 9.5f, 1}, {-1, 0, 0, 0}};
    for (const Case& c : cases) {
        auto o = GameObject::create("Flash");
        auto center = GameObject::create("C", &o->transform());
        auto left = GameObject::create("L", &o->transform());
        auto right = GameObject::create("R", &o->transform());
        auto band = o->addComponent<Eff_BombFlash>();
        band->_center = center;
        band->_left = left;
        band->_right = right;
        band->_widght = c.w;
        engine.step();
        EXPECT_FLOAT_EQ(center->transform().localScale().x, c.center) << c.w;
        EXPECT_FLOAT_EQ(right->transform().localPosition().x, c.capX) << c.w;
        EXPECT_FLOAT_EQ(left->transform().localPosition().x, -c.capX) << c.w;
        EXPECT_FLOAT_EQ(right->transform().localScale().x, c.capScale) << c.w;
        destroyImmediate(o);
    }
}

TEST_F(Effects, BombShineSwapsPulsesAndRestores) {
    EXPECT_FLOAT_EQ(Eff_PlayerMaterialAction::Pulse(0), 0);
    EXPECT_FLOAT_EQ(Eff_PlayerMaterialAction::Pulse(0.5f), 1);
    EXPECT_FLOAT_EQ(Eff_PlayerMaterialAction::Pulse(1), 0);
    auto unit = GameObject::create("Unit");
    auto body = GameObject::create("Body", &unit->transform());
    auto r = body->addComponent<MeshRenderer>();
    r->setSharedMaterial(std::shared_ptr<Material>(Material::create("Braxo/Toon")));
    auto look = unit->addComponent<Eff_PlayerMaterialAction>();
    engine.step();
    auto start = r->sharedMaterial();
    look->_bomShine = true;
    engine.run(30);  // half a pulse
    auto shine = r->sharedMaterial();
    ASSERT_TRUE(shine);
    EXPECT_NE(shine.get(), start.get());
    EXPECT_NEAR(shine->getFloat("_Outline"), look->_outlineWidth, 0.001f);
    look->_bomShine = false;
    engine.step();
    EXPECT_EQ(r->sharedMaterial().get(), start.get());
}

TEST_F(Effects, BarrierShrinksFromWhereItStoodAndBeamHurtsOnlyOnceWide) {
    auto o = GameObject::create("Barrier");
    auto dome = GameObject::create("Dome", &o->transform());
    dome->transform().setLocalScale({2, 2, 2});
    auto barrier = o->addComponent<Eff_Invincible>();
    barrier->_meshObject = {dome};
    barrier->_fadeInTime = 1;
    barrier->_fadeTime = 1;
    barrier->onCreate();  // the list is the template's: record it as the copy would
    EXPECT_EQ(dome->transform().localScale(), Vector3::zero());
    engine.run(30);  // half grown
    const float half = dome->transform().localScale().x;
    EXPECT_NEAR(half, 1, 0.05f);
    barrier->_fadeOut = true;
    engine.step();
    EXPECT_LT(dome->transform().localScale().x, half);
    engine.run(40);
    EXPECT_EQ(dome->transform().localScale().x, 0);

    auto beam = GameObject::create("Saint");
    auto width = GameObject::create("Width", &beam->transform());
    auto cap = beam->addComponent<CapsuleCollider>();
    auto saint = beam->addComponent<Eff_Saint>();
    saint->_capsuleCollider = cap;
    saint->_colliderSeeScale = width;
    width->transform().setLocalScale({0.5f, 1, 1});
    engine.step();  // wide from the start: still off until it has been narrow once
    EXPECT_FALSE(cap->enabled());
    width->transform().setLocalScale({0.01f, 1, 1});
    engine.step();
    EXPECT_FALSE(cap->enabled());
    width->transform().setLocalScale({0.5f, 1, 2});
    engine.step();
    EXPECT_TRUE(cap->enabled());
    EXPECT_FLOAT_EQ(cap->height(), 100);
    EXPECT_FLOAT_EQ(cap->radius(), 2.5f);
}

TEST_F(Effects, MaskBarShowsItsValueAlongOneAxis) {
    auto o = GameObject::create("Gauge");
    auto bar = GameObject::create("Bar", &o->transform());
    auto r = bar->addComponent<MeshRenderer>();
    r->setSharedMaterial(std::shared_ptr<Material>(Material::create("Braxo/Mask Bar")));
    auto gauge = o->addComponent<Eff_SkillDelayTime>();
    gauge->_barObject = {bar};
    gauge->_directUVActive = true;
    gauge->_xUVAction = gauge->_yUVAction = true;
    gauge->_directVU = 0.4f;
    engine.step();
    EXPECT_EQ(r->material()->textureOffset("_MaskTex"), Vector2(0, 0.4f));  // the vertical write stands
    gauge->_yUVAction = false;
    gauge->_directVU = 0.7f;
    engine.step();
    EXPECT_EQ(r->material()->textureOffset("_MaskTex"), Vector2(0.7f, 0));
}

// A wind blade that grows along z starts to fade once it has flown its attack length, whichever way
// it flies: the fade measures the distance flown, not the growth axis.
TEST_F(Effects, BladeFadesByTheDistanceFlownNotItsGrowthAxis) {
    auto root = GameObject::create("Blade");
    auto shot = GameObject::create("Shot", &root->transform());
    auto look = shot->addComponent<MeshRenderer>();
    look->setSharedMaterial(std::shared_ptr<Material>(Material::create()));
    look->material()->setColor("_Color", Color::white());
    auto col = root->addComponent<CapsuleCollider>();
    auto blade = root->addComponent<Eff_XScaleUPShot>();
    blade->_shotObj = shot;
    blade->_col = col;
    blade->_fadeOutTypeOn = true;
    blade->_attackLength = 2;
    blade->_fadeOutTime = 0.5f;
    engine.step();
    shot->transform().setPosition({3, 0, 0});  // sideways: no travel along z
    engine.run(15);
    EXPECT_FALSE(col->enabled());
    EXPECT_LT(look->material()->color("_Color").a, 1);
    EXPECT_EQ(shot->transform().localScale().z, 1) << "the growth still follows z";
}

// The second cut grows by the distance it has flown on the floor, but fades by the whole distance:
// a cut that only rises still fades once it has risen its attack length.
TEST_F(Effects, SecondCutFadesByTheWholeDistanceFlown) {
    auto root = GameObject::create("Cut");
    auto shot = GameObject::create("Shot", &root->transform());
    auto look = shot->addComponent<MeshRenderer>();
    look->setSharedMaterial(std::shared_ptr<Material>(Material::create()));
    look->material()->setColor("_Color", Color::white());
    root->addComponent<CapsuleCollider>();
    auto cut = root->addComponent<Eff_XScaleUPShot2xzPosition>();
    cut->_shotObj = shot;
    cut->_col = root->getComponent<CapsuleCollider>();
    cut->_fadeOutTypeOn = true;
    cut->_attackLength = 2;
    cut->_fadeOutTime = 0.5f;
    engine.step();
    shot->transform().setPosition({0, 3, 0});  // straight up: nothing flown on the floor
    engine.run(15);
    EXPECT_LT(look->material()->color("_Color").a, 1);
    EXPECT_EQ(shot->transform().localScale().z, 1) << "the growth still follows the floor";
}

// The rim flash drives only the properties each material has.
TEST_F(Effects, RimFlashLeavesMaterialsWithoutAPropertyWithoutIt) {
    auto o = GameObject::create("Body");
    auto r = o->addComponent<MeshRenderer>();
    r->setSharedMaterial(std::shared_ptr<Material>(Material::create()));
    r->material()->setColor("_Color", Color::white());
    auto rim = o->addComponent<Eff_ColorChangeEvent>();
    rim->_flash.resize(1);
    engine.step();
    rim->FlashActive(0);
    engine.run(5);
    EXPECT_FALSE(r->material()->hasProperty("_FlashPower"));
    EXPECT_FALSE(r->material()->hasProperty("_RimPower"));
}

// A sword that opens at once and a bolt that grows at once keep numbers on a first frame in a pause.
TEST_F(Effects, InstantOpeningsStayNumbersInAPause) {
    auto swordObj = GameObject::create("Sword");
    auto left = GameObject::create("L", &swordObj->transform());
    auto sword = swordObj->addComponent<Eff_MagicSword>();
    sword->_lObj = left;
    sword->_scaleSpeed = 0;
    auto boltObj = GameObject::create("Bolt");
    auto pos = GameObject::create("Pos", &boltObj->transform());
    auto bolt = boltObj->addComponent<Eff_StickyVolt>();
    bolt->_posObj = pos;
    bolt->_fadeInTime = 0;
    gameTime().setTimeScale(0);
    engine.run(2);
    gameTime().setTimeScale(1);
    const Vector3 s = left->transform().localScale(), p = pos->transform().localScale();
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.z)) << s.x;
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.z)) << p.x;
}

// Map and monster gimmicks show their element on every element tint of their tree.
TEST_F(Effects, GimmicksTintTheirEffectsInTheirElement) {
    auto mapGimmick = GameObject::create("Gimmick");
    auto look = GameObject::create("Look", &mapGimmick->transform());
    auto mapTint = look->addComponent<Eff_MaterialColor>();
    auto action = mapGimmick->addComponent<mbGimmickAction002>();
    action->m_Element = eElement::Aqua;
    action->SetElementColor();
    EXPECT_EQ(mapTint->_attributeID, eElement::Aqua);

    auto monsterGimmick = GameObject::create("MonsterGimmick");
    auto monsterTint = monsterGimmick->addComponent<Eff_MaterialColor>();
    auto monster = monsterGimmick->addComponent<mbMonsterGimmickActionBase>();
    monster->m_Element = eElement::Dark;
    monster->SetElementColor();
    EXPECT_EQ(monsterTint->_attributeID, eElement::Dark);
}

}  // namespace
}  // namespace Braxo::Play
