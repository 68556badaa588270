/*
 * Fills the tuning that the shared sweep body runs on: one value from the unit, the rest from the
 * hunter table.
 */
#include "battle/skills/cleave_boomerang.h"

#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/tuning_tables.h"
#include "battle/skills/skill_kit.h"

namespace Braxo::Play {

mbPlayerSkillSweep::sSweepTuning mbPlayerSkill056::Tuning() const {
    const cHunterEigenvalue& h = HunterTable();
    // The list fills sSweepTuning by position, so its order must follow the struct's fields.
    return {SkillKit::actionParam(0),           h.CLEAVE_BOOMERANG_LAUNCH_TIME,
            h.CLEAVE_BOOMERANG_LAUNCH_INTERVAL, h.CLEAVE_BOOMERANG_LAUNCH_POSZ,
            h.CLEAVE_BOOMERANG_WAIT_SHOT,       h.CLEAVE_BOOMERANG_COOL_DOWN_TIME,
            h.CLEAVE_BOOMERANG_WAIT_TIME};
}

}  // namespace Braxo::Play
