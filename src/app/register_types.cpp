#include "app/register_types.h"

#include "engine/assets/asset_types.h"
#include "engine/render/graphics.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace Braxo {

void registerAllTypes() {
    registerType<GameObject>();
    registerType<Component>();
    registerAssetTypes();
    registerRenderTypes();
}

}  // namespace Braxo
