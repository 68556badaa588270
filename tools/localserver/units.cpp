#include "units.h"

#include "server/error_code.h"

namespace Braxo::Local {

void addUnit(Call& call, int64_t user, int64_t unitId) {
    if (!call.master.unit(unitId)) refuse(Network::cErrorCode::Error_UnitNotExist);
    call.store.run(
        "INSERT INTO units (user_id, unit_id) VALUES (?1, ?2) "
        "ON CONFLICT (user_id, unit_id) DO UPDATE SET compose_count = compose_count + 1",
        {user, unitId});
}

bool ownsUnit(Call& call, int64_t user, int64_t unitId) {
    return call.store.integer("SELECT 1 FROM units WHERE user_id = ?1 AND unit_id = ?2", {user, unitId})
        .has_value();
}

}  // namespace Braxo::Local
