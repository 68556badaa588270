// The screen veils of fog and darkness: their shaders build on the GPU and carry the properties that
// the fog easing and the darkness's holes write.
#include <gtest/gtest.h>

#include <string>

#include "engine/log_capture.h"
#include "engine/render/shader.h"
#include "offscreen.h"

namespace Braxo::Play {
namespace {

TEST(StageGimmickVeils, TheirShadersBuildWithTheirProperties) {
    Testing::LogCapture log;
    Shot::OffscreenWorld world;
    Ref<Shader> fog = Shader::find("Braxo/UI Fog");
    Ref<Shader> darkness = Shader::find("Braxo/UI Darkness");
    ASSERT_TRUE(fog);
    ASSERT_TRUE(darkness);
    for (const char* name : {"_Color", "_DepthStart", "_BlurThick"})
        EXPECT_TRUE(fog->hasProperty(name)) << name;
    for (const char* name : {"_Color", "_HolePos", "_HoleSize", "_BlurThick", "_HolePos1", "_HolePos8"})
        EXPECT_TRUE(darkness->hasProperty(name)) << name;
    EXPECT_FALSE(darkness->hasProperty("_HolePos9"));
    if (!world.ready) return;
    EXPECT_TRUE(fog->program());
    EXPECT_TRUE(darkness->program());
    EXPECT_FALSE(log.contains("shader")) << log.text();
}

}  // namespace
}  // namespace Braxo::Play
