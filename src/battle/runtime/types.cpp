/*
 * Registers the runtime component types one after another with the type registry, then adds
 * further names for the entry table.
 */
#include "battle/runtime/types.h"

#include "battle/runtime/appear.h"
#include "battle/runtime/audio_listener.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/floor_navi.h"
#include "battle/runtime/gen_effect.h"
#include "battle/runtime/gimmick_info.h"
#include "battle/runtime/map_entry.h"
#include "battle/runtime/map_info.h"
#include "battle/runtime/play_data.h"
#include "battle/runtime/stage_entry.h"
#include "battle/runtime/test_main.h"

namespace Braxo::Play {

// Has to run before anything creates one of these components by name, because a name is known only
// once its type is registered.
void registerRuntimeTypes() {
    registerType<mbTestMain>();
    registerType<mbPlayData>();
    registerType<mbMapInfo>();
    registerType<mbGimmickInfo>();
    registerType<mbAppear>();
    registerType<mbGenEffect>();
    registerType<mbMapEntry>();
    registerType<mbFloorNavi>();
    registerType<mbEntryTable>();
    registerType<mbStageEntry>();
    registerType<mbEntryMan>();
    registerType<mbAudioListener>();
    // The aliases follow the registrations, so mbEntryTable is already registered when they are
    // added.
    addEntryTableNameAliases();
}

}  // namespace Braxo::Play
