// Makes the content classes (download host, localised texts, icon atlases, master-data assets and
// records) known to creation by class name, and installs the content's asset loaders.
#pragma once

namespace Braxo {

void registerContentTypes();

}  // namespace Braxo
