// Makes the components of the party manager, the units' battle records, the tuning tables and the battle
// formulas known to creation by name and to the class schema.
#pragma once

namespace Braxo::Play {

void registerPartyTypes();

}  // namespace Braxo::Play
