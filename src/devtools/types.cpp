#include "devtools/types.h"

#include "devtools/select_menu.h"

namespace Braxo::Debug {

void registerDevtoolsTypes() {
    registerType<mbSelectMenuItem>();
    registerType<mbSelectMenu>();
    registerType<mbSelectServer>();
    registerType<soAllSceneList>();
    registerType<soAllStageList>();
    registerType<soTestStageList>();
}

}  // namespace Braxo::Debug
