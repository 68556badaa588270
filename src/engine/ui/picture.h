// An image in a UI rectangle: a sprite stretched over it, cut in nine so that its borders keep
// their size, or filled part-way (a bar or a clock hand) by `fillAmount`. Without a sprite it is a
// plain rectangle of its colour. (Named Picture: Image is the pixel buffer of the drawing code.)
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace Braxo {

class Sprite;

enum class ImageType { Simple, Sliced, Filled };
BRAXO_ENUM(ImageType, Simple, Sliced, Filled)
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
BRAXO_ENUM(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)

// Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90: the
// corner, 0 lower left, 1 upper left, 2 upper right, 3 lower right. Radial180: the edge, 0 bottom,
// 1 left, 2 top, 3 right. Radial360: the direction from the centre, 0 down, 1 right, 2 up, 3 left.
class Picture : public Graphic, public LayoutInput {
    BRAXO_OBJECT(Picture, Graphic)
  public:
    Ref<Sprite> sprite() const { return m_Sprite; }
    void setSprite(Ref<Sprite> sprite) { m_Sprite = std::move(sprite); }
    void setImageType(ImageType type) { m_Type = type; }
    void setFillMethod(FillMethod m) { m_FillMethod = m; }
    float fillAmount() const { return m_FillAmount; }
    void setFillAmount(float amount);
    void setFillClockwise(bool on) { m_FillClockwise = on; }

    // The sprite's size in canvas units: its pixels at the reference 100 pixels a unit.
    Vector2 nativeSize() const;
    void setNativeSize() override;

    float preferredWidth() const override;
    float preferredHeight() const override;

    void populateMesh(UiMesh& mesh, float pixelsPerUnit) override;
    const Texture* mainTexture() const override;

    static void describe(Type<Picture>& type);

  private:
    Rect drawRect() const;
    void simple(UiMesh& mesh, Rect r, Rect uv, Color32 color) const;
    void sliced(UiMesh& mesh, Rect r, Color32 color) const;
    void filled(UiMesh& mesh, Rect r, Rect uv, Color32 color) const;

    Ref<Sprite> m_Sprite;
    ImageType m_Type = ImageType::Simple;
    bool m_PreserveAspect = false;
    bool m_FillCenter = true;
    FillMethod m_FillMethod = FillMethod::Radial360;
    float m_FillAmount = 1;
    bool m_FillClockwise = true;
    int m_FillOrigin = 0;
    float m_PixelsPerUnitMultiplier = 1;
};

}  // namespace Braxo
