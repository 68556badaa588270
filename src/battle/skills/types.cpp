/*
 * Hands the player skill classes to registerType, one class per line. Each template argument must
 * be a declared class, which is why the skill headers are all included here. After the plain base
 * and the skill info the list runs by class number from 001 to 129, with a sub class directly
 * behind the class of its number. A new skill class needs both its header above and a line in the
 * list.
 */
#include "battle/skills/types.h"

#include "battle/skills/bard_ninja.h"
#include "battle/skills/blood_of_blood.h"
#include "battle/skills/blood_trading.h"
#include "battle/skills/bolts.h"
#include "battle/skills/cleave_boomerang.h"
#include "battle/skills/comet_lance.h"
#include "battle/skills/drone.h"
#include "battle/skills/focus_mind.h"
#include "battle/skills/formation_drone.h"
#include "battle/skills/heal_drone.h"
#include "battle/skills/hunting_drone.h"
#include "battle/skills/indignation.h"
#include "battle/skills/line_detonation.h"
#include "battle/skills/lock_on_magic.h"
#include "battle/skills/mad_blood.h"
#include "battle/skills/magic_bubble.h"
#include "battle/skills/magic_sword.h"
#include "battle/skills/meteor.h"
#include "battle/skills/party_heal.h"
#include "battle/skills/player_skill_base.h"
#include "battle/skills/purification.h"
#include "battle/skills/rain_slashing.h"
#include "battle/skills/resurrection.h"
#include "battle/skills/rolling_saw.h"
#include "battle/skills/scaled_shot.h"
#include "battle/skills/shield.h"
#include "battle/skills/shuriken.h"
#include "battle/skills/skill_info.h"
#include "battle/skills/three_step_thrust.h"
#include "battle/skills/throw_shot.h"
#include "battle/skills/thrown_bomb.h"
#include "battle/skills/tornado.h"
#include "battle/skills/wind_ball.h"
#include "battle/skills/wind_blades.h"
#include "battle/skills/yata1.h"

namespace Braxo::Play {

// Every class the unit's skill action may create by its id's name, and the skills' auxiliary
// components.
void registerSkillTypes() {
    // The plain base is also used as a component in its own right: BombKit::AddCompanion adds one
    // beside a bomb skill.
    registerType<mbPlayerSkillBase>();
    registerType<mbSkillInfo>();
    // 001 to 005 are produced by the BRAXO_THROW_SKILL macro in throw_shot.h, so a text search for
    // the full class name finds no definition there. Their shared body, mbPlayerSkillThrowShot,
    // has no line in this list.
    registerType<mbPlayerSkill001>();
    registerType<mbPlayerSkill002>();
    registerType<mbPlayerSkill003>();
    registerType<mbPlayerSkill004>();
    registerType<mbPlayerSkill005>();
    registerType<mbPlayerSkill006>();
    registerType<mbPlayerSkill007>();
    registerType<mbPlayerSkill008>();
    registerType<mbPlayerSkill009>();
    // This one and 090sub are the two names outside the plain numbering, so 129 numbers take up
    // 131 lines.
    registerType<mbPlayerSkill009sub>();
    registerType<mbPlayerSkill010>();
    registerType<mbPlayerSkill011>();
    registerType<mbPlayerSkill012>();
    registerType<mbPlayerSkill013>();
    registerType<mbPlayerSkill014>();
    registerType<mbPlayerSkill015>();
    registerType<mbPlayerSkill016>();
    // The class number is not the SKILL_ID: 017 shows its launch effect under 20 and 018 under 21.
    // Keep the two apart when looking a skill up.
    registerType<mbPlayerSkill017>();
    registerType<mbPlayerSkill018>();
    registerType<mbPlayerSkill019>();
    registerType<mbPlayerSkill020>();
    registerType<mbPlayerSkill021>();
    registerType<mbPlayerSkill022>();
    registerType<mbPlayerSkill023>();
    registerType<mbPlayerSkill024>();
    // 025 and 026 share the body of mbPlayerSkillWhirlwind. That class leaves Wind() pure virtual
    // and cannot be created itself, so only the two that supply it are listed.
    registerType<mbPlayerSkill025>();
    registerType<mbPlayerSkill026>();
    registerType<mbPlayerSkill027>();
    registerType<mbPlayerSkill028>();
    registerType<mbPlayerSkill029>();
    registerType<mbPlayerSkill030>();
    registerType<mbPlayerSkill031>();
    registerType<mbPlayerSkill032>();
    registerType<mbPlayerSkill033>();
    registerType<mbPlayerSkill034>();
    registerType<mbPlayerSkill035>();
    registerType<mbPlayerSkill036>();
    registerType<mbPlayerSkill037>();
    registerType<mbPlayerSkill038>();
    registerType<mbPlayerSkill039>();
    registerType<mbPlayerSkill040>();
    registerType<mbPlayerSkill041>();
    registerType<mbPlayerSkill042>();
    registerType<mbPlayerSkill043>();
    registerType<mbPlayerSkill044>();
    // 045 builds on mbPlayerSkillSamurai, which reaches it through wind_blades.h.
    registerType<mbPlayerSkill045>();
    registerType<mbPlayerSkill046>();
    registerType<mbPlayerSkill047>();
    registerType<mbPlayerSkill048>();
    registerType<mbPlayerSkill049>();
    registerType<mbPlayerSkill050>();
    registerType<mbPlayerSkill051>();
    registerType<mbPlayerSkill052>();
    registerType<mbPlayerSkill053>();
    registerType<mbPlayerSkill054>();
    registerType<mbPlayerSkill055>();
    registerType<mbPlayerSkill056>();
    // 057 has the same SKILL_ID 6 and launch base 2 as 003 and differs in its write mode: Row
    // instead of Speed, which sends it through LaunchRow.
    registerType<mbPlayerSkill057>();
    registerType<mbPlayerSkill058>();
    // 059 passes the same values as 004, while 060 has launch base 102 instead of 3 and another
    // sound. Each still needs its own line, because a class is found by name and not by its
    // values.
    registerType<mbPlayerSkill059>();
    registerType<mbPlayerSkill060>();
    registerType<mbPlayerSkill061>();
    registerType<mbPlayerSkill062>();
    registerType<mbPlayerSkill063>();
    registerType<mbPlayerSkill064>();
    registerType<mbPlayerSkill065>();
    registerType<mbPlayerSkill066>();
    registerType<mbPlayerSkill067>();
    registerType<mbPlayerSkill068>();
    registerType<mbPlayerSkill069>();
    registerType<mbPlayerSkill070>();
    registerType<mbPlayerSkill071>();
    registerType<mbPlayerSkill072>();
    registerType<mbPlayerSkill073>();
    registerType<mbPlayerSkill074>();
    registerType<mbPlayerSkill075>();
    registerType<mbPlayerSkill076>();
    registerType<mbPlayerSkill077>();
    registerType<mbPlayerSkill078>();
    registerType<mbPlayerSkill079>();
    registerType<mbPlayerSkill080>();
    registerType<mbPlayerSkill081>();
    registerType<mbPlayerSkill082>();
    registerType<mbPlayerSkill083>();
    registerType<mbPlayerSkill084>();
    registerType<mbPlayerSkill085>();
    registerType<mbPlayerSkill086>();
    registerType<mbPlayerSkill087>();
    registerType<mbPlayerSkill088>();
    registerType<mbPlayerSkill089>();
    registerType<mbPlayerSkill090>();
    registerType<mbPlayerSkill090sub>();
    registerType<mbPlayerSkill091>();
    registerType<mbPlayerSkill092>();
    registerType<mbPlayerSkill093>();
    registerType<mbPlayerSkill094>();
    registerType<mbPlayerSkill095>();
    registerType<mbPlayerSkill096>();
    registerType<mbPlayerSkill097>();
    registerType<mbPlayerSkill098>();
    registerType<mbPlayerSkill099>();
    registerType<mbPlayerSkill100>();
    registerType<mbPlayerSkill101>();
    registerType<mbPlayerSkill102>();
    registerType<mbPlayerSkill103>();
    registerType<mbPlayerSkill104>();
    registerType<mbPlayerSkill105>();
    registerType<mbPlayerSkill106>();
    registerType<mbPlayerSkill107>();
    registerType<mbPlayerSkill108>();
    registerType<mbPlayerSkill109>();
    registerType<mbPlayerSkill110>();
    registerType<mbPlayerSkill111>();
    registerType<mbPlayerSkill112>();
    registerType<mbPlayerSkill113>();
    registerType<mbPlayerSkill114>();
    registerType<mbPlayerSkill115>();
    registerType<mbPlayerSkill116>();
    registerType<mbPlayerSkill117>();
    registerType<mbPlayerSkill118>();
    registerType<mbPlayerSkill119>();
    registerType<mbPlayerSkill120>();
    registerType<mbPlayerSkill121>();
    registerType<mbPlayerSkill122>();
    registerType<mbPlayerSkill123>();
    registerType<mbPlayerSkill124>();
    registerType<mbPlayerSkill125>();
    registerType<mbPlayerSkill126>();
    registerType<mbPlayerSkill127>();
    registerType<mbPlayerSkill128>();
    // The numbers run without a gap from 001 to here, so a line lost in an edit shows as a break
    // in the sequence.
    registerType<mbPlayerSkill129>();
}

}  // namespace Braxo::Play
