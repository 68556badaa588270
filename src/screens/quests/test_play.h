// The unit try-out: a test battle with one unit, without the game server and without touching the
// real session. `cTestPlay` saves the session, points the copy at the try-out stage, downloads the
// bundles and lays the test-play view over the current view; the view hosts the battle scene and,
// when the battle ends itself, fades out, restores the session and returns.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/view_base.h"
#include "screens/quests/battle_host.h"

namespace Braxo::View {

class mbViewDirection;

class cTestPlay {
  public:
    static constexpr int64_t INVALID_UNITID = -1;
    static constexpr int64_t TEST_STAGE_ID = 11001001001;

    // `transform` is where the loading window opens (the view manager's when none); `unitId`
    // counts only above 0.
    static void Start(GameObject* transform, int64_t unitId);
    static void Setup(int64_t unitId);
    static void Remove();

  private:
    static Routine startSeq(Ref<GameObject> transform, int64_t unitId);
};

class mbView_TestPlay final : public mbView_Base {
    BRAXO_OBJECT(mbView_TestPlay, mbView_Base)
  public:
    static constexpr std::string_view PLAY_SCENE_NAME = cBattleHost::PLAY_SCENE_NAME;
    static constexpr std::string_view GAME_SCENE_NAME = "01Game";
    static constexpr float defaultCameraDepth = cBattleHost::defaultCameraDepth;
    static constexpr float playingCameraDepth = cBattleHost::playingCameraDepth;

    Ref<mbViewDirection> m_fadeDirection;  // authored
    bool m_shouldCheckEnd = false;

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;
    void setEnable(bool enable);
    static bool checkEnablePlay();

    void onUpdate() override;
    static void describe(Type<mbView_TestPlay>& type);

  private:
    Routine waitFadeIn();
    Routine waitFadeOut();
};

}  // namespace Braxo::View
