// What the server folder answers for the folders below it, named by the start-up (app/upcalls).
#pragma once

namespace Braxo::Sys {

// Enemies read the current play's settings and coin support from the session.
void nameSessionForEnemies();

}  // namespace Braxo::Sys
