/*
 * Holds the entry groups of a stage while they are edited and moves them, with the entry table,
 * bullet patterns and map settings, between a stage record and the scene's components. Import
 * copies a record into those components, and export gathers them into a new record. In between,
 * the groups can be sorted, selected, deep-copied and renumbered when bullet patterns are inserted
 * or removed. Renumbering needs to know which parameters refer to patterns, so it looks up a
 * schema row by entry category and action. The schema tables depend on the version held by the
 * manager component; each choice is made on first use and then kept.
 */
#include "devtools/group_editor.h"

#include <cmath>

#include "battle/runtime/entry_table.h"
#include "battle/runtime/map_entry.h"
#include "devtools/reference_shift.h"
#include "devtools/rudu_manager.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace Braxo::Tool::RUDU {

namespace {

using Category = Play::mbEntryTable::eCategory;

// Builds a list indexed by enemy kind, with one icon name for each kind from 0 to 125. For kind 33
// the limits 15, 20 and 30 are too low, so the span ending at 35 supplies enemy0031.png.
std::vector<std::string> enemyIconNames() {
    struct Span {
        int last;
        const char* icon;
    };
    // Each limit is inclusive and the first span that fits wins, so the limits must stay in
    // ascending order. The last one must reach the loop's upper bound: a kind without a span would
    // add no name and move all later names down by one index.
    static const Span spans[] = {{15, "enemy01.png"},   {20, "enemy02.png"},    {30, "enemy03.png"},
                                 {35, "enemy0031.png"}, {45, "enemy0036.png"},  {50, "enemy01.png"},
                                 {55, "enemy0051.png"}, {70, "enemy0056.png"},  {80, "enemy0071.png"},
                                 {95, "enemy0081.png"}, {110, "enemy0096.png"}, {125, "enemy0111.png"}};
    std::vector<std::string> names;
    for (int kind = 0; kind <= 125; ++kind)
        for (const auto& span : spans)
            if (kind <= span.last) {
                names.emplace_back(span.icon);
                // Without this, a kind would also collect the icons of all the later spans.
                break;
            }
    return names;
}

// Returns null when the scene has no object named MapEntry. Both callers test for that and leave
// out only the map settings. The pointer does not own the component.
Play::mbMapEntry* sceneMap() {
    auto object = GameObject::find("MapEntry");
    if (!object) return nullptr;
    return object->getComponent<Play::mbMapEntry>().get();
}

}  // namespace

// Takes over the tables for all versions at once; which of them applies is decided later, by the
// lookup functions, when a manager can be found. Those functions hand out pointers to these
// members, so their results must not outlive the editor.
mbGroupEditor::mbGroupEditor() : m_EnemyIconName(enemyIconNames()) {
    const auto& schemas = cParameterSchemas::Get();
    m_BossTable090 = schemas.m_BossTable090;
    m_BossTable091 = schemas.m_BossTable091;
    m_ZakoTable090 = schemas.m_ZakoTable090;
    m_GimmickTable090 = schemas.m_GimmickTable090;
    m_GimmickTable092 = schemas.m_GimmickTable092;
    m_ZakoGimmickTable090 = schemas.m_ZakoGimmickTable090;
    m_ZakoGimmickTable092 = schemas.m_ZakoGimmickTable092;
    m_SpecialCommandTable092 = schemas.m_SpecialCommandTable092;
    m_StageGimmickTable092 = schemas.m_StageGimmickTable092;
}

// Values held by the editor itself are registered with field, members that refer to other objects
// with link. The selection flags and the chosen schema tables are working state and are not
// registered.
void mbGroupEditor::describe(Type<mbGroupEditor>& type) {
    type.field("m_StageType", &mbGroupEditor::m_StageType);
    type.field("m_TimeLimit_sec", &mbGroupEditor::m_TimeLimit_sec);
    type.link("m_EntryTable", &mbGroupEditor::m_EntryTable);
    type.link("m_BulletPattern", &mbGroupEditor::m_BulletPattern);
    type.field("m_EntryGroups", &mbGroupEditor::m_EntryGroups);
    type.link("m_EnemyCountText", &mbGroupEditor::m_EnemyCountText);
}

// Import and export.

void mbGroupEditor::ImportStageData(const cSoStageEntryParameters& stage) {
    // Looked up here but tested only further down, because everything except the map settings is
    // imported even when the scene has no map.
    auto* map = sceneMap();
    ImportBulletData(stage);
    m_StageType = stage.m_StageType;
    m_TimeLimit_sec = stage.m_TimeLimit;
    if (m_EntryTable) {
        m_EntryTable->m_Table = stage.m_EntryTable;
        // A stored size of 0 means the size was not given, so the row count is used: 0 with 12
        // rows gives 12. Any other stored size is taken as it is, even if it differs from the row
        // count.
        m_EntryTable->m_Size = stage.m_EntryTableSize != 0 ? stage.m_EntryTableSize
                                                           : static_cast<int32_t>(stage.m_EntryTable.size());
    }
    // The selection flags are not touched here; they keep their old number until updateToggle
    // runs.
    m_EntryGroups = stage.m_EntryGroups;
    if (!map) return;
    map->m_Index = stage.m_MapIndex;
    // With a time line, m_MapIndex holds m_SizeX entries for each line, so the size is the number
    // of lines: 600 entries at a width of 6 give 100. Without one, each entry counts, giving 600.
    // A width of 0 yields size 0 instead of a division by zero, and an incomplete last line is
    // dropped by the integer division.
    const int divisor = stage.m_UseTimeLine ? stage.m_SizeX : 1;
    map->m_Size = divisor == 0 ? 0 : static_cast<int>(stage.m_MapIndex.size()) / divisor;
    map->m_MapID = stage.m_MapId;
    map->m_StartLine = stage.m_StartLine;
    map->m_EndLine = stage.m_EndLine;
    map->m_ScrollSpeed = stage.m_ScrollSpd;
    map->m_Loop = stage.m_Loop;
    map->m_RestartLine = stage.m_RestartLine;
    map->m_UseTimeLine = stage.m_UseTimeLine;
    map->m_SizeX = stage.m_SizeX;
    map->m_StartPosition = stage.m_StartPosition;
    map->m_GridSize = stage.m_GridSize;
    map->m_StartSpeed = stage.m_StartSpeed;
    // The stage record keeps only x and y, so z is set to 0 here and left out again on export.
    map->m_Speed = Vector3(stage.m_Speed.x, stage.m_Speed.y, 0);
    map->m_LoadDone = stage.m_LoadDone;
}

void mbGroupEditor::ImportBulletData(const cSoStageEntryParameters& stage) {
    if (!m_BulletPattern) return;
    auto& patterns = *m_BulletPattern;
    if (auto volleys = patterns.m_BulletBaseEditor) {
        volleys->m_BulletLaunchBase = stage.m_BulletLaunchBases;
        volleys->m_ClassificationNameList = stage.m_BulletBaseClassification;
        volleys->m_ClassificationList = stage.m_BulletBaseClassificationIndex;
        // Runs after the three assignments so that the names are rebuilt from the imported lists;
        // the same order holds for updateBulletPatternStr below.
        volleys->updateBulletBaseNames();
    }
    patterns.m_BulletLaunchPattern = stage.m_BulletLaunchPatterns;
    patterns.m_ClassificationNameList = stage.m_BulletPatternClassification;
    patterns.m_ClassificationList = stage.m_BulletPatternClassificationIndex;
    patterns.updateBulletPatternStr();
    // Stages up to version 0.9.2 have their spawn ids converted after loading. The conversion
    // works on the editor's copy, as the stage is const, so importing the same record again starts
    // from unconverted data. The comparison relies on the enumerators ascending with the version.
    if (static_cast<int>(stage.RuduVersion) <= static_cast<int>(eRuduVersion::_0_9_2))
        if (auto volleys = patterns.m_BulletBaseEditor)
            mbEnemyBulletBaseEditor::convertReadSpawnId(volleys->m_BulletLaunchBase,
                                                        static_cast<int>(stage.m_BulletLaunchPatterns.size()),
                                                        false, -1);
}

std::shared_ptr<cSoStageEntryParameters> mbGroupEditor::ExportOverWriteStageData() {
    // Starts from a fresh record and changes no existing one. Where a component is absent, its
    // part of the record keeps the default values.
    auto stage = std::make_shared<cSoStageEntryParameters>();
    // The version written is the manager's, not that of the stage last imported.
    if (auto manager = findComponent<mbRUDUManager>()) stage->RuduVersion = manager->m_RuduVersion;
    stage->m_StageType = m_StageType;
    stage->m_TimeLimit = m_TimeLimit_sec;
    if (m_BulletPattern) {
        if (auto volleys = m_BulletPattern->m_BulletBaseEditor) {
            stage->m_BulletLaunchBases = volleys->m_BulletLaunchBase;
            stage->m_BulletBaseClassification = volleys->m_ClassificationNameList;
            stage->m_BulletBaseClassificationIndex = volleys->m_ClassificationList;
        }
        stage->m_BulletLaunchPatterns = m_BulletPattern->m_BulletLaunchPattern;
        stage->m_BulletPatternClassification = m_BulletPattern->m_ClassificationNameList;
        stage->m_BulletPatternClassificationIndex = m_BulletPattern->m_ClassificationList;
    }
    stage->m_EntryGroups = m_EntryGroups;
    if (m_EntryTable) {
        stage->m_EntryTable = m_EntryTable->m_Table;
        stage->m_EntryTableSize = m_EntryTable->m_Size;
    }
    // The map's m_Size is not written, since import derives it again from the index list and the
    // width.
    if (auto* map = sceneMap()) {
        stage->m_MapIndex = map->m_Index;
        stage->m_MapId = map->m_MapID;
        stage->m_StartLine = map->m_StartLine;
        stage->m_EndLine = map->m_EndLine;
        stage->m_ScrollSpd = map->m_ScrollSpeed;
        stage->m_Loop = map->m_Loop;
        stage->m_RestartLine = map->m_RestartLine;
        stage->m_UseTimeLine = map->m_UseTimeLine;
        stage->m_SizeX = map->m_SizeX;
        stage->m_StartPosition = map->m_StartPosition;
        stage->m_GridSize = map->m_GridSize;
        stage->m_StartSpeed = map->m_StartSpeed;
        stage->m_Speed = Vector2(map->m_Speed.x, map->m_Speed.y);
        stage->m_LoadDone = map->m_LoadDone;
    }
    return stage;
}

// Ordering and selection.

void mbGroupEditor::sortEntryGroupsByEntryTimming() {
    // Sorts in place by entry time, comparing each position with all later ones. Times within 0.01
    // of each other count as simultaneous, and then a group without m_Stock goes first: a stock
    // group at 5.00 and a normal one at 5.005 end up with the normal one in front. The sort is not
    // stable, so groups that tie on both points may change their order.
    auto& groups = m_EntryGroups;
    const size_t n = groups.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i; j < n; ++j) {
            if (groups[j].m_EntryTimming < groups[i].m_EntryTimming) std::swap(groups[i], groups[j]);
            if (std::fabs(groups[i].m_EntryTimming - groups[j].m_EntryTimming) <= 0.01f &&
                !groups[j].m_Stock && groups[i].m_Stock)
                std::swap(groups[i], groups[j]);
        }
    }
}

void mbGroupEditor::updateToggle() {
    // Only the counts are compared. If the groups are replaced by the same number of others, the
    // flags stay as they were.
    if (m_SelectGroupToggle.size() == m_EntryGroups.size()) return;
    // Flags keep their positions, new groups start unselected and surplus flags are dropped. Flags
    // true, false, true become true, false for two groups, and true, false, true, false, false for
    // five.
    std::vector<bool> made(m_EntryGroups.size(), false);
    for (size_t i = 0; i < std::min(made.size(), m_SelectGroupToggle.size()); ++i)
        made[i] = m_SelectGroupToggle[i];
    m_SelectGroupToggle = std::move(made);
}

// Reaches only the flags that exist, so updateToggle has to run first if groups were added. The
// loop goes by index because the elements of a vector of bool cannot be bound to a plain bool
// reference.
void mbGroupEditor::enableToggle(bool on) {
    for (size_t i = 0; i < m_SelectGroupToggle.size(); ++i) m_SelectGroupToggle[i] = on;
}

// Gimmick parameter sets of small enemies.

int mbGroupEditor::categoryOf(const Play::mbEntryTable* table, int row, bool* found) {
    *found = table && row >= 0 && row < static_cast<int>(table->m_Table.size());
    // The 0 returned for a missing table or row may also be the number of a real category, so
    // callers must check found before they trust the result.
    return *found ? static_cast<int>(table->m_Table[static_cast<size_t>(row)].m_Category) : 0;
}

// Gives each member of category Enemy three default parameter sets and discards the ones it had.
// Members of other categories, or whose table row cannot be found, keep theirs.
void mbGroupEditor::InitZakoGimmickParameter() {
    for (auto& group : m_EntryGroups) {
        for (auto& member : group.m_One) {
            bool found = false;
            if (categoryOf(m_EntryTable.get(), member.m_Index, &found) == static_cast<int>(Category::Enemy) &&
                found)
                member.m_GimmickParams.assign(3, Play::mbStageEntry::cEntryOneGimmickParameter());
        }
    }
}

// Resets a single member. Unlike the version for all groups it does not look at the category, so
// the caller must pick a suitable member. Indices out of range are ignored silently.
void mbGroupEditor::InitZakoGimmickParameter(int group, int member) {
    if (group < 0 || group >= static_cast<int>(m_EntryGroups.size())) return;
    auto& members = m_EntryGroups[static_cast<size_t>(group)].m_One;
    if (member < 0 || member >= static_cast<int>(members.size())) return;
    members[static_cast<size_t>(member)].m_GimmickParams.assign(
        3, Play::mbStageEntry::cEntryOneGimmickParameter());
}

// The gentler counterpart of InitZakoGimmickParameter: it fixes the number of sets without
// resetting those already filled in. It does not check the category either.
void mbGroupEditor::SetZakoGimmickParameterLength(int group, int member) {
    if (group < 0 || group >= static_cast<int>(m_EntryGroups.size())) return;
    auto& members = m_EntryGroups[static_cast<size_t>(group)].m_One;
    if (member < 0 || member >= static_cast<int>(members.size())) return;
    // Three sets, keeping the first three; a member with fewer gets new empty sets for the rest.
    members[static_cast<size_t>(member)].m_GimmickParams.resize(3);
}

// Renumbering.

void mbGroupEditor::UpdateBulletPattern(eUpdateType type, int first, Play::mbEntryTable* entryTable,
                                        int count) {
    updateBulletPatterns(m_EntryGroups, type, first, entryTable, count);
}

void mbGroupEditor::updateBulletPatterns(std::vector<cEntryGroup>& groups, eUpdateType type, int first,
                                         Play::mbEntryTable* entryTable, int count) {
    // Parameters are moved by one signed shift, while the table rows at the end use a rule that
    // holds direction and count separately. Both come from the same type and count, so the two
    // kinds of reference move together.
    const int shift = cReferenceShift::signedCount(static_cast<int>(type), count);
    for (auto& group : groups) {
        for (auto& member : group.m_One) {
            bool found = false;
            const int category = categoryOf(entryTable, member.m_Index, &found);
            // Without a table row the category is unknown, and so is the schema that tells which
            // parameters are pattern numbers; the member is left alone.
            if (!found) continue;
            // m_Act counts from 1 and schema rows from 0, so action 1 uses row 0. An m_Act of 0
            // becomes -1, for which getTable returns null.
            cStringInt::UpdateBulletPattern(getTable(category, member.m_Act - 1), &member.m_Params, shift,
                                            first);
            // Enemies carry gimmick sets besides their own parameters. These follow a different
            // schema table and need a pass of their own.
            if (category == static_cast<int>(Category::Enemy))
                updateEnemyGimmickBulletPattern(shift, first, member);
        }
    }
    // With no entry table the loop above has already skipped each member, so the call changes
    // nothing.
    if (!entryTable) return;
    const cReferenceShift rule{type == eUpdateType::Insert, first, count, -1};
    // Done once for each row, outside the member loop: several members can point to the same row,
    // and shifting it for each of them would move its pattern number too far.
    for (auto& row : entryTable->m_Table) row.m_ReflectPattern = rule.apply(row.m_ReflectPattern);
}

void mbGroupEditor::updateEnemyGimmickBulletPattern(int shift, int first, EntryOne& entry) {
    // Null as long as no manager has been found; the sets then stay unchanged.
    const Table* table = m_ZakoGimmickTable();
    if (!table) return;
    for (auto& set : entry.m_GimmickParams) {
        // Here m_Index is the row of the gimmick table itself and counts from 0, unlike m_Act. A
        // set whose index lies outside the table is skipped, and the remaining sets are still
        // handled.
        if (set.m_Index < 0 || set.m_Index >= static_cast<int>(table->size())) continue;
        cStringInt::UpdateBulletPattern((*table)[static_cast<size_t>(set.m_Index)].get(), &set.m_Params,
                                        shift, first);
    }
}

// Schema lookup.

bool mbGroupEditor::managerVersion(eRuduVersion* version) const {
    // On false, version is left as it was. The lookup functions then leave their stored pointer
    // null, so the next call tries again.
    auto manager = findComponent<mbRUDUManager>();
    if (!manager) return false;
    *version = manager->m_RuduVersion;
    return true;
}

// Maps an entry category to its schema table for the current version. Boss and UnitBoss share one
// table. The result is null for a category without a schema, and also while no manager has been
// found.
const mbGroupEditor::Table* mbGroupEditor::GetTable(int category) {
    switch (static_cast<Category>(category)) {
        case Category::Enemy:
            return m_ZakoTable();
        case Category::Boss:
        case Category::UnitBoss:
            return m_BossTable();
        case Category::MapGimmick:
            return m_GimmickTable();
        case Category::MonsterGimmick:
            return m_ZakoGimmickTable();
        case Category::SpecialCommand:
            return m_SpecialCommandTable();
        case Category::StageGimmick:
            return m_StageGimmickTable();
        default:
            return nullptr;
    }
}

// Differs from GetTable in the case of its first letter and returns one row, not the whole table.
// The action counts from 0; a missing table or an action out of range gives null. The row remains
// the property of the table.
const mbGroupEditor::Row* mbGroupEditor::getTable(int category, int action) {
    const Table* table = GetTable(category);
    if (!table || action < 0 || action >= static_cast<int>(table->size())) return nullptr;
    return (*table)[static_cast<size_t>(action)].get();
}

// A function despite its field-like name, as are the five below. All versions use the same table
// here, so managerVersion only tests whether a manager exists. Once set, the pointer is kept, and
// a later change of the manager's version has no effect on it.
const mbGroupEditor::Table* mbGroupEditor::m_ZakoTable() {
    eRuduVersion version{};
    if (!m_ZakoTableCurrentVersion && managerVersion(&version)) m_ZakoTableCurrentVersion = &m_ZakoTable090;
    return m_ZakoTableCurrentVersion;
}

const mbGroupEditor::Table* mbGroupEditor::m_BossTable() {
    eRuduVersion version{};
    // Only version 0.9.0 uses the older table; 0.9.1 and 0.9.2 both get the 091 one.
    if (!m_bossTableCurrentVersion && managerVersion(&version))
        m_bossTableCurrentVersion = version == eRuduVersion::_0_9_0 ? &m_BossTable090 : &m_BossTable091;
    return m_bossTableCurrentVersion;
}

const mbGroupEditor::Table* mbGroupEditor::m_GimmickTable() {
    eRuduVersion version{};
    // The split lies one version later than for bosses: 0.9.0 and 0.9.1 use the 090 table, 0.9.2
    // the 092 one.
    if (!m_GimmickTableCurrentVersion && managerVersion(&version))
        m_GimmickTableCurrentVersion = static_cast<int>(version) <= static_cast<int>(eRuduVersion::_0_9_1)
                                           ? &m_GimmickTable090
                                           : &m_GimmickTable092;
    return m_GimmickTableCurrentVersion;
}

// Serves two purposes: the parameters of MonsterGimmick members, and the gimmick sets of enemies
// in updateEnemyGimmickBulletPattern. It splits the versions like m_GimmickTable.
const mbGroupEditor::Table* mbGroupEditor::m_ZakoGimmickTable() {
    eRuduVersion version{};
    if (!m_ZakoGimmickTableCurrentVersion && managerVersion(&version))
        m_ZakoGimmickTableCurrentVersion = static_cast<int>(version) <= static_cast<int>(eRuduVersion::_0_9_1)
                                               ? &m_ZakoGimmickTable090
                                               : &m_ZakoGimmickTable092;
    return m_ZakoGimmickTableCurrentVersion;
}

// There is only the 092 table, so it is used for older versions as well.
const mbGroupEditor::Table* mbGroupEditor::m_SpecialCommandTable() {
    eRuduVersion version{};
    if (!m_specialCommandTableCurrentVersion && managerVersion(&version))
        m_specialCommandTableCurrentVersion = &m_SpecialCommandTable092;
    return m_specialCommandTableCurrentVersion;
}

const mbGroupEditor::Table* mbGroupEditor::m_StageGimmickTable() {
    eRuduVersion version{};
    if (!m_stageGimmickTableCurrentVersion && managerVersion(&version))
        m_stageGimmickTableCurrentVersion = &m_StageGimmickTable092;
    return m_stageGimmickTableCurrentVersion;
}

// Deep copies.

cEntryGroup mbGroupEditor::CreateGroupInstance(const cEntryGroup& group) {
    // Copies field by field, so a field added to cEntryGroup must be added here too, or the copy
    // will hold its default. The same goes for the two functions below.
    cEntryGroup copy;
    copy.m_Name = group.m_Name;
    copy.m_EntryTimming = group.m_EntryTimming;
    copy.m_X = group.m_X;
    copy.m_Z = group.m_Z;
    copy.m_Stock = group.m_Stock;
    // Members are rebuilt one at a time, in order, so that their gimmick sets pass through the
    // copy functions as well.
    for (const auto& member : group.m_One) copy.m_One.push_back(CreateEntryOneInstance(member));
    return copy;
}

EntryOne mbGroupEditor::CreateEntryOneInstance(const EntryOne& entry) {
    EntryOne copy;
    copy.m_Act = entry.m_Act;
    copy.m_Index = entry.m_Index;
    copy.m_Show = entry.m_Show;
    copy.m_X = entry.m_X;
    copy.m_Z = entry.m_Z;
    copy.m_DelayTime = entry.m_DelayTime;
    copy.m_Params = entry.m_Params;
    // Keeps the number of sets as found; it does not bring them to three as
    // SetZakoGimmickParameterLength does.
    for (const auto& set : entry.m_GimmickParams)
        copy.m_GimmickParams.push_back(CreateGimmickParameterInstance(set));
    return copy;
}

Play::mbStageEntry::cEntryOneGimmickParameter mbGroupEditor::CreateGimmickParameterInstance(
    const Play::mbStageEntry::cEntryOneGimmickParameter& set) {
    Play::mbStageEntry::cEntryOneGimmickParameter copy;
    copy.m_Index = set.m_Index;
    copy.m_Params = set.m_Params;
    return copy;
}

}  // namespace Braxo::Tool::RUDU
