// The mascot's voice: its named clips of lessons and stories, from the mascot's own bundle.
#include "content/sound_fixture.h"
#include "core/sound/sound.h"
#include "core/sound/voice.h"
#include "story/zuze_controller.h"

namespace Braxo::Testing {
namespace {

using namespace Braxo::Sys;

using Voices = SoundPlayers;

// The mascot's named clips of lessons and stories play one at a time on the home group, and a name
// its list lacks stops the clip that was playing and plays nothing.
TEST_F(Voices, TheMascotsNamedClipsPlayOneAtATime) {
    const std::string dir = "assets/abresources/sound/voice/";
    std::vector<Bake::BundleItem> items{
        {dir + "cheer.wav", AssetKind::Audio, flatWav(0.5, 0.3f), true},
        {dir + "wonder.wav", AssetKind::Audio, flatWav(0.5, 0.3f), true},
        textItem(dir + "vo_zuze_emotion.prefab", AssetKind::Template,
                 listJson("vo_zuze_emotion", {{"cheer", dir + "cheer.wav"}, {"wonder", dir + "wonder.wav"}},
                          "Voice"))};
    std::string error;
    auto bundle = store.open(Bake::writeBundle("zuzeatlas", {}, std::move(items)), error);
    ASSERT_TRUE(bundle) << error;
    registerBundle(bundle);
    using Story::cZuzeVoice;
    EXPECT_FALSE(cZuzeVoice::isPlaying());
    cZuzeVoice::Play("cheer");
    EXPECT_TRUE(cZuzeVoice::isPlaying());
    mbAudioList* list = cSoundSource::LoadOther(cZuzeVoice::ZUZE_VOICE_PATH);
    ASSERT_TRUE(list);
    Ref<AudioSource> cheer = list->Find("cheer");
    EXPECT_EQ(cheer->output(), cVoice::homeGroup);
    cZuzeVoice::Play("wonder");
    EXPECT_FALSE(cheer->isPlaying());
    EXPECT_TRUE(list->Find("wonder")->isPlaying());
    cZuzeVoice::Play("missing");
    EXPECT_FALSE(cZuzeVoice::isPlaying());
    EXPECT_FALSE(list->Find("wonder")->isPlaying());
    cZuzeVoice::Play("cheer");
    frame(40);  // the clip (0.5 s) has ended
    EXPECT_FALSE(cZuzeVoice::isPlaying());
    cZuzeVoice::Unload();
    EXPECT_FALSE(cZuzeVoice::isPlaying());
}

}  // namespace
}  // namespace Braxo::Testing
