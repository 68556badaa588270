/*
 * Turns party refusal codes into message keys, and puts a reward screen away through the user
 * record and the window and view controllers.
 */
#include "screens/quests/event_reward_common.h"

#include "framework/view_controller.h"
#include "framework/window_controller.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/records/stage_play_records.h"
#include "server/user_records.h"

namespace Braxo::View {

std::string cEventRewardCommon::partyRefusalKey(int code) {
    using E = Network::cErrorCode;
    switch (code) {
        case E::Error_PartyCostOver:
            return "Error_PartyCostOver";
        case E::Error_UnitRarityOver:
        // Both rarity codes share one message.
        case E::Error_UnitRarityLimitFailed:
            return "Error_UnitRarityOver";
        case E::Error_UnitClassLimitFailed:
            return "Error_UnitClassLimitFailed";
        case E::Error_UnitElementLimitFailed:
            return "Error_UnitElementLimitFailed";
        case E::Error_UnitFamilyLimitFailed:
            return "Error_UnitFamilyLimitFailed";
        case E::Error_UnitGenderLimitFailed:
            return "Error_UnitGenderLimitFailed";
        case E::Error_MeeetStageRequireFailed:
            return "Error_UnitStageRequireFailed";
        default:
            return {};
    }
}

// Takes the caller's own pointer by reference and leaves it null, so a second call no longer
// touches the stamina.
void cEventRewardCommon::leaveRewardScreen(std::shared_ptr<Network::cStageResultInfo>& result) {
    // The stamina has to be copied before the reset below, which lets go of the record that holds
    // it.
    if (result)
        if (const auto& user = Sys::cGlobalValue::instance().userInfo())
            user->stamina_info.stamina = result->user_stamina;
    result.reset();
    auto* windows = mbWindowController::instance();
    if (!windows) return;
    if (Ref<GameObject> window = windows->windowObj()) {
        // The sortie window also sits on a view of its own, so that view is popped before the
        // window is hidden and the controller's hold on it dropped.
        if (mbWindowController::windowName(*window) == "QuestSortiePreparations")
            if (auto* views = mbViewController::instance()) views->BackView(false, false, {});
        window->setActive(false);
        windows->setWindowObj({});
    }
}

}  // namespace Braxo::View
