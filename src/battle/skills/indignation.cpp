#include "battle/skills/indignation.h"

#include <algorithm>

#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/follow.h"
#include "battle/effects/skill_bullet_effects.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "battle/party/wizard_eigenvalue.h"
#include "battle/skills/aim_marker.h"
#include "battle/skills/meteor.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/base/random.h"

namespace Braxo::Play {

namespace {

bool partyDown() {
    auto* party = SkillKit::playerMan();
    return !party || party->HPAll() == 0;
}

}  // namespace

void mbPlayerSkill039::describe(Type<mbPlayerSkill039>& type) {
    type.field("BULLET_LAUNCH_BASE_ID1", &mbPlayerSkill039::BULLET_LAUNCH_BASE_ID1);
    type.field("BOMB_LAUNCH_BASE_ID1", &mbPlayerSkill039::BOMB_LAUNCH_BASE_ID1);
    type.field("MARKER_BASE_ID", &mbPlayerSkill039::MARKER_BASE_ID);
    type.field("BULLET_LAUNCH_BASE_ID2", &mbPlayerSkill039::BULLET_LAUNCH_BASE_ID2);
    type.field("BOMB_TIME", &mbPlayerSkill039::BOMB_TIME);
    type.field("m_element", &mbPlayerSkill039::m_element);
    type.link("m_CursorObj", &mbPlayerSkill039::m_CursorObj);
}

float mbPlayerSkill039::BurstStep(int n) {
    return 360.0f / static_cast<float>(std::max(n, 1));
}

void mbPlayerSkill039::FirstFrame() {
    startRoutine(CursorAction());
    BaseFirstFrame();
}

Routine mbPlayerSkill039::CursorAction() {
    return MeteorKit::KeepCursor(*this, m_CursorObj, MARKER_BASE_ID, CURSOR_LIFE);
}

void mbPlayerSkill039::Launch() {
    const auto unit = MeteorKit::BeginUse(*this, m_element);
    if (!unit) return;
    startRoutine(fallMeteo(Ref<mbBulletMan>(SkillKit::bulletMan()), unit->x, unit->y));
    startRoutine(BusyAction());
    startRoutine(SkillAction());
    createStaffEffect();
}

Routine mbPlayerSkill039::BusyAction() {
    const cWizardEigenvalue& w = WizardTable();
    return BusyFor(w.INDIGNATION_WAIT_SHOT, w.INDIGNATION_COOL_DOWN_TIME);
}

Routine mbPlayerSkill039::SkillAction() {
    SkillKit::showCastEffect(SKILL_ID, LIFE_TIME);
    co_return;
}

Routine mbPlayerSkill039::fallMeteo(Ref<mbBulletMan>, float centerX, float) {
    if (partyDown()) co_return;
    Vector3 p(MeteorKit::FallX(centerX), 0, 0);
    // The depth is the cursor's at the first frame it stands after the use.
    co_await until([this] { return static_cast<bool>(m_CursorObj); });
    p.z = m_CursorObj->transform().position().z;
    auto meteor =
        MeteorKit::Meteor(p, BULLET_LAUNCH_BASE_ID1, m_element, WizardTable().INDIGNATION_METEOR_SCALE);
    co_await seconds(BOMB_TIME);
    if (meteor) destroy(meteor);
    if (partyDown()) co_return;
    MeteorKit::Explosion(p, BOMB_LAUNCH_BASE_ID1, m_element, SkillKit::actionParam(2));
    Burst(p);
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_ELEMENTMETEO_indignation);
}

void mbPlayerSkill039::Burst(Vector3 p) {
    const cWizardEigenvalue& w = WizardTable();
    const int n = std::max(w.INDIGNATION_BULLET_NUM, 1);
    auto& random = Random::shared();
    const float first = random.range(0.0f, BurstStep(n));
    const float reach = SkillKit::actionParam(1);
    const GM::eElement element = static_cast<GM::eElement>(m_element + 1);
    for (int k = 0; k < n; ++k) {
        const float speed = random.range(w.INDIGNATION_BULLET_SPEED_MIN, w.INDIGNATION_BULLET_SPEED_MAX);
        if (auto* base = SkillKit::launchBase(BULLET_LAUNCH_BASE_ID2)) {
            base->m_LaunchSpeed = speed;
            base->m_LifeTime = reach / speed;
            base->m_PierceSwitch = true;
            // Each shot passes through what it meets and hurts each target once.
            base->m_HitFrequency = base->m_LifeTime + 1;
        }
        SkillKit::launchAt(p, BULLET_LAUNCH_BASE_ID2, BurstAngle(first, n, k), element,
                           SkillKit::playIndex());
    }
}

}  // namespace Braxo::Play
