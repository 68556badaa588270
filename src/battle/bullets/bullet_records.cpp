/*
 * Registers the fields of the bullets' launch settings and run-time records for reflection, builds
 * the work record that goes with a launched bullet, and orders value and index pairs. Each
 * describe function ties a text name to a member pointer, so a member that is renamed keeps its
 * registered name until the text is changed too. The settings are shared: a work record holds only
 * the index of its launch base in m_BaseIdx, and the movers look the base up through it while the
 * bullet flies. What differs from bullet to bullet, such as age, angle and remaining life, stays
 * in the work record.
 */
#include "battle/bullets/bullet_records.h"

#include "battle/bullets/bullet_data.h"
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_launch_pattern.h"
#include "battle/bullets/bullet_work.h"
#include "battle/bullets/launch_shot_reserve.h"

namespace Braxo::Play {

// Launch settings are read again during flight, not only at launch: the beam code fetches the base
// by index whenever it turns a beam, so a changed value also affects beams already flying.
void cBulletLaunchBase::describe(Type<cBulletLaunchBase>& type) {
    type.field("m_Name", &cBulletLaunchBase::m_Name);
    type.field("m_LaunchAgeCorrection", &cBulletLaunchBase::m_LaunchAgeCorrection);
    type.field("m_LaunchCenterAngle", &cBulletLaunchBase::m_LaunchCenterAngle);
    type.field("m_SpawnRelative", &cBulletLaunchBase::m_SpawnRelative);
    type.field("m_LaunchAimPlayer", &cBulletLaunchBase::m_LaunchAimPlayer);
    type.field("m_MaintainAngle", &cBulletLaunchBase::m_MaintainAngle);
    type.field("m_LaunchRandomAngle", &cBulletLaunchBase::m_LaunchRandomAngle);
    type.field("m_LaunchRangeAngle", &cBulletLaunchBase::m_LaunchRangeAngle);
    type.field("m_BulletNum", &cBulletLaunchBase::m_BulletNum);
    type.field("m_Kind", &cBulletLaunchBase::m_Kind);
    type.field("m_Life", &cBulletLaunchBase::m_Life);
    type.field("m_LaunchSpeed", &cBulletLaunchBase::m_LaunchSpeed);
    type.field("m_SubstantiationTime", &cBulletLaunchBase::m_SubstantiationTime);
    type.field("m_TimeAfterLaunch", &cBulletLaunchBase::m_TimeAfterLaunch);
    type.field("m_AccelValAfterLaunch", &cBulletLaunchBase::m_AccelValAfterLaunch);
    type.field("m_AccelTimeAfterLaunch", &cBulletLaunchBase::m_AccelTimeAfterLaunch);
    type.field("m_RandomAddSpeed", &cBulletLaunchBase::m_RandomAddSpeed);
    // Turning starts when the bullet's age reaches this value and goes on for m_TurningTimer. For
    // a beam with 1 here and a timer of 2, turning is possible from age 1 to age 3, both ends
    // included.
    type.field("m_TimeChangeDirection", &cBulletLaunchBase::m_TimeChangeDirection);
    // For beams this matters only where the container asks for guided turning; mbBulletBundle26
    // passes false and turns by the plain step whatever this says.
    type.field("m_GuidanceSwitch", &cBulletLaunchBase::m_GuidanceSwitch);
    type.field("m_TurningTimer", &cBulletLaunchBase::m_TurningTimer);
    // Time added to the countdown after each turning step of a beam, so 0.1 gives about ten steps
    // a second as long as frames are shorter than that.
    type.field("m_TurningRate", &cBulletLaunchBase::m_TurningRate);
    // Zero switches beam turning off altogether, guided turning included, because turnBeam returns
    // before it looks at the time window.
    type.field("m_TurningRotation", &cBulletLaunchBase::m_TurningRotation);
    type.field("m_LifeTime", &cBulletLaunchBase::m_LifeTime);
    type.field("m_UseSpawn", &cBulletLaunchBase::m_UseSpawn);
    type.field("m_SpawnId", &cBulletLaunchBase::m_SpawnId);
    type.field("m_SpawnTime", &cBulletLaunchBase::m_SpawnTime);
    type.field("m_PierceSwitch", &cBulletLaunchBase::m_PierceSwitch);
    type.field("m_HitFrequency", &cBulletLaunchBase::m_HitFrequency);
    type.field("m_Power", &cBulletLaunchBase::m_Power);
    type.field("m_TurningAddRotation", &cBulletLaunchBase::m_TurningAddRotation);
    type.field("m_IgnoreCancelLaunch", &cBulletLaunchBase::m_IgnoreCancelLaunch);
    type.field("m_CurveScale", &cBulletLaunchBase::m_CurveScale);
    type.field("m_CurveCycle", &cBulletLaunchBase::m_CurveCycle);
    type.field("m_Curve", &cBulletLaunchBase::m_Curve);
    type.field("m_LaserScale", &cBulletLaunchBase::m_LaserScale);
}

void cBulletPos::describe(Type<cBulletPos>& type) {
    type.field("m_Pos", &cBulletPos::m_Pos);
}

void cBulletLaunchPatternAdd::describe(Type<cBulletLaunchPatternAdd>& type) {
    type.field("m_ShotKind", &cBulletLaunchPatternAdd::m_ShotKind);
    type.field("m_IntervalIndex", &cBulletLaunchPatternAdd::m_IntervalIndex);
    type.field("m_SpeedIndex", &cBulletLaunchPatternAdd::m_SpeedIndex);
}

// A pattern carries two sets of positions and launch base tables, the second under names ending in
// 2. They are registered as separate fields, so filling one leaves the other as it was.
void cBulletLaunchPattern::describe(Type<cBulletLaunchPattern>& type) {
    type.field("m_Name", &cBulletLaunchPattern::m_Name);
    type.field("m_WaitLaunch", &cBulletLaunchPattern::m_WaitLaunch);
    type.field("m_LaunchInterval", &cBulletLaunchPattern::m_LaunchInterval);
    type.field("m_RotateAngle", &cBulletLaunchPattern::m_RotateAngle);
    type.field("m_LaunchNumber", &cBulletLaunchPattern::m_LaunchNumber);
    type.field("m_LaunchPoint", &cBulletLaunchPattern::m_LaunchPoint);
    type.field("m_LaunchPos", &cBulletLaunchPattern::m_LaunchPos);
    type.field("m_BulletLaunchBaseTable", &cBulletLaunchPattern::m_BulletLaunchBaseTable);
    type.field("m_BreakCount", &cBulletLaunchPattern::m_BreakCount);
    type.field("m_BreakInterval", &cBulletLaunchPattern::m_BreakInterval);
    type.field("m_FlipPos", &cBulletLaunchPattern::m_FlipPos);
    type.field("m_RangeIndex", &cBulletLaunchPattern::m_RangeIndex);
    type.field("m_LaunchPos2", &cBulletLaunchPattern::m_LaunchPos2);
    type.field("m_BulletLaunchBaseTable2", &cBulletLaunchPattern::m_BulletLaunchBaseTable2);
    type.field("m_AddPattern", &cBulletLaunchPattern::m_AddPattern);
    type.field("m_SpecialPos", &cBulletLaunchPattern::m_SpecialPos);
    type.field("m_FiringRange", &cBulletLaunchPattern::m_FiringRange);
    type.field("m_FiringCount", &cBulletLaunchPattern::m_FiringCount);
}

void mbBulletData::describe(Type<mbBulletData>& type) {
    type.field("m_BulletLaunchBase", &mbBulletData::m_BulletLaunchBase);
    type.field("m_BulletLaunchPattern", &mbBulletData::m_BulletLaunchPattern);
}

// Copies the launch values and leaves the rest at the defaults of the class: age 0, fade 0
// (alive), serial number 0 and no target. The angle is wrapped once only, so 370 becomes 10, but
// 725 becomes 365 and a negative angle stays negative; callers should pass less than 720. Power is
// stored twice, so m_Power can change while m_Power0 keeps the launch value. Element, entry table
// index and attack index are narrowed to 16 bits and must fit that range.
cBulletWork::cBulletWork(int idx, float lifeTime, float size, float angle, bool simple, int life,
                         int entryTableIndex, int attackIndex, int directAttack, int elem, float power,
                         float speed)
    : m_BaseIdx(idx),
      m_LifeTime(lifeTime),
      m_Simple(simple),
      m_Scale(size),
      m_Angle(angle < 360 ? angle : angle - 360),
      m_Life(life),
      m_DirectAttack(directAttack),
      m_Element(static_cast<int16_t>(elem)),
      m_EntryTableIndex(static_cast<int16_t>(entryTableIndex)),
      m_AttackIndex(static_cast<int16_t>(attackIndex)),
      m_Power(power),
      m_Power0(power),
      m_LaunchSpeed(speed) {}

// Covers every data member of the record, including those that the constructor does not take. A
// new member needs its own line here to be visible to reflection.
void cBulletWork::describe(Type<cBulletWork>& type) {
    type.field("m_BaseIdx", &cBulletWork::m_BaseIdx);
    type.field("m_Age", &cBulletWork::m_Age);
    type.field("m_LifeTime", &cBulletWork::m_LifeTime);
    type.field("m_Simple", &cBulletWork::m_Simple);
    // A default record has 0 here and so counts as alive; a free slot must be given a negative
    // value before IsDead reports it.
    type.field("m_Fade", &cBulletWork::m_Fade);
    type.field("m_Scale", &cBulletWork::m_Scale);
    type.field("m_Angle", &cBulletWork::m_Angle);
    // Countdown to the next turning step. Beams carry the remainder over from step to step, so it
    // may be below zero for a moment inside turnBeam.
    type.field("m_SubTimer", &cBulletWork::m_SubTimer);
    type.field("m_Life", &cBulletWork::m_Life);
    type.field("m_DirectAttack", &cBulletWork::m_DirectAttack);
    type.field("m_Element", &cBulletWork::m_Element);
    type.field("m_EntryTableIndex", &cBulletWork::m_EntryTableIndex);
    type.field("m_AttackIndex", &cBulletWork::m_AttackIndex);
    type.field("m_EnterSlow", &cBulletWork::m_EnterSlow);
    // The low byte is the place within a volley. For 0x1203 the group is 0x1200 and the place is
    // 3; a place of 0 marks the beam that plays the sounds for its volley.
    type.field("m_SerialNo", &cBulletWork::m_SerialNo);
    type.field("m_BaseAge", &cBulletWork::m_BaseAge);
    type.field("m_BasePos", &cBulletWork::m_BasePos);
    type.field("m_DeltaPos", &cBulletWork::m_DeltaPos);
    type.field("m_SubstantiationTime", &cBulletWork::m_SubstantiationTime);
    type.field("m_TargetObj", &cBulletWork::m_TargetObj);
    type.field("m_Power", &cBulletWork::m_Power);
    type.field("m_Power0", &cBulletWork::m_Power0);
    type.field("m_LaunchSpeed", &cBulletWork::m_LaunchSpeed);
    type.field("m_DamageCount", &cBulletWork::m_DamageCount);
    type.field("m_StopVel", &cBulletWork::m_StopVel);
    type.field("m_TargetLost", &cBulletWork::m_TargetLost);
    type.field("m_AimAngle", &cBulletWork::m_AimAngle);
}

void cBulletCollider::describe(Type<cBulletCollider>& type) {
    type.field("m_Pos", &cBulletCollider::m_Pos);
    type.field("m_Radius", &cBulletCollider::m_Radius);
}

void cBulletAttributeColors::describe(Type<cBulletAttributeColors>& type) {
    // Indexed by element - 1, so element 3 reads entry 2, which is green by default. The list is a
    // vector and its length is not fixed; a reader must check the index, as mbGenShadow does
    // before it falls back to white.
    type.field("m_Colors", &cBulletAttributeColors::m_Colors);
}

// Compares the values only and ignores the index, so two candidates at the same distance give 0
// whatever their indices are. With values 3 and 5 the result is -1, and a null argument gives 1. A
// NaN on either side fails both tests and also gives 0, so distances should be real numbers before
// sorting.
int cValIdx::CompareTo(const cValIdx* other) const {
    if (!other) return 1;
    if (value < other->value) return -1;
    if (value > other->value) return 1;
    return 0;
}

void cValIdx::describe(Type<cValIdx>& type) {
    type.field("value", &cValIdx::value);
    type.field("index", &cValIdx::index);
}

void cBoundEnemy::describe(Type<cBoundEnemy>& type) {
    type.field("m_TargetObj", &cBoundEnemy::m_TargetObj);
    type.field("m_TargetID", &cBoundEnemy::m_TargetID);
    type.field("m_Distance", &cBoundEnemy::m_Distance);
    type.field("m_Phase", &cBoundEnemy::m_Phase);
    type.field("m_Transform", &cBoundEnemy::m_Transform);
}

void cBulletItemInfo::describe(Type<cBulletItemInfo>& type) {
    type.field("item_category", &cBulletItemInfo::item_category);
    type.field("item_id", &cBulletItemInfo::item_id);
    type.field("rarity", &cBulletItemInfo::rarity);
}

void cLaunchShotReserve::describe(Type<cLaunchShotReserve>& type) {
    type.field("m_Pos", &cLaunchShotReserve::m_Pos);
    type.field("m_Idx", &cLaunchShotReserve::m_Idx);
    type.field("m_Attribute", &cLaunchShotReserve::m_Attribute);
    type.field("m_Attacker", &cLaunchShotReserve::m_Attacker);
    type.field("m_AttackIndex", &cLaunchShotReserve::m_AttackIndex);
}

}  // namespace Braxo::Play
