// Sprites: rectangles of a texture with a pivot and nine-slice borders; atlases that cut many from
// one texture by name; and the renderer that draws one in the world.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/type.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace Braxo {

class Sprite final : public Object {
    BRAXO_OBJECT(Sprite, Object)
  public:
    // `rect` is in texture pixels from the bottom left; `pivot` a fraction of the rectangle from its
    // bottom left; `border` the nine-slice borders in pixels (left, bottom, right, top).
    static std::shared_ptr<Sprite> create(const Ref<Texture>& texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                          Vector4 border = {});
    // The whole texture.
    static std::shared_ptr<Sprite> create(const Ref<Texture>& texture, float pixelsPerUnit = 100);

    Ref<Texture> texture() const { return m_Texture; }
    Rect rect() const { return m_Rect; }
    Vector2 pivot() const { return m_Pivot; }
    float pixelsPerUnit() const { return m_PixelsPerUnit; }
    Vector4 border() const { return m_Border; }
    // The rectangle in texture coordinates.
    Rect uvRect() const;
    // Texture coordinates of the corners: top left, bottom right, bottom left, top right.
    std::array<Vector2, 4> uv() const;
    // Size in world units, and the box around it in the sprite's own space (pivot at the origin).
    Vector2 size() const { return m_Rect.size() * (1.0f / m_PixelsPerUnit); }
    Bounds bounds() const;

    static void describe(Type<Sprite>&) {}

  private:
    Ref<Texture> m_Texture;
    std::shared_ptr<Texture> m_Kept;
    Rect m_Rect;
    Vector2 m_Pivot{0.5f, 0.5f};
    float m_PixelsPerUnit = 100;
    Vector4 m_Border;
};

class SpriteAtlas final : public Object {
    BRAXO_OBJECT(SpriteAtlas, Object)
  public:
    static std::shared_ptr<SpriteAtlas> create(const Ref<Texture>& texture);

    Ref<Texture> texture() const { return m_Texture; }
    // A sprite cut from the texture; x and y count from the texture's top left, as sheets store them.
    // The rectangle is clipped to the texture. A name already there is replaced.
    Ref<Sprite> add(std::string name, int x, int y, int width, int height, Vector2 pivot = {0.5f, 0.5f},
                    Vector4 border = {}, float pixelsPerUnit = 100);
    // By name, without regard to ASCII letter case; none when there is no such sprite.
    Ref<Sprite> find(std::string_view name) const;
    std::vector<Ref<Sprite>> sprites() const;

    static void describe(Type<SpriteAtlas>&) {}

  private:
    Ref<Texture> m_Texture;
    std::shared_ptr<Texture> m_Kept;
    std::vector<std::shared_ptr<Sprite>> m_Sprites;
};

// Draws a sprite as a quad in its object's x-y plane, facing -z, tinted by `color`. Without a material
// it uses the shared "Braxo/Sprite" one; the sprite's texture stands in for "_MainTex".
class SpriteRenderer final : public Renderer {
    BRAXO_OBJECT(SpriteRenderer, Renderer)
  public:
    void setSprite(const Ref<Sprite>& sprite);

    Bounds localBounds() const override;
    void collect(detail::DrawList& list, const Camera& camera) const override;
    void onCreate() override;

    static void describe(Type<SpriteRenderer>& type);

  private:
    Ref<Sprite> m_Sprite;
    std::shared_ptr<Sprite> m_Kept;
    Color m_Color{1, 1, 1, 1};
    bool m_FlipX = false;
    bool m_FlipY = false;
};

}  // namespace Braxo
