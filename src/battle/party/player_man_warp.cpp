// The wormhole and the warp points: the unit is carried from one place to another with its colliders
// off, and voluntary unit changes wait until it is out.
#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_input.h"
#include "battle/effects/particle_helpers.h"
#include "battle/gimmicks/gimmick_action_009.h"
#include "battle/gimmicks/gimmick_action_025.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/player_man_scene.h"
#include "battle/party/tuning_curve.h"
#include "battle/runtime/map_entry.h"
#include "core/sound/se.h"
#include "engine/animation/animator.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"

namespace Braxo::Play {

namespace {

// Outer search radius for a target that carries no wormhole component; the inner radius is then 0.
constexpr float kDefaultRadiusMax = 100;
// Extra time that lets the fade loop run one more frame past its end, so the curves' last values
// are written.
constexpr float kFadeOverrun = 0.1f;

// Finds the effect animator by its object's name. The result may be empty, so callers test it
// before each trigger.
Ref<Animator> warpEffect(const Ref<GameObject>& target) {
    if (!target) return {};
    for (auto& animator : target->getComponentsInChildren<Animator>(true))
        if (animator->gameObject().name() == "WarpEffect") return animator;
    return {};
}

Vector3 mapRootPosition() {
    auto* map = mbMapEntry::Instance();
    return map && map->m_MapRoot ? map->m_MapRoot->transform().localPosition() : Vector3{};
}

}  // namespace

// The exit search and the journey run side by side. The first phase has to last at least as long
// as the search, which takes one frame per grid row, because the second phase steers by its
// result.
void mbPlayerMan::WormholeIn(Ref<GameObject> target) {
    Sys::cSe::PlayOneShot(Sys::eSeId::MAP_PUB_warmhole_warp);
    startRoutine(WormholeNextAction(target));
    startRoutine(WormholeAction(target));
}

void mbPlayerMan::WarpPointIn(Ref<GameObject> target1, Ref<GameObject> target2) {
    Sys::cSe::PlayOneShot(Sys::eSeId::MAP_PUB_warppoint);
    startRoutine(WarppointAction(target1, target2));
}

// Moves the unit in three phases: into the hole while it spins and scales, on to the exit, then
// back to normal size. When an object vanishes the loops end instead of returning, so the
// colliders and the busy flag are still reset.
Routine mbPlayerMan::WormholeAction(Ref<GameObject> target) {
    Ref<GameObject> unit = PlayerObj();
    if (!unit || !target) co_return;
    WormholeBusy = true;
    Vector3 from = unit->transform().position();
    // Spin and scale go to the first child, so the unit's own transform only moves; without a
    // child the unit itself is used.
    Ref<GameObject> model =
        unit->transform().childCount() > 0 ? Ref<GameObject>(&unit->transform().child(0).gameObject()) : unit;
    const float yaw0 = model->transform().localEulerAngles().y;
    // Ends the spin on a whole number of turns, so the model comes out at yaw 0. From yaw 30 with
    // a rotation of 720, 750 / 360 becomes 2 and the end yaw is 720.
    const float endYaw = static_cast<float>(toInt((yaw0 + GIMMICK->WORMHOLE_ROTATE) / 360.0f)) * 360.0f;
    PartyScene::ColliderState colliders;
    colliders.disable(unit);

    auto phase = [](float length) { return length > 0 ? length : 0.0f; };
    for (float t = phase(GIMMICK->WORMHOLE_TIME1); unit && target;) {
        // Clamping at 0 makes the last pass run at a rate of exactly 1. The break comes after the
        // frame wait, so that final pose is shown, and a phase of length 0 still gets one pass.
        t = std::max(t - PartyScene::deltaTime(), 0.0f);
        const float rate = GIMMICK->WORMHOLE_TIME1 > 0 ? 1 - t / GIMMICK->WORMHOLE_TIME1 : 1;
        const float scale = lerp(1, GIMMICK->WORMHOLE_SCALE, rate);
        model->transform().setLocalScale({scale, scale, scale});
        model->transform().setLocalEulerAngles({0, lerp(yaw0, endYaw, rate), 0});
        // The target's position is read every frame, because the wormhole may move during the
        // journey.
        unit->transform().setPosition(Vector3::lerp(from, target->transform().position(), rate));
        co_await nextFrame();
        if (t <= 0) break;
    }
    // The next phase starts from where the unit really is.
    from = unit ? unit->transform().position() : from;
    for (float t = phase(GIMMICK->WORMHOLE_TIME2); unit && target;) {
        t = std::max(t - PartyScene::deltaTime(), 0.0f);
        const float rate = GIMMICK->WORMHOLE_TIME2 > 0 ? 1 - t / GIMMICK->WORMHOLE_TIME2 : 1;
        unit->transform().setPosition(
            Vector3::lerp(from, target->transform().position() + m_WormholeNextPos, rate));
        co_await nextFrame();
        if (t <= 0) break;
    }
    for (float t = phase(GIMMICK->WORMHOLE_TIME3); unit && model;) {
        t = std::max(t - PartyScene::deltaTime(), 0.0f);
        // The rate runs from 1 down to 0 here, so the scale goes from WORMHOLE_SCALE back to 1.
        const float rate = GIMMICK->WORMHOLE_TIME3 > 0 ? t / GIMMICK->WORMHOLE_TIME3 : 0;
        const float scale = lerp(1, GIMMICK->WORMHOLE_SCALE, rate);
        model->transform().setLocalScale({scale, scale, scale});
        co_await nextFrame();
        if (t <= 0) break;
    }
    SetPlayerPos();
    if (unit) mbPlayerInput::BeginStage(unit->transform().position());
    colliders.restore();
    // The busy flag is held for one more frame after the colliders are back on.
    co_await nextFrame();
    WormholeBusy = false;
}

// Searches one grid row a frame for a free exit inside the distance band around the wormhole.
Routine mbPlayerMan::WormholeNextAction(Ref<GameObject> target) {
    if (!target) co_return;
    float radiusMin = 0, radiusMax = kDefaultRadiusMax;
    if (auto hole = target->getComponent<mbGimmickAction009>()) {
        radiusMin = hole->m_RadiusMin;
        radiusMax = hole->m_RadiusMax;
    }
    m_WormholeNextPos = {};
    // Map position at the start of the search. Later differences to it show how far the map has
    // moved, and grid rows are shifted by that amount in z.
    const Vector3 m0 = mapRootPosition();
    const std::vector<Vector3> noGo = cCalc::GetNGPos();
    const auto& g = *GIMMICK;
    std::vector<int> cells;
    for (int iz = 0; iz < g.WORMHOLE_Z_NUM; ++iz) {
        if (!target) co_return;
        const float z = g.WORMHOLE_BACK + static_cast<float>(iz) * g.WORMHOLE_Z_STEP;
        const Vector3 drift = mapRootPosition() - m0;
        for (int ix = 0; ix < g.WORMHOLE_X_NUM; ++ix) {
            const Vector3 c{g.WORMHOLE_LEFT + static_cast<float>(ix) * g.WORMHOLE_X_STEP, 0, z + drift.z};
            const float distance = cCalc::DistanceXZ(c, target->transform().position());
            if (distance < radiusMin || distance > radiusMax) continue;
            // Packs the column into the low bits and the row above them. With a shift of 4, column
            // 3 of row 2 becomes 35, and masking with 15 and shifting give back 3 and 2.
            // WORMHOLE_X_NUM must fit below the shift, and the mask must match it.
            if (cCalc::IsSafePosition(c, &noGo, g.WORMHOLE_SAFE_AREA))
                cells.push_back(ix | (iz << g.WORMHOLE_X_SHIFT));
        }
        co_await nextFrame();
    }
    if (!target) co_return;
    const Vector3 drift = mapRootPosition() - m0;
    const Vector3 tp = target->transform().localPosition();
    // With no free cell the choice falls to cell 0, the grid corner at WORMHOLE_LEFT and
    // WORMHOLE_BACK.
    const int cell =
        cells.empty() ? 0
                      : cells[static_cast<size_t>(Random::shared().range(0, static_cast<int>(cells.size())))];
    const float x = g.WORMHOLE_LEFT + static_cast<float>(cell & g.WORMHOLE_X_MASK) * g.WORMHOLE_X_STEP;
    const float z = g.WORMHOLE_BACK + static_cast<float>(cell >> g.WORMHOLE_X_SHIFT) * g.WORMHOLE_Z_STEP;
    // Stored as an offset from the wormhole, with the drift taken anew because the map may have
    // moved since the row was tested. WormholeAction adds it to the target's position.
    m_WormholeNextPos = {x - tp.x, 0, z + drift.z - tp.z};
}

// Fades the unit out at the first point, moves it, and fades it in at the second. Each fade runs
// as its own routine while this one waits for the same curve time, so routine and wait must use
// the same constant.
Routine mbPlayerMan::WarppointAction(Ref<GameObject> target1, Ref<GameObject> target2) {
    Ref<GameObject> unit = PlayerObj();
    if (!unit || !target1 || !target2) co_return;
    WormholeBusy = true;
    auto entry = warpEffect(target1);
    auto exit = warpEffect(target2);
    PartyScene::ColliderState colliders;
    auto look = unit->getComponentInChildren<Eff_PlayerMaterialAction>(true);
    if (look) {
        look->_bomShine = false;
        look->_transparentMode = true;
    }
    colliders.disable(unit);
    if (entry) entry->setTrigger("Start");
    startRoutine(WarppointUnitAction(GIMMICK->WARP_POINT_IN_ALPHA_CURVE, GIMMICK->WARP_POINT_IN_POW_CURVE,
                                     GIMMICK->WARP_POINT_IN_CURVE_TIME));
    co_await seconds(GIMMICK->WARP_POINT_IN_CURVE_TIME);

    if (exit) exit->setTrigger("Goal");
    if (entry) entry->setTrigger("Wait");
    // The jump happens between the two fades, when the entry curves have run their full time.
    if (unit && target2) unit->transform().setPosition(target2->transform().position());
    startRoutine(WarppointUnitAction(GIMMICK->WARP_POINT_OUT_ALPHA_CURVE, GIMMICK->WARP_POINT_OUT_POW_CURVE,
                                     GIMMICK->WARP_POINT_OUT_CURVE_TIME));
    co_await seconds(GIMMICK->WARP_POINT_OUT_CURVE_TIME);

    if (exit) exit->setTrigger("Wait");
    // Tells the exit point's own component that the unit has come out there.
    if (target2)
        if (auto point = target2->getComponent<mbGimmickAction025>()) point->m_WarpOut = true;
    // The position is settled and handed to the input before the colliders come back on.
    SetPlayerPos();
    if (target2) mbPlayerInput::BeginStage(target2->transform().position());
    colliders.restore();
    // The shine comes back only for a usable bomb that is fully charged.
    if (look) {
        mbUIMan* hud = mbUIMan::Instance();
        look->_bomShine = bombUsable() && hud && hud->BombChargeRate() == 1;
        look->_transparentMode = false;
    }
    co_await nextFrame();
    WormholeBusy = false;
}

// The curves are taken by value, so the routine has its own copies for all the frames it runs.
Routine mbPlayerMan::WarppointUnitAction(cTuningCurve alphaCurve, cTuningCurve powCurve, float timeMax) {
    bool reached = false;
    for (float t = 0; t < timeMax + kFadeOverrun && !reached;) {
        // With a curve time of 0.5, a frame at 0.48 is followed by one at 0.52. That is still
        // inside the overrun, the rate clamps to 1, the end values are written and the loop stops.
        // A time of 0 goes straight to the end values.
        const float rate = timeMax > 0 ? clamp01(t / timeMax) : 1.0f;
        PartyScene::setRendererFade(PlayerObj(), alphaCurve.Evaluate(rate), powCurve.Evaluate(rate));
        reached = rate >= 1.0f;
        co_await nextFrame();
        t += PartyScene::deltaTime();
    }
}

}  // namespace Braxo::Play
