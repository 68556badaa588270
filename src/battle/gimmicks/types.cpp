/*
 * Passes the gimmick classes of a battle, one by one, to registerType as its template argument.
 * registerGimmickTypes is a flat list without branches, arguments or a result, so one call covers
 * the whole set: the two action bases, mbGenerate, fifty numbered gimmick actions, thirteen
 * numbered stage gimmick actions and the stage gimmick info. Creation by name and the class schema
 * depend on this list, so a new class needs its own line here as well as an include that declares
 * it.
 */
#include "battle/gimmicks/types.h"

#include "battle/gimmicks/generate.h"
#include "battle/gimmicks/gimmick_action_001.h"
#include "battle/gimmicks/gimmick_action_002.h"
#include "battle/gimmicks/gimmick_action_003.h"
#include "battle/gimmicks/gimmick_action_004.h"
#include "battle/gimmicks/gimmick_action_005.h"
#include "battle/gimmicks/gimmick_action_006.h"
#include "battle/gimmicks/gimmick_action_007.h"
#include "battle/gimmicks/gimmick_action_008.h"
#include "battle/gimmicks/gimmick_action_009.h"
#include "battle/gimmicks/gimmick_action_010.h"
#include "battle/gimmicks/gimmick_action_011.h"
#include "battle/gimmicks/gimmick_action_012.h"
#include "battle/gimmicks/gimmick_action_013.h"
#include "battle/gimmicks/gimmick_action_014.h"
#include "battle/gimmicks/gimmick_action_015.h"
#include "battle/gimmicks/gimmick_action_016.h"
#include "battle/gimmicks/gimmick_action_017.h"
#include "battle/gimmicks/gimmick_action_018.h"
#include "battle/gimmicks/gimmick_action_019.h"
#include "battle/gimmicks/gimmick_action_020.h"
#include "battle/gimmicks/gimmick_action_021.h"
#include "battle/gimmicks/gimmick_action_022.h"
#include "battle/gimmicks/gimmick_action_023.h"
#include "battle/gimmicks/gimmick_action_024.h"
#include "battle/gimmicks/gimmick_action_025.h"
#include "battle/gimmicks/gimmick_action_026.h"
#include "battle/gimmicks/gimmick_action_027.h"
#include "battle/gimmicks/gimmick_action_028.h"
#include "battle/gimmicks/gimmick_action_029.h"
#include "battle/gimmicks/gimmick_action_030.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/gimmicks/stage_gimmick_action_001.h"
#include "battle/gimmicks/stage_gimmick_action_002.h"
#include "battle/gimmicks/stage_gimmick_action_003.h"
#include "battle/gimmicks/stage_gimmick_action_004.h"
#include "battle/gimmicks/stage_gimmick_action_005.h"
#include "battle/gimmicks/stage_gimmick_action_006.h"
#include "battle/gimmicks/stage_gimmick_action_007.h"
#include "battle/gimmicks/stage_gimmick_action_008.h"
#include "battle/gimmicks/stage_gimmick_action_009.h"
#include "battle/gimmicks/stage_gimmick_action_010.h"
#include "battle/gimmicks/stage_gimmick_action_011.h"
#include "battle/gimmicks/stage_gimmick_action_012.h"
#include "battle/gimmicks/stage_gimmick_action_013.h"
#include "battle/gimmicks/stage_gimmick_action_base.h"
#include "battle/gimmicks/stage_gimmick_info.h"

namespace Braxo::Play {

// Has to run before one of these types is created by name or looked up in the schema. No call uses
// a result of another, so the order matters only as far as registration itself does.
void registerGimmickTypes() {
    // The bases lead the list, so both are in place before the first numbered action is
    // registered.
    registerType<mbGimmickActionBase>();
    registerType<mbStageGimmickActionBase>();
    registerType<mbGenerate>();
    registerType<mbGimmickAction001>();
    registerType<mbGimmickAction002>();
    registerType<mbGimmickAction003>();
    // Numbers 031 to 050 stand between 003 and 004, so the list is not in numeric order. No
    // include above carries one of these numbers: their declarations arrive through the other
    // headers, and removing an include that seems unrelated can break these lines.
    registerType<mbGimmickAction031>();
    registerType<mbGimmickAction032>();
    registerType<mbGimmickAction033>();
    registerType<mbGimmickAction034>();
    registerType<mbGimmickAction035>();
    registerType<mbGimmickAction036>();
    registerType<mbGimmickAction037>();
    registerType<mbGimmickAction038>();
    registerType<mbGimmickAction039>();
    registerType<mbGimmickAction040>();
    registerType<mbGimmickAction041>();
    registerType<mbGimmickAction042>();
    registerType<mbGimmickAction043>();
    registerType<mbGimmickAction044>();
    registerType<mbGimmickAction045>();
    registerType<mbGimmickAction046>();
    registerType<mbGimmickAction047>();
    registerType<mbGimmickAction048>();
    registerType<mbGimmickAction049>();
    registerType<mbGimmickAction050>();
    // The series resumes here and runs from 004 to 030, which closes the gap left above.
    registerType<mbGimmickAction004>();
    registerType<mbGimmickAction005>();
    registerType<mbGimmickAction006>();
    // Stays ahead of 029 and 030, whose SetParams hand the chest part of their values to this
    // class's SetParams.
    registerType<mbGimmickAction007>();
    registerType<mbGimmickAction008>();
    registerType<mbGimmickAction009>();
    registerType<mbGimmickAction010>();
    registerType<mbGimmickAction011>();
    registerType<mbGimmickAction012>();
    registerType<mbGimmickAction013>();
    registerType<mbGimmickAction014>();
    registerType<mbGimmickAction015>();
    registerType<mbGimmickAction016>();
    registerType<mbGimmickAction017>();
    registerType<mbGimmickAction018>();
    registerType<mbGimmickAction019>();
    registerType<mbGimmickAction020>();
    registerType<mbGimmickAction021>();
    registerType<mbGimmickAction022>();
    registerType<mbGimmickAction023>();
    registerType<mbGimmickAction024>();
    registerType<mbGimmickAction025>();
    registerType<mbGimmickAction026>();
    registerType<mbGimmickAction027>();
    registerType<mbGimmickAction028>();
    registerType<mbGimmickAction029>();
    registerType<mbGimmickAction030>();
    // Stage actions have a number series of their own: 001 here is another class than
    // mbGimmickAction001, so match the prefix as well as the number.
    registerType<mbStageGimmickAction001>();
    registerType<mbStageGimmickAction002>();
    registerType<mbStageGimmickAction003>();
    registerType<mbStageGimmickAction004>();
    registerType<mbStageGimmickAction005>();
    registerType<mbStageGimmickAction006>();
    registerType<mbStageGimmickAction007>();
    registerType<mbStageGimmickAction008>();
    registerType<mbStageGimmickAction009>();
    registerType<mbStageGimmickAction010>();
    registerType<mbStageGimmickAction011>();
    registerType<mbStageGimmickAction012>();
    registerType<mbStageGimmickAction013>();
    // Registered through the same call as the actions, though it belongs to neither number series.
    registerType<cStageGimmickInfo>();
}

}  // namespace Braxo::Play
