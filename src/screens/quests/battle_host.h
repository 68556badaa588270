// What the views that host a battle (the play view and the unit try-out) do around it: the battle
// scene loaded beside the screens with the UI camera in front of it, and the screens in battle
// mode (multi-touch on, no tap marks, the objects that must not show in battle hidden, the back
// key off); and the reverse when the view is left.
#pragma once

#include <string_view>

namespace Braxo {
class Camera;
}  // namespace Braxo

namespace Braxo::View {

class cBattleHost {
  public:
    static constexpr std::string_view PLAY_SCENE_NAME = "bench01";
    static constexpr float playingCameraDepth = -0.94f;
    static constexpr float defaultCameraDepth = -0.98f;

    // Multi-touch on, tap marks off, the objects of play hidden, the back key off.
    static void EnterBattleMode();
    // Tap marks on and the objects of play shown again. Multi-touch and the back key are left to
    // the view, which restores them at its own point of leaving.
    static void LeaveBattleMode();
    // Loads the battle scene beside the screens and puts the UI camera in front of it; answers
    // that camera (none without a view manager or camera).
    static Camera* LoadBattle();
    static void UnloadBattle();
};

}  // namespace Braxo::View
