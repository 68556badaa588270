/*
 * Cuts rectangles out of textures and draws them as flat quads in the world. An atlas takes pixel
 * rectangles counted from the top left, clips them and makes sprites whose rectangles count from
 * the bottom left. A renderer then turns its sprite's rectangle, pivot and scale into four
 * world-space vertices during collect. Sprites, atlases and renderers each pair a Ref with a
 * shared pointer locked from it, which keeps the target alive, so the two must be set together.
 */
#include "engine/render/sprite.h"

#include "engine/render/draw_list.h"

namespace Braxo {

namespace {
// Shared by add and find so both agree on what counts as one name: "Hero" and "hero" match. Bytes
// outside A-Z are compared as they are.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Built on first use and held by the static pointer, so the returned reference stays valid between
// frames.
const Material& defaultSpriteMaterial() {
    static std::shared_ptr<Material> material = [] {
        auto m = Material::create("Braxo/Sprite");
        m->setName("Sprite");
        return m;
    }();
    return *material;
}

// Transforms p as a point: the first index of m is the column, and column 3 adds the translation.
// There is no perspective divide.
Vector3 apply(const Matrix4x4& m, Vector3 p) {
    return {m.m[0][0] * p.x + m.m[1][0] * p.y + m.m[2][0] * p.z + m.m[3][0],
            m.m[0][1] * p.x + m.m[1][1] * p.y + m.m[2][1] * p.z + m.m[3][1],
            m.m[0][2] * p.x + m.m[1][2] * p.y + m.m[2][2] * p.z + m.m[3][2]};
}
}  // namespace

std::shared_ptr<Sprite> Sprite::create(const Ref<Texture>& texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    auto sprite = makeObject<Sprite>();
    sprite->m_Texture = texture;
    sprite->m_Kept = texture.lock();
    sprite->m_Rect = rect;
    sprite->m_Pivot = pivot;
    // size() divides by this, so zero, negative and NaN values fall back to 100.
    sprite->m_PixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    sprite->m_Border = border;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::create(const Ref<Texture>& texture, float pixelsPerUnit) {
    const Texture* t = texture.get();
    // Without a texture the rectangle is 1 by 1 pixel, so the size never comes from a null
    // pointer.
    return create(texture, Rect(0, 0, t ? float(t->width()) : 1, t ? float(t->height()) : 1), {0.5f, 0.5f},
                  pixelsPerUnit);
}

Rect Sprite::uvRect() const {
    const Texture* t = m_Texture.get();
    // Guards the divisions below; a sprite without a usable texture maps the full 0 to 1 square.
    if (!t || t->width() <= 0 || t->height() <= 0) return {0, 0, 1, 1};
    const float w = float(t->width()), h = float(t->height());
    return {m_Rect.x / w, m_Rect.y / h, m_Rect.width / w, m_Rect.height / h};
}

std::array<Vector2, 4> Sprite::uv() const {
    const Rect r = uvRect();
    return {Vector2{r.xMin(), r.yMax()}, Vector2{r.xMax(), r.yMin()}, Vector2{r.xMin(), r.yMin()},
            Vector2{r.xMax(), r.yMax()}};
}

Bounds Sprite::bounds() const {
    const Vector2 s = size();
    // The offset from pivot to middle: a 2 by 1 sprite with pivot (0, 0) is centred at (1, 0.5),
    // matching the corners collect builds.
    const Vector3 centre{(0.5f - m_Pivot.x) * s.x, (0.5f - m_Pivot.y) * s.y, 0};
    return Bounds(centre, Vector3(s.x, s.y, 0));
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::create(const Ref<Texture>& texture) {
    auto atlas = makeObject<SpriteAtlas>();
    atlas->m_Texture = texture;
    atlas->m_Kept = texture.lock();
    return atlas;
}

Ref<Sprite> SpriteAtlas::add(std::string name, int x, int y, int width, int height, Vector2 pivot,
                             Vector4 border, float pixelsPerUnit) {
    const Texture* t = m_Texture.get();
    const int tw = t ? t->width() : 0, th = t ? t->height() : 0;
    // Clamping both edges, not the width, trims what hangs outside: x = -5 with width 10 gives
    // left 0 and right 5. Left and top come first because they are the lower limits for right and
    // bottom. Without a texture the rectangle is empty.
    const int left = std::clamp(x, 0, tw), top = std::clamp(y, 0, th);
    const int right = std::clamp(x + std::max(width, 0), left, tw),
              bottom = std::clamp(y + std::max(height, 0), top, th);
    // Flips the y axis: in a texture 64 high, y = 10 and height 20 give bottom 30, so the
    // rectangle starts at 64 - 30 = 34.
    auto sprite = Sprite::create(
        m_Texture, Rect(float(left), float(th - bottom), float(right - left), float(bottom - top)), pivot,
        pixelsPerUnit, border);
    sprite->setName(name);
    for (auto& existing : m_Sprites)
        if (sameName(existing->name(), name)) {
            // Replacing in place keeps the atlas order. The old sprite lives on only while
            // something else holds it.
            existing = sprite;
            return Ref<Sprite>(sprite);
        }
    m_Sprites.push_back(sprite);
    return Ref<Sprite>(sprite);
}

Ref<Sprite> SpriteAtlas::find(std::string_view name) const {
    for (auto& s : m_Sprites)
        if (sameName(s->name(), name)) return Ref<Sprite>(s);
    return {};
}

std::vector<Ref<Sprite>> SpriteAtlas::sprites() const {
    std::vector<Ref<Sprite>> out;
    for (auto& s : m_Sprites) out.emplace_back(s);
    return out;
}

void SpriteRenderer::describe(Type<SpriteRenderer>& type) {
    type.link("sprite", &SpriteRenderer::m_Sprite);
    type.field("color", &SpriteRenderer::m_Color);
    type.field("flipX", &SpriteRenderer::m_FlipX);
    type.field("flipY", &SpriteRenderer::m_FlipY);
}

void SpriteRenderer::onCreate() {
    Renderer::onCreate();
    // The described link fills m_Sprite without going through setSprite, so the owning pointer is
    // taken here.
    m_Kept = m_Sprite.lock();
}

void SpriteRenderer::setSprite(const Ref<Sprite>& sprite) {
    m_Sprite = sprite;
    m_Kept = sprite.lock();
}

Bounds SpriteRenderer::localBounds() const {
    const Sprite* s = m_Sprite.get();
    return s ? s->bounds() : Bounds();
}

void SpriteRenderer::collect(detail::DrawList& list, const Camera&) const {
    const Sprite* sprite = m_Sprite.get();
    if (!sprite) return;
    const Material* material = slotMaterial(0);
    if (!material) material = &defaultSpriteMaterial();
    const Matrix4x4& m = transform().localToWorld();
    const Vector2 size = sprite->size();
    // Places the pivot at the object's origin: size 2 by 1 with pivot (0.5, 0.5) spans -1 to 1 in
    // x and -0.5 to 0.5 in y.
    const float x0 = -sprite->pivot().x * size.x, y0 = -sprite->pivot().y * size.y;
    const float x1 = x0 + size.x, y1 = y0 + size.y;
    Rect uv = sprite->uvRect();
    float u0 = uv.xMin(), u1 = uv.xMax(), v0 = uv.yMin(), v1 = uv.yMax();
    // Flipping swaps texture coordinates, not corners, so the quad keeps its place, pivot and
    // winding.
    if (m_FlipX) std::swap(u0, u1);
    if (m_FlipY) std::swap(v0, v1);
    const Color32 color(m_Color);
    // The object's z axis in world space, negated because the quad faces -z; normalizing removes
    // the object's scale.
    const Vector3 normal = Vector3(m.m[2][0], m.m[2][1], m.m[2][2]).normalized() * -1.0f;
    detail::WorldVertex* v = nullptr;
    detail::DrawItem& item = list.addGeometry(*this, *material, 4, v);
    item.mainTexture = sprite->texture().get();
    v[0] = {apply(m, {x0, y0, 0}), normal, {u0, v0}, color};
    v[1] = {apply(m, {x1, y0, 0}), normal, {u1, v0}, color};
    v[2] = {apply(m, {x1, y1, 0}), normal, {u1, v1}, color};
    v[3] = {apply(m, {x0, y1, 0}), normal, {u0, v1}, color};
    // Clockwise from the front (-z side); the sprite shader draws both sides anyway.
    list.addIndices(item, {0, 3, 2, 0, 2, 1});
}

}  // namespace Braxo
