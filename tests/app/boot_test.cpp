// The boot sequence against a launch check answered by a small wire server: the order of its
// steps, the review server's second answer, the service-stopped scene, and the restart path.
#include <atomic>

#include "app/boot/entry_main.h"
#include "app/upcalls.h"
#include "content/resources.h"
#include "core/debug_setting.h"
#include "core/game_manager.h"
#include "core/game_setting.h"
#include "core/sound/sound.h"
#include "engine/audio/audio_mixer.h"
#include "server/client_fixture.h"
#include "server/global_value.h"

namespace Braxo::Testing {
namespace {

using namespace Braxo::Sys;

class Boot : public ClientTest {
  protected:
    Boot() {
        // The game's start-up names the content's steps to the game manager.
        nameUpcalls();
        server().on("launch/checkLaunchInfo", [this](const WireRequest&) {
            const int n = launches++;
            WireReply reply;
            reply.payload =
                n < static_cast<int>(answers.size()) ? answers[static_cast<size_t>(n)] : kLaunched;
            return reply;
        });
    }
    ~Boot() override {
        mbGameManager::setIsReboot(false);
        // The downloads a start-up began wait for the retry alert; the next test starts afresh.
        cResources::Remove();
    }

    Ref<mbEntryMain> boot() {
        auto entry = GameObject::create("Entry")->addComponent<mbEntryMain>();
        stepFrames(1);
        return entry;
    }
    // The manager's start-up has begun: its first download found no content server and asked for
    // the one retry alert.
    bool startupBegan() { return alerts().waiting() != nullptr; }

    static constexpr const char* kLaunched = R"({"html":4,"version":9,"riyou":1})";
    std::vector<std::string> answers;
    std::atomic<int> launches = 0;
};

TEST_F(Boot, AColdStartSendsOneCheckOnTheProductServerThenStartsUp) {
    alerts().hold(true);
    cDebugSetting::SetServer(eServerIs::BAL);
    boot();
    EXPECT_EQ(cDebugSetting::gameServerIs(), eServerIs::PRODUCT);
    ASSERT_TRUE(stepUntil([this] { return startupBegan(); }));
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(session().LaunchError(), 0);
    EXPECT_FALSE(mbGameManager::IsDoneStartup());
}

TEST_F(Boot, TwoAnswersOfFortyNineGoOnAfterTheSecond) {
    alerts().hold(true);
    answers = {R"({"error_code":49})", R"({"error_code":49})"};
    boot();
    ASSERT_TRUE(stepUntil([this] { return startupBegan(); }));
    EXPECT_EQ(launches, 2);  // asked once more, on the review server, and never a third time
    EXPECT_EQ(session().LaunchError(), 49);
    EXPECT_EQ(cDebugSetting::gameServerIs(), eServerIs::EXAMIN);
}

TEST_F(Boot, FortyNineThenAnAnswerStartsUpOnTheReviewServer) {
    alerts().hold(true);
    answers = {R"({"error_code":49})"};
    boot();
    ASSERT_TRUE(stepUntil([this] { return startupBegan(); }));
    EXPECT_EQ(launches, 2);
    EXPECT_EQ(cDebugSetting::gameServerIs(), eServerIs::EXAMIN);
}

TEST_F(Boot, AStoppedServiceEndsOnItsSceneWithoutStartingUp) {
    alerts().hold(true);
    answers = {R"({"error_code":74})"};
    LogCapture log;
    boot();
    ASSERT_TRUE(stepUntil([&] { return log.contains("LoadScene(99ServiceFinish,Single)"); }));
    stepFrames(10);
    EXPECT_FALSE(startupBegan());
    EXPECT_FALSE(log.contains("LoadScene(01Game"));
}

TEST_F(Boot, ARestartReleasesTheSessionKeepsTheServerAndAppliesTheVolumesAgain) {
    alerts().hold(true);
    session().setErrorText("stale");
    cDebugSetting::SetServer(eServerIs::EXAMIN);
    cGameSetting::setBgmVolume(0.25f);
    MixerDescription mixer;
    mixer.groups = {{"Master", "", 0}, {"Music", "Master", 0}};
    mixer.parameters = {{"MusicVolume", "Music"}};
    std::string error;
    cSound::Init(AudioMixer::create(mixer, error));
    mbGameManager::setIsReboot(true);
    boot();
    ASSERT_TRUE(stepUntil([this] { return startupBegan(); }));
    EXPECT_EQ(cDebugSetting::gameServerIs(), eServerIs::EXAMIN);
    EXPECT_EQ(session().ErrorText(), "");  // a new session
    EXPECT_NEAR(cSound::musicVolume(), 0.25f, 1e-4);
    EXPECT_EQ(launches, 1);
}

}  // namespace
}  // namespace Braxo::Testing

namespace Braxo::Testing {
namespace {

using namespace Braxo::Sys;

// The game manager's own alert: two buttons through the native alert, the answer handed to the
// callback it was given.
TEST_F(Boot, TheManagersAlertHandsItsAnswerToTheCallback) {
    alerts().hold(true);
    std::vector<std::string> heard;
    mbGameManager::OpenAlert("Title", "Message", "Yes", "No",
                             [&](std::string button) { heard.push_back(button); });
    ASSERT_TRUE(alerts().waiting());
    EXPECT_EQ(alerts().waiting()->title, "Title");
    EXPECT_EQ(alerts().waiting()->buttons, (std::vector<std::string>{"Yes", "No"}));
    ASSERT_TRUE(alerts().answer(1));
    stepFrames(2);
    EXPECT_EQ(heard, std::vector<std::string>{"1"});
}

}  // namespace
}  // namespace Braxo::Testing
