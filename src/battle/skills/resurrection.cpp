/*
 * Brings one randomly chosen fallen member back while the battle stands still. FirstFrame starts
 * two routines: one turns the unit, the other runs the scene from Freeze through the revival to
 * RestoreScene and Unfreeze. Because the time scale is 0 in between, waits, animators and effects
 * run on unscaled time. m_Frozen records that the scene is still held, so that onDestroy can
 * release it if the component goes before the routine has finished.
 */
#include "battle/skills/resurrection.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "battle/bullets/bullet_man.h"
#include "battle/controller/battle_access.h"
#include "battle/controller/player_action_001.h"
#include "battle/effects/camera_effects.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/healer_eigenvalue.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "battle/runtime/challenge.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"

namespace Braxo::Play {

namespace {

// Every renderer's object below the unit moves to the named render layer.
void setUnitRenderLayer(const Ref<GameObject>& unit, std::string_view layerName) {
    const int layer = Layers::fromName(layerName);
    // A layer name that is not known gives a negative number and leaves the unit's layers alone.
    if (!unit || layer < 0) return;
    for (auto& r : unit->getComponentsInChildren<Renderer>(true))
        if (r) r->gameObject().setLayer(layer);
}

// Gives null for an index outside the party; the entry itself may be null too, so callers test the
// result.
const cPlayerInformation* record(const mbPlayerMan& party, int i) {
    if (i < 0 || static_cast<size_t>(i) >= party.m_PlayerInfo.size()) return nullptr;
    return party.m_PlayerInfo[static_cast<size_t>(i)].get();
}

}  // namespace

// A missing member or party does not count as fallen; only a member whose life is exactly 0 does.
bool mbPlayerSkill043::Fallen(int i) {
    auto* party = SkillKit::playerMan();
    const cPlayerInformation* member = party ? record(*party, i) : nullptr;
    return member && member->hP == 0;
}

// Tells whether the cast has anyone to revive. When nobody has fallen it returns false on every
// path, and on the way lets the unit on the field speak a line if the line exists and none of its
// lines is showing.
bool mbPlayerSkill043::SkillCheck() {
    auto* party = SkillKit::playerMan();
    if (!party) return false;
    for (size_t k = 0; k < party->m_PlayerInfo.size(); ++k)
        if (Fallen(static_cast<int>(k))) return true;
    const int onField = party->PlayIndex();
    const cPlayerInformation* unit = record(*party, onField);
    if (!unit) return false;
    const cHealerEigenvalue& healer = HealerTable();
    const auto& lines = unit->lines;
    if (healer.RESURRECTION_LINES_IDX < 0 ||
        static_cast<size_t>(healer.RESURRECTION_LINES_IDX) >= lines.size())
        return false;
    mbUIMan* hud = SkillKit::hud();
    if (!hud || hud->IsLinesActive(onField)) return false;
    hud->Lines(onField, lines[static_cast<size_t>(healer.RESURRECTION_LINES_IDX)],
               healer.RESURRECTION_LINES_WAIT);
    return false;
}

int64_t mbPlayerSkill043::ReviveLife(int64_t boostLife, float percent) {
    // The cap applies to the heal rate alone; the party bonus below is added on top of it.
    const float rate = std::min(HealRate(percent), 1.0f);
    // Rounded up, so a life of 1001 at a rate of 0.25 gives 251. Any positive rate thus yields at
    // least 1, and the member no longer counts as fallen.
    int64_t life = static_cast<int64_t>(std::ceil(static_cast<float>(boostLife) * rate));
    auto* party = SkillKit::playerMan();
    const float bonus = party ? party->GetPassiveSkillRate(GM::ePassiveSkill::HealerPartySkill01, -1) : 0;
    if (bonus > 0)
        life += static_cast<int64_t>(std::ceil(bonus * SkillKit::kPercent * static_cast<float>(life)));
    return life;
}

mbPlayerSkillPartyHeal::sTimes mbPlayerSkill043::Times() const {
    const cHealerEigenvalue& h = HealerTable();
    return {h.RESURRECTION_MOTION_EFFECT, h.RESURRECTION_FORWARD_TIME};
}

void mbPlayerSkill043::FirstFrame() {
    m_Bman = Ref<mbBulletMan>(SkillKit::bulletMan());
    const cHealerEigenvalue& h = HealerTable();
    StandardSetUp(h.SKILL_WAIT_SHOT, h.SKILL_COOL_DOWN_TIME);
    startRoutine(RotateAction());
    startRoutine(LaunchAction());
    BaseFirstFrame();
}

// Counts unscaled frames, since scaled time does not advance during the freeze, and holds the
// remaining time while the HUD is paused. Zero or a negative time ends at once.
Routine mbPlayerSkill043::PauseAwareWait(float t) {
    while (t > 0) {
        if (!HudPaused()) t -= ControllerDetail::unscaledFrameTime();
        co_await nextFrame();
    }
}

void mbPlayerSkill043::Freeze() {
    gameTime().setTimeScale(0);
    if (auto* ui = SkillKit::hud()) ui->m_BombCutInBusy = true;
    // From here on onDestroy undoes the freeze; only Unfreeze clears the flag.
    m_Frozen = true;
    if (auto staff = createStaffEffect()) startRoutine(EffectAction(staff, 0, STAFF_EFFECT_TIME));
    startRoutine(SkillAction(Times().motionEffect, true, true));
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_HEALER_flash);
    m_Unit = m_Bman ? m_Bman->m_PlayerObj : Ref<GameObject>();
    if (m_Unit) mbPlayerActionBase::SetAnimUpdateMode(m_Unit, UpdateMode::Unscaled);
    // Without a battle camera there is nothing to dim and no revive camera; the unit still moves to
    // its own layer.
    if (auto camera = cCalc::GetMainCamera(false)) {
        m_Dim = camera->gameObject().getComponentInChildren<Eff_CameraDimFade>(true);
        if (m_Dim) {
            m_Dim->_dimOn = true;
            // The fade would stand still at time scale 0 without this.
            m_Dim->UnscaledTime = true;
        }
        // The revive cameras are found by name among the camera's direct children; one that is not
        // there stays empty and is skipped here and in RestoreScene.
        for (Transform* child : camera->transform().children()) {
            const auto& name = child->gameObject().name();
            if (name == "ReviveCamera1") m_ReviveCameras[0] = Ref<GameObject>(&child->gameObject());
            if (name == "ReviveCamera2") m_ReviveCameras[1] = Ref<GameObject>(&child->gameObject());
        }
        for (auto& revive : m_ReviveCameras)
            if (revive) revive->setActive(true);
    }
    setUnitRenderLayer(m_Unit, "Effect2");
}

// Every part tolerates missing objects and can be repeated. That matters when the component is
// destroyed between this call and Unfreeze, because onDestroy then runs it again.
void mbPlayerSkill043::RestoreScene() {
    if (m_Dim) m_Dim->_dimOn = false;
    for (auto& revive : m_ReviveCameras)
        if (revive) revive->setActive(false);
    setUnitRenderLayer(m_Unit, "Player");
}

void mbPlayerSkill043::Unfreeze() {
    m_Frozen = false;
    auto* ui = SkillKit::hud();
    if (ui) ui->m_BombCutInBusy = false;
    // Goes back to the play speed the HUD holds, which need not be 1; without a HUD it is 1.
    gameTime().setTimeScale(ui ? ui->m_PlayTimeScale : 1.0f);
    if (m_Unit) mbPlayerActionBase::SetAnimUpdateMode(m_Unit, UpdateMode::Normal);
}

Routine mbPlayerSkill043::LaunchAction() {
    // Read before the first wait, so that the revival uses the percent as it was at the cast.
    const float percent = SkillKit::actionParam(0);
    Freeze();
    const cHealerEigenvalue& h = HealerTable();
    co_await PauseAwareWait(h.RESURRECTION_WAIT1);

    // The fallen are gathered after the first wait, not at the cast. If none is left, the revival
    // is skipped but the scene is still restored below.
    std::vector<int> fallen;
    if (auto* party = SkillKit::playerMan())
        for (size_t i = 0; i < party->m_PlayerInfo.size(); ++i)
            if (Fallen(static_cast<int>(i))) fallen.push_back(static_cast<int>(i));
    if (!fallen.empty()) {
        Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_RESURRECTION_circle);
        const int chosen =
            fallen[static_cast<size_t>(Random::shared().range(0, static_cast<int>(fallen.size())))];
        if (auto* party = SkillKit::playerMan()) party->NightwalkerReviveStop(chosen);
        auto* ui = SkillKit::hud();
        if (auto org = SkillOrg(LAUNCH_BASE_ID2); org && ui) {
            if (auto effect = ui->PlayerEffect(org, chosen)) {
                startRoutine(EffectAction(effect, 0, h.RESURRECTION_WAIT2));
                destroy(effect, h.RESURRECTION_WAIT2);
            }
        }
        // The member comes back at this point, while the circle effect is still meant to run until
        // RESURRECTION_WAIT2.
        co_await PauseAwareWait(h.RESURRECTION_WAIT3);
        // The party and the HUD are fetched again, as either may have gone during the wait.
        if (auto* party = SkillKit::playerMan()) {
            if (cPlayerInformation* member = const_cast<cPlayerInformation*>(record(*party, chosen))) {
                member->hP = ReviveLife(member->boostLife, percent);
                // The life of the unit on the field is also held in m_HP, so both must be set.
                if (chosen == party->PlayIndex()) party->m_HP = member->hP;
                View::cChallenge::instance().reviveUnit(1);
                Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_RESURRECTION_rebirth);
                ui = SkillKit::hud();
                if (ui) {
                    ui->Resurrection(chosen, true);
                    if (h.RESURRECTION_LINES_IDX2 >= 0 &&
                        static_cast<size_t>(h.RESURRECTION_LINES_IDX2) < member->lines.size())
                        ui->Lines(chosen, member->lines[static_cast<size_t>(h.RESURRECTION_LINES_IDX2)],
                                  REVIVAL_LINE_TIME);
                    ui->RecoveryEff(chosen, true, false);
                }
            }
        }
    }
    // Waits out the rest of the effect: with 3 s for WAIT2 and 1 s for WAIT3, 1 s passed before
    // the revival and 2 s follow. Should WAIT3 be the longer, this does not wait.
    co_await PauseAwareWait(h.RESURRECTION_WAIT2 - h.RESURRECTION_WAIT3);
    RestoreScene();
    // The cameras and layers are back for one frame before the battle moves again.
    co_await nextFrame();
    Unfreeze();
    // Unfreeze has cleared m_Frozen by now, so onDestroy finds nothing left to undo.
    destroy(Ref<Component>(this));
}

void mbPlayerSkill043::onDestroy() {
    if (!m_Frozen) return;
    RestoreScene();
    Unfreeze();
}

Routine mbPlayerSkill043::RotateAction() {
    auto found = object()->getComponentInChildren<mbPlayerActionBase>(true);
    Ref<mbPlayerAction001> turning = found ? found.as<mbPlayerAction001>() : Ref<mbPlayerAction001>();
    // Only units with an mbPlayerAction001 are turned; for others the routine ends here.
    if (!turning) co_return;
    turning->m_ForceFrontTime = 0.1f;
    // Runs on unscaled time so the unit turns during the freeze; unlike PauseAwareWait it keeps
    // counting while the HUD is paused.
    for (float t = Times().forwardTime; t > 0; t -= ControllerDetail::unscaledFrameTime()) {
        // The unit's action component can vanish between frames, so it is tested before each use.
        if (!turning) co_return;
        turning->ForceUpdateAngle();
        co_await nextFrame();
    }
}

}  // namespace Braxo::Play
