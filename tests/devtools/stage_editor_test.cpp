// The stage editor's data: the hand-over to a test battle, the parameter schemas, the renumbering
// of pattern and volley references on inserts and deletes, the import, export and saved file of a
// stage, and the manager's loading, checks and labels.
#include <gtest/gtest.h>

#include <fstream>

#include "battle/bullets/bullet_data.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/map_entry.h"
#include "battle/runtime/rudu_test_map_params.h"
#include "battle/runtime/stage_entry.h"
#include "devtools/boot_texts_fixture.h"
#include "devtools/boss_and_party_editors.h"
#include "devtools/group_editor.h"
#include "devtools/rudu_manager.h"
#include "devtools/stage_asset_file.h"
#include "engine/reflect/record.h"
#include "engine/scene/game_object.h"
#include "server/session_fixture.h"

namespace Braxo::Testing::StageEditorData {
namespace {

using namespace Braxo::Tool;
using namespace Braxo::Tool::RUDU;
using Category = Play::mbEntryTable::eCategory;

// Builds a volley whose m_SpawnId is the id of its child pattern, with -1 for none. Each call
// makes a new object, so tests can edit one volley without touching another.
std::shared_ptr<Play::cBulletLaunchBase> volley(int spawnId, std::string name = "v") {
    auto v = std::make_shared<Play::cBulletLaunchBase>();
    v->m_SpawnId = spawnId;
    v->m_Name = std::move(name);
    return v;
}

// Builds a pattern from a list of volley references, which are indices into the volley editor's
// list. The renumbering tests read that same list back from m_BulletLaunchBaseTable.
std::shared_ptr<Play::cBulletLaunchPattern> pattern(std::vector<int> volleys, std::string name = "p") {
    auto p = std::make_shared<Play::cBulletLaunchPattern>(std::move(name));
    p->m_BulletLaunchBaseTable = std::move(volleys);
    return p;
}

// A stage editor scene: the manager and its side editors, an entry table and a map object "MapEntry".
class StageEditor : public SessionStateTest {
  protected:
    // Wires by hand the links between the editors. The side editors, the entry table and the
    // manager sit on one host object, while the map sits on an object of its own. The volley and
    // pattern editors point at each other, so both must exist before either link is set.
    StageEditor() {
        auto host = GameObject::create("Editor");
        volleys = host->addComponent<mbEnemyBulletBaseEditor>();
        patterns = host->addComponent<mbEnemyBulletPatternEditor>();
        volleys->m_PatternEditor = patterns;
        patterns->m_BulletBaseEditor = volleys;
        groups = host->addComponent<mbGroupEditor>();
        groups->m_BulletPattern = patterns;
        table = host->addComponent<Play::mbEntryTable>();
        groups->m_EntryTable = table;
        bosses = host->addComponent<mbBossEntryEditor>();
        auto mapObject = GameObject::create("MapEntry");
        map = mapObject->addComponent<Play::mbMapEntry>();
        manager = host->addComponent<mbRUDUManager>();
        manager->m_bulletBaseEditor = volleys;
        manager->m_bulletPatternEditor = patterns;
        manager->m_groupEditor = groups;
        manager->m_entryTable = table;
        manager->m_mapEntry = map;
    }

    // Appends one entry-table row and keeps m_Size equal to the number of rows. The fixed level 5
    // turns up again in the label "EN_0001:Lv.5" that a later test expects.
    void addRow(Category category, int kind = 1, int reflect = -1) {
        Play::mbEntryTable::cEntryOne row;
        row.m_Category = category;
        row.m_Kind = kind;
        row.m_Level = 5;
        row.m_ReflectPattern = reflect;
        table->m_Table.push_back(row);
        table->m_Size = static_cast<int32_t>(table->m_Table.size());
    }
    // Adds a member to the last group, making a first group when there is none. The row number
    // isn't checked against the entry table, which lets tests add members whose row doesn't exist.
    // The returned reference points into a vector, so the next addMember may leave it dangling:
    // finish with it before adding another.
    EntryOne& addMember(int row, int act, std::vector<float> params) {
        if (groups->m_EntryGroups.empty()) groups->m_EntryGroups.emplace_back();
        EntryOne member;
        member.m_Index = row;
        member.m_Act = act;
        member.m_Params = std::move(params);
        groups->m_EntryGroups.back().m_One.push_back(member);
        return groups->m_EntryGroups.back().m_One.back();
    }

    Ref<mbEnemyBulletBaseEditor> volleys;
    Ref<mbEnemyBulletPatternEditor> patterns;
    Ref<mbGroupEditor> groups;
    Ref<Play::mbEntryTable> table;
    Ref<mbBossEntryEditor> bosses;
    Ref<Play::mbMapEntry> map;
    Ref<mbRUDUManager> manager;
};

// The record counts three parts as taken: bullets, entry table and entry info. Destroy is called
// once with two marks set and once with all three, and lets go of the record just the second time.
TEST(TestMapHandOver, ReleasedOnlyOnceEveryPartIsTaken) {
    auto& record = cRuduTestMapParams::Create();
    EXPECT_EQ(&cRuduTestMapParams::Create(), &record);  // never a second one
    // With an argument this accessor stores the bases; the same name without one, on the next
    // line, reads them and sets the mark.
    record.BulletLaunchBase(BaseList{volley(-1)});
    record.BulletLaunchBase();  // the bases alone count as the bullet part
    EXPECT_TRUE(record.m_passedBulletParams);
    record.EntryTable();
    // Bullets and entry table are marked by now, but the entry info isn't, so this call must leave
    // the record in place.
    record.Destroy();
    ASSERT_EQ(cRuduTestMapParams::Instance(), &record);

    Play::mbMapEntry mapCopy;
    mapCopy.m_Speed = Vector3(1, 2, 3);
    record.SetMapEntryInfo(mapCopy);
    Play::mbMapEntry taken;
    record.GetMapEntryInfo(taken);  // marks the entry info taken like EntryInfo
    // The stored speed was (1, 2, 3): x and y come back, while z is handed over as 0.
    EXPECT_EQ(taken.m_Speed, Vector3(1, 2, 0));
    record.Destroy();
    EXPECT_EQ(cRuduTestMapParams::Instance(), nullptr);
    EXPECT_FALSE(cRuduTestMapParams::Create().m_passedBulletParams);  // a fresh record
    // From here the record is reached through Create(), because the reference above belonged to
    // the released one. Each call returns the same new record, so the marks add up on it.
    cRuduTestMapParams::Create().m_passedBulletParams = true;
    cRuduTestMapParams::Create().m_passedEntryTable = true;
    cRuduTestMapParams::Create().GetMapEntryInfo(taken);  // no map stored: the map stays, the part counts
    EXPECT_EQ(taken.m_Speed, Vector3(1, 2, 0));
    cRuduTestMapParams::Create().Destroy();
    EXPECT_EQ(cRuduTestMapParams::Instance(), nullptr);
}

// The map settings are read like the other parts; the time limit and the stage id are plain values
// that no battle part reads, and reading them marks nothing.
TEST(TestMapHandOver, MapSettingsCountAsTakenAndTheirRecordReadsBack) {
    auto& record = cRuduTestMapParams::Create();
    Play::mbMapEntry map;
    map.m_Index = {4, 5};
    map.m_MapID = 9;
    map.m_Speed = Vector3(0, 2, 7);
    record.SetMapEntryInfo(map);
    record.timeLimit(30);
    record.stageId(1001002003);
    EXPECT_EQ(record.timeLimit(), 30);
    EXPECT_EQ(record.stageId(), 1001002003);
    // Storing the map sets no mark either. The read on the next line does.
    EXPECT_FALSE(record.m_passedEntryInfo);
    const auto info = record.MapEntryInfo();
    EXPECT_TRUE(record.m_passedEntryInfo);
    // Stops the test here when nothing came back, since the lines below dereference the pointer.
    ASSERT_TRUE(info);
    EXPECT_EQ(info->m_MapId, 9);
    EXPECT_EQ(info->m_Index, (std::vector<int32_t>{4, 5}));

    cRuduTestMapParams::cMapEntryInfo again;
    std::string error;
    ASSERT_TRUE(fromJson(toJson(*info), again, &error)) << error;
    // Comparing the dumped text covers all the fields that toJson writes, so a field lost on the
    // way back shows up without being named here.
    EXPECT_EQ(toJson(again).dump(), toJson(*info).dump());
    EXPECT_EQ(again.m_MapId, 9);

    // Storing null clears the map, so the following GetMapEntryInfo has nothing to copy and the
    // target keeps its default id.
    record.MapEntryInfo(nullptr);
    Play::mbMapEntry untouched;
    record.GetMapEntryInfo(untouched);
    EXPECT_EQ(untouched.m_MapID, Play::mbMapEntry().m_MapID);
    // The entry info was already marked by MapEntryInfo() above, so these two marks complete the
    // set and Destroy can release the record. Leaving it alive would carry it into whichever test
    // runs next.
    record.m_passedBulletParams = record.m_passedEntryTable = true;
    record.Destroy();
    EXPECT_EQ(cRuduTestMapParams::Instance(), nullptr);
}

// Pins the shape of the schema tables: how many rows each has and how many parameters each row
// describes. Other code picks a parameter by its position in a row, so adding, dropping or moving
// an entry changes what saved numbers mean.
TEST(ParameterSchemas, RowsAndKindsOfEachTable) {
    const auto& s = cParameterSchemas::Get();
    struct Case {
        const cStringInt::Table* table;
        // One length for each row, in table order, so the list's own size is the expected row
        // count. For example {6, 10, 12, 16, 4} stands for five rows, the first with six
        // parameters.
        std::vector<int> lengths;  // 0: no description
    };
    const Case cases[] = {
        {&s.m_ZakoTable090, {6, 10, 12, 16, 4}},
        {&s.m_BossTable090, {14, 16, 11, 15}},
        {&s.m_BossTable091, {32, 26, 22, 25, 2}},
        {&s.m_GimmickTable090, {0, 0, 0, 3, 8, 2, 5, 6, 0, 0, 4}},
        {&s.m_GimmickTable092,
         {4, 3, 3, 6, 11, 16, 22, 8, 2, 0, 5, 2, 4, 1, 3, 3, 1, 1, 2, 5, 0, 13, 11, 23, 1, 4, 2, 5, 33, 31}},
        {&s.m_ZakoGimmickTable090, {0, 5, 5, 1, 3, 2, 2, 3, 0, 3, 1, 5}},
        {&s.m_ZakoGimmickTable092, {7, 7, 2, 4, 4, 4, 4, 1, 4, 2, 6}},
        {&s.m_SpecialCommandTable092, {8, 2, 2, 3, 3, 2}},
        {&s.m_StageGimmickTable092, {1, 1, 1, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // Must stop the test on a mismatch, because the inner loop indexes the table with the
        // expected row count and would run past the end of a shorter one.
        ASSERT_EQ(c.table->size(), c.lengths.size());
        for (size_t r = 0; r < c.lengths.size(); ++r) {
            const auto& row = (*c.table)[r];
            // Rows are held by pointer, and a row without a description is null; it is counted as
            // 0 here instead of being dereferenced.
            EXPECT_EQ(row ? static_cast<int>(row->size()) : 0, c.lengths[r]) << "row " << r;
        }
    }
    // The same label is a pattern reference in one table and a plain choice in the other.
    EXPECT_EQ((*s.m_GimmickTable092[3])[2].kind(), eStringIntType::BulletPtrPopUp);
    EXPECT_EQ((*s.m_GimmickTable090[3])[2].kind(), eStringIntType::StringPopUp);
    EXPECT_EQ((*s.m_GimmickTable090[3])[2].minNum, 1);
    const auto& boss3 = *s.m_BossTable091[2];
    EXPECT_EQ(boss3[10].name, "使用する弾発射パターン1:");
    // A pattern reference defaults to -1, which means no pattern, whereas 0 would already name the
    // first one.
    EXPECT_EQ(boss3[10].defaultNum, -1);
    EXPECT_EQ((*s.m_BossTable091[0])[3].defaultNum, 1);  // "  ループスイッチ:"
    EXPECT_EQ((*s.m_ZakoTable090[1])[7].minNum, -1);
    EXPECT_EQ((*s.m_ZakoTable090[0])[3].minNum, 1);
}

// A positive shift inserts that many patterns at first and raises each reference from there on. A
// negative one deletes that many: references inside the deleted range become -1 and later ones
// move down. With -2 at 3, references 3 and 4 become -1 and 5 becomes 3. Entries of another kind,
// such as "b" here, keep their numbers, and -1 stays -1.
TEST(ParameterSchemas, PatternReferencesFollowInsertsAndDeletes) {
    cStringInt::Row row{{"a", eStringIntType::BulletPtrPopUp},
                        {"b", eStringIntType::StringPopUp},
                        {"c", eStringIntType::BulletPtrPopUp},
                        {"d", eStringIntType::BulletPtrPopUp}};
    struct Case {
        int shift, first;
        std::vector<float> before, after;
    };
    const Case cases[] = {
        {+2, 3, {3, 3, 2, -1}, {5, 3, 2, -1}},  // insert 2 at 3; the plain choice keeps its value
        {-1, 3, {3, 4, 4, 2}, {-1, 4, 3, 2}},   // delete 1 at 3
        {-2, 3, {3, 5, 4, 5}, {-1, 5, -1, 3}},  // delete 2 at 3
        {+1, 0, {0, 0, -1, 7}, {1, 0, -1, 8}},
    };
    for (const auto& c : cases) {
        // The call edits the list in place, so each case works on a copy of its input.
        auto params = c.before;
        cStringInt::UpdateBulletPattern(&row, &params, c.shift, c.first);
        EXPECT_EQ(params, c.after) << "shift " << c.shift << " at " << c.first;
    }
    // One parameter against a row of four: the first entry is a reference, so 3 becomes 4 and the
    // walk ends with the shorter list.
    std::vector<float> shortList{3};
    cStringInt::UpdateBulletPattern(&row, &shortList, 1, 0);  // never past either list
    EXPECT_EQ(shortList, std::vector<float>{4});
    // A null row says nothing about which numbers are references, so the list stays at 4.
    cStringInt::UpdateBulletPattern(nullptr, &shortList, 1, 0);
    EXPECT_EQ(shortList, std::vector<float>{4});
}

TEST_F(StageEditor, TablesFollowTheManagersVersionAndStayChosen) {
    manager->m_RuduVersion = eRuduVersion::_0_9_1;
    // The argument is the category number. Categories 2 and 7 share the boss table; 0 and 8 lie
    // just outside the known range and give null.
    EXPECT_EQ(groups->GetTable(2), &groups->m_BossTable091);
    EXPECT_EQ(groups->GetTable(7), &groups->m_BossTable091);
    EXPECT_EQ(groups->GetTable(3), &groups->m_GimmickTable090);
    EXPECT_EQ(groups->GetTable(4), &groups->m_ZakoGimmickTable090);
    EXPECT_EQ(groups->GetTable(1), &groups->m_ZakoTable090);
    EXPECT_EQ(groups->GetTable(5), &groups->m_SpecialCommandTable092);
    EXPECT_EQ(groups->GetTable(6), &groups->m_StageGimmickTable092);
    EXPECT_EQ(groups->GetTable(0), nullptr);
    EXPECT_EQ(groups->GetTable(8), nullptr);
    // Rows count from 0 here and this table has five, so 5 is the first index past the end.
    EXPECT_EQ(groups->getTable(1, 5), nullptr);  // past the rows
    EXPECT_EQ(groups->getTable(3, 0), nullptr);  // an empty row
    // Changing the version after the tables have been looked up doesn't swap them: category 3
    // still gives the table found under 0_9_1. A test that depends on another version's tables
    // should set it before the first lookup.
    manager->m_RuduVersion = eRuduVersion::_0_9_3;
    EXPECT_EQ(groups->GetTable(3), &groups->m_GimmickTable090);
    // The boss editor's own rows stop at the last pattern reference.
    const auto* boss = bosses->m_BossTable();
    // The checks below dereference the table, so a null result has to end the test here.
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss, &bosses->m_BossTable091);
    EXPECT_EQ((*boss)[0], nullptr);
    // 22 entries put the last pattern reference at index 21, the highest position that a
    // renumbering has to reach in this row.
    EXPECT_EQ((*boss)[2]->size(), 22u);
    EXPECT_EQ((*boss)[2]->back().name, "使用する弾発射パターン②4:");
}

// Pattern ids live in three places here: a member's parameters, the parameters of its gimmick
// sets, and the reflect pattern of an entry-table row. One call has to move all three together, or
// some would point at the wrong pattern.
TEST_F(StageEditor, RenumbersGroupsGimmickSetsAndReflectPatterns) {
    manager->m_RuduVersion = eRuduVersion::_0_9_3;
    addRow(Category::Enemy, 1, 4);
    addRow(Category::MapGimmick, 1, 2);
    // This reference is used up before the next addMember call, which may move the members in
    // memory.
    auto& enemy = addMember(0, 1, {0, 0, 0, 3, 0, 0});  // reference at position 3
    Play::mbStageEntry::cEntryOneGimmickParameter set;
    set.m_Index = 1;  // a reflecting barrier: its pattern at position 4
    set.m_Params = {0, 0, 0, 0, 5, 0, 0};
    enemy.m_GimmickParams = {set};
    addMember(1, 4, {0, 0, 2, 0, 0, 0});  // a mine: reference at position 2
    addMember(5, 1, {3, 3, 3});           // past the entry table: left alone

    // Two patterns go in at 3. The member's 3 becomes 5, the gimmick set's 5 becomes 7 and the
    // reflect pattern 4 becomes 6, while both 2s lie below the insertion point and stay.
    groups->UpdateBulletPattern(eUpdateType::Insert, 3, table.get(), 2);
    // A reference to the live list, so the checks after the second update see the new values too.
    const auto& members = groups->m_EntryGroups[0].m_One;
    EXPECT_EQ(members[0].m_Params[3], 5);
    EXPECT_EQ(members[0].m_GimmickParams[0].m_Params[4], 7);
    EXPECT_EQ(members[1].m_Params[2], 2);
    // Row 5 doesn't exist in a table of two rows, so no category and no schema can be found for
    // this member. Its 3s stay, although 3 is within the shifted range.
    EXPECT_EQ(members[2].m_Params, (std::vector<float>{3, 3, 3}));
    EXPECT_EQ(table->m_Table[0].m_ReflectPattern, 6);
    EXPECT_EQ(table->m_Table[1].m_ReflectPattern, 2);

    // Deletes patterns 5 and 6. The member's 5 and the reflect pattern 6 fall inside that range
    // and become -1; the gimmick set's 7 lies behind it and moves down to 5.
    groups->UpdateBulletPattern(eUpdateType::Delete, 5, table.get(), 2);
    EXPECT_EQ(members[0].m_Params[3], -1);
    EXPECT_EQ(table->m_Table[0].m_ReflectPattern, -1);
    EXPECT_EQ(members[0].m_GimmickParams[0].m_Params[4], 5);
}

// Two kinds of reference with different fallbacks: a pattern's reference to a deleted volley
// becomes 0, while a volley's reference to a deleted pattern becomes -1. In both lists an existing
// -1 is left as it is.
TEST_F(StageEditor, VolleyAndChildPatternReferences) {
    struct Case {
        eUpdateType type;
        int first, count;
        std::vector<int> before, after;
    };
    // Volley references of the patterns: a deleted volley falls back to 0, every one of them.
    const Case volleyCases[] = {
        {eUpdateType::Delete, 3, 1, {3, 5, 2, -1}, {0, 4, 2, -1}},
        {eUpdateType::Delete, 3, 2, {3, 4, 5, 2}, {0, 0, 3, 2}},
        {eUpdateType::Insert, 3, 2, {3, 2, 4}, {5, 2, 6}},
    };
    for (const auto& c : volleyCases) {
        patterns->m_BulletLaunchPattern = {pattern(c.before)};
        // Deleting two volleys at 3 turns 3 and 4 into 0 and 5 into 3; the 2 is below the range
        // and stays. Inserting two at 3 turns 3 into 5 and 4 into 6.
        patterns->UpdateBulletBase(c.type, c.first, c.count);
        EXPECT_EQ(patterns->m_BulletLaunchPattern[0]->m_BulletLaunchBaseTable, c.after);
    }
    // Child pattern ids of the volleys: a deleted pattern becomes none.
    const Case childCases[] = {
        {eUpdateType::Delete, 3, 2, {3, 4, 6, 2}, {-1, -1, 4, 2}},
        {eUpdateType::Insert, 0, 5, {0, -1, 2}, {5, -1, 7}},
    };
    for (const auto& c : childCases) {
        volleys->m_BulletLaunchBase.clear();
        for (int id : c.before) volleys->m_BulletLaunchBase.push_back(volley(id));
        // For the delete of two at 3, child ids 3 and 4 become -1, 6 becomes 4 and 2 stays. For
        // five inserted at 0, ids 0 and 2 become 5 and 7.
        volleys->updateBulletPattern(c.type, c.first, c.count);
        std::vector<int> after;
        for (const auto& v : volleys->m_BulletLaunchBase) after.push_back(v->m_SpawnId);
        EXPECT_EQ(after, c.after);
    }
    // Only the volleys behind the default ones move when a test play puts the defaults in front.
    volleys->m_BulletLaunchBase = {volley(1), volley(0)};
    // The last argument is the index of the first volley to touch. With 1, volley 0 keeps its
    // child id 1, and volley 1 goes from 0 to 3.
    volleys->updateBulletPattern(eUpdateType::Insert, 0, 3, 1);
    EXPECT_EQ(volleys->m_BulletLaunchBase[0]->m_SpawnId, 1);
    EXPECT_EQ(volleys->m_BulletLaunchBase[1]->m_SpawnId, 3);

    // Boss actions follow one inserted pattern by the row of their action.
    manager->m_RuduVersion = eRuduVersion::_0_9_3;
    cEntryBossAction stage;
    EntryOne action;
    action.m_Act = 2;
    action.m_Params.assign(22, 0);
    // The same number goes into a plain parameter at 13 and a pattern reference at 14, so the
    // result shows that the row decides what moves and not the value.
    action.m_Params[13] = 4;
    action.m_Params[14] = 4;
    action.m_Params[21] = 1;
    stage.m_BossStageParameter = {action};
    bosses->m_EntryBoss.m_BossStagesParameter = {stage};
    // This call takes no count and inserts a single pattern at 2. The 4 at index 14 becomes 5, and
    // the 1 at index 21 lies below the insertion point.
    bosses->UpdateBulletPattern(eUpdateType::Insert, 2);
    // The arguments are stage, then action. Stage 0 with action 0 was just filled in, so the
    // pointer can be used directly; an index past the stored stages gives null, as the last check
    // shows.
    const auto& moved = bosses->GetEntryOne(0, 0)->m_Params;
    EXPECT_EQ(moved[13], 4);  // no reference
    EXPECT_EQ(moved[14], 5);
    EXPECT_EQ(moved[21], 1);
    EXPECT_EQ(bosses->GetEntryOne(1, 0), nullptr);
}

TEST(StageEditorVolleys, ReadAndWriteConversionOfChildIds) {
    auto ids = [](const BaseList& list) {
        std::vector<int> out;
        for (const auto& v : list) out.push_back(v->m_SpawnId);
        return out;
    };
    BaseList file{volley(85), volley(12), volley(5), volley(-1)};
    // Of the ids read, 85 becomes 6, 12 becomes -1, 5 stays and -1 stays none.
    mbEnemyBulletBaseEditor::convertReadSpawnId(file, 10, false, -1);
    EXPECT_EQ(ids(file), (std::vector<int>{6, -1, 5, -1}));
    BaseList fromTemplate{volley(85), volley(-1)};
    mbEnemyBulletBaseEditor::convertReadSpawnId(fromTemplate, 0, true, 0);
    EXPECT_EQ(ids(fromTemplate), (std::vector<int>{6, -1}));
    BaseList written{volley(1), volley(3), volley(11), volley(-1)};
    mbEnemyBulletBaseEditor::convertWriteSpawnId(written, 10, 1);
    // Writing turns 3 into 82, a move by 79, the same distance that reading takes 85 down to 6.
    // The ids 1 and 11 are written unchanged, so the shift applies to part of the id range, and
    // both directions must agree on it.
    EXPECT_EQ(ids(written), (std::vector<int>{1, 82, 11, -1}));
}

TEST_F(StageEditor, LabelsWithClassifications) {
    // The chosen language decides the text for unclassified entries, so it has to be set up before
    // the labels are built.
    BootTexts texts("Japanese");
    volleys->m_ClassificationNameList = {"A", "B"};
    volleys->m_ClassificationList = {1, -1, 5};
    volleys->m_BulletLaunchBase = {volley(-1, "x"), volley(-1, "y"), volley(-1, "z")};
    // A label is the classification name, a slash, the volley's index, a colon and its name.
    // Classification 1 gives "B/0:x". The -1 is unclassified, and 5 is past the two names, so it's
    // treated the same way.
    volleys->updateBulletBaseNames();
    EXPECT_EQ(volleys->m_BulletBaseNames, (std::vector<std::string>{"B/0:x", "未分類/1:y", "未分類/2:z"}));
    // Building the labels also repairs the stored list: the 5 that named no classification has
    // been replaced by -1.
    EXPECT_EQ(volleys->m_ClassificationList[2], -1);

    patterns->m_ClassificationList = {0, 1};
    // Fits the list to the given number of patterns: two entries grow to three with -1 at the end,
    // and in the next case four are cut to three from the back.
    patterns->updateClassification(3);
    EXPECT_EQ(patterns->m_ClassificationList, (std::vector<int32_t>{0, 1, -1}));
    patterns->m_ClassificationList = {0, 1, 2, 0};
    patterns->updateClassification(3);
    EXPECT_EQ(patterns->m_ClassificationList, (std::vector<int32_t>{0, 1, 2}));
    patterns->updateBulletPatternStr();
    EXPECT_EQ(patterns->m_BulletPatternStr.front(), "何もしない");
    // This test puts no patterns in the editor itself, yet two labels come out, the first being
    // the do-nothing choice.
    EXPECT_EQ(patterns->m_BulletPatternStr.size(), 2u);
}

// On an English screen the labels that the editor adds to the designers' names are English.
TEST_F(StageEditor, LabelsReadInTheScreensLanguage) {
    BootTexts texts("English");
    volleys->m_ClassificationNameList = {"A"};
    volleys->m_ClassificationList = {0, -1};
    volleys->m_BulletLaunchBase = {volley(-1, "x"), volley(-1, "y")};
    volleys->updateBulletBaseNames();
    EXPECT_EQ(volleys->m_BulletBaseNames, (std::vector<std::string>{"A/0:x", "Unclassified/1:y"}));
    patterns->updateBulletPatternStr();
    EXPECT_EQ(patterns->m_BulletPatternStr.front(), "Do nothing");
}

// Groups sort by entry time, but times that are nearly equal count as the same, and then a group
// without the stock flag goes ahead of one with it.
TEST_F(StageEditor, SortsGroupsAndKeepsToggles) {
    auto group = [](float timing, bool stock, std::string name) {
        cEntryGroup g;
        g.m_EntryTimming = timing;
        g.m_Stock = stock;
        g.m_Name = std::move(name);
        return g;
    };
    auto names = [this] {
        std::vector<std::string> out;
        for (const auto& g : groups->m_EntryGroups) out.push_back(g.m_Name);
        return out;
    };
    // A at 10 and B at 10.005 count as simultaneous, so B goes first because A is in stock,
    // although A's time is smaller. C at 5 leads both.
    groups->m_EntryGroups = {group(10, true, "A"), group(10.005f, false, "B"), group(5, false, "C")};
    groups->sortEntryGroupsByEntryTimming();
    EXPECT_EQ(names(), (std::vector<std::string>{"C", "B", "A"}));
    // A gap of 0.02 is wide enough to count: A at 10 now comes before B at 10.02, in spite of its
    // stock flag.
    groups->m_EntryGroups = {group(10.02f, false, "B"), group(10, true, "A")};
    groups->sortEntryGroupsByEntryTimming();
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B"}));

    groups->m_SelectGroupToggle = {true, false, true};
    groups->m_EntryGroups.resize(5);
    // Resizes the toggles to the number of groups. Existing choices stay at their index and new
    // groups start unselected; when groups are removed, the toggles at the end go with them.
    groups->updateToggle();
    EXPECT_EQ(groups->m_SelectGroupToggle, (std::vector<bool>{true, false, true, false, false}));
    groups->m_EntryGroups.resize(2);
    groups->updateToggle();
    EXPECT_EQ(groups->m_SelectGroupToggle, (std::vector<bool>{true, false}));
    groups->enableToggle(true);
    EXPECT_EQ(groups->m_SelectGroupToggle, (std::vector<bool>{true, true}));
    groups->enableToggle(false);
    EXPECT_EQ(groups->m_SelectGroupToggle, (std::vector<bool>{false, false}));
}

// Loads a stage made of 12 map cells in three variants, to check the map size worked out from them
// and the conversion of child pattern ids by file version.
TEST_F(StageEditor, ImportSizesTheMapAndConvertsOldFiles) {
    struct Case {
        bool timeline;
        int sizeX;
        eRuduVersion version;
        // On a timeline stage the size is the number of cells divided by the width: 12 / 4 = 3.
        // Without a timeline it is the cell count, 12. A width of 0 gives 0 instead of a division
        // by zero.
        int mapSize;
        // Files of version 0_9_3 keep the child id 85, while a 0_9_1 file has it converted to 6 on
        // import.
        int childId;
    };
    const Case cases[] = {
        {true, 4, eRuduVersion::_0_9_3, 3, 85},
        {false, 4, eRuduVersion::_0_9_3, 12, 85},
        {true, 0, eRuduVersion::_0_9_1, 0, 6},
    };
    for (const auto& c : cases) {
        cSoStageEntryParameters stage;
        stage.RuduVersion = c.version;
        stage.m_MapIndex.assign(12, 1);
        stage.m_UseTimeLine = c.timeline;
        stage.m_SizeX = c.sizeX;
        stage.m_Speed = Vector2(1, 2);
        stage.m_EntryTable.resize(3);
        stage.m_BulletLaunchBases = {volley(85)};
        // All ten entries point to one pattern object, because assign copies the pointer. That
        // does no harm here, as no check reads or edits the patterns.
        stage.m_BulletLaunchPatterns.assign(10, pattern({0}));
        groups->ImportStageData(stage);
        EXPECT_EQ(map->m_Size, c.mapSize);
        // The stage stores a speed of two components, so the map's z comes out as 0.
        EXPECT_EQ(map->m_Speed, Vector3(1, 2, 0));
        EXPECT_EQ(table->m_Size, 3);
        EXPECT_EQ(volleys->m_BulletLaunchBase[0]->m_SpawnId, c.childId);
    }
}

// Goes round twice: through a file, and through the editors. Both times the whole stage is
// compared as text, so a field that gets lost in either direction makes the test fail.
TEST_F(StageEditor, ExportedStageReadsBackUnchanged) {
    addRow(Category::Enemy, 3, 1);
    addMember(0, 2, {1, 2, 3});
    groups->m_EntryGroups[0].m_Name = "wave";
    groups->m_EntryGroups[0].m_Stock = true;
    groups->m_StageType = GM::eStageType::TimeLimit;
    groups->m_TimeLimit_sec = 45;
    volleys->m_BulletLaunchBase = {volley(2, "first")};
    volleys->m_ClassificationNameList = {"ring"};
    volleys->m_ClassificationList = {0};
    patterns->m_BulletLaunchPattern = {pattern({0, 0}, "pair")};
    patterns->m_ClassificationList = {-1};  // as the labels leave it
    map->m_Index = {1, 2, 3, 4};
    map->m_MapID = 7;
    // The saved stage has no place for z, so this 9 is dropped on export and takes no part in the
    // comparisons.
    map->m_Speed = Vector3(0, 3, 9);

    const auto exported = groups->ExportOverWriteStageData();
    // The test never sets a version, and the exported stage still carries 0_9_3.
    EXPECT_EQ(exported->RuduVersion, eRuduVersion::_0_9_3);
    const auto file = folder / "Stage001001001001.asset";
    ASSERT_TRUE(cStageAssetFile::Write(*exported, file));
    const auto read = cStageAssetFile::Read(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(toJson(*read).dump(), toJson(*exported).dump());

    // Spoils the editors' state first. If the import restored nothing, the second export would
    // lack the group and the map id and the texts would differ.
    groups->m_EntryGroups.clear();
    map->m_MapID = 0;
    groups->ImportStageData(*read);
    EXPECT_EQ(toJson(*groups->ExportOverWriteStageData()).dump(), toJson(*exported).dump());

    // A file that is no saved stage changes nothing and says so.
    std::ofstream(folder / "broken.asset")
        << "kind: data\ndata: {\"class\": \"Braxo.Tool.RUDU.cSoStageEntryParameters\", ";
    // The unnamed stream above closes at the end of its own statement, so the cut-off text is on
    // disk before this read.
    EXPECT_FALSE(cStageAssetFile::Read(folder / "broken.asset"));
    EXPECT_FALSE(cStageAssetFile::Read(folder / "missing.asset"));
    EXPECT_TRUE(logs.contains("not a saved stage"));
}

// A stage template read into the editors: its script's blocks up to their counts, its map, its
// entry table, and its launch tables from whichever of the two places the template keeps them.
TEST_F(StageEditor, LoadsAStageTemplateIntoTheEditors) {
    auto stage = GameObject::create("Stage001001");
    EXPECT_FALSE(manager->LoadByPrefab(*stage));  // no stage script: nothing to read

    auto script = stage->addComponent<Play::mbStageEntry>();
    // The same block is stored twice further down, and each list holds more than its count says,
    // so reading whole vectors instead of the counted part would give too many groups, members or
    // rows.
    Play::mbStageEntry::cEntryInfo block;
    block.m_Name = "scouts";
    block.m_StartLine = 12.5f;
    block.m_Stock = true;
    Play::mbStageEntry::cEntryOne member;
    member.m_Index = 1;
    member.m_X = -100;
    member.m_Act = 3;
    member.m_Params = {4, 5};
    member.m_GimmickParams = {{2, {7}}};
    block.m_One = {member, member, member};
    block.m_Size = 2;  // the third member is a leftover past the count
    script->m_Data = {block, block};
    // Two blocks are stored but one is counted, so a single group is expected in the editor.
    script->m_Size = 1;

    auto sourceMap = stage->addComponent<Play::mbMapEntry>();
    sourceMap->m_MapID = 4;
    sourceMap->m_Size = 6;
    sourceMap->m_ScrollSpeed = 1.5f;
    sourceMap->m_Index = {1, 2, 1, 2, 1, 2};
    auto sourceTable = stage->addComponent<Play::mbEntryTable>();
    Play::mbEntryTable::cEntryOne row;
    row.m_Category = Category::Enemy;
    row.m_Kind = 2;
    row.m_Level = 9;
    sourceTable->m_Table = {row, row};
    // Likewise two rows with a count of one: the second must not reach the editor's table.
    sourceTable->m_Size = 1;
    // The launch tables hang on a child object of the template, not on the object that carries the
    // script.
    auto data = GameObject::create("Bullets", &stage->transform())->addComponent<Play::mbBulletData>();
    data->m_BulletLaunchBase = {volley(0, "ring")};
    data->m_BulletLaunchPattern = {pattern({0}, "single")};

    ASSERT_TRUE(manager->LoadByPrefab(*stage));
    ASSERT_EQ(groups->m_EntryGroups.size(), 1u);
    const auto& group = groups->m_EntryGroups[0];
    EXPECT_EQ(group.m_Name, "scouts");
    EXPECT_EQ(group.m_EntryTimming, 12.5f);
    EXPECT_TRUE(group.m_Stock);
    ASSERT_EQ(group.m_One.size(), 2u);
    // Looks at the second member, so a loader that filled in just the first one would be noticed.
    EXPECT_EQ(group.m_One[1].m_X, -100);
    EXPECT_EQ(group.m_One[1].m_Params, (std::vector<float>{4, 5}));
    ASSERT_EQ(group.m_One[1].m_GimmickParams.size(), 1u);
    EXPECT_EQ(group.m_One[1].m_GimmickParams[0].m_Params, (std::vector<float>{7}));
    EXPECT_EQ(map->m_MapID, 4);
    EXPECT_EQ(map->m_Size, 6);
    EXPECT_EQ(map->m_Index, sourceMap->m_Index);
    ASSERT_EQ(table->m_Table.size(), 1u);
    EXPECT_EQ(table->m_Table[0].m_Level, 9);
    // Loading also refreshes the group editor's list of entry names, which must be as long as the
    // manager's own.
    EXPECT_EQ(groups->m_EntryTableStrs.size(), manager->m_entryTableStr.size());
    EXPECT_FALSE(groups->m_EntryTableStrs.empty());
    // The editors hold copies: the template stays as it was when they change.
    ASSERT_EQ(patterns->m_BulletLaunchPattern.size(), 1u);
    // Compares the pointers, not the contents: the editor has to hold another object, or the
    // rename on the next line would reach into the template.
    EXPECT_NE(patterns->m_BulletLaunchPattern[0], data->m_BulletLaunchPattern[0]);
    patterns->m_BulletLaunchPattern[0]->m_Name = "changed";
    EXPECT_EQ(data->m_BulletLaunchPattern[0]->m_Name, "single");

    // A template saved with the editors on it gives its tables from them.
    auto edited = GameObject::create("Stage001002");
    // An empty script is enough for the template to be accepted. It has no blocks, so the groups
    // from the first template must be gone after loading.
    edited->addComponent<Play::mbStageEntry>();
    edited->addComponent<mbEnemyBulletBaseEditor>()->m_BulletLaunchBase = {volley(1, "a"), volley(2, "b")};
    edited->addComponent<mbEnemyBulletPatternEditor>()->m_BulletLaunchPattern = {pattern({1, 0}, "fan")};
    ASSERT_TRUE(manager->LoadByPrefab(*edited));
    // Two volleys, not three: loading replaces what the first template left instead of adding to
    // it. The labels are rebuilt to match.
    ASSERT_EQ(volleys->m_BulletLaunchBase.size(), 2u);
    EXPECT_EQ(volleys->m_BulletLaunchBase[1]->m_Name, "b");
    EXPECT_EQ(volleys->m_BulletBaseNames.size(), 2u);
    ASSERT_EQ(patterns->m_BulletLaunchPattern.size(), 1u);
    EXPECT_EQ(patterns->m_BulletLaunchPattern[0]->m_Name, "fan");
    EXPECT_TRUE(groups->m_EntryGroups.empty());
}

// The id comes from the digits after "Stage": 001001001001 reads as 1001001001, without the
// leading zeros. A shorter number, another prefix or letters in place of the digits give 0.
TEST_F(StageEditor, StageIdAndFileNames) {
    const std::pair<const char*, int64_t> cases[] = {{"Stage001001001001.asset", 1001001001},
                                                     {"Stage12.asset", 0},
                                                     {"boss.asset", 0},
                                                     {"StageABCDEFGHIJKL", 0}};
    for (const auto& [name, id] : cases) {
        manager->FileName(name);
        EXPECT_EQ(manager->getStageId(), id) << name;
    }
    // Cuts an absolute path down to the part from "Assets/" on and stores folder and file name
    // separately, so the accessors below give each part alone.
    EXPECT_EQ(manager->SetStageFileName("/home/me/Project/Assets/Stages/Stage001.v2.asset"),
              "Assets/Stages/Stage001.v2.asset");
    EXPECT_EQ(manager->FilePath(), "Assets/Stages/");
    // Only the last extension is removed, so the dot inside "Stage001.v2" survives.
    EXPECT_EQ(manager->FileNameExcludeExtension(), "Stage001.v2");
    manager->FileName("");
    EXPECT_EQ(manager->FileName(), "noname.asset");
    EXPECT_EQ(manager->FileNameExcludeExtension(), "noname");
}

TEST_F(StageEditor, FitsParameterListsChecksAndLabels) {
    manager->m_RuduVersion = eRuduVersion::_0_9_3;
    // The -2 is below -1, which stands for no pattern, so this row is reported by checkParameter.
    // The 99 in the next row belongs to a map gimmick, and that row isn't reported.
    addRow(Category::Enemy, 1, -2);
    addRow(Category::MapGimmick, 1, 99);
    addRow(Category::UnitBoss, 1, 0);
    // Act 0 has no parameter description, so this list keeps its two values.
    addMember(0, 0, {1, 2});
    addMember(0, 2, {1, 2, 3});
    manager->checkEntryGroupsParamLength();
    const auto& members = groups->m_EntryGroups[0].m_One;
    EXPECT_EQ(members[0].m_Params, (std::vector<float>{1, 2}));
    // Three values are filled up with zeros to ten, the length that the schema test lists for the
    // second row of m_ZakoTable090. The existing values stay in front.
    EXPECT_EQ(members[1].m_Params, (std::vector<float>{1, 2, 3, 0, 0, 0, 0, 0, 0, 0}));

    manager->checkParameter();
    EXPECT_TRUE(logs.contains("[EntryTable:0] : 撃ち返し弾の設定が不正の可能性があります."));
    EXPECT_FALSE(logs.contains("[EntryTable:1]"));
    EXPECT_EQ(manager->EntryTableStr(), (std::vector<std::string>{"EN_0001:Lv.5", "Rock", ""}));

    Play::cBulletLaunchBase a, b;
    b.m_LaunchAimPlayer = !a.m_LaunchAimPlayer;
    EXPECT_TRUE(mbRUDUManager::checkNearBulletBase(a, b));
    // Starts again from an equal pair, so that the second comparison differs in m_SpawnRelative
    // alone. That difference makes two volleys not near, while the aim flag before it didn't
    // count.
    b = a;
    b.m_SpawnRelative = !a.m_SpawnRelative;
    EXPECT_FALSE(mbRUDUManager::checkNearBulletBase(a, b));
}

// Init throws the old gimmick sets away and makes three empty ones; SetLength brings a list to
// three and keeps what fits. Called without indices, Init picks members by the category of their
// row; with a group and member index, both work on that one member regardless of category.
TEST_F(StageEditor, GimmickSetsOfSmallEnemiesAreMadeAndCut) {
    using Set = Play::mbStageEntry::cEntryOneGimmickParameter;
    auto sets = [](std::initializer_list<int> indices) {
        std::vector<Set> made;
        for (int index : indices) made.push_back(Set{index, {1.0f, 2.0f}});
        return made;
    };
    auto indices = [](const EntryOne& member) {
        std::vector<int> found;
        for (const auto& set : member.m_GimmickParams) found.push_back(set.m_Index);
        return found;
    };
    addRow(Category::Enemy);
    addRow(Category::Boss);
    addMember(0, 1, {}).m_GimmickParams = sets({4});
    addMember(1, 1, {}).m_GimmickParams = sets({5, 6});
    addMember(9, 1, {}).m_GimmickParams = sets({7});  // a row the table doesn't have
    // Taken after the last addMember, because adding members could move the list's contents, and
    // adding groups could move the list itself.
    auto& members = groups->m_EntryGroups[0].m_One;

    // Only small enemies get three new empty sets; the others keep theirs.
    groups->InitZakoGimmickParameter();
    // The set with index 4 is gone: members of small enemies are reset, not filled up.
    EXPECT_EQ(indices(members[0]), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(members[0].m_GimmickParams[0].m_Params.empty());
    EXPECT_EQ(indices(members[1]), (std::vector<int>{5, 6}));
    EXPECT_EQ(indices(members[2]), std::vector<int>{7});

    // Cut to three, keeping the first three; a member with fewer is filled with empty sets.
    members[1].m_GimmickParams = sets({1, 2, 3, 4, 5});
    groups->SetZakoGimmickParameterLength(0, 1);
    EXPECT_EQ(indices(members[1]), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(members[1].m_GimmickParams[2].m_Params, (std::vector<float>{1.0f, 2.0f}));
    // This member's row 9 isn't in the entry table, and the fill still works: setting the length
    // doesn't look the row up.
    groups->SetZakoGimmickParameterLength(0, 2);
    EXPECT_EQ(indices(members[2]), (std::vector<int>{7, 0, 0}));

    // One member by index, whatever its category; indices outside the lists change nothing.
    groups->InitZakoGimmickParameter(0, 1);
    EXPECT_EQ(indices(members[1]), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(members[1].m_GimmickParams[0].m_Params.empty());
    // A single set serves as a marker: had any call in the loop reached this member, it would hold
    // three sets afterwards.
    members[1].m_GimmickParams = sets({8});
    // Covers a group past the end, a negative group, a member index equal to the member count, and
    // a negative member.
    for (auto [group, member] : {std::pair{1, 0}, {-1, 0}, {0, 3}, {0, -1}}) {
        groups->InitZakoGimmickParameter(group, member);
        groups->SetZakoGimmickParameterLength(group, member);
    }
    EXPECT_EQ(indices(members[1]), std::vector<int>{8});
    EXPECT_EQ(indices(members[2]), (std::vector<int>{7, 0, 0}));
}

// The manager passes a renumbering on to the editors that hold references, and reaches them and its
// file through its own accessors.
TEST_F(StageEditor, TheManagerRenumbersThroughItsEditors) {
    EXPECT_EQ(manager->BulletBaseEditor(), volleys.get());
    EXPECT_EQ(manager->BulletPatternEditor(), patterns.get());
    EXPECT_EQ(manager->GroupEditor(), groups.get());
    EXPECT_EQ(manager->EntryTable(), table.get());
    EXPECT_EQ(manager->MapEntry(), map.get());
    manager->FilePath("Assets/Tests/");
    EXPECT_EQ(manager->FilePath(), "Assets/Tests/");
    manager->FilePath("");
    EXPECT_EQ(manager->FilePath(), "Assets/");

    manager->m_RuduVersion = eRuduVersion::_0_9_3;
    patterns->m_BulletLaunchPattern = {pattern({0, 2, -1})};
    // Two volleys go in at 1: the reference 0 lies before them and stays, 2 becomes 4, and -1
    // stays none.
    manager->UpdateBulletBase(eUpdateType::Insert, 1, 2);
    EXPECT_EQ(patterns->m_BulletLaunchPattern[0]->m_BulletLaunchBaseTable, (std::vector<int>{0, 4, -1}));

    addRow(Category::Enemy, 1, 3);
    addMember(0, 1, {0, 0, 0, 3, 0, 0});
    volleys->m_BulletLaunchBase = {volley(4)};
    // One call has to reach all three holders of pattern ids. With pattern 1 deleted, the member's
    // parameter and the reflect pattern go from 3 to 2, and the volley's child id from 4 to 3.
    manager->UpdateBulletPattern(eUpdateType::Delete, 1, 1);
    EXPECT_EQ(groups->m_EntryGroups[0].m_One[0].m_Params[3], 2);
    EXPECT_EQ(table->m_Table[0].m_ReflectPattern, 2);
    EXPECT_EQ(volleys->m_BulletLaunchBase[0]->m_SpawnId, 3);

    // Shifting the volley references of a list of patterns leaves the empty ones.
    PatternList list = {pattern({1, -1, 3}), nullptr};
    // Moves each volley reference by 2 except -1, and passes over the null entry in the list
    // without failing.
    mbEnemyBulletPatternEditor::updateBulletBaseId(list, 2);
    EXPECT_EQ(list[0]->m_BulletLaunchBaseTable, (std::vector<int>{3, -1, 5}));

    // A deep copy of a group shares nothing with it.
    addMember(0, 2, {1, 2}).m_GimmickParams = {{1, {0.5f}}};
    groups->m_EntryGroups[0].m_Name = "wave";
    cEntryGroup copy = mbGroupEditor::CreateGroupInstance(groups->m_EntryGroups[0]);
    EXPECT_EQ(toJson(copy).dump(), toJson(groups->m_EntryGroups[0]).dump());
    // Changes the most deeply nested list of the copy. A copy that shared its members or gimmick
    // sets with the original would change the 0.5 there too.
    copy.m_One[1].m_GimmickParams[0].m_Params[0] = 9;
    EXPECT_EQ(groups->m_EntryGroups[0].m_One[1].m_GimmickParams[0].m_Params[0], 0.5f);
    EXPECT_EQ(groups->BossBattleName().size(), 4u);
    EXPECT_EQ(groups->BossBattleName()[0], "ステージボス戦");
}

// Ids of 0 or below mean an empty slot and are rewritten to -1 by the check, which succeeds as
// long as one real unit remains.
TEST_F(StageEditor, TestPartyShape) {
    auto party = GameObject::create("Party")->addComponent<mbRuduPartyEditor>();
    party->m_PartyList.resize(4);
    const int64_t ids[] = {12, 0, -5, 30};
    for (size_t i = 0; i < 4; ++i) party->m_PartyList[i].unit_id = ids[i];
    EXPECT_TRUE(party->checkPartyInfo());
    std::vector<int64_t> sent;
    for (const auto& unit : party->m_PartyList) sent.push_back(unit.unit_id);
    EXPECT_EQ(sent, (std::vector<int64_t>{12, -1, -1, 30}));
    for (auto& unit : party->m_PartyList) unit.unit_id = 0;
    // With all four ids at 0 no unit is left, so the party is refused.
    EXPECT_FALSE(party->checkPartyInfo());
    party->m_PartyList.resize(2);
    // Brings a party of two back to four slots; the added ones carry -1 as their unit id.
    party->setPartyList();
    EXPECT_EQ(party->m_PartyList.size(), 4u);
    EXPECT_EQ(party->m_PartyList[3].unit_id, -1);
}

}  // namespace
}  // namespace Braxo::Testing::StageEditorData
