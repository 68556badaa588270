/*
 * Loads the unit table and looks up a unit's base row or its values at a given level. The loaded
 * table is shared by all calls through a static pointer. findBase only searches what is already
 * loaded, while getUnitParameter loads the table itself when there is none yet.
 */
#include "content/master/unit_param.h"

#include <algorithm>

#include "content/master/master_data.h"
#include "core/debug.h"
#include "core/misc.h"

namespace Braxo::GM {

std::shared_ptr<const soUnitData> cUnitParam::s_data;
int64_t cUnitParam::s_serial = 0;

bool cUnitParam::load() {
    auto data = loadMaster<soUnitData>(RES_PATH);
    if (!data) {
        Sys::cDebug::LogWarningFormat("cannot load {0}", RES_PATH);
        return false;
    }
    // Replaced only after a successful load, so a failed reload keeps the earlier table.
    s_data = std::move(data);
    return true;
}

const cUnitBaseData* cUnitParam::findBase(eUnitId id) {
    if (!s_data) return nullptr;
    for (const cUnitBaseData& base : s_data->unitBase)
        if (base.unitId == id) return &base;
    return nullptr;
}

cUnitParameter cUnitParam::getUnitParameter(eUnitId id, eRarity rarity, int level) {
    cUnitParameter out;
    if (!s_data && !load()) return out;
    const cUnitParamData* lower = nullptr;
    const cUnitParamData* upper = nullptr;
    // Relies on rows of one unit and rarity standing in ascending level order: the last row below
    // the level becomes lower, and the first at or above it ends the search.
    for (const cUnitParamData& row : s_data->unitParam) {
        if (row.unitId != id || row.rarity != rarity) continue;
        if (row.level < level) {
            lower = &row;
            continue;
        }
        upper = &row;
        // Below the first step both ends are the same row, so its values are returned unchanged.
        if (!lower) lower = &row;
        break;
    }
    if (!upper) return out;
    float t = 0;
    // Skipping equal rows avoids dividing by zero. Level 15 between steps 10 and 20 gives 0.5.
    if (lower != upper)
        t = std::clamp(float(level - lower->level) / float(upper->level - lower->level), 0.0f, 1.0f);
    auto mixLong = [t](int64_t a, int64_t b) { return Sys::cMisc::Lerp(a, b, t); };
    auto mix = [t](float a, float b) { return Sys::cMisc::Lerp(a, b, t); };
    out.attack = mixLong(lower->attack, upper->attack);
    out.life = mixLong(lower->life, upper->life);
    out.criticalRate = mix(lower->criticalRate, upper->criticalRate);
    out.criticalDamage = mix(lower->criticalDamage, upper->criticalDamage);
    out.coolDownTime = mix(lower->coolDownTime, upper->coolDownTime);
    out.bombRecovery = mix(lower->bombRecovery, upper->bombRecovery);
    out.scorePoint = mix(lower->scorePoint, upper->scorePoint);
    return out;
}

}  // namespace Braxo::GM
