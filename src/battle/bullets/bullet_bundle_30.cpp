// Number popups: one particle per glyph, moved, scaled and faded along the popup's curves.
#include "battle/bullets/bullet_bundle_30.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/bullets/bullet_kit.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/player_man.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

using namespace BulletKit;

namespace {

// Emit turns away a popup that would push the total past this. The highest slot written is
// therefore 510, inside the 512 entries Init gives m_Particles and m_BulletWork.
constexpr int ROOM = 511;

// The eight settings of one popup look.
struct Look {
    // The curves are references into the popup object, so a Look may not outlive it. Both users
    // build one on the stack and drop it at the end of the block.
    const ParticleCurve& x;
    const ParticleCurve& y;
    const ParticleCurve& z;
    float randomX;
    const ParticleCurve& width;
    const ParticleCurve& height;
    const ParticleCurve& alpha;
    float duration;
};

// Maps 0..1 to 0..255 with rounding, so 0.5 gives 128. Values outside the range stick at 0 or 255
// instead of wrapping.
uint8_t byte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

// Only the tunable settings are registered. The running state, such as m_Alive, m_SerialNo and the
// screen bounds, is left out and set up by Init and Emit.
void mbBulletBundle30::describe(Type<mbBulletBundle30>& type) {
    type.field("m_NumWidths", &mbBulletBundle30::m_NumWidths);
    type.field("m_NumTime", &mbBulletBundle30::m_NumTime);
    type.field("m_CurveX", &mbBulletBundle30::m_CurveX);
    type.field("m_CurveY", &mbBulletBundle30::m_CurveY);
    type.field("m_CurveZ", &mbBulletBundle30::m_CurveZ);
    type.field("m_RandomX", &mbBulletBundle30::m_RandomX);
    type.field("m_ScaleX", &mbBulletBundle30::m_ScaleX);
    type.field("m_ScaleY", &mbBulletBundle30::m_ScaleY);
    type.field("m_Alpha", &mbBulletBundle30::m_Alpha);
    type.field("m_CurveTime", &mbBulletBundle30::m_CurveTime);
    type.field("m_BossCurveX", &mbBulletBundle30::m_BossCurveX);
    type.field("m_BossCurveY", &mbBulletBundle30::m_BossCurveY);
    type.field("m_BossCurveZ", &mbBulletBundle30::m_BossCurveZ);
    type.field("m_BossRandomX", &mbBulletBundle30::m_BossRandomX);
    type.field("m_BossScaleX", &mbBulletBundle30::m_BossScaleX);
    type.field("m_BossScaleY", &mbBulletBundle30::m_BossScaleY);
    type.field("m_BossAlpha", &mbBulletBundle30::m_BossAlpha);
    type.field("m_BossCurveTime", &mbBulletBundle30::m_BossCurveTime);
    type.field("m_DamageCurveX", &mbBulletBundle30::m_DamageCurveX);
    type.field("m_DamageCurveY", &mbBulletBundle30::m_DamageCurveY);
    type.field("m_DamageCurveZ", &mbBulletBundle30::m_DamageCurveZ);
    type.field("m_DamageRandomX", &mbBulletBundle30::m_DamageRandomX);
    type.field("m_DamageScaleX", &mbBulletBundle30::m_DamageScaleX);
    type.field("m_DamageScaleY", &mbBulletBundle30::m_DamageScaleY);
    type.field("m_DamageAlpha", &mbBulletBundle30::m_DamageAlpha);
    type.field("m_DamageCurveTime", &mbBulletBundle30::m_DamageCurveTime);
    type.field("m_startLifetime", &mbBulletBundle30::m_startLifetime);
    type.field("m_EmitTest", &mbBulletBundle30::m_EmitTest);
    type.field("m_EmitTestPos", &mbBulletBundle30::m_EmitTestPos);
    type.field("m_BossEmit", &mbBulletBundle30::m_BossEmit);
    type.field("m_EmitInterval", &mbBulletBundle30::m_EmitInterval);
    type.field("m_EmitNumber", &mbBulletBundle30::m_EmitNumber);
    type.field("m_EmitScale", &mbBulletBundle30::m_EmitScale);
    type.field("m_ColorId", &mbBulletBundle30::m_ColorId);
}

// Runs once, from onStart or from the first Emit, whichever comes first; m_Alive keeps the later
// one from wiping popups already in the arrays. The bounds are taken from the cCalc corners here
// only, so a later change to those corners is not picked up.
void mbBulletBundle30::Init() {
    m_Particles.assign(PARTICLE_NUM_MAX, Particle());
    m_BulletWork.assign(PARTICLE_NUM_MAX, cBulletWork());
    m_Shuriken = gameObject().getComponentInChildren<ParticleSystem>(true);
    if (m_Shuriken) {
        m_Shuriken->main().playbackSpeed = 0.1f;
        m_Shuriken->setMaxParticles(PARTICLE_NUM_MAX);
        // Particles come only from Emit, so the system's own emission is turned off.
        m_Shuriken->emission().enabled = false;
    }
    m_Alive = true;
    Rect area{0.1f, 0.1f, 0.8f, 0.8f};
    if (auto player = mbPlayerMan::Instance(); player && player->etc()) area = player->etc()->UI_SCORE_AREA;
    // The area is given as fractions of the view. With corner z values of 0 and 20 and the default
    // area, zMin is 2 and zMax is 18.
    zMin = lerp(cCalc::m_wp00.z, cCalc::m_wp11.z, area.y);
    zMax = lerp(cCalc::m_wp00.z, cCalc::m_wp11.z, area.y + area.height);
    // The side limits are kept separately for the wp00-wp10 edge and the wp01-wp11 edge, because
    // the visible width may differ between them. Emit blends the two by depth.
    x0010a = lerp(cCalc::m_wp00.x, cCalc::m_wp10.x, area.x);
    x0111a = lerp(cCalc::m_wp01.x, cCalc::m_wp11.x, area.x);
    x0010b = lerp(cCalc::m_wp00.x, cCalc::m_wp10.x, area.x + area.width);
    x0111b = lerp(cCalc::m_wp01.x, cCalc::m_wp11.x, area.x + area.width);
}

void mbBulletBundle30::onStart() {
    if (!m_Alive) Init();
}

// A 2 by 1 size gives acos(0.5), 60 degrees about x. Equal sizes, two zeros included, skip both
// divisions and give no tilt.
Vector3 mbBulletBundle30::GetRotVector(float sx, float sy) {
    if (sx > sy) return {std::acos(sy / sx) * kRad2Deg, 0, 0};
    if (sy > sx) return {0, std::acos(sx / sy) * kRad2Deg, 0};
    return {};
}

// Fits the popup into the screen bounds, then writes one particle and one work record per glyph
// into consecutive slots from m_EmitNum. onLateUpdate relies on that run being unbroken and in
// this order.
void mbBulletBundle30::Emit(Vector3 basePos, int64_t number, float scale, int colorId, bool boss,
                            bool damage) {
    if (!m_Alive) Init();
    // Damage wins when both flags are set. onLateUpdate picks in the same order, so a popup keeps
    // one look for its whole life.
    const Look look =
        damage ? Look{m_DamageCurveX, m_DamageCurveY, m_DamageCurveZ, m_DamageRandomX,
                      m_DamageScaleX, m_DamageScaleY, m_DamageAlpha,  m_DamageCurveTime}
        : boss ? Look{m_BossCurveX, m_BossCurveY, m_BossCurveZ, m_BossRandomX,
                      m_BossScaleX, m_BossScaleY, m_BossAlpha,  m_BossCurveTime}
               : Look{m_CurveX, m_CurveY, m_CurveZ, m_RandomX, m_ScaleX, m_ScaleY, m_Alpha, m_CurveTime};
    // One draw serves the whole popup. It multiplies the x curve, so all glyphs drift sideways
    // together.
    const float t = Random::shared().range(-look.randomX, look.randomX);

    // Glyphs are listed from right to left: 205 as damage becomes 5, 0, 2. Other popups put glyphs
    // 12, 11 and 10 first, which places them to the right of the digits.
    std::array<int, MAX_KETA + 3> glyphs{};
    int count = 0;
    if (!damage) {
        glyphs[count++] = 12;
        glyphs[count++] = 11;
        glyphs[count++] = 10;
    }
    for (int64_t v = number; count < static_cast<int>(glyphs.size());) {
        // A negative number shows the magnitudes of its digits.
        glyphs[count++] = static_cast<int>(v % 10 < 0 ? -(v % 10) : v % 10);
        // The test comes after the digit is stored, so zero still shows one glyph. Signs are
        // dropped digit by digit because the lowest int64_t value has no positive counterpart.
        if (v >= -9 && v <= 9) break;
        v /= 10;
    }
    // Glyphs beyond the table, such as 10 to 12 with the default ten entries, count as 0.7 wide.
    auto width = [&](int g) {
        return g >= 0 && g < static_cast<int>(m_NumWidths.size()) ? m_NumWidths[static_cast<size_t>(g)]
                                                                  : 0.7f;
    };
    auto pictureTime = [&](int g) {
        return g >= 0 && g < static_cast<int>(m_NumTime.size()) ? m_NumTime[static_cast<size_t>(g)] : 0.0f;
    };
    float W = 0;
    for (int j = 0; j < count; ++j) W += width(glyphs[static_cast<size_t>(j)]);
    // A popup that does not fit is dropped whole, before any slot is written, so no number appears
    // with digits missing.
    if (count + m_EmitNum > ROOM) return;

    Vector3 B = basePos;
    const Vector3 E(t * look.x.evaluate(1), look.y.evaluate(1),
                    look.z.evaluate(1) + look.height.evaluate(1) * scale);
    // Shifts the start so that the end of the flight stays below zMax: with zMax 18, start 17 and
    // rise 2, the start becomes 16. The zMin test comes second and wins if both apply.
    if (B.z + E.z > zMax) B.z -= B.z + E.z - zMax;
    if (B.z + look.z.evaluate(0) - look.height.evaluate(0) * scale < zMin)
        B.z += zMin - (B.z + look.z.evaluate(0) - look.height.evaluate(0) * scale);
    const float d = B.z + E.z;
    // The side limits depend on the depth where the popup ends, so this must follow the z shifts.
    // Equal bounds would divide by zero and use 0 instead.
    const float f = zMax != zMin ? (d - zMin) / (zMax - zMin) : 0;
    const float left = lerp(x0010a, x0111a, f);
    const float right = lerp(x0010b, x0111b, f);
    if (B.x + E.x < left)
        B.x += left - (B.x + E.x);
    else if (B.x + E.x > right)
        B.x -= B.x + E.x - right;
    const Vector3 S = B + Vector3(t * look.x.evaluate(0), look.y.evaluate(0), look.z.evaluate(0));

    float o = W / 2;
    for (int j = 0; j < count; ++j) {
        const int g = glyphs[static_cast<size_t>(j)];
        const size_t at = static_cast<size_t>(m_EmitNum + j);
        Particle p;
        p.angularVelocity = 0;
        p.rotation = 0;
        p.velocity = Vector3();
        p.randomSeed = 0;
        p.startSize = 0.001f;
        p.startLifetime = m_startLifetime;
        // The glyph is expressed as the share of life already spent: with a lifetime of 1 and the
        // default table, glyph 3 starts with 0.7 left.
        p.remainingLifetime = m_startLifetime * (1 - pictureTime(g));
        // The colour carries data: red the colour id over 8, green and blue the glyph's width and
        // height over 16, alpha the opacity. A scaled size of 8 is stored as 128, and sizes above
        // 16 saturate.
        p.startColor =
            Color32(byte(static_cast<float>(colorId) / 8), byte(look.width.evaluate(0) * scale / 16),
                    byte(look.height.evaluate(0) * scale / 16), byte(look.alpha.evaluate(0)));
        p.position = S + Vector3(look.width.evaluate(0) * scale * o, 0, 0);
        m_Particles[at] = p;
        if (m_Shuriken) {
            EmitParams params;
            params.position = p.position;
            params.velocity = p.velocity;
            params.startSize = p.startSize;
            params.startLifetime = p.startLifetime;
            params.remainingLifetime = p.remainingLifetime;
            params.rotation = 0;
            params.angularVelocity = 0;
            params.startColor = p.startColor;
            params.randomSeed = 0;
            m_Shuriken->emit(params, 1);
        }
        cBulletWork w;
        w.m_Life = 1;
        w.m_SerialNo = m_SerialNo++;
        // Counts the glyphs from this one to the end of the popup, so the first record holds the
        // full count. Other fields are borrowed too: m_BaseAge holds the random x factor,
        // m_DeltaPos the base z and the glyph's offset, m_Simple the boss flag and m_TargetLost
        // the damage flag.
        w.m_BaseIdx = count - j;
        w.m_BaseAge = t;
        w.m_BasePos = Vector2(B.x, B.y);
        w.m_DeltaPos = Vector2(B.z, o);
        w.m_LifeTime = p.remainingLifetime;
        w.m_Scale = scale;
        w.m_Simple = boss;
        w.m_TargetLost = damage;
        m_BulletWork[at] = w;
        // Neighbours sit half of each width apart: 0.7 next to 0.3 gives a step of 0.5.
        if (j + 1 < count) o -= (width(g) + width(glyphs[static_cast<size_t>(j + 1)])) / 2;
    }
    m_EmitNum += count;
    // Rounds up to a multiple of 256, so 261 becomes 512. A popup has at most 35 glyphs, so a low
    // byte of zero marks its first glyph and no other.
    m_SerialNo = (m_SerialNo + 0xFFu) & ~0xFFu;
}

// Emits test popups until m_EmitTest is cleared. m_TestActionBusy stops onLateUpdate from starting
// a second loop meanwhile, and the wait has a floor of 1/60 second even for a zero interval.
Routine mbBulletBundle30::TestAction() {
    m_TestActionBusy = true;
    while (m_EmitTest) {
        Emit(m_EmitTestPos, m_EmitNumber, m_EmitScale, m_ColorId, m_BossEmit, false);
        co_await seconds(std::max(m_EmitInterval, 1.0f / 60.0f));
    }
    m_TestActionBusy = false;
}

// Walks the records popup by popup: the first glyph keeps the age and its record drives the rest.
// A finished popup is marked on one pass and parked off screen on the next.
void mbBulletBundle30::onLateUpdate() {
    if (!m_Alive) return;
    UpdateBase();
    if (m_EmitTest && !m_TestActionBusy) startRoutine(TestAction());
    const int n = Read(*this);
    const float dt = gameTime().deltaTime();
    const int records = std::min(n, static_cast<int>(m_BulletWork.size()));
    bool counted = false;
    for (int b = 0; b < records; ++b) {
        Particle& p = m_Particles[static_cast<size_t>(b)];
        cBulletWork& w = m_BulletWork[static_cast<size_t>(b)];
        if (p.remainingLifetime < 0) continue;
        if (w.m_Fade >= 0 && w.m_Life == 0) {
            w.m_Fade = -1;
            Park(p, Vector3(OUT_VAL_X_MINUS, 0, OUT_VAL_Z_MINUS));
            continue;
        }
        if (w.m_Fade < 0) continue;
        w.m_Age += dt;
        // The walk jumps over the followers of a popup, so a record reached here with a nonzero
        // low byte has no first glyph leading it. It is marked finished.
        if ((w.m_SerialNo & 0xFF) != 0) {
            w.m_Fade = 1;
            w.m_Life = 0;
            counted = true;
            continue;
        }
        const Look look =
            w.m_TargetLost ? Look{m_DamageCurveX, m_DamageCurveY, m_DamageCurveZ, m_DamageRandomX,
                                  m_DamageScaleX, m_DamageScaleY, m_DamageAlpha,  m_DamageCurveTime}
            : w.m_Simple
                ? Look{m_BossCurveX, m_BossCurveY, m_BossCurveZ, m_BossRandomX,
                       m_BossScaleX, m_BossScaleY, m_BossAlpha,  m_BossCurveTime}
                : Look{m_CurveX, m_CurveY, m_CurveZ, m_RandomX, m_ScaleX, m_ScaleY, m_Alpha, m_CurveTime};
        // A duration of zero or less counts as already over, which also avoids the division.
        const float time = look.duration > 0 ? clamp01(w.m_Age / look.duration) : 1;
        const Vector3 P =
            Vector3(w.m_BasePos.x, w.m_BasePos.y, w.m_DeltaPos.x) +
            Vector3(w.m_BaseAge * look.x.evaluate(time), look.y.evaluate(time), look.z.evaluate(time));
        const int glyphs = std::max(w.m_BaseIdx, 1);
        const float scale = w.m_Scale;
        for (int k = b; k < b + glyphs && k < records; ++k) {
            Particle& q = m_Particles[static_cast<size_t>(k)];
            cBulletWork& g = m_BulletWork[static_cast<size_t>(k)];
            // Restoring the lifetime each frame keeps the glyph's picture fixed. The end of the
            // popup is decided by m_Age, not by the particle's own clock.
            q.remainingLifetime = g.m_LifeTime;
            if (time < 1) {
                q.startSize = 0.01f;
                q.startColor =
                    Color32(q.startColor.r, byte(scale * look.width.evaluate(time) / 16),
                            byte(scale * look.height.evaluate(time) / 16), byte(look.alpha.evaluate(time)));
                // Spacing follows the width curve, so the number spreads as it grows: scale 2,
                // width 0.5 and offset 0.7 put a glyph 0.7 from the anchor.
                q.position = Vector3(P.x + scale * look.width.evaluate(time) * g.m_DeltaPos.y, P.y, P.z);
            } else {
                g.m_Fade = 1;
                g.m_Life = 0;
            }
        }
        counted = true;
        // The loop adds the last step itself: from slot 10 with 5 glyphs, the next record looked
        // at is 15.
        b += glyphs - 1;
    }
    if (counted) {
        m_EmitNum = n;
        if (m_Shuriken)
            m_Shuriken->setParticles(std::span<const Particle>(m_Particles), static_cast<size_t>(n));
    } else {
        // With no popup left running, slots and serial numbers start again from 0. Zero has a zero
        // low byte, so the next popup's first glyph is still recognised.
        m_EmitNum = 0;
        m_SerialNo = 0;
        if (m_Shuriken) m_Shuriken->clear(false);
    }
}

}  // namespace Braxo::Play
