/*
 * Moves backgrounds in two ways. mbBgScroll shifts a whole turned picture that is larger than the
 * screen and takes out whole tiles, so the jump back is not seen. The texture scrollers keep their
 * rectangle still and shift the texture offset in its material instead. Both size their rectangle
 * at start with the same covering calculation.
 */
#include "framework/bg_scroll.h"

#include <algorithm>
#include <cmath>

#include "core/debug.h"
#include "engine/base/format.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Braxo::View {

namespace {

// Anchors the rectangle at its parent's centre, turns it, and sizes it to cover the area turned
// the same way, with `spare` more on every side.
void cover(RectTransform& rect, float degrees, Vector2 area, Vector2 spare) {
    rect.setAnchorMin({0.5f, 0.5f});
    rect.setAnchorMax({0.5f, 0.5f});
    rect.transform().setLocalEulerAngles({0, 0, degrees});
    // The corners of the area are turned and their bounding box becomes the size. An area of 576
    // by 1024 at 45 degrees gives (288 + 512) * 0.707, about 566 to each side of the centre,
    // before `spare` is added.
    float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (float x : {-area.x / 2, area.x / 2})
        for (float y : {-area.y / 2, area.y / 2}) {
            float rx = x * c - y * s, ry = x * s + y * c;
            minX = std::min(minX, rx);
            maxX = std::max(maxX, rx);
            minY = std::min(minY, ry);
            maxY = std::max(maxY, ry);
        }
    rect.setOffsetMin({minX - spare.x, minY - spare.y});
    rect.setOffsetMax({maxX + spare.x, maxY + spare.y});
}

// Brings a value into the range from 0 up to `size`: with size 128, -5 becomes 123. A size of zero
// gives 0, as fmod by zero would yield NaN.
float wrapInto(float value, float size) {
    if (size <= 0) return 0;
    float v = std::fmod(value, size);
    return v < 0 ? v + size : v;
}

}  // namespace

void mbBgScroll::describe(Type<mbBgScroll>& type) {
    type.field("m_unitWid", &mbBgScroll::m_unitWid);
    type.field("m_unitHei", &mbBgScroll::m_unitHei);
    type.field("uSpeed", &mbBgScroll::uSpeed);
    type.field("vSpeed", &mbBgScroll::vSpeed);
    type.field("zRotDegree", &mbBgScroll::zRotDegree);
}

// Unlike wrapInto this keeps the sign: with unit 181, 200 becomes 19 and -200 becomes -19. A unit
// of zero or less leaves the value as it is.
float mbBgScroll::wrap(float value, float unit) {
    if (unit <= 0) return value;
    float whole = std::trunc(value / unit);
    return value - whole * unit;
}

void mbBgScroll::onStart() {
    m_t = Ref<RectTransform>(RectTransform::of(gameObject()));
    zRotRad = zRotDegree * kDeg2Rad;
    float c = std::fabs(std::cos(zRotRad)), s = std::fabs(std::sin(zRotRad));
    // The bounding box of one turned tile is the distance after which the picture wraps; 128 by
    // 128 at 45 degrees gives about 181 each way. The displacement stays within one such unit in
    // either direction, so cover gets the same amount as spare on every side.
    unitWid = m_unitWid * c + m_unitHei * s;
    unitHei = m_unitWid * s + m_unitHei * c;
    Sys::cDebug::LogFormat("unitWid;{0},unitHei:{1}", unitWid, unitHei);
    if (m_t) cover(*m_t, zRotDegree, {SCREEN_WID, SCREEN_HEI}, {unitWid, unitHei});
}

void mbBgScroll::onUpdate() {
    // Unscaled time keeps the background moving while the game's time is slowed or stopped.
    float dt = Engine::current().time().unscaledDeltaTime();
    m_u = wrap(m_u + uSpeed * dt, unitWid);
    m_v = wrap(m_v + vSpeed * dt, unitHei);
    transform().setLocalPosition({m_u, m_v, 0});
}

void mbBgScrollTexture::describe(Type<mbBgScrollTexture>& type) {
    type.field("zRotDeg", &mbBgScrollTexture::zRotDeg);
    type.field("vRotDeg", &mbBgScrollTexture::vRotDeg);
    type.field("vSizeDot", &mbBgScrollTexture::vSizeDot);
}

void mbBgScroll_ResultLvUpCutIn::describe(Type<mbBgScroll_ResultLvUpCutIn>& type) {
    type.method("Reset", &mbBgScroll_ResultLvUpCutIn::Reset);
}

void mbBgScrollTexture::setup() {
    m_t = Ref<RectTransform>(RectTransform::of(gameObject()));
    if (m_t) cover(*m_t, zRotDeg, area(), {0, 0});
    // The rectangle's own turn is taken out, so the texture moves `vRotDeg` on the screen.
    float r = (vRotDeg - zRotDeg) * kDeg2Rad;
    // With the defaults the angle is 90 - (-17) = 107 degrees, so a speed of 80 becomes about
    // (-23.4, 76.5) along the rectangle's own axes.
    m_uvSpeed = {vSizeDot * std::cos(r), vSizeDot * std::sin(r)};
    restartTexture();
}

void mbBgScrollTexture::restartTexture() {
    auto graphic = gameObject().getComponent<Graphic>();
    m_mat = graphic ? graphic->material() : Ref<Material>();
    // Without a material or texture the sizes stay zero, and advance then leaves the material
    // alone.
    m_texWid = m_texHei = 0;
    if (auto* material = m_mat.get())
        if (auto texture = material->texture()) {
            // The offset runs across the texture's edge, which shows no seam only if the texture
            // repeats.
            texture->setWrap(WrapMode::Repeat);
            m_texWid = static_cast<float>(texture->width());
            m_texHei = static_cast<float>(texture->height());
        }
    m_uv = {0, 0};
    m_st = {1, 1, 0, 0};
}

void mbBgScrollTexture::advance(float dt) {
    m_uv.x = wrapInto(m_uv.x - m_uvSpeed.x * dt, m_texWid);
    m_uv.y = wrapInto(m_uv.y - m_uvSpeed.y * dt, m_texHei);
    if (m_texWid <= 0 || m_texHei <= 0) return;
    // The offset is kept in texels and the material takes a fraction of the texture: 64 in a width
    // of 256 gives 0.25.
    m_st = {1, 1, m_uv.x / m_texWid, m_uv.y / m_texHei};
    if (auto* material = m_mat.get()) material->setVector("_Main_ST", m_st);
}

void mbBgScroll_cross8::onUpdate() {
    advance(Engine::current().time().unscaledDeltaTime());
}

}  // namespace Braxo::View
