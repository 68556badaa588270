// The base of everything a canvas draws: images and texts. A graphic fills its rectangle with
// triangles in its own space; the canvas transforms, fades, clips and batches them in tree order, so
// a later sibling draws over an earlier one and takes touches first.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace Braxo {

class Canvas;
class RectTransform;
class Texture;
class Material;

struct UiVertex {
    Vector2 position;  // the graphic's own space
    Vector2 uv;
    Color32 color;
};

struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<uint16_t> indices;  // three a triangle

    void clear() {
        vertices.clear();
        indices.clear();
    }
    // Corners lower left, upper left, upper right, lower right.
    void addQuad(const UiVertex (&corners)[4]);
    void addQuad(Rect position, Rect uv, Color32 color);
};

class Graphic : public Component {
    BRAXO_OBJECT(Graphic, Component)
  public:
    Color color() const { return m_Color; }
    void setColor(Color c) { m_Color = c; }
    // Whether touches stop at this graphic (an invisible one still takes them).
    bool raycastTarget() const { return m_RaycastTarget; }
    void setRaycastTarget(bool on) { m_RaycastTarget = on; }
    // A material of its own; none draws with the UI shader. Shared with whoever else holds it.
    Ref<Material> material() const { return m_Material; }
    void setMaterial(Ref<Material> material) { m_Material = std::move(material); }

    RectTransform& rectTransform() const;

    // The renderer's own alpha and tint, apart from the colour: fades and the colour transitions of
    // buttons set these. Both multiply the colour.
    void setAlpha(float alpha);
    Color tint() const { return m_Tint; }
    void setTint(Color tint);
    // Moves the tint (or only its alpha) toward a target over `duration` seconds of real frame time.
    void crossFadeColor(Color target, float duration, bool useAlpha = true);
    void crossFadeAlpha(float alpha, float duration);

    // Sizes the rectangle to the graphic's own content, where it has one.
    virtual void setNativeSize() {}

    // The triangles in the rectangle's own space. `pixelsPerUnit` is the screen's resolution in
    // pixels per canvas unit, for graphics that rasterise (texts).
    virtual void populateMesh(UiMesh& mesh, float pixelsPerUnit);
    // The texture the triangles sample; none is plain white.
    virtual const Texture* mainTexture() const { return nullptr; }
    // Whether a point of the rectangle's own space takes the touch.
    virtual bool raycast(Vector2 local) const;

    // The colour every vertex is multiplied with: colour, tint, the renderer's and groups' alpha.
    Color drawColor() const;

    // Engine-internal: advances running cross-fades by real frame time.
    static void stepFades(float dt);

    void onCreate() override;

    static void describe(Type<Graphic>& type);

  protected:
    Color m_Color = Color::white();
    bool m_RaycastTarget = true;
    Ref<Material> m_Material;

  private:
    struct Fade {
        Color from, to;
        float time = 0, duration = 0;
        bool alphaOnly = false;
        bool useAlpha = true;
    };
    float m_Alpha = 1;
    Color m_Tint = Color::white();
    Fade m_Fade;
    bool m_Fading = false;
};

// Changes a graphic's triangles after it made them (shadows and outlines of texts). Components on
// the graphic's object that implement it apply in component order.
class MeshModifier {
  public:
    virtual ~MeshModifier() = default;
    virtual void modifyMesh(UiMesh& mesh) = 0;
};

// A copy of the graphic's triangles behind it, moved by `effectDistance`, in `effectColor`.
class Shadow : public Component, public MeshModifier {
    BRAXO_OBJECT(Shadow, Component)
  public:
    void setEffectColor(Color c) { m_EffectColor = c; }
    void setEffectDistance(Vector2 d) { m_EffectDistance = d; }

    void modifyMesh(UiMesh& mesh) override;

    static void describe(Type<Shadow>& type);

  protected:
    // Appends `source` moved by (x, y) in the effect colour.
    void addCopy(UiMesh& mesh, const UiMesh& source, float x, float y) const;

    Color m_EffectColor{0, 0, 0, 0.5f};
    Vector2 m_EffectDistance{1, -1};
    bool m_UseGraphicAlpha = true;
};

// Four shadows around the graphic, at the corners of `effectDistance`.
class Outline final : public Shadow {
    BRAXO_OBJECT(Outline, Shadow)
  public:
    void modifyMesh(UiMesh& mesh) override;
    static void describe(Type<Outline>&) {}
};

}  // namespace Braxo
