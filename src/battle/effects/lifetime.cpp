/*
 * Runs effects against different clocks. The slow-motion curve reads unscaled time because it
 * writes the time scale itself and would otherwise slow its own progress. Delayed removal hands
 * its wait to the engine, or counts it down in a routine that can hold still. The particle set-up
 * runs at creation and turns a cycle count into curve keys.
 */
#include "battle/effects/lifetime.h"

#include "battle/effects/effect_kit.h"
#include "battle/hud/ui_man.h"
#include "battle/runtime/test_main.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {

// Real time as the frames count it: it runs on at time scale 0 and does not hang on the monitor.
float frameRealTime() {
    return static_cast<float>(gameTime().unscaledTime());
}

}  // namespace

// ---- slow motion

void mbTimeControl::onStart() {
    m_BaseTime = frameRealTime();
    // The last key's time ends the effect; an empty curve gives 0, so the first unpaused update
    // with a HUD removes the object.
    m_MaxTime = curve.m_Keys.empty() ? 0 : curve.m_Keys.back().time;
}

void mbTimeControl::onUpdate() {
    mbUIMan* hud = mbUIMan::Instance();
    if (!hud) return;
    if (hud->isPaused()) {
        // Moving the start along with the clock holds the elapsed time during a pause.
        m_BaseTime += EffectKit::UnscaledFrameTime();
        return;
    }
    const float e = frameRealTime() - m_BaseTime;
    Time& engine = gameTime();
    if (e >= m_MaxTime) {
        // The curve's last factor need not be 1, so the HUD's play scale is put back before the
        // object goes.
        engine.setTimeScale(hud->m_PlayTimeScale);
        destroy(object());
        return;
    }
    engine.setTimeScale(curve.Evaluate(e) * hud->m_PlayTimeScale);
}

void mbTimeControl::describe(Type<mbTimeControl>& type) {
    type.field("curve", &mbTimeControl::curve);
    type.field("m_BaseTime", &mbTimeControl::m_BaseTime);
    type.field("m_MaxTime", &mbTimeControl::m_MaxTime);
}

// ---- removal after a wait

Ref<GameObject> mbDestroy::Victim() const {
    return m_Target ? m_Target : object();
}

void mbDestroy::onStart() {
    if (!m_UseTimeStop) {
        destroy(Victim(), m_WaitTime);
        return;
    }
    startRoutine(WaitAction());
}

// The wait is copied, so later changes to m_WaitTime have no effect. It is tested before the first
// yield: 0 or less removes the victim on the first pass.
Routine mbDestroy::WaitAction() {
    float t = m_WaitTime;
    for (;;) {
        if (t <= 0) {
            destroy(Victim());
            co_return;
        }
        if (!EffectKit::TimeStopped()) t -= EffectKit::FrameTime();
        co_await nextFrame();
    }
}

void mbDestroy::describe(Type<mbDestroy>& type) {
    type.field("m_WaitTime", &mbDestroy::m_WaitTime);
    type.link("m_Target", &mbDestroy::m_Target);
    type.field("m_UseTimeStop", &mbDestroy::m_UseTimeStop);
}

// ---- removal with the battle

void mbLeave::onUpdate() {
    if (!mbTestMain::Instance()) destroy(object());
}

// ---- particle lifetime and sheet cycles

std::vector<ParticleKey> mbParticleSystemTime::FrameKeys(float curveLifeTime, float minVal, float maxVal) {
    // For 2 cycles up to frame 40, n = 4, c = 2, p = 0.5 and h = 0.5 / 80 = 0.00625, so keys stand
    // at 0, 0.49375, 0.5 and 0.99375 with values 0, 1, 0, 1. A part cycle is dropped: 1.9 gives c
    // = 1.
    const int n = static_cast<int>(2 * curveLifeTime);
    const int c = n / 2;
    std::vector<ParticleKey> keys;
    if (c <= 0 || maxVal <= 0) return keys;
    const float p = 1.0f / static_cast<float>(c);
    const float h = 0.5f / (static_cast<float>(n) * maxVal * 0.5f);
    const float r = minVal / maxVal;
    const float up = (1 - r) / (p - h);
    const float down = (r - 1) / h;
    keys.reserve(static_cast<size_t>(2 * c));
    for (int k = 0; k < c; ++k) {
        keys.push_back({static_cast<float>(k) * p, 0, down, up});
        keys.push_back({static_cast<float>(k + 1) * p - h, 1, up, down});
    }
    return keys;
}

void mbParticleSystemTime::onCreate() {
    ParticleSystem* system = m_Target.get();
    if (!system) return;
    system->main().startLifetime = ParticleRange(m_StartLifeTime);
    auto& sheet = system->textureSheet();
    // FrameKeys already spreads the repeats over one particle life; a higher number here would
    // multiply them.
    sheet.cycles = 1;
    sheet.frameOverTime = ParticleCurve(FrameKeys(m_CurveLifeTime, m_MinVal, m_MaxVal), m_MaxVal);
}

void mbParticleSystemTime::describe(Type<mbParticleSystemTime>& type) {
    type.link("m_Target", &mbParticleSystemTime::m_Target);
    type.field("m_StartLifeTime", &mbParticleSystemTime::m_StartLifeTime);
    type.field("m_CurveLifeTime", &mbParticleSystemTime::m_CurveLifeTime);
    type.field("m_MinVal", &mbParticleSystemTime::m_MinVal);
    type.field("m_MaxVal", &mbParticleSystemTime::m_MaxVal);
}

}  // namespace Braxo::Play
