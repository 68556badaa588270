// The unit's danger and continue blinks, the pass-through after a continue, and the wait for the
// HUD's revive presentation.
#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/controller/battle_access.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/flash_color.h"
#include "battle/effects/particle_helpers.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/player_man.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace Braxo::Play {

using namespace ControllerDetail;

namespace {

// Radius of the sphere that ThroughAction tests at the unit's position once the pass-through ends.
constexpr float kSafeProbeRadius = 0.5f;

}  // namespace

// Runs as an endless loop that picks the blink speed anew for each cycle. With 150 of 1000 life
// the ratio 0.15 gives a 0.5 s cycle, and with 300 it gives 1 s. At 0.4 and above, or at zero
// life, there is no blink and the ratio is read again on the next frame.
Routine mbPlayerActionBase::RedAction() {
    for (;;) {
        // The revive and continue colours take precedence. Yielding a frame here is essential,
        // since continuing without it would spin forever inside one frame.
        if (m_ReviveColorActionBusy || m_BlackActionBusy) {
            co_await nextFrame();
            continue;
        }
        auto* pm = m_PlayerMan.get();
        float rate = 0;
        if (pm && pm->m_Param && pm->m_Param->boostLife > 0)
            rate = static_cast<float>(static_cast<double>(pm->m_HP) /
                                      static_cast<double>(pm->m_Param->boostLife));
        float cycle = 0;
        if (rate > 0 && rate < 0.2f)
            cycle = 0.5f;
        else if (rate > 0 && rate < 0.4f)
            cycle = 1;
        if (cycle == 0) {
            co_await nextFrame();
            continue;
        }
        addColorFlashes(DANGER_COLOR, cycle, true);
        // A revive cuts this wait short, whereas m_BlackActionBusy is only looked at when the loop
        // comes round again.
        for (float t = cycle; t > 0 && !m_ReviveColorActionBusy; t -= frameTime()) co_await nextFrame();
        co_await nextFrame();
    }
}

Routine mbPlayerActionBase::BlackAction() {
    // Raised before waiting for the revive colours, so RedAction can't start a new cycle between
    // the two.
    m_BlackActionBusy = true;
    while (m_ReviveColorActionBusy) co_await nextFrame();
    if (auto* bullets = mbBulletMan::Instance(); bullets && bullets->m_PlayerObj)
        if (auto look = bullets->m_PlayerObj->getComponentInChildren<Eff_PlayerMaterialAction>(true))
            look->_bomShine = IsBombOk();
    auto* pm = m_PlayerMan.get();
    int n = pm && pm->ETC ? pm->ETC->REVIVAL_BLINK_TIME : 0;
    // Returning here avoids a division by zero below, and the flag must be dropped first or
    // RedAction would stay blocked.
    if (n < 1 || !pm) {
        m_BlackActionBusy = false;
        co_return;
    }
    // The blinks share the invincible time evenly: 3 s and 6 blinks give 0.5 s each.
    float cycle = pm->CONTINUE_INVINCIBLE_TIME / n;
    for (int k = 0; k < n; ++k) {
        addColorFlashes(BLACK_COLOR, cycle, false);
        for (float t = cycle; t > 0; t -= frameTime()) co_await nextFrame();
    }
    while (hasColorFlashOnFirstRenderer()) co_await nextFrame();
    // Released only after the first renderer's flash has gone, so a danger flash doesn't start on
    // top of it.
    m_BlackActionBusy = false;
}

// Flashes on the renderers of the unit's model parts: the direct children without battle object
// info, never the shadow. The engine's figures are rigid parts rather than one skinned body, so
// the first part, the figure's body, carries the red mode that tints the unit's HUD icon.
void mbPlayerActionBase::addColorFlashes(const Color& color, float cycle, bool redMode) {
    bool body = true;
    for (Transform* child : transform().children()) {
        GameObject& part = child->gameObject();
        if (part.getComponent<mbInfo>()) continue;
        mbFlashColor::FlashRenderers(part, {.color = color,
                                            .use1 = true,
                                            .use2 = true,
                                            .lifeTime = cycle,
                                            .blinkCycle = cycle,
                                            .redAction = redMode && body,
                                            // The revival replaces each part's flash of its own.
                                            .shared = false});
        // Cleared only after a part that wasn't skipped, so children carrying mbInfo don't use up
        // the red mode.
        body = false;
    }
}

bool mbPlayerActionBase::hasColorFlashOnFirstRenderer() const {
    return mbFlashColor::FirstRendererFlashes(gameObject());
}

Routine mbPlayerActionBase::ThroughAction() {
    startRoutine(BlackAction());
    auto bman = m_BulletMan;
    auto pm = m_PlayerMan;
    std::vector<std::pair<Ref<Collider>, bool>> saved;
    if (bman && bman->m_PlayerObj)
        for (auto& c : bman->m_PlayerObj->getComponentsInChildren<Collider>(true)) {
            if (!c) continue;
            // The former state is kept for each collider, so one that was already disabled isn't
            // switched on afterwards.
            saved.emplace_back(c, c->enabled());
            c->setEnabled(false);
        }
    co_await seconds(pm ? pm->CONTINUE_INVINCIBLE_TIME : 0);
    for (auto& [c, was] : saved)
        if (c) c->setEnabled(was);
    Vector3 pos = transform().position();
    if (!pm || !pm->ETC) co_return;
    // With its colliders off the unit may have ended up inside an obstacle or over a hole. It is
    // moved only if the probe hits something in the floor mask; otherwise it stays where it is.
    if (Physics::checkSphere(pos, kSafeProbeRadius, static_cast<uint32_t>(m_FloorCollisionLayerMask))) {
        auto ng = cCalc::GetNGPos();
        const auto& etc = *pm->ETC;
        cCalc::GetNearestSafePosition(pos, &ng, etc.REVIVAL_SAFE_AREA, etc.REVIVAL_SAFE_X_STEP,
                                      etc.REVIVAL_SAFE_X_NUM);
        Ref<GameObject> unit = bman && bman->m_PlayerObj ? bman->m_PlayerObj : object();
        unit->transform().setPosition(pos);
    }
}

Routine mbPlayerActionBase::WaitUI() {
    co_await until([] { return hud() != nullptr; });
    if (!hud()->isReviveAction()) co_return;
    // A HUD that disappears also ends the wait, so the routine can't hang on it.
    co_await until([] { return !hud() || !hud()->isReviveAction(); });
    co_await seconds(0.1f);
}

}  // namespace Braxo::Play
