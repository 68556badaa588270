#include "devtools/types.h"

#include "devtools/boss_and_party_editors.h"
#include "devtools/group_editor.h"
#include "devtools/rudu_bullet_editors.h"
#include "devtools/rudu_entry_records.h"
#include "devtools/rudu_manager.h"
#include "devtools/select_menu.h"

namespace Braxo::Debug {

void registerDevtoolsTypes() {
    registerType<mbSelectMenuItem>();
    registerType<mbSelectMenu>();
    registerType<mbSelectServer>();
    registerType<soAllSceneList>();
    registerType<soAllStageList>();
    registerType<soTestStageList>();
    using namespace Tool::RUDU;
    registerType<cSoStageEntryParameters>();
    registerType<cSoRuduPartyParameter>();
    registerType<mbRuduBulletClassification>();
    registerType<mbEnemyBulletBaseEditor>();
    registerType<mbEnemyBulletPatternEditor>();
    registerType<mbGroupEditor>();
    registerType<mbBossEntryEditor>();
    registerType<mbRuduPartyEditor>();
    registerType<mbRUDUManager>();
}

}  // namespace Braxo::Debug
