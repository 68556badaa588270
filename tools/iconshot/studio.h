// Pictures of the kit's figures: an icon, the head and shoulders of a figure in a square framed in
// its element's colours, and a portrait, the whole figure on a clear ground. Drawn offscreen at twice
// their size and scaled down, so that their edges are smooth.
#pragma once

#include <string>

#include "engine/render/image.h"

namespace Braxo {
class GameObject;
}

namespace Braxo::Shot {

struct OffscreenWorld;

struct StudioSizes {
    int icon = 128;  // square
    int portraitWidth = 256, portraitHeight = 320;
};

class Studio {
  public:
    Studio(OffscreenWorld& world, StudioSizes sizes) : m_World(world), m_Sizes(sizes) {}

    // The icon of a figure: `back` under it and `frame` over it, both of the icon's size. The
    // figure stands in the back's opaque part only.
    Image icon(const GameObject& figure, const Image& back, const Image& frame);
    Image portrait(const GameObject& figure);

  private:
    // The figure drawn alone, the part of its drawn box from `bottom` to `top` (shares of its height)
    // filling the picture but for `margin`: premultiplied colours at the picture's size.
    Image draw(const GameObject& figure, int width, int height, float top, float bottom, float margin);

    OffscreenWorld& m_World;
    StudioSizes m_Sizes;
};

// Pixel work on pictures with straight alpha (as PNG holds them) or premultiplied alpha (as drawing
// into a clear target leaves them).
Image premultiplied(const Image& straight);
Image straightened(const Image& premultiplied);
// Half the size, each pixel the mean of four (premultiplied).
Image halved(const Image& premultiplied);
// `over` laid on `under`, both premultiplied and of one size; `mask` (straight alpha, or empty)
// keeps `over` only where the mask is opaque.
void layOver(Image& under, const Image& over, const Image* mask = nullptr);

}  // namespace Braxo::Shot
