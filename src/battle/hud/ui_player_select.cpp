/*
 * Registers the unit-select control's ID field and its PlayerSelect method by name.
 */
#include "battle/hud/ui_player_select.h"

namespace Braxo::Play {

void mbUIPlayerSelect::describe(Type<mbUIPlayerSelect>& type) {
    type.field("m_ID", &mbUIPlayerSelect::m_ID);
    type.method("PlayerSelect", &mbUIPlayerSelect::PlayerSelect);
}

}  // namespace Braxo::Play
