// The title view, as far as start-up and restart reach into it: its three background images,
// which come from the background atlas.
#pragma once

#include "screens/framework/view_base.h"

namespace Braxo::View {

class mbView_Title final : public mbView_Base {
    BRAXO_OBJECT(mbView_Title, mbView_Base)
  public:
    static constexpr const char* BG_SHADOW_PATH = "/Canvas-BG_Model/Canvas_BG/BG/Image-BG_Shadow";
    static constexpr const char* BG_LEFT_PATH = "/Background/Canvas-Background/Image-L";
    static constexpr const char* BG_RIGHT_PATH = "/Background/Canvas-Background/Image-R";

    // Gives the images their sprites and materials from the background atlas, or with `remove`
    // clears them; an image that is not found is skipped with an error line.
    static void setBGAtlas(bool remove);

    static void describe(Type<mbView_Title>&) {}
};

}  // namespace Braxo::View
