/*
 * Streams bubbles from in front of the unit at a fixed interval while a sound loops, then removes
 * its own component. FirstFrame reads the tuning values before it starts LaunchAction, which works
 * out the bubble count from them and writes a fresh speed and brake into the launch base ahead of
 * each launch. StopSound is reached both from the end of the stream and from onDestroy, so the
 * loop also ends when the skill is removed halfway.
 */
#include "battle/skills/magic_bubble.h"

#include <algorithm>
#include <cmath>

#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/scale_up_shots.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/tuning_tables.h"
#include "battle/party/wizard_eigenvalue.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

int mbPlayerSkill038::Bubbles(float launchTime, float interval) {
    // The stream runs from bubble 0 to the quotient cut toward zero, both included: none when the
    // quotient is -1 or less, or not a number.
    const float n = std::trunc(launchTime / interval);
    // Negated so that a quotient that is not a number, which fails every comparison, also gives 0.
    if (!(n > -1)) return 0;
    // A launch time of 1 at an interval of 0.25 gives 4 + 1 = 5 bubbles. The limit is applied
    // before the cast because converting a float too large for int is undefined.
    return static_cast<int>(std::min(n, static_cast<float>(MOST_BUBBLES - 1))) + 1;
}

void mbPlayerSkill038::describe(Type<mbPlayerSkill038>& type) {
    type.link("m_Bman", &mbPlayerSkill038::m_Bman);
    type.link("m_ActionBase", &mbPlayerSkill038::m_ActionBase);
    type.field("m_LaunchTime", &mbPlayerSkill038::m_LaunchTime);
    type.field("m_LaunchInterval", &mbPlayerSkill038::m_LaunchInterval);
    type.field("m_LaunchPosZ", &mbPlayerSkill038::m_LaunchPosZ);
}

void mbPlayerSkill038::FirstFrame() {
    const cWizardEigenvalue& w = WizardTable();
    // The lower limit keeps the division in Bubbles away from zero and leaves a real wait between
    // bubbles.
    m_LaunchInterval = std::max(w.MAGIC_BUBBLE_LAUNCH_INTERVAL, LEAST_INTERVAL);
    m_LaunchTime = w.MAGIC_BUBBLE_LAUNCH_TIME;
    m_LaunchPosZ = w.MAGIC_BUBBLE_LAUNCH_POSZ;
    m_Bman = Ref<mbBulletMan>(SkillKit::bulletMan());
    m_ActionBase = object()->getComponentInChildren<mbPlayerActionBase>(true);
    startRoutine(LaunchAction());
    StandardSetUp(w.MAGIC_BUBBLE_WAIT_SHOT, w.MAGIC_BUBBLE_COOL_DOWN_TIME);
    startRoutine(SkillAction());
    createStaffEffect();
    BaseFirstFrame();
}

Routine mbPlayerSkill038::SkillAction() {
    SkillKit::showCastEffect(SKILL_ID, LAUNCH_EFFECT_LIFE_TIME);
    co_return;
}

Routine mbPlayerSkill038::LaunchAction() {
    while (SkillKit::tutorialPaused()) co_await nextFrame();
    const int bubbles = Bubbles(m_LaunchTime, m_LaunchInterval);
    const GM::eElement element = m_ActionBase ? m_ActionBase->GetElement() : SkillKit::unitElement();
    if (auto* base = SkillKit::launchBase(BULLET_LAUNCH_BASE_ID)) {
        base->m_LaunchRandomAngle = SkillKit::actionParam(0) * 0.5f;
        base->m_LifeTime = SkillKit::actionParam(1);
    }
    m_AudioSource = Sys::cSe::Play(Sys::eSeId::PL_ACT_MAGICSHABON_shot_loop, true);
    const float brake = WizardTable().MAGIC_BUBBLE_ACCELL_SCALE;
    for (int i = 0; i < bubbles; ++i) {
        // Read anew for each bubble, so the stream moves along with the unit.
        const Vector3 at = (m_Bman ? m_Bman->m_PlayerPos : Vector3()) + Vector3(0, 0, m_LaunchPosZ);
        const float speed = Random::shared().range(SkillKit::actionParam(3), SkillKit::actionParam(2));
        // The base is looked up again on each turn, so no raw pointer is held across the wait
        // below. Faster bubbles brake harder and for longer: with a brake of 0.25, speed 4 gives
        // -4 for a time of 1, speed 2 gives -2 for 0.5.
        if (auto* base = SkillKit::launchBase(BULLET_LAUNCH_BASE_ID)) {
            base->m_LaunchSpeed = speed;
            base->m_AccelValAfterLaunch = -speed;
            base->m_AccelTimeAfterLaunch = speed * brake;
        }
        auto bubble = SkillKit::launchAt(at, BULLET_LAUNCH_BASE_ID, 0, element, SkillKit::playIndex());
        if (bubble)
            if (auto grow = bubble->getComponentInChildren<Eff_XYScaleUPShot>(true))
                grow->_xyScaleSize = SkillKit::actionParam(5);
        // This also runs after the last bubble, so the sound outlasts it by one interval.
        co_await seconds(m_LaunchInterval);
    }
    StopSound();
    while (m_SkillBusyCount > 0) co_await nextFrame();
    destroy(Ref<Component>(this));
}

// Can be called repeatedly: the reference is cleared, so a second call finds no source to stop.
void mbPlayerSkill038::StopSound() {
    if (auto* source = m_AudioSource.get()) source->stop();
    m_AudioSource.reset();
}

void mbPlayerSkill038::onDestroy() {
    StopSound();
}

}  // namespace Braxo::Play
