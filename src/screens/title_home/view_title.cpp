#include "screens/title_home/view_title.h"

#include "content/icon_classes.h"
#include "core/debug.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"

namespace Braxo::View {

void mbView_Title::setBGAtlas(bool remove) {
    struct Image {
        const char* path;
        Common::eBGAtlas entry;
    };
    const Image images[] = {{BG_SHADOW_PATH, Common::eBGAtlas::BG_SHADOW},
                            {BG_LEFT_PATH, Common::eBGAtlas::BG_SIDE},
                            {BG_RIGHT_PATH, Common::eBGAtlas::BG_SIDE}};
    for (const Image& image : images) {
        Ref<GameObject> found = GameObject::find(image.path);
        Ref<Picture> picture = found ? found->getComponent<Picture>() : Ref<Picture>();
        if (!picture) {
            Sys::cDebug::LogError(std::string("not found:") + image.path);
            continue;
        }
        const std::string name = enumName(image.entry);
        picture->setSprite(remove ? Ref<Sprite>() : Common::cBGAtlas::GetSprite(std::string_view(name)));
        picture->setMaterial(remove ? Ref<Material>()
                                    : Common::cBGAtlas::GetMaterial(std::string_view(name)));
    }
}

}  // namespace Braxo::View
