// The tuning tables of the running battle as its code reads them: the party manager's tables, or a
// table at its built-in values while there is no party manager (a battle put together in parts).
#pragma once

namespace Braxo::Play {

class cEtcEigenvalue;
class cGimmickEigenvalue;
class cKnightEigenvalue;
class cHunterEigenvalue;
class cWizardEigenvalue;
class cHealerEigenvalue;
class cSamuraiEigenvalue;
class cNightwalkerEigenvalue;

const cEtcEigenvalue& EtcTable();
const cGimmickEigenvalue& GimmickTable();
const cKnightEigenvalue& KnightTable();
const cHunterEigenvalue& HunterTable();
const cWizardEigenvalue& WizardTable();
const cHealerEigenvalue& HealerTable();
const cSamuraiEigenvalue& SamuraiTable();
const cNightwalkerEigenvalue& NightwalkerTable();

}  // namespace Braxo::Play
