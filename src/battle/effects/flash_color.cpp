/*
 * Flashes materials from their captured base colours towards set colours and ends by destroying
 * its own component. mbColors keeps the bases of one renderer, and mbFlashColor pairs each
 * material with such a component and a slot in it. Its coroutine waits until the bases are
 * captured, then computes a strength each frame, from either a blink or a curve, and hands it to
 * Apply. Apply writes straight into the materials' value storage through a cached list of
 * addresses, which is rebuilt when anything it was built on changes. FlashRenderers is the entry
 * that sets up one shared flash or one per renderer.
 */
#include "battle/effects/flash_color.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "battle/effects/effect_kit.h"
#include "battle/hud/ui_man.h"
#include "engine/base/easing.h"
#include "engine/render/renderer.h"

namespace Braxo::Play {

namespace {

Color propertyOr(const Material& m, const std::string& name) {
    return m.hasProperty(name) ? m.color(name) : Color::white();
}

}  // namespace

void mbColors::onStart() {
    auto renderer = getComponent<Renderer>();
    m_Colors1.clear();
    m_Colors2.clear();
    m_Colors3.clear();
    if (renderer) {
        for (const auto& material : renderer->sharedMaterials()) {
            const Material* m = material.get();
            // An empty material or an absent property counts as white, which keeps the three lists
            // as long as the material list.
            m_Colors1.push_back(m ? propertyOr(*m, m_ColorProperty1) : Color::white());
            m_Colors2.push_back(m ? propertyOr(*m, m_ColorProperty2) : Color::white());
            m_Colors3.push_back(m ? propertyOr(*m, m_ColorProperty3) : Color::white());
        }
    }
    // Set even when there is no renderer, because a waiting flash would otherwise go on waiting
    // for this component.
    m_Captured = true;
}

void mbColors::onDestroy() {
    // Resolved compares the change count, so a flash that took its bases from this component looks
    // them up again.
    ++s_Changes;
}

void mbColors::describe(Type<mbColors>& type) {
    type.field("m_ColorProperty1", &mbColors::m_ColorProperty1);
    type.field("m_ColorProperty2", &mbColors::m_ColorProperty2);
    type.field("m_ColorProperty3", &mbColors::m_ColorProperty3);
    type.field("m_Colors1", &mbColors::m_Colors1);
    type.field("m_Colors2", &mbColors::m_Colors2);
    type.field("m_Colors3", &mbColors::m_Colors3);
}

void mbFlashColor::onStart() {
    std::vector<Ref<Renderer>> targets = m_Targets;
    // With no targets given, the flash colours the renderer on its own object.
    if (targets.empty())
        if (auto own = getComponent<Renderer>()) targets.push_back(own);
    m_Materials.clear();
    m_Bases.clear();
    for (const auto& target : targets) {
        Renderer* renderer = target.get();
        if (!renderer || renderer->materialCount() == 0) continue;
        GameObject& object = renderer->gameObject();
        Ref<mbColors> colors = object.getComponent<mbColors>();
        // A component added here has yet to capture its colours in onStart, which is why both
        // coroutines wait for ColorsCaptured.
        if (!colors) colors = object.addComponent<mbColors>();
        if (!m_Colors) m_Colors = colors;
        const std::vector<Ref<Material>> materials = renderer->materials();
        for (size_t i = 0; i < materials.size(); ++i) {
            m_Materials.push_back(materials[i]);
            // Runs parallel to m_Materials, with slots counted anew for each renderer: two
            // renderers with 2 and 1 materials give slots 0, 1, 0.
            m_Bases.emplace_back(colors, i);
        }
    }
    if (m_Materials.empty()) {
        // With nothing to colour, the component still stays for its lifetime; a negative one
        // counts as 0.
        destroy(Ref<mbFlashColor>(this), std::max(m_LifeTime, 0.0f));
        return;
    }
    startRoutine(m_UseCurve ? CurveAction() : BlinkAction());
}

// One colour component that is still waiting holds back the whole flash, while those that are gone
// are passed over.
bool mbFlashColor::ColorsCaptured() const {
    if (!m_Colors) return false;
    for (const auto& [colors, slot] : m_Bases)
        if (const mbColors* c = colors.get(); c && !c->Captured()) return false;
    return true;
}

float mbFlashColor::Step() const {
    return m_UnscaledTime ? EffectKit::UnscaledFrameTime() : EffectKit::FrameTime();
}

// Writes nothing to the materials, so they keep the values of the last Apply.
void mbFlashColor::End() {
    destroy(Ref<mbFlashColor>(this));
}

// The cached addresses and bases may be used only while both change counts, the three switches and
// the four property ids are those they were built with.
bool mbFlashColor::Resolved(const PropertyId (&ids)[4]) const {
    const Basis& b = m_Basis;
    return b.made && b.materials == Material::watchedChanges() && b.bases == mbColors::Changes() &&
           b.use[0] == m_UseColor1 && b.use[1] == m_UseColor2 && b.use[2] == m_UseColor3 &&
           std::equal(std::begin(ids), std::end(ids), std::begin(b.ids));
}

void mbFlashColor::Resolve(const PropertyId (&ids)[4]) {
    m_Writes.clear();
    m_Writes.reserve(m_Materials.size() * 2);
    const bool use[3] = {m_UseColor1, m_UseColor2, m_UseColor3};
    // Remembers the shader last asked; a material without a shader is asked for itself each time.
    const Shader* declaredBy = nullptr;
    bool declared[4] = {};
    for (size_t k = 0; k < m_Materials.size(); ++k) {
        Material* m = m_Materials[k].get();
        const mbColors* base = m_Bases[k].first.get();
        if (!m || !base) continue;
        const size_t i = m_Bases[k].second;
        const std::vector<Color>* captured[3] = {&base->m_Colors1, &base->m_Colors2, &base->m_Colors3};
        // What this material takes, in the order it is set. The materials of a body mostly share
        // one shader, whose answers are kept from the material before.
        if (const Shader* shader = m->shader().get(); shader != declaredBy || !shader) {
            declaredBy = shader;
            // The fourth property has no switch of its own and goes with the third colour's.
            for (int p = 0; p < 4; ++p) declared[p] = (p == 3 ? use[2] : use[p]) && m->hasProperty(ids[p]);
        }
        int takes[4], count = 0;
        for (int p = 0; p < 4; ++p)
            if (declared[p]) takes[count++] = p;
        auto kind = [](int what) { return what < 3 ? PropertyKind::Color : PropertyKind::Float; };
        // Every value is made first, so that no address taken moves as the next value is added.
        for (int t = 0; t < count; ++t) m->valueStorage(ids[takes[t]], kind(takes[t]));
        // Watched from here on: the values just made move no address kept before.
        m->watch();
        for (int t = 0; t < count; ++t) {
            const int what = takes[t];
            Color from = Color::white();
            // A slot beyond the captured list starts from white.
            if (what < 3 && i < captured[what]->size()) from = (*captured[what])[i];
            m_Writes.push_back({&m->valueStorage(ids[what], kind(what)), from, what});
        }
    }
    // Recorded after the loop, so that changes counted while values were being made do not make
    // the new list stale at once.
    m_Basis = {true,
               Material::watchedChanges(),
               mbColors::Changes(),
               {ids[0], ids[1], ids[2], ids[3]},
               {use[0], use[1], use[2]}};
}

// Strength 0 gives the base colours and 1 the flash colours. The HUD's red rate is sent before any
// material is looked at, so it works even when no write results.
void mbFlashColor::Apply(float r) {
    if (m_RedAction)
        if (mbUIMan* hud = mbUIMan::Instance()) hud->SetUnitRedRate(r);
    // The names' numbers, found again only when a name is another one.
    auto id = [](PropertyId& cached, const std::string& name) {
        if (cached.name() != name) cached = PropertyId(name);
        return cached;
    };
    const PropertyId ids[4] = {id(m_Ids[0], m_ColorProperty1), id(m_Ids[1], m_ColorProperty2),
                               id(m_Ids[2], m_ColorProperty3), id(m_Ids[3], m_Property4)};
    if (!Resolved(ids)) Resolve(ids);
    const Color to[3] = {m_Color1, m_Color2, m_Color3};
    // The float property follows the third colour's alpha: strength 0.5 with alpha 0.5 gives 0.25.
    const float power = r * m_Color3.a;
    for (const Write& w : m_Writes) {
        if (w.what == 3) {
            *w.to = {power, 0, 0, 0};
        } else {
            // Alpha is blended too. From white to opaque red, strength 0.25 gives 1, 0.75, 0.75,
            // 1.
            const Color c = Color::lerp(w.base, to[w.what], r);
            *w.to = {c.r, c.g, c.b, c.a};
        }
    }
}

// Squares the eased phase, so halfway through a rise the strength is 0.25 and halfway through a
// fall 0.75. A rise ends at 1 where the fall begins, so the turn has no jump.
float mbFlashColor::BlinkStrength(float x, bool rising) {
    const float e = ease(Ease::InOutQuad, std::clamp(x, 0.0f, 1.0f));
    return rising ? e * e : 1 - e * e;
}

// Rising and falling half-cycles in turn, starting with a rise and always ending after a fall.
Routine mbFlashColor::BlinkAction() {
    while (!ColorsCaptured()) co_await nextFrame();
    const float h = m_BlinkCycle / 2;
    float remaining = m_LifeTime;
    // A cycle of 0 or less would never leave its first phase.
    if (remaining <= 0 || h <= 0) {
        End();
        co_return;
    }
    float t = 0;
    bool rising = true;
    for (;;) {
        // Reached one frame after t passed h, so the end value, 1 or 0, has already been applied.
        // Resetting t to 0 drops the overshoot, and half-cycles therefore last whole frames.
        while (t >= h) {
            remaining -= h;
            const bool endedRising = rising;
            rising = !rising;
            t = 0;
            if (endedRising && remaining <= 0) {
                // Leaves just enough for one more fall. With a lifetime of 0.75 and a cycle of 0.5
                // the halves leave 0.5, 0.25 and 0 after a rise; the added fall then ends the
                // flash at strength 0.
                remaining = 0.001f;
            } else if (remaining <= 0) {
                End();
                co_return;
            }
        }
        t += Step();
        Apply(BlinkStrength(t / h, rising));
        co_await nextFrame();
    }
}

Routine mbFlashColor::CurveAction() {
    while (!ColorsCaptured()) co_await nextFrame();
    // The skip applies only on the unscaled clock; on the scaled one the curve starts at its
    // beginning.
    float t = m_UnscaledTime ? m_SkipTime : 0;
    bool dirty = false;
    // The step follows the test, so a lifetime of 0 still gets one pass, at the curve's end.
    while (!(t > m_LifeTime)) {
        t += Step();
        const float u = m_LifeTime > 0 ? std::clamp(t / m_LifeTime, 0.0f, 1.0f) : 1.0f;
        const float r = m_Curve.Evaluate(u);
        // Materials are left untouched until the curve first rises above 0. From then on zeros are
        // written as well, since skipping them would leave the last tint in place.
        if (dirty || r > 0) {
            dirty = true;
            Apply(r);
        } else if (m_RedAction) {
            // The HUD gets its rate even while the materials are being left alone.
            if (mbUIMan* hud = mbUIMan::Instance()) hud->SetUnitRedRate(r);
        }
        co_await nextFrame();
    }
    End();
}

// Gives the three colour slots one colour, and the use switches decide which of them take it.
// Renderers on objects named "Shadow" are left out.
void mbFlashColor::FlashRenderers(GameObject& root, const cSetting& setting) {
    auto set = [&](mbFlashColor& flash) {
        flash.m_Color1 = flash.m_Color2 = flash.m_Color3 = setting.color;
        flash.m_UseColor1 = setting.use1;
        flash.m_UseColor2 = setting.use2;
        flash.m_UseColor3 = setting.use3;
        flash.m_LifeTime = setting.lifeTime;
        flash.m_BlinkCycle = setting.blinkCycle;
        flash.m_RedAction = setting.redAction;
    };
    std::vector<Ref<Renderer>> targets;
    for (auto& renderer : root.getComponentsInChildren<Renderer>(true))
        if (renderer && renderer->gameObject().name() != "Shadow") targets.push_back(renderer);
    if (targets.empty()) return;
    // Flashes of their own would start, wait for their base colours and step through the same
    // frames together, and so does one that colours them all; where they would not (an object off,
    // a renderer with nothing to colour, base colours captured on some objects only), each gets
    // its own.
    bool together = setting.shared && root.activeInHierarchy();
    int captured = 0;
    for (const auto& renderer : targets) {
        const GameObject& object = renderer->gameObject();
        if (!object.activeInHierarchy() || renderer->materialCount() == 0) together = false;
        auto colors = object.getComponent<mbColors>();
        // Colours still to be captured would make this renderer's flash wait longer than the
        // others.
        if (colors && !colors->Captured()) together = false;
        captured += colors ? 1 : 0;
    }
    // Either none or all of the targets may have a colour component: with 2 of 3, the flashes of
    // those two could start before the third had captured its bases.
    if (together && (captured == 0 || captured == static_cast<int>(targets.size()))) {
        auto flash = root.addComponent<mbFlashColor>();
        set(*flash);
        // The list must be in place before the new component's onStart reads it; an empty one
        // would make it fall back to the root's own renderer.
        flash->m_Targets = std::move(targets);
        return;
    }
    for (const auto& renderer : targets) set(*renderer->gameObject().addComponent<mbFlashColor>());
}

// Answers for the first renderer only. A flash may sit on that renderer's object or, when shared,
// on an ancestor that lists it as a target, so the search climbs as far as root.
bool mbFlashColor::FirstRendererFlashes(const GameObject& root) {
    auto first = root.getComponentInChildren<Renderer>(true);
    if (!first) return false;
    const GameObject& own = first->gameObject();
    if (own.getComponent<mbFlashColor>()) return true;
    for (const Transform* t = &own.transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            const auto* flash = dynamic_cast<const mbFlashColor*>(component.get());
            // A component marked as destroyed may still be listed, and it no longer counts as
            // flashing.
            if (!flash || flash->isDestroyed()) continue;
            for (const auto& target : flash->m_Targets)
                if (target.get() == first.get()) return true;
        }
        // Tested after the components were searched, so root itself is included and nothing above
        // it.
        if (&t->gameObject() == &root) break;
    }
    return false;
}

// The target, material and write lists are not registered; onStart and Resolve build the latter
// two while running.
void mbFlashColor::describe(Type<mbFlashColor>& type) {
    type.field("m_ColorProperty1", &mbFlashColor::m_ColorProperty1);
    type.field("m_ColorProperty2", &mbFlashColor::m_ColorProperty2);
    type.field("m_ColorProperty3", &mbFlashColor::m_ColorProperty3);
    type.field("m_Property4", &mbFlashColor::m_Property4);
    type.field("m_Color1", &mbFlashColor::m_Color1);
    type.field("m_Color2", &mbFlashColor::m_Color2);
    type.field("m_Color3", &mbFlashColor::m_Color3);
    type.field("m_LifeTime", &mbFlashColor::m_LifeTime);
    type.field("m_BlinkCycle", &mbFlashColor::m_BlinkCycle);
    type.field("m_UseColor1", &mbFlashColor::m_UseColor1);
    type.field("m_UseColor2", &mbFlashColor::m_UseColor2);
    type.field("m_UseColor3", &mbFlashColor::m_UseColor3);
    type.field("m_UseCurve", &mbFlashColor::m_UseCurve);
    type.field("m_Curve", &mbFlashColor::m_Curve);
    type.field("m_RedAction", &mbFlashColor::m_RedAction);
    type.field("m_UnscaledTime", &mbFlashColor::m_UnscaledTime);
    type.field("m_SkipTime", &mbFlashColor::m_SkipTime);
    type.link("m_Colors", &mbFlashColor::m_Colors);
}

}  // namespace Braxo::Play
