// Makes the server folder's components known to creation by name.
#pragma once

namespace Braxo::Network {

void registerServerTypes();

}  // namespace Braxo::Network
