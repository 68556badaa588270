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
    ImageType imageType() const { return m_Type; }
    void setImageType(ImageType type) { m_Type = type; }
    bool preserveAspect() const { return m_PreserveAspect; }
    void setPreserveAspect(bool on) { m_PreserveAspect = on; }
    bool fillCenter() const { return m_FillCenter; }
    void setFillCenter(bool on) { m_FillCenter = on; }
    FillMethod fillMethod() const { return m_FillMethod; }
    void setFillMethod(FillMethod m) { m_FillMethod = m; }
    float fillAmount() const { return m_FillAmount; }
    void setFillAmount(float amount);
    bool fillClockwise() const { return m_FillClockwise; }
    void setFillClockwise(bool on) { m_FillClockwise = on; }
    int fillOrigin() const { return m_FillOrigin; }
    void setFillOrigin(int origin) { m_FillOrigin = origin; }
    // Scales the nine-slice borders down (above 1) or up (below 1).
    float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    void setPixelsPerUnitMultiplier(float m) { m_PixelsPerUnitMultiplier = m; }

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
