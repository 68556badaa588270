/*
 * Gathers the server side's type registrations in one call: six types one by one, then the records
 * through registerServerRecordTypes(). A type left out here is not registered by this call.
 */
#include "server/register_types.h"

#include "server/firebase_manager.h"
#include "server/pellorin_ui_manager.h"
#include "server/records/register_records.h"
#include "server/server_time.h"
#include "server/support.h"
#include "server/torvane_manager.h"

namespace Braxo::Network {

void registerServerTypes() {
    registerType<TorvaneManager>();
    registerType<RuvoSDKMessageReceiver>();
    registerType<FirebaseManager>();
    registerType<PellorinUIManager>();
    registerType<Sys::mbServerTimeManager>();
    registerType<Sys::mbGrowthbeat>();
    registerServerRecordTypes();
}

}  // namespace Braxo::Network
