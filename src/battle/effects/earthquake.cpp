/*
 * Shakes objects by moving them with a fading noise offset. On each update a shake works out one
 * offset and writes it to the receivers it added to its targets; in the late update the first live
 * receiver on an object sums the shares and sets the local position, so the sum sees this frame's
 * shares. When a shake ends or is destroyed early, its receivers are destroyed, and the last one
 * to leave an object returns it to local zero. An event component starts shakes by id.
 */
#include "battle/effects/earthquake.h"

#include "battle/bullets/bullet_man.h"
#include "battle/effects/effect_kit.h"
#include "battle/hud/ui_man.h"
#include "battle/runtime/map_entry.h"
#include "engine/base/easing.h"

namespace Braxo::Play {

// ---- receivers

void mbQuake::onLateUpdate() {
    GameObject& host = gameObject();
    Ref<mbQuake> first;
    Vector3 sum;
    for (auto& quake : host.getComponents<mbQuake>()) {
        if (!quake || quake->m_Gone) continue;
        if (!first) first = quake;
        sum += quake->m_Position;
    }
    // Each receiver on the object runs the scan, but only the first live one writes. Shares of
    // (0.2, 0, 0) and (-0.05, 0, 0.1) place the object at (0.15, 0, 0.1).
    if (first.get() != this) return;
    // The sum replaces the local position instead of adding to it, so the object's rest position
    // must be local zero.
    transform().setLocalPosition(sum);
}

void mbQuake::onDestroy() {
    m_Gone = true;
    auto host = object();
    if (!host) return;
    // While another live receiver remains, its next late update places the object, so the reset is
    // left to the last one.
    for (auto& quake : host->getComponents<mbQuake>())
        if (quake && !quake->m_Gone) return;
    host->transform().setLocalPosition(Vector3());
}

void mbQuake::describe(Type<mbQuake>& type) {
    type.field("m_Comment", &mbQuake::m_Comment);
    type.field("m_Position", &mbQuake::m_Position);
}

// ---- shared settings

cTuningCurve cQuakeSetting::FallingEnvelope() {
    return cTuningCurve{{0, 1}, {1, 0}};
}

std::vector<eCollisionLayer> cQuakeSetting::DefaultTargetLayers() {
    return {eCollisionLayer::MAP_GIMMICK, eCollisionLayer::DAMAGE_OBSTACLE, eCollisionLayer::DAMAGE_FLOOR,
            eCollisionLayer::PAIN_TRAIL, eCollisionLayer::TOMB_STONE};
}

std::vector<eCollisionLayer> cQuakeSetting::DefaultAddLayers() {
    return {eCollisionLayer::ROTATING_SAW, eCollisionLayer::BURNING_FIRE};
}

// ---- the shake

void mbEarthquake::onStart() {
    m_LapTime = 0;
    // Offset and onUpdate both divide by m_CurveTime, so a zero or negative setting is raised
    // first.
    if (m_CurveTime < MIN_CURVE_TIME) m_CurveTime = MIN_CURVE_TIME;
    if (!m_TargetObj.empty()) {
        m_Quakes.assign(m_TargetObj.size(), Ref<mbQuake>());
        for (size_t i = 0; i < m_TargetObj.size(); ++i)
            if (auto target = m_TargetObj[i]) m_Quakes[i] = target->addComponent<mbQuake>();
        return;
    }
    AttachToLayers();
}

void mbEarthquake::AttachToLayers() {
    // One slot for each layer and one for the map's parent: the default lists give 5 + 2 + 1 = 8.
    // Slots that find no object stay null in both lists.
    const size_t n = m_TargetLayer.size() + m_AddLayer.size() + 1;
    m_TargetObj.assign(n, Ref<GameObject>());
    m_Quakes.assign(n, Ref<mbQuake>());
    size_t slot = 0;
    if (mbMapEntry* map = mbMapEntry::Instance(); map && map->m_MapRoot) {
        if (Transform* parent = map->m_MapRoot->transform().parent()) {
            m_TargetObj[0] = Ref<GameObject>(&parent->gameObject());
            m_Quakes[0] = m_TargetObj[0]->addComponent<mbQuake>();
            slot = 1;
        }
    }
    mbBulletMan* bullets = mbBulletMan::Instance();
    if (!bullets) return;
    std::vector<eCollisionLayer> layers = m_TargetLayer;
    layers.insert(layers.end(), m_AddLayer.begin(), m_AddLayer.end());
    for (eCollisionLayer layer : layers) {
        if (slot >= n) break;
        const size_t index = static_cast<size_t>(layer);
        Ref<GameObject> container =
            index < bullets->m_LayersObj.size() ? bullets->m_LayersObj[index] : Ref<GameObject>();
        if (Ref<GameObject> holder = ShakeHolderOf(container, bullets->m_TargetObj)) {
            m_TargetObj[slot] = holder;
            m_Quakes[slot] = holder->addComponent<mbQuake>();
        }
        ++slot;
    }
}

// A container straight under "GameSpace" gets a wrapper "Quake_<name>" of its own; one already
// wrapped by an earlier shake shakes through that wrapper.
Ref<GameObject> mbEarthquake::ShakeHolderOf(const Ref<GameObject>& container,
                                            const Ref<GameObject>& gameSpace) {
    if (!container) return {};
    Transform* parent = container->transform().parent();
    if (!parent) return {};
    // The shake moves the wrapper, not the container itself. On a later shake the container's
    // parent is the wrapper, so the last line returns it and no second wrapper is nested.
    if (gameSpace && parent == &gameSpace->transform()) {
        auto wrapper = GameObject::create("Quake_" + container->name());
        wrapper->transform().setPosition(Vector3());
        wrapper->transform().setParent(parent, true);
        container->transform().setParent(&wrapper->transform(), true);
        return wrapper;
    }
    return Ref<GameObject>(&parent->gameObject());
}

Vector3 mbEarthquake::Offset() const {
    // The noise runs on seconds and the envelope on the 0 to 1 share of m_CurveTime, so a longer
    // shake fades more slowly but wobbles just as fast. With m_CurveTime 2, m_LapTime 0.5 and
    // speed 20, u is 0.25 and s is 10.
    const float u = std::clamp(m_LapTime / m_CurveTime, 0.0f, 1.0f);
    if (u >= 1) return {};
    const float s = m_LapTime * m_QuakeSpeed;
    // Subtracting 0.5 centres the noise so that it pushes both ways. A zero in m_Scale, as y has
    // by default, keeps that axis still.
    return {(perlinNoise(s, m_Perlin.x) - 0.5f) * m_CurveX.Evaluate(u) * m_Scale.x,
            (perlinNoise(s, m_Perlin.y) - 0.5f) * m_CurveY.Evaluate(u) * m_Scale.y,
            (perlinNoise(m_Perlin.z, s) - 0.5f) * m_CurveZ.Evaluate(u) * m_Scale.z};
}

void mbEarthquake::onUpdate() {
    const float u = std::clamp(m_LapTime / m_CurveTime, 0.0f, 1.0f);
    const Vector3 offset = Offset();
    // The offset goes out before the clock moves, so the last update, with u at 1, hands out zero
    // before the release.
    for (auto& quake : m_Quakes)
        if (quake) quake->m_Position = offset;
    if (u < 1) {
        const mbUIMan* hud = mbUIMan::Instance();
        // Either kind of pause holds the clock, which freezes the offset in place. With
        // m_TimeFixed each running update adds one fixed step however long the frame was: a step
        // of 0.02 and m_CurveTime 1 take about 50 updates.
        if (!hud || (!hud->isPaused() && !hud->isTutorialPaused()))
            m_LapTime += m_TimeFixed ? EffectKit::FixedFrameTime() : EffectKit::FrameTime();
        return;
    }
    ReleaseReceivers();
    destroy(Ref<mbEarthquake>(this));
}

// Runs at the normal end and again from onDestroy; clearing the list makes the second call do
// nothing.
void mbEarthquake::ReleaseReceivers() {
    for (auto& quake : m_Quakes)
        if (quake) destroy(quake);
    m_Quakes.clear();
}

void mbEarthquake::onDestroy() {
    ReleaseReceivers();
}

void mbEarthquake::describe(Type<mbEarthquake>& type) {
    type.field("m_Comment", &mbEarthquake::m_Comment);
    type.field("m_CurveX", &mbEarthquake::m_CurveX);
    type.field("m_CurveY", &mbEarthquake::m_CurveY);
    type.field("m_CurveZ", &mbEarthquake::m_CurveZ);
    type.field("m_CurveTime", &mbEarthquake::m_CurveTime);
    type.field("m_Scale", &mbEarthquake::m_Scale);
    type.field("m_LapTime", &mbEarthquake::m_LapTime);
    type.field("m_QuakeSpeed", &mbEarthquake::m_QuakeSpeed);
    type.field("m_Perlin", &mbEarthquake::m_Perlin);
    type.field("m_TargetObj", &mbEarthquake::m_TargetObj);
    type.field("m_Quakes", &mbEarthquake::m_Quakes);
    type.field("m_TimeFixed", &mbEarthquake::m_TimeFixed);
    type.field("m_TargetLayer", &mbEarthquake::m_TargetLayer);
    type.field("m_AddLayer", &mbEarthquake::m_AddLayer);
}

// ---- the event holder

void mbEarthquakeEvent::Earthquake(int id) {
    if (id != m_Id) return;
    // The new shake's onStart reads m_CurveTime and the target lists, so these settings must be in
    // place before it runs. m_TimeFixed and m_AddLayer are not copied and keep the shake's
    // defaults.
    auto shake = gameObject().addComponent<mbEarthquake>();
    shake->m_CurveX = m_CurveX;
    shake->m_CurveY = m_CurveY;
    shake->m_CurveZ = m_CurveZ;
    shake->m_CurveTime = m_CurveTime;
    shake->m_Scale = m_Scale;
    shake->m_QuakeSpeed = m_QuakeSpeed;
    shake->m_Perlin = m_Perlin;
    shake->m_TargetObj = m_TargetObj;
    shake->m_TargetLayer = m_TargetLayer;
    m_Earthquake = shake;
}

void mbEarthquakeEvent::describe(Type<mbEarthquakeEvent>& type) {
    type.field("m_Comment", &mbEarthquakeEvent::m_Comment);
    type.field("m_CurveX", &mbEarthquakeEvent::m_CurveX);
    type.field("m_CurveY", &mbEarthquakeEvent::m_CurveY);
    type.field("m_CurveZ", &mbEarthquakeEvent::m_CurveZ);
    type.field("m_CurveTime", &mbEarthquakeEvent::m_CurveTime);
    type.field("m_Scale", &mbEarthquakeEvent::m_Scale);
    type.field("m_QuakeSpeed", &mbEarthquakeEvent::m_QuakeSpeed);
    type.field("m_Perlin", &mbEarthquakeEvent::m_Perlin);
    type.field("m_TargetObj", &mbEarthquakeEvent::m_TargetObj);
    type.field("m_Id", &mbEarthquakeEvent::m_Id);
    type.field("m_TargetLayer", &mbEarthquakeEvent::m_TargetLayer);
    type.link("m_Earthquake", &mbEarthquakeEvent::m_Earthquake);
    type.method("Earthquake", &mbEarthquakeEvent::Earthquake);
}

}  // namespace Braxo::Play
