// Makes the developer tools' components and data assets known to creation by name.
#pragma once

namespace Braxo::Debug {

void registerDevtoolsTypes();

}  // namespace Braxo::Debug
