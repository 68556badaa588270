/*
 * Drops meteors through chains of timed routines: MarkedFall shows a mark and waits, Strike
 * launches the meteor and waits again, and Explosion places the damage circle. The line skill
 * starts one routine per meteor in its first frame, staggered by index, and then schedules its own
 * removal. The cursor skill's first frame only starts its marker routine; each Launch then sends a
 * meteor that takes its depth from the marker in m_CursorObj. The party can fall while a routine
 * sleeps, so partyDown is asked again after the timed waits.
 */
#include "battle/skills/meteor.h"

#include <algorithm>

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_bundle_25.h"
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/follow.h"
#include "battle/effects/skill_bullet_effects.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "battle/party/wizard_eigenvalue.h"
#include "battle/skills/aim_marker.h"
#include "battle/skills/skill_info.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"

namespace Braxo::Play {

namespace {

constexpr int kClosed = 5000;  // reserved particles that keep later launches out of a container
constexpr float kLeastBand = 0.01f;

// A missing party manager counts as down, so a routine that finds none stops instead of launching.
bool partyDown() {
    auto* party = SkillKit::playerMan();
    return !party || party->HPAll() == 0;
}

// Undoes the minus one of m_element: element 3 is kept as attribute 2 and comes back as 3 here.
// Launch needs the element, while setColor is given the attribute as it is.
GM::eElement meteorElementOf(int attribute) {
    return static_cast<GM::eElement>(attribute + 1);
}

void destroyIfAlive(Ref<GameObject>& obj) {
    if (obj) destroy(obj);
    obj = nullptr;
}

}  // namespace

namespace MeteorKit {

float FallX(float x) {
    return std::clamp(x, OUT_VAL_X_MINUS, OUT_VAL_X_PLUS);
}

// The gap is taken off once before dividing, so the lowest band ends that far above the unit. With
// the unit at z 0, 3 meteors and a gap of 3, the depth is (18 - 0 - 3) / 3 = 5 and the last band
// starts at 18 - 15 = 3. The count is held to at least 1 so that the division never meets zero.
float BandDepth(float unitZ, int count, float gap) {
    return (OUT_VAL_Z_PLUS - unitZ - gap) / static_cast<float>(std::max(count, 1));
}

sBand Band(int i, float rangeZ, float gap) {
    const float z0 = OUT_VAL_Z_PLUS - rangeZ * static_cast<float>(i + 1);
    // The gap is cut from the band's top, which keeps neighbours apart: with depth 5 and gap 3,
    // band 0 is 13 to 15 and band 1 is 8 to 10. A depth below the gap would turn the band over;
    // with depth 2 and gap 3, band 0 would run from 16 to 15, so z1 is raised to 16.01 and the
    // random draw still gets an ordered range.
    const float z1 = std::max(OUT_VAL_Z_PLUS - rangeZ * static_cast<float>(i) - gap, z0 + kLeastBand);
    return {z0, z1};
}

Ref<GameObject> Launch(Vector3 p, int k, int attribute) {
    auto launched = SkillKit::launchAt(p, k, 0, meteorElementOf(attribute), SkillKit::playIndex());
    // The callers move, scale and tint the whole launched object, so a later launch that joined
    // this container would be dragged along with it.
    if (auto container = SkillKit::first<mbBulletBase>(launched)) container->m_EmitRemain = kClosed;
    return launched;
}

Ref<GameObject> Mark(Vector3 p, int k, int attribute) {
    auto mark = Launch(p, k, attribute);
    if (!mark) return nullptr;
    if (auto effects = SkillKit::layerObject(SkillKit::EFFECT_LAYER))
        mark->transform().setParent(&effects->transform(), true);
    // Set after the parent change, so the lifted point is the final one with or without an effect
    // layer.
    mark->transform().setPosition(p + Vector3(0, MARK_LIFT, 0));
    return mark;
}

Ref<GameObject> Meteor(Vector3 p, int k, int attribute, float scale) {
    auto meteor = Launch(p, k, attribute);
    if (!meteor) return nullptr;
    meteor->transform().setPosition(p);
    mbBulletBundle25::SetObjectScale(meteor.get(), scale);
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_ELEMENTMETEO_fly);
    mbBulletBundle25::setColor(meteor.get(), meteor.get(), attribute);
    return meteor;
}

Ref<GameObject> Explosion(Vector3 p, int k, int attribute, float scale) {
    auto blast = Launch(p, k, attribute);
    if (!blast) return nullptr;
    SkillKit::tagSkillInfo(blast, false);
    blast->transform().setPosition(p);
    // The look takes the full size and the circle half of it, as a radius: scale 4 gives radius 2.
    // Change both together, or the hits no longer match the picture. The empty check is needed
    // because front() on an empty list is undefined.
    if (auto container = SkillKit::first<mbBulletBase>(blast); container && !container->m_Colliders.empty())
        container->m_Colliders.front() = cBulletCollider(Vector3(), scale * 0.5f);
    mbBulletBundle25::SetObjectScale(blast.get(), scale);
    mbBulletBundle25::setColor(blast.get(), blast.get(), attribute);
    return blast;
}

// The parameters are taken by value because the routine sleeps between its steps; a reference to a
// caller's temporary could dangle after the wait.
Routine Strike(Vector3 p, int attribute, sStrike strike, Ref<GameObject> mark,
               std::function<void()> onBlast) {
    auto meteor = Meteor(p, strike.meteorBase, attribute, strike.meteorScale);
    co_await seconds(strike.bombTime);
    // Both go before the party check, so an early return leaves neither of them on the field.
    destroyIfAlive(mark);
    destroyIfAlive(meteor);
    if (partyDown()) co_return;
    Explosion(p, strike.blastBase, attribute, strike.blastScale);
    if (onBlast) onBlast();
}

Routine MarkedFall(Vector3 p, int attribute, int markBase, int meteorBase, int blastBase, float interval,
                   std::optional<float> scale) {
    auto mark = Mark(p, markBase, attribute);
    if (scale) mbBulletBundle25::SetObjectScale(mark.get(), *scale);
    co_await seconds(interval);
    const float size = scale ? *scale : SkillKit::actionParam(1);
    if (!scale) mbBulletBundle25::SetObjectScale(mark.get(), size);
    if (partyDown()) {
        destroyIfAlive(mark);
        co_return;
    }
    // The braces leave bombTime at its default of 0.5, so with an interval of 1 the meteor comes 1
    // second after the mark and explodes at 1.5. Strike takes over the removal of the mark from
    // here.
    co_await Strike(p, attribute, {meteorBase, blastBase, size, size}, mark,
                    [] { Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_ELEMENTMETEO_strike); });
}

}  // namespace MeteorKit

// The line of meteors.

void mbPlayerSkill021::describe(Type<mbPlayerSkill021>& type) {
    type.field("m_element", &mbPlayerSkill021::m_element);
}

void mbPlayerSkill021::FirstFrame() {
    auto action = object()->getComponentInChildren<mbPlayerActionBase>(true);
    Ref<mbBulletMan> bman(SkillKit::bulletMan());
    // Without them nothing falls and the component goes by the rule for one that never started.
    if (!action || !bman || !m_SkillIcon) return;
    const cWizardEigenvalue& w = WizardTable();
    const int count = std::max(toInt(SkillKit::actionParam(0)), 1);
    m_element = static_cast<int>(action->GetElement()) - 1;
    const float rangeZ = MeteorKit::BandDepth(bman->m_PlayerPos.z, count, w.METEOR_LINE_FALL_GAPZ);
    const float centerX = bman->m_PlayerObj ? bman->m_PlayerObj->transform().position().x : 0;
    // All routines start now and sleep interval * (index + 1) before their marks. With 3 meteors
    // and an interval of 0.5, the last mark shows at 1.5, its meteor comes at 2 and explodes at
    // 2.5, which is (3 + 1) * 0.5 + 0.5. The removal time below repeats this sum, so a change to
    // the waits must be made there too.
    for (int i = 0; i < count; ++i) startRoutine(fallMeteo(bman, i, centerX, rangeZ));
    StandardSetUp(w.METEOR_LINE_WAIT_SHOT, w.METEOR_LINE_COOL_DOWN_TIME);
    startRoutine(SkillAction());
    createStaffEffect();
    // One second after the last explosion.
    destroy(Ref<Component>(this),
            static_cast<float>(count + 1) * w.METEOR_LINE_LAUNCH_INTERVAL + MeteorKit::BOMB_TIME + 1);
    BaseFirstFrame();
}

Routine mbPlayerSkill021::fallMeteo(Ref<mbBulletMan>, int index, float centerX, float rangeZ) {
    const cWizardEigenvalue& w = WizardTable();
    const float interval = w.METEOR_LINE_LAUNCH_INTERVAL;
    // Read before the delay, so a later change of the unit's value does not reach this meteor. The
    // centre and band depth were fixed at the use as well, so the line does not follow a moving
    // unit.
    const float scale = SkillKit::actionParam(1);
    co_await seconds(interval * static_cast<float>(index + 1));
    if (partyDown()) co_return;
    const float half = w.METEOR_LINE_FALL_WIDTH / 2;
    const MeteorKit::sBand band = MeteorKit::Band(index, rangeZ, w.METEOR_LINE_FALL_GAPZ);
    // The x is drawn before the z, so that a seed gives the same line of meteors on every build.
    auto& random = Random::shared();
    // The clamp comes after the draw: with the centre at 8 and a half width of 4, a draw of 11
    // lands at 10, so near the border several meteors can share the same x.
    const float x = MeteorKit::FallX(centerX + random.range(-half, half));
    const float z = random.range(band.z0, band.z1);
    const Vector3 p(x, 0, z);
    co_await MeteorKit::MarkedFall(p, m_element, FALL_POINT_NOTICE_BASE_ID, BULLET_LAUNCH_BASE_ID,
                                   BOMB_LAUNCH_BASE_ID1, interval, scale);
}

Routine mbPlayerSkill021::SkillAction() {
    SkillKit::showCastEffect(SKILL_ID, LIFE_TIME);
    co_return;
}

// The meteors at the cursor.

void mbPlayerSkillCursorMeteor::describe(Type<mbPlayerSkillCursorMeteor>& type) {
    type.field("m_element", &mbPlayerSkillCursorMeteor::m_element);
    type.link("m_CursorObj", &mbPlayerSkillCursorMeteor::m_CursorObj);
}

void mbPlayerSkillCursorMeteor::FirstFrame() {
    startRoutine(CursorAction());
    BaseFirstFrame();
}

Routine mbPlayerSkillCursorMeteor::CursorAction() {
    return SkillKit::KeepMarker<Eff_MeteorLine>(this, &m_CursorObj, [this] {
        auto action = object()->getComponentInChildren<mbPlayerActionBase>(true);
        const GM::eElement element = action ? action->GetElement() : SkillKit::unitElement();
        // Speed and life are written before the launch below, so that the marker starts out
        // standing still and long-lived.
        if (auto* base = SkillKit::launchBase(CursorBase())) {
            base->m_LaunchSpeed = 0;
            base->m_LifeTime = CURSOR_LIFE;
        }
        auto* bman = SkillKit::bulletMan();
        auto unit = bman ? bman->m_PlayerObj : Ref<GameObject>();
        // Without a unit the reference is emptied, and a fallMeteo that waits for the marker keeps
        // waiting.
        m_CursorObj = unit ? SkillKit::launchOn(*unit, CursorBase(), 0, element, 0, 0) : Ref<GameObject>();
        if (auto follow = SkillKit::first<mbFollow>(m_CursorObj))
            follow->m_OffsetPos.z = SkillKit::actionParam(0);
    });
}

void mbPlayerSkillCursorMeteor::Launch() {
    auto action = object()->getComponentInChildren<mbPlayerActionBase>(true);
    Ref<mbBulletMan> bman(SkillKit::bulletMan());
    if (!action || !bman || !m_SkillIcon) return;
    m_element = static_cast<int>(action->GetElement()) - 1;
    const Vector3 unit = bman->m_PlayerObj ? bman->m_PlayerObj->transform().position() : Vector3();
    startRoutine(fallMeteo(bman, unit.x, unit.y));
    startRoutine(BusyAction());
    startRoutine(SkillAction());
    createStaffEffect();
}

// An ordinary function that hands on BusyFor's routine, so the times are read when it is called.
Routine mbPlayerSkillCursorMeteor::BusyAction() {
    float wait = 0, cool = 0;
    SkillTimes(wait, cool);
    return BusyFor(wait, cool);
}

Routine mbPlayerSkillCursorMeteor::SkillAction() {
    SkillKit::showCastEffect(CastEffect(), LIFE_TIME);
    co_return;
}

Routine mbPlayerSkillCursorMeteor::fallMeteo(Ref<mbBulletMan>, float centerX, float) {
    if (partyDown()) co_return;
    Vector3 p(MeteorKit::FallX(centerX), 0, 0);
    // The depth is the cursor's at the first frame it stands after the use.
    co_await until([this] { return static_cast<bool>(m_CursorObj); });
    p.z = m_CursorObj->transform().position().z;
    co_await Fall(p);
}

// The single meteor: its mark shows for the line's interval before the meteor comes down, and the
// three take the unit's size as it stands then.
Routine mbPlayerSkill022::Fall(Vector3 p) {
    // Shares mark base 23 and meteor base 21 with the line but explodes from base 25 instead of
    // 22, so a change to either shared base shows in both skills.
    co_await MeteorKit::MarkedFall(p, m_element, FALL_POINT_NOTICE_BASE_ID, BULLET_LAUNCH_BASE_ID,
                                   BOMB_LAUNCH_BASE_ID1, WizardTable().METEOR_LINE_LAUNCH_INTERVAL,
                                   std::nullopt);
}

}  // namespace Braxo::Play
