/*
 * Passes a model's footstep events on to the mbPlayerInput under the current unit, and only logs
 * the restart marker; describe registers both methods by name.
 */
#include "battle/controller/player_event.h"

#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_input.h"
#include "core/debug.h"

namespace Braxo::Play {

void mbPlayerEvent::describe(Type<mbPlayerEvent>& type) {
    type.method("RestartLevel", &mbPlayerEvent::RestartLevel);
    type.method("FootPrint", &mbPlayerEvent::FootPrint);
}

void mbPlayerEvent::RestartLevel() {
    Sys::cLog::info("RestartLevel ");
}

// The event's number is ignored.
void mbPlayerEvent::FootPrint(int) {
    Ref<mbBulletMan> bman(mbBulletMan::Instance());
    if (!bman || !bman->m_PlayerObj) return;
    if (auto input = bman->m_PlayerObj->getComponentInChildren<mbPlayerInput>(true)) input->OnFloorEvent();
}

}  // namespace Braxo::Play
