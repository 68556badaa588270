/*
 * Holds the editing rules for the party's volleys and launch patterns and converts them to and
 * from the battle's launch records. The records refer to one another by list index: a volley's
 * spawn id names a pattern, and a pattern's table names volleys. When one list gains or loses an
 * element, the editor of the other list has to shift its references through UpdateBulletPattern or
 * UpdateBulletBase. The label lists are rebuilt by their own methods and stay stale until then.
 * The conversions skip some fields, so a trip to a battle record and back resets those to their
 * defaults.
 */
#include "devtools/attack_pattern_records.h"

#include "devtools/reference_shift.h"

namespace Braxo::Tool::PAT {

std::string groupLabel(size_t index, const std::string& name) {
    // Integer division drops the last digit, so index 7 gives 0 and a label that starts with
    // 0~9/7:.
    const size_t first = index / 10 * 10;
    return std::to_string(first) + "~" + std::to_string(first + 9) + "/" + std::to_string(index) + ":" + name;
}

namespace {

// One volley or pattern was inserted at `index` or deleted from it: a reference to the deleted one
// falls back to 0, and a reference equal to an inserted one's index keeps its value.
int shifted(eUpdateType type, int index, int r) {
    // Spawn ids and pattern tables both go through this one rule, so the two kinds of reference
    // move alike. The 1 is the number of elements inserted or deleted.
    const cReferenceShift rule{type == eUpdateType::Insert, index, 1, 0, false};
    return rule.apply(r);
}

}  // namespace

void cPlayerBulletLaunchBase::describe(Type<cPlayerBulletLaunchBase>& type) {
    using B = cPlayerBulletLaunchBase;
    // The strings are the schema's own names for the fields. A member added to the class has to be
    // listed here as well before the schema knows it.
    type.field("m_Name", &B::m_Name);
    type.field("m_LaunchRangeAngle", &B::m_LaunchRangeAngle);
    type.field("m_LaunchAimEnemy", &B::m_LaunchAimEnemy);
    type.field("m_LaunchAimEnemyAngle", &B::m_LaunchAimEnemyAngle);
    type.field("m_LaunchRandomAngle", &B::m_LaunchRandomAngle);
    type.field("m_Kind", &B::m_Kind);
    type.field("m_LaunchSpeed", &B::m_LaunchSpeed);
    type.field("m_TimeAfterLaunch", &B::m_TimeAfterLaunch);
    type.field("m_AccelValAfterLaunch", &B::m_AccelValAfterLaunch);
    type.field("m_AccelTimeAfterLaunch", &B::m_AccelTimeAfterLaunch);
    type.field("m_RandomAddSpeed", &B::m_RandomAddSpeed);
    type.field("m_TimeChangeDirection", &B::m_TimeChangeDirection);
    type.field("m_GuidanceSwitch", &B::m_GuidanceSwitch);
    type.field("m_TurningTimer", &B::m_TurningTimer);
    type.field("m_TurningRate", &B::m_TurningRate);
    type.field("m_TurningRotation", &B::m_TurningRotation);
    type.field("m_LifeTime", &B::m_LifeTime);
    type.field("m_SpawnId", &B::m_SpawnId);
    type.field("m_OtherPositionX", &B::m_OtherPositionX);
    type.field("m_OtherPositionZ", &B::m_OtherPositionZ);
    type.field("m_EraseSwitch", &B::m_EraseSwitch);
    type.field("m_AdsorptionSwitch", &B::m_AdsorptionSwitch);
    type.field("m_SpawnTime", &B::m_SpawnTime);
    type.field("m_Size", &B::m_Size);
    type.field("m_PierceSwitch", &B::m_PierceSwitch);
    type.field("m_HitFrequency", &B::m_HitFrequency);
    type.field("m_EraseEnemyBulletSwitch", &B::m_EraseEnemyBulletSwitch);
    type.field("m_AttackDecisionSwitch", &B::m_AttackDecisionSwitch);
    type.field("m_ShowSwitch", &B::m_ShowSwitch);
    type.field("m_ParallelSwitch", &B::m_ParallelSwitch);
}

void cPlayerBulletLaunchPattern::describe(Type<cPlayerBulletLaunchPattern>& type) {
    using P = cPlayerBulletLaunchPattern;
    type.field("m_Name", &P::m_Name);
    type.field("m_LaunchInterval", &P::m_LaunchInterval);
    type.field("m_RotateAngle", &P::m_RotateAngle);
    type.field("m_LaunchPointX", &P::m_LaunchPointX);
    type.field("m_LaunchPointZ", &P::m_LaunchPointZ);
    type.field("m_SeId", &P::m_SeId);
    type.field("m_BulletLaunchBaseTable", &P::m_BulletLaunchBaseTable);
}

void cSoPATBulletParam::describe(Type<cSoPATBulletParam>& type) {
    type.field("m_PlayerBulletLaunchBases", &cSoPATBulletParam::m_PlayerBulletLaunchBases);
    type.field("m_PlayerBulletLaunchPatterns", &cSoPATBulletParam::m_PlayerBulletLaunchPatterns);
    type.field("m_BulletLaunchBases", &cSoPATBulletParam::m_BulletLaunchBases);
    type.field("m_BulletLaunchPatterns", &cSoPATBulletParam::m_BulletLaunchPatterns);
}

// Volleys.

void mbPlayerBulletBaseEditor::describe(Type<mbPlayerBulletBaseEditor>& type) {
    // The list and the link to the other editor are described. The labels, the copied volley and
    // the selection are not, as they are working state of the tool.
    type.field("m_BulletLaunchBase", &mbPlayerBulletBaseEditor::m_BulletLaunchBase);
    type.link("m_BulletPatternEditor", &mbPlayerBulletBaseEditor::m_BulletPatternEditor);
}

void mbPlayerBulletBaseEditor::onDestroy() {
    // Another editor may have started since and taken over the pointer, so it is cleared just when
    // it still refers to this one.
    if (s_Instance == this) s_Instance = nullptr;
}

// Rebuilds the labels from scratch. An empty element still gets a label, without a name, so that
// label i keeps belonging to volley i. It has to run again after a change of order, count or name.
void mbPlayerBulletBaseEditor::UpdateBulletBaseNames() {
    m_BulletBaseNames.clear();
    for (size_t i = 0; i < m_BulletLaunchBase.size(); ++i)
        m_BulletBaseNames.push_back(
            groupLabel(i, m_BulletLaunchBase[i] ? m_BulletLaunchBase[i]->m_Name : ""));
}

// To be called when the pattern list has gained or lost an element at index. Spawn ids are pattern
// indices, so without the shift they would point to a neighbour of the pattern they meant.
void mbPlayerBulletBaseEditor::UpdateBulletPattern(eUpdateType type, int index) {
    for (auto& volley : m_BulletLaunchBase)
        if (volley) volley->m_SpawnId = shifted(type, index, volley->m_SpawnId);
}

// Puts a new default volley in the place of the old one instead of resetting it, so holders of the
// old pointer keep the old values. An index outside the list is ignored.
void mbPlayerBulletBaseEditor::SetDefault(int index) {
    if (index >= 0 && index < static_cast<int>(m_BulletLaunchBase.size()))
        m_BulletLaunchBase[static_cast<size_t>(index)] = std::make_shared<cPlayerBulletLaunchBase>();
}

// A volley holds no pointers, so the copy shares nothing with its source.
std::shared_ptr<cPlayerBulletLaunchBase> mbPlayerBulletBaseEditor::CreateBulletInstance(
    const cPlayerBulletLaunchBase& source) {
    // Every field, the homing switch included.
    return std::make_shared<cPlayerBulletLaunchBase>(source);
}

// Makes the battle's record of a party volley. The aim at the enemy and its angle, the other
// position, the size, and the switches for erasing, adsorption, erasing enemy bullets, attack
// decision, showing and parallel are not carried over.
std::shared_ptr<Play::cBulletLaunchBase> mbPlayerBulletBaseEditor::CreateBulletLaunchInstance(
    const cPlayerBulletLaunchBase& source) {
    auto made = std::make_shared<Play::cBulletLaunchBase>();
    made->m_Name = source.m_Name;
    // Fixed to false, since the tool's record has no switch to copy it from.
    made->m_LaunchAimPlayer = false;
    // The tool's range angle and the battle's center angle hold the same number under two names.
    made->m_LaunchCenterAngle = source.m_LaunchRangeAngle;
    made->m_LaunchRandomAngle = source.m_LaunchRandomAngle;
    made->m_Kind = source.m_Kind;
    made->m_LaunchSpeed = source.m_LaunchSpeed;
    made->m_TimeAfterLaunch = source.m_TimeAfterLaunch;
    made->m_AccelValAfterLaunch = source.m_AccelValAfterLaunch;
    made->m_AccelTimeAfterLaunch = source.m_AccelTimeAfterLaunch;
    made->m_RandomAddSpeed = source.m_RandomAddSpeed;
    made->m_TimeChangeDirection = source.m_TimeChangeDirection;
    made->m_GuidanceSwitch = source.m_GuidanceSwitch;
    made->m_TurningTimer = source.m_TurningTimer;
    made->m_TurningRate = source.m_TurningRate;
    made->m_TurningRotation = source.m_TurningRotation;
    made->m_LifeTime = source.m_LifeTime;
    // The id is copied as it is and the flag tells whether it counts: -1 and 0 give false, 1 and
    // above give true.
    made->m_UseSpawn = source.m_SpawnId >= 1;
    made->m_SpawnId = source.m_SpawnId;
    made->m_SpawnTime = source.m_SpawnTime;
    made->m_PierceSwitch = source.m_PierceSwitch;
    made->m_HitFrequency = source.m_HitFrequency;
    return made;
}

// Reverse of CreateBulletLaunchInstance. Fields that the battle record does not supply keep their
// initial values, for example a size of 1.
std::shared_ptr<cPlayerBulletLaunchBase> mbPlayerBulletBaseEditor::CreatePlayerBulletLaunchInstance(
    const Play::cBulletLaunchBase& source) {
    auto made = std::make_shared<cPlayerBulletLaunchBase>();
    made->m_Name = source.m_Name;
    made->m_LaunchRangeAngle = source.m_LaunchCenterAngle;
    made->m_LaunchRandomAngle = source.m_LaunchRandomAngle;
    made->m_Kind = source.m_Kind;
    made->m_LaunchSpeed = source.m_LaunchSpeed;
    made->m_TimeAfterLaunch = source.m_TimeAfterLaunch;
    made->m_AccelValAfterLaunch = source.m_AccelValAfterLaunch;
    made->m_AccelTimeAfterLaunch = source.m_AccelTimeAfterLaunch;
    made->m_RandomAddSpeed = source.m_RandomAddSpeed;
    made->m_TimeChangeDirection = source.m_TimeChangeDirection;
    made->m_GuidanceSwitch = source.m_GuidanceSwitch;
    made->m_TurningTimer = source.m_TurningTimer;
    made->m_TurningRate = source.m_TurningRate;
    made->m_TurningRotation = source.m_TurningRotation;
    made->m_LifeTime = source.m_LifeTime;
    // Without the flag the initial -1 stays, so a spawn id of 0 comes back from a round trip as
    // -1.
    if (source.m_UseSpawn) made->m_SpawnId = source.m_SpawnId;
    made->m_SpawnTime = source.m_SpawnTime;
    made->m_PierceSwitch = source.m_PierceSwitch;
    made->m_HitFrequency = source.m_HitFrequency;
    return made;
}

// Patterns.

void mbPlayerBulletPatternEditor::describe(Type<mbPlayerBulletPatternEditor>& type) {
    type.link("m_BulletBaseEditor", &mbPlayerBulletPatternEditor::m_BulletBaseEditor);
    type.field("m_BulletLaunchPattern", &mbPlayerBulletPatternEditor::m_BulletLaunchPattern);
}

void mbPlayerBulletPatternEditor::onDestroy() {
    if (s_Instance == this) s_Instance = nullptr;
}

// Makes one label per pattern, even for an empty element, so that positions in both lists agree.
void mbPlayerBulletPatternEditor::UpdateBulletPatternStr() {
    m_BulletPatternStr.clear();
    for (size_t i = 0; i < m_BulletLaunchPattern.size(); ++i)
        m_BulletPatternStr.push_back(
            groupLabel(i, m_BulletLaunchPattern[i] ? m_BulletLaunchPattern[i]->m_Name : ""));
}

// Counterpart of UpdateBulletPattern, to be called when the volley list has gained or lost an
// element at index.
void mbPlayerBulletPatternEditor::UpdateBulletBase(eUpdateType type, int index) {
    for (auto& pattern : m_BulletLaunchPattern) {
        // An empty element and a pattern without a table hold no references to move.
        if (!pattern || !pattern->m_BulletLaunchBaseTable) continue;
        for (auto& r : *pattern->m_BulletLaunchBaseTable) r = shifted(type, index, r);
    }
}

// The replacement brings its own table with the single entry 0, so the table of the old pattern is
// not touched. An index outside the list is ignored.
void mbPlayerBulletPatternEditor::SetDefault(int index) {
    if (index >= 0 && index < static_cast<int>(m_BulletLaunchPattern.size()))
        m_BulletLaunchPattern[static_cast<size_t>(index)] = std::make_shared<cPlayerBulletLaunchPattern>();
}

// Name, interval, angle, position and sound are separate in the copy, while a change to the
// table's entries shows in both patterns.
std::shared_ptr<cPlayerBulletLaunchPattern> mbPlayerBulletPatternEditor::CreatePlayerBulletPatternInstance(
    const cPlayerBulletLaunchPattern& source) {
    return std::make_shared<cPlayerBulletLaunchPattern>(source);  // the volley table stays shared
}

// Makes the battle's record of a pattern for one launch point. The caller supplies that number,
// because the tool's pattern has an X and Z position instead. Neither the position nor the sound
// id is carried over.
std::shared_ptr<Play::cBulletLaunchPattern> mbPlayerBulletPatternEditor::CreateBulletLaunchPatternInstance(
    const cPlayerBulletLaunchPattern& source, int launchPoint) {
    auto made = std::make_shared<Play::cBulletLaunchPattern>();
    made->m_Name = source.m_Name;
    made->m_LaunchInterval = source.m_LaunchInterval;
    made->m_RotateAngle = source.m_RotateAngle;
    made->m_LaunchPoint = launchPoint;
    // The entries are copied, so later edits in the tool do not reach the battle's record. A
    // missing table gives an empty one.
    made->m_BulletLaunchBaseTable =
        source.m_BulletLaunchBaseTable ? *source.m_BulletLaunchBaseTable : std::vector<int>();
    return made;
}

// Reverse conversion. The launch point number is dropped, and position and sound id keep their
// initial values.
std::shared_ptr<cPlayerBulletLaunchPattern>
mbPlayerBulletPatternEditor::CreatePlayerBulletLaunchPatternInstance(
    const Play::cBulletLaunchPattern& source) {
    auto made = std::make_shared<cPlayerBulletLaunchPattern>();
    made->m_Name = source.m_Name;
    made->m_LaunchInterval = source.m_LaunchInterval;
    made->m_RotateAngle = source.m_RotateAngle;
    // A new table replaces the initial one with its single 0, so the result shares no entries with
    // the source.
    made->m_BulletLaunchBaseTable = std::make_shared<std::vector<int32_t>>(source.m_BulletLaunchBaseTable);
    return made;
}

// Launch points.

void mbPlayerAttackPatternEditor::describe(Type<mbPlayerAttackPatternEditor>& type) {
    type.link("m_BulletPatternEditor", &mbPlayerAttackPatternEditor::m_BulletPatternEditor);
    type.field("m_BulletLaunchPatternTable", &mbPlayerAttackPatternEditor::m_BulletLaunchPatternTable);
}

// Resizes the table and keeps the entries that still fit. With {4, 5, 6} and 8 patterns, a count
// of 5 gives {4, 5, 6, 8, 0} and a count of 2 gives {4, 5}.
void mbPlayerAttackPatternEditor::SetBulletLaunchPatternTableNum(int count) {
    // A negative count is treated as 0 and empties the table.
    const size_t n = static_cast<size_t>(std::max(count, 0));
    std::vector<int32_t> made(n, 0);
    const size_t old = m_BulletLaunchPatternTable.size();
    for (size_t i = 0; i < std::min(n, old); ++i) made[i] = m_BulletLaunchPatternTable[i];
    // The first new launch point fires no pattern; any after it fire the first one.
    if (n > old) {
        // Pattern indices end at the size minus 1, so the size itself matches no pattern in the
        // list at this moment. Without a linked editor the number is 0.
        const int patterns =
            m_BulletPatternEditor ? static_cast<int>(m_BulletPatternEditor->m_BulletLaunchPattern.size()) : 0;
        made[old] = patterns;
    }
    m_BulletLaunchPatternTable = std::move(made);
}

}  // namespace Braxo::Tool::PAT
