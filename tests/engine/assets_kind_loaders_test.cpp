// The engine folders' kind loaders over a real bake: pictures, atlases and their sprites, sounds,
// animation clips and the controllers that link them.
#include <gtest/gtest.h>

#include <fstream>

#include "assets_fixture.h"
#include "bake/bake.h"
#include "bake/error.h"
#include "engine/animation/animation.h"
#include "engine/animation/controller.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"

namespace Braxo::Testing {
namespace {

// The fixture's own write function sits in an unnamed namespace of another source file and cannot
// be reached from here.
void writeFile(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// 16-bit mono at 8 kHz, three samples.
std::string smallWav() {
    std::string out;
    // Shifting writes the low byte first whatever the machine's byte order, as WAV requires: 8000
    // is 0x1f40 and becomes 40 1f 00 00.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(char(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(char(v));
        out.push_back(char(v >> 8));
    };
    out += "RIFF";
    // The RIFF size counts what follows this field: 36 bytes of headers and 6 bytes of samples.
    u32(36 + 6);
    out += "WAVEfmt ";
    u32(16);
    // PCM, one channel, 8000 frames a second, 8000 * 2 = 16000 bytes a second, 2 bytes a frame, 16
    // bits a sample. These must agree with one another and with the samples below.
    u16(1), u16(1), u32(8000), u32(16000), u16(2), u16(16);
    out += "data";
    u32(6);
    // Three samples of two bytes make up the 6 declared above. 0xfc18 is -1000 as a signed 16-bit
    // number.
    u16(0), u16(1000), u16(0xfc18);
    return out;
}

// Bakes a source tree of its own for each test, unlike the shared content of AssetTest, so a test
// may overwrite the sources and bake again without disturbing others.
class KindLoaderTest : public ::testing::Test {
  protected:
    KindLoaderTest() {
        registerRenderTypes();
        registerAudioTypes();
        registerAnimationTypes();
        writeFile(m_Folder / "assets/bundles.yaml", R"(bundles:
  - bundle: kit
    files: ["kit/**"]
atlases:
  - name: kit/Icons
    bundle: kit
    sprites: ["icons/*.svg"]
)");
        writeFile(m_Folder / "assets/icons/gem.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="4" data-slice="1 1 2 1" )"
                  R"(data-pivot="0.5 0"><rect width="6" height="4" fill="#f00"/></svg>)");
        writeFile(m_Folder / "assets/kit/chime.wav", smallWav());
        writeFile(m_Folder / "assets/kit/bob.yaml", R"(kind: clip
clip:
  loop: true
  curves:
    - {path: "", property: "position.y", interpolation: Linear, keys: [{time: 0, value: 0}, {time: 1, value: 2}]}
)");
        // The state names its clip by the baked path, kit/bob.clip, although the source is
        // kit/bob.yaml.
        writeFile(m_Folder / "assets/kit/bobber.yaml", R"(kind: data
data:
  class: Braxo.AnimatorController
  defaultState: Bob
  states:
    - {name: Bob, clip: assets/kit/bob.clip}
)");
        try {
            // No schema is passed here, whereas the shared fixture gives the bake one.
            Bake::bake({m_Folder / "assets", m_Folder / "out", std::nullopt});
        } catch (const Bake::SourceError& e) {
            ADD_FAILURE() << e.what();
        }
        std::string error;
        m_Kit = store.open(readBytes(m_Folder / "out" / "server" / Bake::servedName("kit")), error);
        EXPECT_TRUE(m_Kit) << error;
    }

    // Members are destroyed in reverse order, so the log is there before the engine and the store
    // and outlasts both.
    LogCapture log;
    Engine engine;
    AssetStore store;
    ScratchFolder m_Folder;
    Ref<LoadedBundle> m_Kit;
};

TEST_F(KindLoaderTest, AnAtlasCutsItsSpritesFromItsTexture) {
    Ref<SpriteAtlas> atlas = m_Kit->load<SpriteAtlas>("assets/kit/icons.asset");
    ASSERT_TRUE(atlas);
    Ref<Texture> texture = m_Kit->load<Texture>("assets/kit/icons.png");
    ASSERT_TRUE(texture);
    // The atlas shares the texture that the bundle gives for the .png path. Refs compare by
    // object, so a second texture with equal pixels would fail here.
    EXPECT_EQ(atlas->texture(), texture);

    // The part after # picks a sprite inside the atlas, and its letter case does not matter: GEM
    // finds gem.
    Ref<Sprite> gem = m_Kit->load<Sprite>("assets/kit/icons.asset#GEM");
    ASSERT_TRUE(gem);
    EXPECT_EQ(gem, atlas->find("gem"));
    EXPECT_EQ(gem->texture(), texture);
    EXPECT_EQ(gem->rect().size(), Vector2(6, 4));
    EXPECT_EQ(gem->pivot(), Vector2(0.5f, 0));
    EXPECT_EQ(gem->border(), Vector4(1, 1, 2, 1));
    // Samples one pixel in from the rect's corner. The icon is filled with #f00 throughout, so red
    // is 255 and green 0 if the rect points at the right place in the texture.
    Color32 red = texture->pixel(int(gem->rect().x) + 1, int(gem->rect().y) + 1);
    EXPECT_EQ(red.r, 255);
    EXPECT_EQ(red.g, 0);

    std::vector<AssetPart> sprites = m_Kit->sprites();
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].object, gem);
    EXPECT_FALSE(log.contains("error")) << log.text();
}

TEST_F(KindLoaderTest, ASoundLoadsAsAClipNamedAfterItsEntry) {
    Ref<AudioClip> chime = m_Kit->load<AudioClip>("assets/kit/chime.wav");
    ASSERT_TRUE(chime);
    EXPECT_EQ(chime->name(), "chime");
    EXPECT_EQ(chime->rate(), 8000);
    // The 6 data bytes at 2 bytes a frame give 3 frames.
    EXPECT_EQ(chime->frames(), 3);
    EXPECT_FALSE(log.contains("error")) << log.text();
}

TEST_F(KindLoaderTest, AControllerLinksTheClipOfTheSameBundle) {
    Ref<AnimatorController> bobber = m_Kit->load<AnimatorController>("assets/kit/bobber.asset");
    ASSERT_TRUE(bobber);
    Ref<AnimationClip> bob = m_Kit->load<AnimationClip>("assets/kit/bob.clip");
    ASSERT_TRUE(bob);
    EXPECT_EQ(bob->name(), "bob");
    EXPECT_TRUE(bob->loop());
    ASSERT_EQ(bob->curves().size(), 1u);
    EXPECT_EQ(bob->curves()[0].interpolation, Interpolation::Linear);
    // The keys run from 0 at time 0 to 2 at time 1, so linear interpolation gives 1 halfway.
    EXPECT_FLOAT_EQ(bob->sample(0, 0.5f), 1.0f);
    ASSERT_TRUE(bobber->defaultState());
    // The state holds the very clip that loading by path returns, which shows that the link and
    // the load share one object.
    EXPECT_EQ(bobber->defaultState()->clip, bob);
    EXPECT_FALSE(log.contains("error")) << log.text();
}

TEST_F(KindLoaderTest, EntriesThatDoNotReadSayWhyAndGiveNone) {
    writeFile(m_Folder / "assets/kit/chime.wav", "RIFF but no sound");
    writeFile(m_Folder / "assets/kit/bob.yaml", "kind: clip\nclip:\n  curves: 3\n  wobble: 1\n");
    // Runs outside any try block, so the bake has to accept both bad sources. Their faults are
    // meant to surface when the entries are loaded.
    Bake::bake({m_Folder / "assets", m_Folder / "out", std::nullopt});
    // The old kit must go first: the store refuses a different file under the name of a bundle
    // that is still open. From here on m_Kit reads none, and the test uses its local handle.
    m_Kit->unload(true);
    std::string error;
    Ref<LoadedBundle> kit =
        store.open(readBytes(m_Folder / "out" / "server" / Bake::servedName("kit")), error);
    ASSERT_TRUE(kit) << error;
    // The two bad entries end differently. The broken sound gives no object, while the clip is
    // still made, without curves because 3 is not a list of them.
    EXPECT_FALSE(kit->load("assets/kit/chime.wav"));
    Ref<AnimationClip> bob = kit->load<AnimationClip>("assets/kit/bob.clip");
    ASSERT_TRUE(bob);  // what does read is kept
    EXPECT_TRUE(bob->curves().empty());
    // The log has to name the culprit in both cases: the entry for the sound, the unknown key for
    // the clip.
    EXPECT_TRUE(log.contains("chime.wav")) << log.text();
    EXPECT_TRUE(log.contains("wobble")) << log.text();
}

}  // namespace
}  // namespace Braxo::Testing
