/*
 * Enters the developer tools' components and data records in the type registry, one call for each,
 * through a single function. It has to run before one of these types is asked for by name. A new
 * tool type needs its header included above and its own line in the function.
 */
#include "devtools/types.h"

#include "devtools/attack_pattern_records.h"
#include "devtools/boss_and_party_editors.h"
#include "devtools/debug_setting_main.h"
#include "devtools/group_editor.h"
#include "devtools/other_dev_scenes.h"
#include "devtools/pat_damage_man.h"
#include "devtools/pat_manager.h"
#include "devtools/rudu_bullet_editors.h"
#include "devtools/rudu_entry_records.h"
#include "devtools/rudu_manager.h"
#include "devtools/select_menu.h"
#include "devtools/sys_test_main.h"

namespace Braxo::Debug {

void registerDevtoolsTypes() {
    registerType<mbSelectMenuItem>();
    registerType<mbSelectMenu>();
    registerType<mbSelectServer>();
    registerType<soAllSceneList>();
    registerType<soAllStageList>();
    registerType<soTestStageList>();
    using namespace Tool::RUDU;
    // The using directive above lets the RUDU types stand without a prefix from here on; types of
    // the other tool namespaces still carry theirs.
    registerType<cSoStageEntryParameters>();
    registerType<cSoRuduPartyParameter>();
    registerType<mbRuduBulletClassification>();
    registerType<mbEnemyBulletBaseEditor>();
    registerType<mbEnemyBulletPatternEditor>();
    registerType<mbGroupEditor>();
    registerType<mbBossEntryEditor>();
    registerType<mbRuduPartyEditor>();
    registerType<mbRUDUManager>();
    registerType<Tool::PAT::cSoPATBulletParam>();
    registerType<Tool::PAT::mbPlayerBulletBaseEditor>();
    registerType<Tool::PAT::mbPlayerBulletPatternEditor>();
    registerType<Tool::PAT::mbPlayerAttackPatternEditor>();
    registerType<Tool::PAT::mbPATManager>();
    registerType<Tool::PAT::mbPATDamageMan>();
    registerType<mbDebugSettingMain>();
    registerType<soAllSeList>();
    // The base is registered along with its three tests because they describe only their own
    // members: the menu link and the exit method are described by the base alone.
    registerType<mbSoundTestBase>();
    registerType<mbBgmTest>();
    registerType<mbJingleTest>();
    registerType<mbSeTest>();
    registerType<mbSysTestMain>();
    registerType<mbPlayTestMain>();
    registerType<mbAndroidTestMain>();
    registerType<mbDevSceneExit>();
    registerType<Play::mbFPScheck>();
    registerType<Play::mbSliderBehaviour>();
    registerType<Play::mbSliderBehaviour2>();
    registerType<Play::mbDebugDisp>();
    registerType<PellorinAPITest>();
}

}  // namespace Braxo::Debug
