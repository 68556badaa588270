/*
 * Carries out one use: Fall hands MeteorKit::Strike the tuning values and a callback, and that
 * callback fires Burst at the point the strike was aimed at. Burst draws on the wizard table and
 * the shared random source for the ring's turn and the speed of the shots.
 */
#include "battle/skills/indignation.h"

#include <algorithm>

#include "battle/bullets/bullet_launch_base.h"
#include "battle/party/tuning_tables.h"
#include "battle/party/wizard_eigenvalue.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/base/random.h"

namespace Braxo::Play {

void mbPlayerSkill039::describe(Type<mbPlayerSkill039>& type) {
    type.field("BULLET_LAUNCH_BASE_ID1", &mbPlayerSkill039::BULLET_LAUNCH_BASE_ID1);
    type.field("BOMB_LAUNCH_BASE_ID1", &mbPlayerSkill039::BOMB_LAUNCH_BASE_ID1);
    type.field("MARKER_BASE_ID", &mbPlayerSkill039::MARKER_BASE_ID);
    type.field("BULLET_LAUNCH_BASE_ID2", &mbPlayerSkill039::BULLET_LAUNCH_BASE_ID2);
    type.field("BOMB_TIME", &mbPlayerSkill039::BOMB_TIME);
}

// Eight shots stand 45 degrees apart; a count of 0 or less is taken as one shot and gives 360.
float mbPlayerSkill039::BurstStep(int n) {
    return 360.0f / static_cast<float>(std::max(n, 1));
}

Routine mbPlayerSkill039::Fall(Vector3 p) {
    const MeteorKit::sStrike strike{BULLET_LAUNCH_BASE_ID1, BOMB_LAUNCH_BASE_ID1,
                                    WizardTable().INDIGNATION_METEOR_SCALE, SkillKit::actionParam(2),
                                    BOMB_TIME};
    co_await MeteorKit::Strike(p, m_element, strike, nullptr, [this, p] {
        Burst(p);
        Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_ELEMENTMETEO_indignation);
    });
}

void mbPlayerSkill039::Burst(Vector3 p) {
    const cWizardEigenvalue& w = WizardTable();
    const int n = std::max(w.INDIGNATION_BULLET_NUM, 1);
    auto& random = Random::shared();
    const float step = BurstStep(n);
    // A random start within one step turns the whole ring while keeping its spacing even.
    float angle = random.range(0.0f, step);
    const float reach = SkillKit::actionParam(1);
    const GM::eElement element = static_cast<GM::eElement>(m_element + 1);
    for (int k = 0; k < n; ++k, angle += step) {
        const float speed = random.range(w.INDIGNATION_BULLET_SPEED_MIN, w.INDIGNATION_BULLET_SPEED_MAX);
        if (auto* base = SkillKit::launchBase(BULLET_LAUNCH_BASE_ID2)) {
            base->m_LaunchSpeed = speed;
            // Dividing by the speed gives shots of different speed the same range: with a reach of
            // 6, speed 3 lives 2 seconds and speed 6 lives 1.
            base->m_LifeTime = reach / speed;
            base->m_PierceSwitch = true;
            // Each shot passes through what it meets and hurts each target once.
            base->m_HitFrequency = base->m_LifeTime + 1;
        }
        SkillKit::launchAt(p, BULLET_LAUNCH_BASE_ID2, angle, element, SkillKit::playIndex());
    }
}

}  // namespace Braxo::Play
