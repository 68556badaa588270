/*
 * Checks how materials hold property values over a shader's defaults, and how those values move
 * through copies, shader swaps and renderers. A material stores what was set on it; reading
 * anything else falls back to the shader. Copies hold separate values, so each test changes one
 * side and reads the other. Only the first test needs a RenderWorld, without a GPU; the others
 * work on bare materials and shaders. Shaders are found by name, and the one defined here uses a
 * name of its own under "Test/".
 */
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "render_fixture.h"

namespace Braxo {
namespace {

// Reading material() has a side effect: the first call swaps the renderer's shared material for a
// copy that it owns, while sharedMaterial() hands out the common one untouched. Only A reads
// material() here, so B keeps sharing.
TEST(RenderMaterial, ReadingARenderersMaterialGivesItItsOwnCopyOnce) {
    Testing::RenderWorld world;
    auto shared = Material::create("Braxo/Toon");
    shared->setColor(Color(0.2f, 0.4f, 0.6f, 1));
    auto a = createPrimitive(PrimitiveKind::Cube, "A", nullptr, Ref<Material>(shared));
    auto b = createPrimitive(PrimitiveKind::Cube, "B", nullptr, Ref<Material>(shared));
    auto ra = a->getComponent<MeshRenderer>(), rb = b->getComponent<MeshRenderer>();

    Ref<Material> own = ra->material();
    EXPECT_NE(own, Ref<Material>(shared));
    EXPECT_EQ(ra->material(), own);  // the second read gives the same copy
    EXPECT_TRUE(ra->ownsMaterial(0));
    EXPECT_EQ(own->color(), Color(0.2f, 0.4f, 0.6f, 1));

    own->setColor(Color(1, 0, 0, 1));
    EXPECT_EQ(shared->color(), Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(rb->sharedMaterial(), Ref<Material>(shared));

    // A change to the shared material reaches everyone who still shares it.
    rb->sharedMaterial()->setFloat("_RimPower", 5);
    EXPECT_EQ(shared->getFloat("_RimPower"), 5);
    // The copy was taken before the shared value became 5 and never had one set, so it still reads
    // the shader's default.
    EXPECT_EQ(own->getFloat("_RimPower"), Shader::find("Braxo/Toon")->property("_RimPower")->value.x);

    // Setting a shared material again drops the copy.
    ra->setSharedMaterial(Ref<Material>(shared));
    EXPECT_FALSE(ra->ownsMaterial(0));
}

TEST(RenderMaterial, PropertiesFollowTheShaderAndSurviveAShaderSwap) {
    auto material = Material::create("Braxo/Toon");
    EXPECT_TRUE(material->hasProperty("_RimColorPower"));
    EXPECT_TRUE(material->hasProperty("_MainTex"));
    EXPECT_FALSE(material->hasProperty("_HolePos"));
    // Effects write a property only where the shader reads it: a value set anyway does not make one.
    material->setVector("_HolePos", {0.5f, 0.5f, 0, 0});
    // hasProperty asks the shader's declarations, not the stored values, so the vector just set
    // makes no difference to the answer.
    EXPECT_FALSE(material->hasProperty("_HolePos"));
    EXPECT_EQ(material->color(), Color(1, 1, 1, 1));
    material->setFloat("_ColorPower", 0.2f);
    material->setTextureScale("_MainTex", {0.25f, 0.5f});
    material->setTextureOffset("_MainTex", {0.75f, 0.5f});

    ASSERT_TRUE(Shader::find("Braxo/Toon Transparent"));
    EXPECT_FALSE(Shader::find("no such shader"));
    material->setShader(Shader::find("Braxo/Toon Transparent"));
    EXPECT_EQ(material->shader()->name(), "Braxo/Toon Transparent");
    // Stored values belong to the material, not to its shader, so the swap keeps them: 0.2 and the
    // texture's scale and offset read back as they were set.
    EXPECT_EQ(material->getFloat("_ColorPower"), 0.2f);
    EXPECT_EQ(material->textureScale(), Vector2(0.25f, 0.5f));
    EXPECT_EQ(material->textureOffset(), Vector2(0.75f, 0.5f));
    // Until a queue is set by hand the new shader decides it. The explicit 2100 then wins, even
    // though this shader's own queue is higher.
    EXPECT_GE(material->renderQueue(), kTransparentQueue);
    material->setRenderQueue(2100);
    EXPECT_EQ(material->renderQueue(), 2100);
}

TEST(RenderMaterial, ContentNamesShadersAfterTheEnginesPrograms) {
    ShaderOptions options;
    options.program = "toon";
    options.properties.push_back({"_RimPower", PropertyKind::Float, {2.5f, 0, 0, 0}, {}});
    options.properties.push_back({"_HoleSize", PropertyKind::Float, {0.4f, 0, 0, 0}, {}});
    // define both returns the shader and registers it, so find gives the same object. The program
    // has to be one the engine knows; otherwise define returns null, as the last lines check. The
    // property defaults come from the options, hence 2.5 for a material with nothing set.
    Ref<Shader> shader = Shader::define("Test/Chara/RimShader", options);
    ASSERT_TRUE(shader);
    EXPECT_EQ(Shader::find("Test/Chara/RimShader"), shader);
    auto material = Material::create(shader);
    EXPECT_EQ(material->getFloat("_RimPower"), 2.5f);
    EXPECT_TRUE(material->hasProperty("_HoleSize"));

    ShaderOptions unknown;
    unknown.program = "no such program";
    EXPECT_FALSE(Shader::define("Test/Broken", unknown));
}

TEST(RenderMaterial, CopyingPropertiesTakesWhatTheShaderDeclares) {
    auto from = Material::create("Braxo/Toon");
    from->setColor(Color(0.5f, 0.5f, 0.5f, 0.5f));
    from->setFloat("_RimColorPower", 0.05f);
    from->setFloat("_Glow", 3);
    auto to = Material::create("Braxo/Unlit");
    // Without the second argument the target's shader filters what is taken. Passing true, as
    // below, carries over values that the target's shader does not declare as well.
    to->copyPropertiesFrom(*from);
    EXPECT_EQ(to->color(), Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(to->value("_RimColorPower"));  // unlit has no rim
    auto all = Material::create("Braxo/Unlit");
    all->copyPropertiesFrom(*from, true);
    EXPECT_EQ(all->getFloat("_RimColorPower"), 0.05f);
    EXPECT_EQ(all->getFloat("_Glow"), 3);
    // A full copy keeps everything, the name included.
    from->setName("Body");
    auto copy = Material::copy(*from);
    EXPECT_EQ(copy->name(), "Body");
    EXPECT_EQ(copy->getFloat("_Glow"), 3);
    EXPECT_EQ(copy->shader(), from->shader());
}

// Equal names give equal ids, whether built from a literal or a std::string, so an id and a plain
// name can be mixed freely on one material.
TEST(RenderMaterial, PropertyNumbersStandForTheirNames) {
    EXPECT_EQ(PropertyId("_Color"), MaterialProperty::Color);
    EXPECT_EQ(PropertyId(std::string("_FlashPower")), MaterialProperty::FlashPower);
    EXPECT_EQ(MaterialProperty::Outline.name(), "_Outline");
    const PropertyId glow("_TestGlow");
    EXPECT_EQ(PropertyId("_TestGlow"), glow);
    EXPECT_NE(glow, PropertyId("_TestGlow2"));
    EXPECT_EQ(glow.name(), "_TestGlow");

    // The engine's own properties are found straight by their place among the values; every way
    // values come to a material keeps those places right.
    auto a = Material::create("Braxo/Toon");
    a->setFloat(glow, 2);
    a->setColor("_FlashColor", Color(0, 1, 0, 1));
    a->setColor(Color(0.5f, 0, 0, 1));
    a->setFloat(MaterialProperty::FlashPower, 0.25f);
    EXPECT_EQ(a->color(), Color(0.5f, 0, 0, 1));
    // Values lie in the order they were first set: _TestGlow at 0, _FlashColor at 1, _Color at 2.
    // Comparing addresses shows that the lookup by name lands on that very entry.
    EXPECT_EQ(a->value("_Color"), &a->values()[2]);
    EXPECT_EQ(a->color(MaterialProperty::FlashColor), Color(0, 1, 0, 1));
    EXPECT_EQ(a->getFloat("_FlashPower"), 0.25f);

    auto copy = Material::copy(*a);
    copy->setColor(Color(0, 0, 1, 1));
    EXPECT_EQ(copy->color(), Color(0, 0, 1, 1));
    EXPECT_EQ(a->color(), Color(0.5f, 0, 0, 1));
    EXPECT_EQ(copy->values().size(), a->values().size());

    // Values taken from another material land after those already set, in places of their own.
    auto into = Material::create("Braxo/Toon");
    into->setFloat("_TestKeep", 3);
    into->copyPropertiesFrom(*a);
    EXPECT_EQ(into->color(), Color(0.5f, 0, 0, 1));
    EXPECT_EQ(into->getFloat(MaterialProperty::FlashPower), 0.25f);
    EXPECT_EQ(into->getFloat("_TestKeep"), 3);
    // Written through the id and read back by name, both have to reach the same entry after the
    // merge. The source keeps its 0.25, as the values were copied.
    into->setFloat(MaterialProperty::FlashPower, 0.75f);
    EXPECT_EQ(into->getFloat("_FlashPower"), 0.75f);
    EXPECT_EQ(a->getFloat("_FlashPower"), 0.25f);
    const auto* power = into->value(MaterialProperty::FlashPower);
    ASSERT_TRUE(power);
    EXPECT_EQ(power->name, "_FlashPower");

    // Unset, a property shows the shader's default.
    auto fresh = Material::create("Braxo/Toon");
    // value() tells set from unset by returning null, while getFloat() hides the difference behind
    // the default.
    EXPECT_FALSE(fresh->value(MaterialProperty::Outline));
    EXPECT_EQ(fresh->getFloat(MaterialProperty::Outline),
              Shader::find("Braxo/Toon")->property("_Outline")->value.x);
}

}  // namespace
}  // namespace Braxo
