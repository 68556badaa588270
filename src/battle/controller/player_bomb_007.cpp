/*
 * Draws beams that sweep up the field from the unit and follows them with a burst that deals
 * damage on a beat. onStart copies the bomb object, takes its timings from the skill info on it
 * and makes one beam and one ground effect per line. skillAction then starts a runLine routine for
 * each line, waits for them, shows the burst and calls executeDamage until the bomb time is used
 * up. The lines share vectors indexed by line number, which must be sized before the routines
 * start.
 */
#include "battle/controller/player_bomb_007.h"

#include "battle/bullets/bullet_man.h"
#include "battle/bullets/launch_position.h"
#include "battle/controller/battle_access.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/effect_kit.h"
#include "battle/party/player_man.h"
#include "battle/party/wizard_eigenvalue.h"
#include "battle/runtime/entry_man.h"
#include "battle/skills/skill_info.h"
#include "battle/skills/skill_kit.h"
#include "core/debug.h"
#include "core/sound/se.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Braxo::Play {

using namespace ControllerDetail;

namespace {

// Height of the moving end of each beam, and of the ground effect under it.
constexpr float kContactHeight = 5;
// 46 - (-20) = 66, the distance a line covers along z.
constexpr float kFieldDepth = mbPlayerBomb007::OUT_VAL_Z_PLUS - mbPlayerBomb007::OUT_VAL_Z_MINUS;

}  // namespace

// These values hold only if the bomb object carries no mbSkillInfo; otherwise onStart replaces
// them.
void mbPlayerBomb007::describe(Type<mbPlayerBomb007>& type) {
    type.field("m_RunLineTime", &mbPlayerBomb007::m_RunLineTime);
    type.field("m_LineDistance", &mbPlayerBomb007::m_LineDistance);
    type.field("m_LineDelayTime", &mbPlayerBomb007::m_LineDelayTime);
    type.field("m_LineNum", &mbPlayerBomb007::m_LineNum);
    type.field("m_BombTime", &mbPlayerBomb007::m_BombTime);
}

void mbPlayerBomb007::onStart() {
    m_entrymanager = Ref<mbEntryMan>(mbEntryMan::Instance());
    m_bulletManager = mbBulletMan::Instance();
    if (!m_entrymanager || !m_bulletManager) {
        removeSelf();
        return;
    }
    auto unit = m_bulletManager->m_PlayerObj;
    auto org = m_entrymanager->GetBombOrg(BOMB_ID);
    if (unit && org && unit->getComponentInChildren<mbPlayerActionBase>(true))
        m_bombObj = instantiate(*org, Vector3(), Quaternion::identity());
    if (!m_bombObj) {
        // Left in place, the component would hold the unit's hit shield at age 0 for good.
        removeSelf();
        return;
    }
    if (auto info = m_bombObj->getComponentInChildren<mbSkillInfo>(true)) {
        m_RunLineTime = info->GetParams("RunLineTime");
        m_LineDelayTime = info->GetParams("LineDelayTime");
        m_LineDistance = info->GetParams("LineDistance");
        m_LineNum = static_cast<int>(info->GetParams("LineNum"));
        m_LineFadeTime = info->GetParams("LineFadeTime");
        m_BombTime = info->GetParams("BombTime");
        m_BombDelayTime = info->GetParams("BombDelayTime");
        m_BombNum = static_cast<int>(info->GetParams("BombNum"));
        m_RunQuickOffsetTime = info->GetParams("RunQuickOffsetTime");
    }
    auto pm = mbPlayerMan::Instance();
    m_DamageInterval = pm && pm->WIZARD ? pm->WIZARD->CARPET_DAMAGE_INTERVAL : 0.25f;
    // Index of the middle line and also the longest stagger in steps: with 5 lines h is 2 and the
    // lines wait 2, 1, 0, 1 and 2 delays.
    int h = m_LineNum / 2;
    // The busy time adds a share for m_BombNum, halved as an integer, that the invincible time
    // below leaves out.
    m_BombBusyCount = m_BombTime + (m_RunLineTime + m_LineDelayTime * h) + m_BombDelayTime * (m_BombNum / 2);
    float invincible = m_BombTime + m_RunLineTime + m_LineDelayTime * h;
    if (auto layer = layerContainer(SkillKit::PLAYER_SPECIAL_LAYER))
        m_bombObj->transform().setParent(&layer->transform());
    m_bombObj->transform().setPosition(Vector3());
    EffectKit::TintWithUnitElement(*m_bombObj);

    // A negative line count would turn into a huge size, so it is raised to 0 here.
    m_staffLineTrans.assign(std::max(m_LineNum, 0), nullptr);
    m_groundLineTrans.assign(std::max(m_LineNum, 0), nullptr);
    if (m_LineNum > 0) {
        auto ground = findLastNamed(*m_bombObj, "Eff_Ma_Ma_Ch_Bom_EarthLine");
        auto beam = findLastNamed(*m_bombObj, "Eff_Ma_Ma_Ch_Bom_ChainBeam");
        // The originals take the middle slot and serve as templates for the others, which is why
        // the loop skips h.
        m_groundLineTrans[h] = ground;
        m_staffLineTrans[h] = beam;
        // Hidden until runLine switches them on after the line's delay.
        if (ground) ground->setActive(false);
        if (beam) beam->setActive(false);
        Transform* parent = beam ? beam->transform().parent() : nullptr;
        for (int i = 0; i < m_LineNum; ++i) {
            if (i == h) continue;
            if (beam) m_staffLineTrans[i] = instantiate(*beam, parent);
            if (ground) m_groundLineTrans[i] = instantiate(*ground, parent);
        }
    }
    m_bombEffectObj = findFirstNamed(*m_bombObj, "Eff_Ma_Ma_Ch_Bom_Burst");
    if (m_bombEffectObj) m_bombEffectObj->setActive(false);
    m_staffEffectObj = findLastNamed(*m_bombObj, "Eff_Ma_Ma_Ch_Bom_Shine");
    if (auto lp = unit->getComponent<mbLaunchPosition>(); lp && lp->m_PositionObject.size() > 1)
        m_effectAttachTrans = lp->m_PositionObject[1];
    // Without a second launch point the beams start from the unit itself.
    if (!m_effectAttachTrans) m_effectAttachTrans = unit;
    if (m_staffEffectObj) {
        // This takes the effect out of m_bombObj, so destroying that object no longer removes it;
        // skillAction destroys it separately.
        m_staffEffectObj->transform().setParent(&m_effectAttachTrans->transform(), false);
        m_staffEffectObj->transform().setLocalPosition(Vector3());
    }
    Sys::cLog::info("========== 絨毯爆撃");
    makeUnitInvincible(invincible);
    startRoutine(skillAction());
}

// Times the whole bomb. The wait covers the run of the slowest line, less m_RunQuickOffsetTime: a
// run of 1, a delay of 0.1, 5 lines and an offset of 0.2 give 1 + 0.2 - 0.2 = 1 second before the
// burst.
Routine mbPlayerBomb007::skillAction() {
    co_await nextFrame();
    vanishEnemyBullet();
    // Must come before the lines start, since each runLine stores its material by index.
    m_instanceMaterials.assign(std::max(m_LineNum, 0), nullptr);
    for (int i = 0; i < m_LineNum; ++i) startRoutine(runLine(i));
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_BOM_CARPETBOMB_line);
    int h = m_LineNum / 2;
    co_await seconds(m_RunLineTime + m_LineDelayTime * h - m_RunQuickOffsetTime);
    if (m_staffEffectObj) destroy(m_staffEffectObj);
    if (m_bombEffectObj) {
        m_bombEffectObj->setActive(true);
        Sys::cSe::PlayOneShot(Sys::eSeId::PL_BOM_CARPETBOMB_explosion);
    }
    // An interval of 0 would never bring the timer below down, so the step has a floor.
    float step = std::max(m_DamageInterval, 0.01f);
    // Each hit comes after a full step, so a remainder still earns one: at 0.25 a bomb time of 1
    // gives 4 hits and 1.1 gives 5.
    for (float timer = m_BombTime; timer > 0; timer -= step) {
        co_await seconds(step);
        executeDamage();
    }
    destroy(m_bombObj);
    removeSelf();
}

Routine mbPlayerBomb007::runLine(int i) {
    int h = m_LineNum / 2;
    co_await seconds(std::abs(i - h) * m_LineDelayTime);
    auto beam = m_staffLineTrans[i];
    auto ground = m_groundLineTrans[i];
    if (beam) beam->setActive(true);
    if (ground) ground->setActive(true);
    Vector3 c((i - h) * m_LineDistance, kContactHeight, OUT_VAL_Z_MINUS);
    float timer = 0;
    Ref<Material> material;
    Color color = Color::white();
    if (beam)
        if (auto renderer = beam->getComponentInChildren<MeshRenderer>(true)) {
            material = renderer->material();
            m_instanceMaterials[i] = material;
            if (material) color = material->color();
        }
    // The timer moves before the drawing, so the last pass can carry run slightly past 1. With a
    // run time of 0 there is a single pass at run = 1.
    while (timer <= m_RunLineTime) {
        timer += frameTime();
        float run = m_RunLineTime > 0 ? timer / m_RunLineTime : 1;
        // Halfway through, at run = 0.5, this gives 33 - 20 = 13.
        c.z = run * kFieldDepth + OUT_VAL_Z_MINUS;
        Vector3 staff = m_effectAttachTrans ? m_effectAttachTrans->transform().position() : Vector3();
        Vector3 d = c - staff;
        if (beam) {
            Transform& t = beam->transform();
            // Stretches the beam along its z to the full distance; turning it along d and centring
            // it between the ends makes it reach from staff to contact point.
            t.setLocalScale(Vector3(t.localScale().x, 1, d.magnitude()));
            t.setRotation(Quaternion::fromToRotation(Vector3::forward(), d));
            t.setPosition((c + staff) * 0.5f);
        }
        if (ground) {
            Transform& g = ground->transform();
            // Pulled back by half its z scale, so the effect trails behind the contact point.
            g.setPosition(c - Vector3(0, 0, g.localScale().z * 0.5f));
        }
        if (material) {
            Color faded = color;
            // Alpha is set from run alone and replaces the material's own; the other channels keep
            // the colour read at the start.
            faded.a = std::clamp(1 - run, 0.0f, 1.0f);
            material->setColor(faded);
        }
        co_await nextFrame();
    }
    if (beam) destroy(beam);
    if (ground) destroy(ground);
}

void mbPlayerBomb007::onDestroy() {
    m_instanceMaterials.clear();
}

}  // namespace Braxo::Play
