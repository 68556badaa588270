#include "content/content_types.h"

#include "content/content_loaders.h"
#include "content/download_host.h"

namespace Braxo {

void registerContentTypes() {
    Sys::installContentLoaders();
    registerType<Sys::mbDownloadHost>();
}

}  // namespace Braxo
