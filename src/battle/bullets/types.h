// Makes the components of the bullet manager, launch tables and bullet containers known to creation by name
// and to the class schema.
#pragma once

namespace Braxo::Play {

void registerBulletTypes();

}  // namespace Braxo::Play
