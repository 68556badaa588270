/*
 * Plays the slash while the world is held still, then lets time go on with one hit on the living
 * targets. LaunchAction starts the effect and sound routines, waits out the stop, deals the damage
 * and restores the time scale. CameraAction runs beside it, keeps the extra cameras on and removes
 * the component at the end. Scaled time may stand still here, so the waits count unscaled frame
 * time, yet hold during a pause.
 */
#include "battle/controller/player_bomb_011.h"

#include "battle/bullets/bullet_man.h"
#include "battle/collision/collision_man.h"
#include "battle/collision/info.h"
#include "battle/controller/battle_access.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/effect_kit.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/player_man.h"
#include "battle/party/samurai_eigenvalue.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"

namespace Braxo::Play {

using namespace ControllerDetail;

namespace {

// Without a HUD nothing counts as paused.
bool anyPause() {
    auto* ui = hud();
    return ui && (ui->isPaused() || ui->isTutorialPaused());
}

// The step of presentation time: it stands still while paused and runs in real time while the
// world is held still.
float presentationStep() {
    return (timeScale() == 1 || anyPause()) ? frameTime() : unscaledFrameTime();
}

// A delay of 0 or less returns without waiting a single frame.
Routine presentationWait(float seconds) {
    for (float t = seconds; t > 0; t -= presentationStep()) co_await nextFrame();
}

// Counts unscaled time whatever the time scale is, and skips frames in which either pause is up. A
// 1 second wait with a half-second pause inside it takes 1.5 real seconds.
Routine stopWait(float seconds) {
    float t = seconds;
    while (t > 0) {
        co_await nextFrame();
        if (!anyPause()) t -= unscaledFrameTime();
    }
}

}  // namespace

void mbPlayerBomb011::describe(Type<mbPlayerBomb011>&) {}

void mbPlayerBomb011::onStart() {
    m_Bman = mbBulletMan::Instance();
    auto pm = mbPlayerMan::Instance();
    // Both routines start before the unit check, so time is released and the component removed
    // even when the unit has no mbInfo. m_Bman must already be set, since LaunchAction reads it.
    startRoutine(LaunchAction());
    startRoutine(CameraAction());
    if (!unitHasInfo() || !pm) return;
    const auto* samurai = pm->SAMURAI.get();
    float t = samurai ? samurai->CUTTING_IN_TWO_INVINCIBLE_TIME : 3;
    if (auto unit = m_Bman->m_PlayerObj->getComponentInChildren<mbPlayerActionBase>(true)) {
        unit->m_ForceFrontTime = t;
        unit->m_TargetAngle = 0;
        unit->m_SamuraiActionBusy = false;
    }
    m_BombBusyCount = samurai ? samurai->CUTTING_IN_TWO_SHOT_WAIT : 3;
    // Set directly and not through makeUnitInvincible, so this bomb raises no barrier.
    if (auto info = m_Bman->m_PlayerObj->getComponent<mbInfo>())
        info->SetInvincible(t, eCauseInvincible::BOMB);
}

Routine mbPlayerBomb011::LaunchAction() {
    auto pm = mbPlayerMan::Instance();
    auto bman = m_Bman;
    const cSamuraiEigenvalue* samurai = pm ? pm->SAMURAI.get() : nullptr;
    float stopTime = samurai ? samurai->CUTTING_IN_TWO_STOP_TIME : 2;
    int b = bombBase(0);
    auto unit = bman ? bman->m_PlayerObj : Ref<GameObject>();
    // The unit goes through EffectAction as well, so that its own animation and particles keep
    // moving during the stop.
    if (unit) startRoutine(EffectAction(unit, 0, stopTime));
    startRoutine(
        SoundAction(Sys::eSeId::PL_BOM_BLADESLASH_slash, samurai ? samurai->CUTTING_IN_TWO_SE1_TIME : 0.2f));
    startRoutine(
        SoundAction(Sys::eSeId::PL_BOM_BLADESLASH_flash, samurai ? samurai->CUTTING_IN_TWO_SE2_TIME : 1));
    auto layer = layerContainer(SkillKit::EFFECT_LAYER);
    auto spawn = [&](int id, Vector3 at, float delay, float life) {
        auto org = bman ? bman->GetSkillOrg(b + id) : Ref<GameObject>();
        if (!org) return;
        auto obj = instantiate(*org, at, Quaternion::identity());
        if (!obj) return;
        // EffectAction switches the mode only after its delay, so it is set here too for the time
        // before that.
        mbPlayerActionBase::SetAnimUpdateMode(obj, UpdateMode::Unscaled);
        if (layer) obj->transform().setParent(&layer->transform());
        EffectKit::TintWithUnitElement(*obj);
        startRoutine(EffectAction(obj, delay, life));
        // This timed destroy can come before EffectAction has run its length, which is why that
        // loop tests the object each frame.
        destroy(obj, life);
    };
    spawn(EFFECT_ID1, Vector3(), samurai ? samurai->CUTTING_IN_TWO_EFFECT1_TIME1 : 0,
          samurai ? samurai->CUTTING_IN_TWO_EFFECT1_TIME2 : 4.5f);
    spawn(EFFECT_ID2, unit ? unit->transform().position() : Vector3(),
          samurai ? samurai->CUTTING_IN_TWO_EFFECT2_TIME1 : 0,
          samurai ? samurai->CUTTING_IN_TWO_EFFECT2_TIME2 : 4.5f);
    co_await stopWait(stopTime);
    // The stop is over. m_BombCutInBusy has to be cleared, because mbPlayerInput::updateSlowPlay
    // leaves the engine's time scale alone while it is set. The scale returns to m_PlayTimeScale
    // and not to a fixed 1, since slow play may have changed that value during the stop.
    executeDamage();
    if (auto* collision = mbCollisionMan::Instance()) collision->DestroyAllEnemyBullet();
    if (auto* ui = hud()) {
        ui->m_BombCutInBusy = false;
        gameTime().setTimeScale(ui->m_PlayTimeScale);
    }
    co_await nextFrame();
}

Routine mbPlayerBomb011::CameraAction() {
    auto pm = mbPlayerMan::Instance();
    const cSamuraiEigenvalue* samurai = pm ? pm->SAMURAI.get() : nullptr;
    float stopTime = samurai ? samurai->CUTTING_IN_TWO_STOP_TIME : 2;
    // With the fallbacks of 2 and 4 the cameras stay 4 seconds; a stop of 5 would raise that to 5
    // seconds plus one frame.
    float cameraTime = samurai ? samurai->CUTTING_IN_TWO_STOP_TIME2 : 4;
    // The slash restarts time when its stop ends; the cameras must not end the bomb before that.
    cameraTime = std::max(cameraTime, stopTime + unscaledFrameTime());
    auto camera = cCalc::GetMainCamera(false);
    // Remembers just the cameras switched on here. Each is tested again after the wait, as it may
    // be gone by then.
    std::vector<Ref<GameObject>> cameras;
    if (camera)
        for (Transform* child : camera->transform().children()) {
            const auto& name = child->gameObject().name();
            if (name == "ReviveCamera1" || name == "ReviveCamera2") {
                cameras.emplace_back(&child->gameObject());
                child->gameObject().setActive(true);
            }
        }
    co_await stopWait(cameraTime);
    for (auto& c : cameras)
        if (c) c->setActive(false);
    removeSelf();
}

// Keeps an object's animation and particles going for length seconds after the delay, whether or
// not the world is held still.
Routine mbPlayerBomb011::EffectAction(Ref<GameObject> object, float delay, float length) {
    co_await presentationWait(delay);
    if (!object) co_return;
    // Remembering the last pause state means the update mode is switched only when a pause begins
    // or ends.
    bool paused = anyPause();
    mbPlayerActionBase::SetAnimUpdateMode(object, UpdateMode::Unscaled);
    auto particles = object->getComponentsInChildren<ParticleSystem>(true);
    for (float time = 0; time <= length && object;) {
        if (anyPause() != paused) {
            paused = anyPause();
            mbPlayerActionBase::SetAnimUpdateMode(object, paused ? UpdateMode::Normal : UpdateMode::Unscaled);
        }
        // At time scale 1 or in a pause the particle systems are left to run by themselves, and
        // only the time is counted. Otherwise they would stand with the world, so they are
        // advanced by hand.
        if (timeScale() == 1 || anyPause()) {
            time += frameTime();
        } else {
            for (auto& p : particles)
                if (p) p->simulate(unscaledFrameTime(), false, false);  // each one once
            time += unscaledFrameTime();
        }
        co_await nextFrame();
    }
}

Routine mbPlayerBomb011::SoundAction(Sys::eSeId id, float delay) {
    co_await presentationWait(delay);
    Sys::cSe::PlayOneShot(id);
}

}  // namespace Braxo::Play
