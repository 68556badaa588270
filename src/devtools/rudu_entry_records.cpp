/*
 * Registers the stored fields of the stage editor's records and looks up boss actions by index.
 * The describe methods nest: a saved stage holds groups, whose entries are in turn listed by the
 * group, and a boss holds its stages, which hold their actions. A field left out of its describe
 * method is not registered under any name, so adding a member to a record takes a line here as
 * well.
 */
#include "devtools/rudu_entry_records.h"

namespace Braxo::Tool::RUDU {

void cEntryGroup::describe(Type<cEntryGroup>& type) {
    type.field("m_Stock", &cEntryGroup::m_Stock);
    type.field("m_Name", &cEntryGroup::m_Name);
    type.field("m_EntryTimming", &cEntryGroup::m_EntryTimming);
    type.field("m_X", &cEntryGroup::m_X);
    type.field("m_Z", &cEntryGroup::m_Z);
    type.field("m_One", &cEntryGroup::m_One);
}

// The pointer leads into m_BossStageParameter itself, so writing through it edits the record. It
// must not be kept across a change to that vector's size, which can move the elements.
EntryOne* cEntryBossAction::GetEntryOne(int action) {
    // A negative index gives null just as one past the end does; the sign is tested before the
    // cast to size_t would turn it into a huge number.
    if (action < 0 || action >= static_cast<int>(m_BossStageParameter.size())) return nullptr;
    return &m_BossStageParameter[static_cast<size_t>(action)];
}

void cEntryBossAction::describe(Type<cEntryBossAction>& type) {
    type.field("m_ChangeNextStageHp", &cEntryBossAction::m_ChangeNextStageHp);
    type.field("m_AttackValue", &cEntryBossAction::m_AttackValue);
    type.field("m_Element", &cEntryBossAction::m_Element);
    type.field("m_BossStageParameter", &cEntryBossAction::m_BossStageParameter);
}

// Checks the boss stage here and leaves the action to the stage's own GetEntryOne, so null can
// mean that either index is out of range.
EntryOne* cEntryBoss::GetEntryOne(int bossStage, int action) {
    if (bossStage < 0 || bossStage >= static_cast<int>(m_BossStagesParameter.size())) return nullptr;
    return m_BossStagesParameter[static_cast<size_t>(bossStage)].GetEntryOne(action);
}

void cEntryBoss::describe(Type<cEntryBoss>& type) {
    type.field("m_BossStagesParameter", &cEntryBoss::m_BossStagesParameter);
}

void cEntryOneBase::describe(Type<cEntryOneBase>& type) {
    type.field("m_X", &cEntryOneBase::m_X);
    type.field("m_Z", &cEntryOneBase::m_Z);
}

void cEntryStageGimmick::describe(Type<cEntryStageGimmick>& type) {
    type.field("m_stageGimmickType", &cEntryStageGimmick::m_stageGimmickType);
    type.field("m_Params", &cEntryStageGimmick::m_Params);
}

// Each bullet list is stored next to its classification names and its per-element classification
// indices. The indices go by position, so the three belong together and must be saved from the
// same state.
void cSoStageEntryParameters::describe(Type<cSoStageEntryParameters>& type) {
    using S = cSoStageEntryParameters;
    type.field("RuduVersion", &S::RuduVersion);
    type.field("m_StageType", &S::m_StageType);
    type.field("m_TimeLimit", &S::m_TimeLimit);
    type.field("m_MapId", &S::m_MapId);
    type.field("m_MapIndex", &S::m_MapIndex);
    type.field("m_StartLine", &S::m_StartLine);
    type.field("m_EndLine", &S::m_EndLine);
    type.field("m_ScrollSpd", &S::m_ScrollSpd);
    type.field("m_Loop", &S::m_Loop);
    type.field("m_RestartLine", &S::m_RestartLine);
    type.field("m_UseTimeLine", &S::m_UseTimeLine);
    type.field("m_SizeX", &S::m_SizeX);
    type.field("m_StartPosition", &S::m_StartPosition);
    type.field("m_GridSize", &S::m_GridSize);
    type.field("m_StartSpeed", &S::m_StartSpeed);
    type.field("m_Speed", &S::m_Speed);
    type.field("m_LoadDone", &S::m_LoadDone);
    type.field("m_BulletLaunchBases", &S::m_BulletLaunchBases);
    type.field("m_BulletBaseClassification", &S::m_BulletBaseClassification);
    type.field("m_BulletBaseClassificationIndex", &S::m_BulletBaseClassificationIndex);
    type.field("m_BulletLaunchPatterns", &S::m_BulletLaunchPatterns);
    type.field("m_BulletPatternClassification", &S::m_BulletPatternClassification);
    type.field("m_BulletPatternClassificationIndex", &S::m_BulletPatternClassificationIndex);
    type.field("m_EntryTable", &S::m_EntryTable);
    type.field("m_EntryGroups", &S::m_EntryGroups);
    type.field("m_EntryTableSize", &S::m_EntryTableSize);
}

void cSoRuduPartyParameter::describe(Type<cSoRuduPartyParameter>& type) {
    type.field("m_UnitList", &cSoRuduPartyParameter::m_UnitList);
}

}  // namespace Braxo::Tool::RUDU
