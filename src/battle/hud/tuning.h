// The battle tuning tables as the HUD reads them (the party's one reading of the tables: the party
// manager's, or the built-in defaults while there is no party manager).
#pragma once

namespace Braxo::Play {

class cEtcEigenvalue;
class cHunterEigenvalue;
class cKnightEigenvalue;
class cWizardEigenvalue;
class cHealerEigenvalue;
class cNightwalkerEigenvalue;

namespace hud {

const cEtcEigenvalue& etcTable();
const cHunterEigenvalue& hunterTable();
const cKnightEigenvalue& knightTable();
const cWizardEigenvalue& wizardTable();
const cHealerEigenvalue& healerTable();
const cNightwalkerEigenvalue& nightwalkerTable();

}  // namespace hud
}  // namespace Braxo::Play
