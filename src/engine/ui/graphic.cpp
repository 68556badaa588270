/*
 * Builds the meshes of UI graphics and works out their colour. The drawn colour is the graphic's
 * own colour times a tint, with its alpha scaled further by the graphic's alpha and its canvas
 * groups. Fades act on the tint: crossFadeColor puts the graphic on a shared list, and stepFades
 * moves the listed fades on by the time it is given. Shadow and Outline work on an already filled
 * mesh, putting recoloured copies in front of the original vertices.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Braxo {

namespace {

std::vector<Ref<Graphic>>& fading() {
    static std::vector<Ref<Graphic>> list;
    return list;
}

// Source indices count from 0, so they are shifted by the vertices already present; base must be
// read before the insert.
void append(UiMesh& mesh, const UiMesh& source) {
    auto base = static_cast<uint16_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), source.vertices.begin(), source.vertices.end());
    for (uint16_t i : source.indices) mesh.indices.push_back(static_cast<uint16_t>(base + i));
}

}  // namespace

// Corners must run around the outline, as the two triangles share the diagonal 0-2. With 8
// vertices present, the new indices are 8, 9, 10, 10, 11, 8.
void UiMesh::addQuad(const UiVertex (&corners)[4]) {
    auto base = static_cast<uint16_t>(vertices.size());
    vertices.insert(vertices.end(), std::begin(corners), std::end(corners));
    const uint16_t order[6] = {0, 1, 2, 2, 3, 0};
    for (uint16_t i : order) indices.push_back(static_cast<uint16_t>(base + i));
}

void UiMesh::addQuad(Rect p, Rect uv, Color32 color) {
    UiVertex corners[4] = {
        {{p.xMin(), p.yMin()}, {uv.xMin(), uv.yMin()}, color},
        {{p.xMin(), p.yMax()}, {uv.xMin(), uv.yMax()}, color},
        {{p.xMax(), p.yMax()}, {uv.xMax(), uv.yMax()}, color},
        {{p.xMax(), p.yMin()}, {uv.xMax(), uv.yMin()}, color},
    };
    addQuad(corners);
}

// rectTransform() throws without a RectTransform, so one is added if the object has none.
void Graphic::onCreate() {
    if (!getComponent<RectTransform>()) gameObject().addComponent<RectTransform>();
}

RectTransform& Graphic::rectTransform() const {
    RectTransform* rt = RectTransform::of(gameObject());
    if (!rt) throw EmptyHandle("the graphic on \"" + gameObject().name() + "\" has no RectTransform");
    return *rt;
}

void Graphic::setAlpha(float alpha) {
    m_Alpha = alpha;
}

// Also ends a running fade, which would otherwise overwrite the tint at the next step.
void Graphic::setTint(Color tint) {
    m_Tint = tint;
    m_Fading = false;
}

void Graphic::crossFadeColor(Color target, float duration, bool useAlpha) {
    // The target takes over the current alpha, so interpolation leaves it alone: at tint alpha 0.4
    // both ends are 0.4.
    if (!useAlpha) target.a = m_Tint.a;
    // Starts from the tint as it is now, so a fade replaced halfway goes on without a jump.
    m_Fade = Fade{m_Tint, target, 0, duration, false, useAlpha};
    if (duration <= 0) {
        m_Tint = target;
        m_Fading = false;
        return;
    }
    if (!m_Fading) fading().push_back(Ref<Graphic>(this));
    m_Fading = true;
}

void Graphic::crossFadeAlpha(float alpha, float duration) {
    Color target = m_Tint;
    target.a = alpha;
    crossFadeColor(target, duration, true);
    // Set after the call, because crossFadeColor builds m_Fade anew with this flag false.
    m_Fade.alphaOnly = true;
}

void Graphic::stepFades(float dt) {
    // The loop walks a copy, while unfinished fades are put back on the emptied list.
    auto list = fading();
    fading().clear();
    for (auto& ref : list) {
        Graphic* g = ref.get();
        // Drops graphics that are gone and fades that setTint ended.
        if (!g || !g->m_Fading) continue;
        Fade& f = g->m_Fade;
        f.time += dt;
        // A fade of 0.2 s stepped by 0.05 s is at t = 0.25 after the first step; t stops at 1 on a
        // long frame.
        float t = f.duration > 0 ? std::min(f.time / f.duration, 1.0f) : 1.0f;
        Color c = Color::lerp(f.from, f.to, t);
        if (f.alphaOnly) {
            g->m_Tint.a = c.a;
        } else {
            g->m_Tint = c;
        }
        if (t >= 1) {
            g->m_Fading = false;
        } else {
            fading().push_back(ref);
        }
    }
}

Color Graphic::drawColor() const {
    Color c = m_Color * m_Tint;
    // With colour alpha 1, tint alpha 0.5, m_Alpha 0.8 and group alpha 0.5, the result is 0.2.
    c.a *= m_Alpha * CanvasGroup::alphaOf(gameObject());
    return c;
}

void Graphic::populateMesh(UiMesh& mesh, float) {
    mesh.clear();
    mesh.addQuad(rectTransform().rect(), Rect(0, 0, 1, 1), Color32(drawColor()));
}

// Tests the rectangle alone, so transparent parts count as hits; the point must be in the
// rectangle's own space.
bool Graphic::raycast(Vector2 local) const {
    return rectTransform().rect().contains(local);
}

// Tint, alpha and fade state are not registered as fields here.
void Graphic::describe(Type<Graphic>& type) {
    type.field("color", &Graphic::m_Color);
    type.field("raycastTarget", &Graphic::m_RaycastTarget);
    type.field("material", &Graphic::m_Material);
}

// Keeps the texture coordinates, so the copy has the source's shape, but replaces the colour.
void Shadow::addCopy(UiMesh& mesh, const UiMesh& source, float x, float y) const {
    auto base = static_cast<uint16_t>(mesh.vertices.size());
    Color32 effect(m_EffectColor);
    for (UiVertex v : source.vertices) {
        v.position = v.position + Vector2{x, y};
        uint8_t a = effect.a;
        // Scales the two alphas as fractions of 255: 128 and 128 give 16384 / 255 = 64, rounded
        // down.
        if (m_UseGraphicAlpha) a = static_cast<uint8_t>(static_cast<int>(effect.a) * v.color.a / 255);
        v.color = Color32(effect.r, effect.g, effect.b, a);
        mesh.vertices.push_back(v);
    }
    for (uint16_t i : source.indices) mesh.indices.push_back(static_cast<uint16_t>(base + i));
}

void Shadow::modifyMesh(UiMesh& mesh) {
    // Copied before the clear, since the original is appended last and so drawn over its shadow. A
    // quad's 4 vertices become 8.
    UiMesh source = mesh;
    mesh.clear();
    addCopy(mesh, source, m_EffectDistance.x, m_EffectDistance.y);
    append(mesh, source);
}

void Shadow::describe(Type<Shadow>& type) {
    type.field("effectColor", &Shadow::m_EffectColor);
    type.field("effectDistance", &Shadow::m_EffectDistance);
    type.field("useGraphicAlpha", &Shadow::m_UseGraphicAlpha);
}

// Puts one copy at each diagonal offset, then the original on top: for a distance of (1, -1) these
// are (1, -1), (1, 1), (-1, -1) and (-1, 1). The vertex count grows fivefold, from 4 to 20 for a
// quad.
void Outline::modifyMesh(UiMesh& mesh) {
    UiMesh source = mesh;
    mesh.clear();
    Vector2 d = m_EffectDistance;
    addCopy(mesh, source, d.x, d.y);
    addCopy(mesh, source, d.x, -d.y);
    addCopy(mesh, source, -d.x, d.y);
    addCopy(mesh, source, -d.x, -d.y);
    append(mesh, source);
}

}  // namespace Braxo
