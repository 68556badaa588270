/*
 * Checks the mixer by itself, as a tree of groups with volumes in decibels, and then as part of
 * the sound a source sends out. Levels multiply from a source through its group up to the root,
 * and named parameters set the volume of the group they are tied to. The playing tests step an
 * engine one frame of 800 samples at a time and read the result from the recorded tape or from a
 * tap, which gets the samples before the output does.
 */
#include "engine/audio/audio_mixer.h"

#include <map>

#include "audio_fixture.h"

namespace Braxo::Test {
namespace {

// A group gives its name, its parent and its volume in decibels, and a parameter its name and its
// group. The root comes first and each parent before its children, or create() refuses the
// description.
MixerDescription gameMixer() {
    MixerDescription d;
    d.groups = {{"Master", "", 0},      {"Music", "Master", 0},   {"SE", "Master", 0},
                {"Voice", "Master", 0}, {"vo-STAGE", "Voice", 0}, {"vo-HOME", "Voice", 0}};
    d.parameters = {
        {"MasterVolume", "Master"}, {"MusicVolume", "Music"}, {"SeVolume", "SE"}, {"VoiceVolume", "Voice"}};
    return d;
}

// A failure is recorded with EXPECT, as ASSERT cannot be used in a function that returns a value.
// The caller then gets a null mixer.
std::shared_ptr<AudioMixer> makeMixer() {
    std::string error;
    auto mixer = AudioMixer::create(gameMixer(), error);
    EXPECT_TRUE(mixer) << error;
    return mixer;
}

TEST(AudioMixer, GroupGainsMultiplyDownTheTree) {
    struct Case {
        // Decibels turn into a factor of 10^(dB / 20), so -6.0206 halves and -20 leaves a tenth.
        // The row with -6.0206, 6.0206 and -20 gives 0.5 * 2 * 0.1 = 0.1.
        float master, voice, stage, gain;
    };
    const Case cases[] = {
        {0, 0, 0, 1},         {-6.0206f, 0, 0, 0.5f},         {-6.0206f, -6.0206f, 0, 0.25f},
        {-20, -20, 0, 0.01f}, {-6.0206f, 6.0206f, -20, 0.1f}, {0, -80, 0, 0},  // -80 dB is silence
        {0, -100, 0, 0},                                                       // clamped to -80
        {0, 0, 40, 10},                                                        // clamped to +20
    };
    // One mixer serves all rows, so each row sets all three volumes and nothing is left from the
    // row before.
    auto mixer = makeMixer();
    for (const auto& c : cases) {
        mixer->group("Master")->setVolume(c.master);
        mixer->group("Voice")->setVolume(c.voice);
        mixer->group("vo-STAGE")->setVolume(c.stage);
        EXPECT_NEAR(mixer->group("vo-STAGE")->gain(), c.gain, 1e-5f)
            << c.master << " " << c.voice << " " << c.stage;
        // vo-HOME stays at 0 dB, so its gain is that of vo-STAGE without the stage's own factor.
        // In the row with 40 that is 10 / 10 = 1, which holds only if decibelsToGain stops at +20
        // too.
        EXPECT_NEAR(mixer->group("vo-HOME")->gain(), c.gain / decibelsToGain(c.stage), 1e-4f);
    }
}

TEST(AudioMixer, ExposedParametersSetTheirGroup) {
    auto mixer = makeMixer();
    EXPECT_TRUE(mixer->setFloat("SeVolume", -40));
    float value = 1;
    EXPECT_TRUE(mixer->getFloat("SeVolume", value));
    EXPECT_FLOAT_EQ(value, -40);
    EXPECT_FLOAT_EQ(mixer->group("SE")->volume(), -40);
    EXPECT_FALSE(mixer->setFloat("NoSuchVolume", 0));
    // A value that no parameter holds, to show that a failed read leaves the caller's variable
    // alone.
    value = 7;
    EXPECT_FALSE(mixer->getFloat("NoSuchVolume", value));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(mixer->parameters(),
              (std::vector<std::string>{"MasterVolume", "MusicVolume", "SeVolume", "VoiceVolume"}));
}

TEST(AudioMixer, FindsAGroupAndEverythingBelowIt) {
    auto mixer = makeMixer();
    auto names = [](const std::vector<Ref<AudioMixerGroup>>& groups) {
        std::vector<std::string> out;
        for (auto& g : groups) out.push_back(g->name());
        return out;
    };
    // A name finds the group itself followed by those below it, so the root gives all six. A full
    // path from the root narrows the search to one place.
    EXPECT_EQ(names(mixer->findGroups("Master")).size(), 6u);
    EXPECT_EQ(names(mixer->findGroups("Voice")), (std::vector<std::string>{"Voice", "vo-STAGE", "vo-HOME"}));
    EXPECT_EQ(names(mixer->findGroups("Master/Voice/vo-HOME")), (std::vector<std::string>{"vo-HOME"}));
    EXPECT_TRUE(mixer->findGroups("Nothing").empty());
    EXPECT_EQ(mixer->group("vo-HOME")->path(), "Master/Voice/vo-HOME");
    EXPECT_EQ(mixer->root()->name(), "Master");
    EXPECT_EQ(mixer->group("vo-HOME")->mixer(), Ref<AudioMixer>(mixer));
}

TEST(AudioMixer, RefusesABrokenDescription) {
    struct Case {
        const char* what;
        MixerDescription description;
        const char* message;
    };
    // Each description breaks one rule, and the message must name that rule, so a refusal for some
    // other reason fails the test.
    const Case cases[] = {
        {"empty", {}, "no groups"},
        {"root with a parent", {{{"Master", "Top", 0}}, {}}, "must be the root"},
        {"two roots", {{{"Master", "", 0}, {"Other", "", 0}}, {}}, "only the first group"},
        {"parent listed later",
         {{{"Master", "", 0}, {"A", "B", 0}, {"B", "Master", 0}}, {}},
         "not listed before"},
        {"twice", {{{"Master", "", 0}, {"A", "Master", 0}, {"A", "Master", 0}}, {}}, "listed twice"},
        {"unnamed", {{{"Master", "", 0}, {"", "Master", 0}}, {}}, "has no name"},
        {"parameter of no group", {{{"Master", "", 0}}, {{"MasterVolume", "Main"}}}, "unknown group"},
        {"parameter twice", {{{"Master", "", 0}}, {{"V", "Master"}, {"V", "Master"}}}, "listed twice"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AudioMixer::create(c.description, error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

TEST_F(AudioTest, ASourceIsHeardAtItsVolumeTimesItsGroups) {
    auto mixer = makeMixer();
    mixer->setFloat("MasterVolume", -6.0206f);
    mixer->setFloat("SeVolume", -6.0206f);
    auto clip = flatClip(4000, 8000);
    auto source = makeSource(clip);
    source->setOutput(mixer->group("SE"));
    source->setVolume(0.5f);
    // The source's 0.5, the SE group's 0.5 and the master's 0.5 make 0.125.
    EXPECT_NEAR(source->gain(), 0.125f, 1e-5f);
    source->play();
    engine.step();
    // The first and last samples of the frame are both at full level, so a sound that starts does
    // not glide up from silence.
    EXPECT_NEAR(tape->left[0], sampleValue(8000) * 0.125f, 1e-6f);
    EXPECT_NEAR(tape->left[799], sampleValue(8000) * 0.125f, 1e-6f);

    // A change of level glides across the next frame and holds from its end.
    mixer->setFloat("MasterVolume", 0);
    engine.step();
    // The second frame starts near the old 0.125 and reaches 0.25 only at its last sample, 1599.
    EXPECT_LT(tape->left[800], sampleValue(8000) * 0.25f);
    EXPECT_NEAR(tape->left[1599], sampleValue(8000) * 0.25f, 1e-6f);

    // A group at -80 dB silences it, yet it goes on playing by the clock.
    mixer->setFloat("SeVolume", -80);
    // Two frames, because the first is spent gliding down. Sample 3199 is the last of the four
    // frames played so far, and the clip's 4000 samples last for five, so the source must still be
    // playing.
    engine.run(2);
    EXPECT_EQ(tape->left[3199], 0.0f);
    EXPECT_TRUE(source->isPlaying());

    // Without a group it goes straight out at its own volume.
    source->setOutput(nullptr);
    EXPECT_FLOAT_EQ(source->gain(), 0.5f);
}

// Keeps the loudest sample each group fed and the loudest of the sum.
struct Listener : AudioTap {
    // A source without a group is kept under the null key. Loudest values start at 0 and take no
    // absolute value, which suits the clips here, as their samples are all positive.
    std::map<const AudioMixerGroup*, float> loudest;
    float summed = 0;
    void heard(const AudioMixerGroup* group, std::span<const float> part) override {
        for (float s : part) loudest[group] = std::max(loudest[group], s);
    }
    void mixed(std::span<const float> block) override {
        for (float s : block) summed = std::max(summed, s);
    }
};

// A tap hears each source apart, with the group it feeds, and their sum before it is held to
// -1 .. 1, while the output gets the held sum.
TEST_F(AudioTest, ATapHearsEachSourceAndTheSumBeforeItIsHeld) {
    auto mixer = makeMixer();
    // Together the clips reach 40000 / 32768, about 1.22, which is past full level, so the held
    // sum on the tape differs from the one the tap gets.
    auto loud = flatClip(4000, 24000), soft = flatClip(4000, 16000);
    auto music = makeSource(loud);
    music->setOutput(mixer->group("Music"));
    auto effect = makeSource(soft);
    effect->setOutput(mixer->group("SE"));
    Listener listener;
    audio.setTap(&listener);
    music->play();
    effect->play();
    engine.step();
    // The audio system outlives the listener, which is a local of this test, so the tap is taken
    // off before the listener goes.
    audio.setTap(nullptr);
    EXPECT_NEAR(listener.loudest[mixer->group("Music").get()], sampleValue(24000), 1e-6f);
    EXPECT_NEAR(listener.loudest[mixer->group("SE").get()], sampleValue(16000), 1e-6f);
    EXPECT_NEAR(listener.summed, sampleValue(40000), 1e-6f);
    EXPECT_FLOAT_EQ(tape->left[0], 1.0f);
}

TEST(AudioTap, HearsTheMixWhenNoOutputListens) {
    Engine engine;
    // With no output the mix would have nowhere to go, yet a tap alone is enough for it to be
    // made.
    AudioSystem audio(engine, nullptr);
    Listener listener;
    audio.setTap(&listener);
    auto clip = flatClip(4000, 8000);
    auto source = GameObject::create("Speaker")->addComponent<AudioSource>();
    source->setClip(clip);
    source->play();
    engine.step();
    audio.setTap(nullptr);
    // Looking up a missing key adds it with 0, so if the source was never heard under the null
    // group, this comparison fails.
    EXPECT_NEAR(listener.loudest[nullptr], sampleValue(8000), 1e-6f);
    EXPECT_NEAR(listener.summed, sampleValue(8000), 1e-6f);
}

}  // namespace
}  // namespace Braxo::Test
