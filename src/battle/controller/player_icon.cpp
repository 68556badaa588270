/*
 * Registers the icon's Select method by name and does nothing else.
 */
#include "battle/controller/player_icon.h"

namespace Braxo::Play {

void mbPlayerIcon::describe(Type<mbPlayerIcon>& type) {
    type.method("Select", &mbPlayerIcon::Select);
}

}  // namespace Braxo::Play
