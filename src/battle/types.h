// Makes every battle component known to creation by name and to the class schema.
#pragma once

namespace Braxo::Play {

void registerBattleTypes();

}  // namespace Braxo::Play
