/*
 * Runs one coroutine per bomb, all started on the first frame. Each waits for its turn, throws,
 * sits out the flight time and then places the burst by calculation. They share the component's
 * manager and unit references, and the coroutine of the last bomb removes the component.
 */
#include "battle/skills/line_detonation.h"

#include "battle/bullets/bullet_bundle_09.h"
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/particle_helpers.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/tuning_tables.h"
#include "battle/skills/skill_kit.h"
#include "battle/skills/thrown_bomb.h"
#include "core/sound/se.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {

constexpr std::string_view kShadowName = "Shadows";

}  // namespace

float mbPlayerSkill035::FlightTime(int k, int n, float distance, float speed) {
    return distance / (static_cast<float>(n) * speed) * static_cast<float>(k + 1);
}

void mbPlayerSkill035::describe(Type<mbPlayerSkill035>& type) {
    type.link("m_Bman", &mbPlayerSkill035::m_Bman);
    type.link("m_ActionBase", &mbPlayerSkill035::m_ActionBase);
    type.field("m_LaunchAngle", &mbPlayerSkill035::m_LaunchAngle);
}

void mbPlayerSkill035::FirstFrame() {
    BombKit::AddCompanion(*this);
    m_Bman = Ref<mbBulletMan>(SkillKit::bulletMan());
    m_ActionBase = object()->getComponentInChildren<mbPlayerActionBase>(true);
    const cHunterEigenvalue& h = HunterTable();
    const int n = h.LINE_DETONATION_LAUNCH_NUM;
    const float speed = SkillKit::actionParam(0);
    const float distance = SkillKit::actionParam(2);
    // A row of no bombs, or bombs that would fly for ever, is not thrown: the component then goes
    // once the use is set up instead of keeping the unit busy until a clear.
    const bool throws = n > 0 && speed != 0;
    if (throws) {
        float wait = 0;
        for (int k = 0; k < n; ++k) {
            // The last bomb has the longest wait and the longest flight, so its coroutine outlasts
            // the others and may remove the component. At an interval of 0.1 it bursts after 0.4 +
            // 1.0 seconds in the example above.
            startRoutine(LaunchBom(FlightTime(k, n, distance, speed), wait, k == n - 1, k));
            wait += h.LINE_DETONATION_LAUNCH_INTERVAL;
        }
    }
    StandardSetUp(h.LINE_DETONATION_WAIT_SHOT, h.LINE_DETONATION_COOL_DOWN_TIME);
    BaseFirstFrame();
    if (!throws) destroy(Ref<Component>(this));
}

void mbPlayerSkill035::CreateLaunchEffect() {
    BombKit::LaunchEffect(m_ActionBase, SKILL_ID, LAUNCH_EFFECT_LIFE_TIME);
}

Routine mbPlayerSkill035::LaunchBom(float lifeTime, float wait, bool isLast, int index) {
    for (float left = wait; left > 0;) {
        left -= gameTime().deltaTime();
        co_await nextFrame();
    }
    const float speed = SkillKit::actionParam(0);
    // The start is read after the wait, so a bomb leaves from where the unit stands at its own
    // throw.
    const Vector3 start = (m_Bman ? m_Bman->m_PlayerPos : Vector3()) + SkillKit::kThrowAhead;
    // Every bomb writes its own flight time into its launch base, hence one base per bomb. Six
    // bombs use 52 to 57, just below the burst's 58.
    const int k = BULLET_LAUNCH_BASE_ID + index;
    if (auto* base = SkillKit::launchBase(k)) {
        base->m_LaunchSpeed = speed;
        base->m_LifeTime = lifeTime;
    }
    const GM::eElement element = m_ActionBase ? m_ActionBase->GetElement() : SkillKit::unitElement();
    auto bomb = SkillKit::launchAt(start, k, 0, element, SkillKit::playIndex());
    CreateLaunchEffect();
    if (bomb) {
        SkillKit::removeShadows(bomb, kShadowName);
        SkillKit::tintElement(bomb, element, true);
    }
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_STICKYBOMB_shot);

    for (float left = lifeTime; left > 0;) {
        left -= gameTime().deltaTime();
        co_await nextFrame();
    }
    // The burst stands where a straight flight ahead ends, whatever became of the bullet.
    const Vector3 end = start + Vector3(0, 0, speed * lifeTime);
    const cHunterEigenvalue& h = HunterTable();
    auto burst = BombKit::Burst(end, BOMB_LAUNCH_BASE_ID, [&h](mbBulletBundle09& area) {
        area.m_CollisionLifeTime = h.LINE_DETONATION_DAMAGE_TIME;
        area.m_LifeTime = h.LINE_DETONATION_BOMB_LIFE;
        area.m_DamageInterval = h.LINE_DETONATION_DAMAGE_INTERVAL;
    });
    co_await nextFrame();
    // The burst may have gone during the frame just waited, so it is tested again before use.
    if (burst)
        if (auto scale = burst->getComponentInChildren<Eff_ParticleScale>(true)) scale->ForceScale();
    if (isLast) destroy(Ref<Component>(this));
}

}  // namespace Braxo::Play
