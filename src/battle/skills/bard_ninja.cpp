/*
 * Gives a group of skills one shared start: the first frame looks up the bullet manager, runs the
 * standard set-up and starts a routine that shows the cast effect.
 */
#include "battle/skills/bard_ninja.h"

#include "battle/bullets/bullet_man.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/skills/skill_kit.h"

namespace Braxo::Play {

void mbPlayerSkillClassSong::describe(Type<mbPlayerSkillClassSong>& type) {
    type.link("m_Bman", &mbPlayerSkillClassSong::m_Bman);
}

void mbPlayerSkillClassSong::FirstFrame() {
    m_Bman = Ref<mbBulletMan>(SkillKit::bulletMan());
    StandardSetUp();
    startRoutine(SkillAction());
    BaseFirstFrame();
}

// Waits for nothing: the routine ends as soon as the effect has been asked for.
Routine mbPlayerSkillClassSong::SkillAction() {
    SkillKit::showCastEffect(SKILL_ID, LAUNCH_EFFECT_LIFE_TIME);
    co_return;
}

}  // namespace Braxo::Play
