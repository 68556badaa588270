/*
 * Computes the effect value of a passive skill and registers the members of the unit data with the
 * reflection layer under fixed names. The five-value constructor gets `efv` from
 * cCalc::GetSkillEffect, and FromOrg goes through that constructor again. The describe functions
 * only hand pairs of a name and a member pointer to a Type object; they read and change no unit.
 * The two holders of a cPlayerInformation, a data asset and a scene component, register through
 * one shared template, which keeps their field names the same.
 */
#include "battle/party/player_information.h"

#include "battle/party/calc.h"
#include "battle/party/passive_skill_infomation.h"
#include "battle/party/player_info.h"

namespace Braxo::Play {

// `efv` is worked out once, from the parameters and not from the members, so the result does not
// depend on the order in which the members are declared. Assigning `pslv`, `befv` or `mefv` later
// does not refresh it.
cPassiveSkillInfomation::cPassiveSkillInfomation(GM::ePassiveSkill skill, float befv_, float mefv_, int pslv_,
                                                 GM::eEffectPriority prio_)
    : passiveSkill(skill),
      befv(befv_),
      mefv(mefv_),
      pslv(pslv_),
      efv(cCalc::GetSkillEffect(befv_, mefv_, pslv_)),
      prio(prio_) {}

cPassiveSkillInfomation cPassiveSkillInfomation::FromOrg(const cPassiveSkillInfomation& org) {
    // The braces call the five-value constructor, so it must not become explicit and the order
    // here must match its parameters. org.efv is left out on purpose of the recalculation:
    // whatever it holds is dropped. A member added to the class has to be passed here too, or the
    // result gets its default instead of org's value.
    return {org.passiveSkill, org.befv, org.mefv, org.pslv, org.prio};
}

void cPassiveSkillInfomation::describe(Type<cPassiveSkillInfomation>& type) {
    type.field("passiveSkill", &cPassiveSkillInfomation::passiveSkill);
    type.field("befv", &cPassiveSkillInfomation::befv);
    type.field("mefv", &cPassiveSkillInfomation::mefv);
    type.field("pslv", &cPassiveSkillInfomation::pslv);
    // Registered like a plain stored value: nothing here runs the level calculation. FromOrg is
    // the way to get an `efv` that follows the other three.
    type.field("efv", &cPassiveSkillInfomation::efv);
    type.field("prio", &cPassiveSkillInfomation::prio);
}

// The custom skills and accessories come from the server only, so they are not authored fields.
void cPlayerInformation::describe(Type<cPlayerInformation>& type) {
    using T = cPlayerInformation;
    // The compiler checks the member pointer but not the string beside it, so renaming a member
    // leaves its registered name unchanged. The strings repeat the members' exact spelling, mixed
    // case included, as in hP, SP and m_PartySkill.
    type.field("entryID", &T::entryID);
    type.field("element", &T::element);
    type.field("playerClass", &T::playerClass);
    type.field("family", &T::family);
    type.field("rarity", &T::rarity);
    type.field("baseRarity", &T::baseRarity);
    type.field("level", &T::level);
    type.field("moveSpeed", &T::moveSpeed);
    type.field("attack", &T::attack);
    type.field("shotInterval", &T::shotInterval);
    type.field("criticalRate", &T::criticalRate);
    type.field("life", &T::life);
    type.field("boostLife", &T::boostLife);
    type.field("shotKind", &T::shotKind);
    type.field("shotSpeed", &T::shotSpeed);
    type.field("shotNumLimit", &T::shotNumLimit);
    type.field("range1", &T::range1);
    type.field("shotInterval2", &T::shotInterval2);
    type.field("shotSpeed2", &T::shotSpeed2);
    type.field("range2", &T::range2);
    type.field("range3", &T::range3);
    type.field("substantiationTime", &T::substantiationTime);
    type.field("passiveSkills", &T::passiveSkills);
    type.field("specialSpec", &T::specialSpec);
    type.field("actionSkill", &T::actionSkill);
    type.field("actionParam", &T::actionParam);
    type.field("bomb", &T::bomb);
    type.field("bombParam", &T::bombParam);
    // Registered apart from `life` and `boostLife`; nothing here derives one of them from another.
    type.field("hP", &T::hP);
    type.field("powerOfSkill1", &T::powerOfSkill1);
    type.field("powerOfBomb", &T::powerOfBomb);
    type.field("powerOfCritical", &T::powerOfCritical);
    type.field("addCritical", &T::addCritical);
    type.field("subDamage", &T::subDamage);
    type.field("chargeOfSkill1", &T::chargeOfSkill1);
    type.field("coolSpeed1", &T::coolSpeed1);
    type.field("SP", &T::SP);
    type.field("chargeOfBomb", &T::chargeOfBomb);
    type.field("coolSpeedOfBomb", &T::coolSpeedOfBomb);
    type.field("lines", &T::lines);
    type.field("m_PartySkill", &T::m_PartySkill);
    type.field("m_PartySkillParam", &T::m_PartySkillParam);
    type.field("atkPlus", &T::atkPlus);
    type.field("dmgPlusRate", &T::dmgPlusRate);
    type.field("dmgMinusRate", &T::dmgMinusRate);
    type.field("WaitShotTimeOfSkill1", &T::WaitShotTimeOfSkill1);
    type.field("CoolDownTimeOfSkill1", &T::CoolDownTimeOfSkill1);
    type.field("m_LevelShot", &T::m_LevelShot);
    type.field("comboTimerBase", &T::comboTimerBase);
    type.field("shotClassLevel", &T::shotClassLevel);
    type.field("gender", &T::gender);
    type.field("shotOptionParam", &T::shotOptionParam);
    type.field("m_ScoreSituation", &T::m_ScoreSituation);
    type.field("m_ScoreScale", &T::m_ScoreScale);
    type.field("m_ComboSealed", &T::m_ComboSealed);
    type.field("m_OverlimitCount", &T::m_OverlimitCount);
    type.field("shotOptionParam2", &T::shotOptionParam2);
}

// The two classes have no common base that holds these members, so the template relies on both
// declaring the same eight names. A name missing from either class fails to compile when that
// class's describe instantiates it.
template <class T>
static void describeUnitParams(Type<T>& type) {
    type.field("m_Comment", &T::m_Comment);
    // A shared pointer that starts out pointing at a default cPlayerInformation. Copying the
    // holder copies the pointer, so both copies then see each other's changes to the unit.
    type.field("m_PlayerInfo", &T::m_PlayerInfo);
    type.field("m_ShotKind", &T::m_ShotKind);
    type.field("m_PassiveSkill", &T::m_PassiveSkill);
    type.field("m_SpecialSpec", &T::m_SpecialSpec);
    type.field("m_ActionSkill", &T::m_ActionSkill);
    type.field("m_Bomb", &T::m_Bomb);
    type.field("m_AccessoryEffect", &T::m_AccessoryEffect);
}

void soPlayerInfo::describe(Type<soPlayerInfo>& type) {
    describeUnitParams(type);
}
// Registers only the eight unit fields; this function adds nothing for the Component base.
void mbPlayerInfo::describe(Type<mbPlayerInfo>& type) {
    describeUnitParams(type);
}

}  // namespace Braxo::Play
