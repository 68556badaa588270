#include "story/ui_tutorial.h"

#include "core/support.h"

namespace Braxo::Story {

void mbUI_Tutorial::Tracking(GM::eTutorialType type) {
    if (type == GM::eTutorialType::FirstBoss) Sys::cTracker::SendBossBattle();
}

}  // namespace Braxo::Story
