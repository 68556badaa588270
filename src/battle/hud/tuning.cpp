/*
 * Forwards each lower-case getter to the party's getter of the same name with a capital, handing
 * on its reference, so no table is copied here.
 */
#include "battle/hud/tuning.h"

#include "battle/party/tuning_tables.h"

namespace Braxo::Play::hud {

const cEtcEigenvalue& etcTable() {
    return EtcTable();
}
const cHunterEigenvalue& hunterTable() {
    return HunterTable();
}
const cKnightEigenvalue& knightTable() {
    return KnightTable();
}
const cWizardEigenvalue& wizardTable() {
    return WizardTable();
}
const cHealerEigenvalue& healerTable() {
    return HealerTable();
}
const cNightwalkerEigenvalue& nightwalkerTable() {
    return NightwalkerTable();
}

}  // namespace Braxo::Play::hud
