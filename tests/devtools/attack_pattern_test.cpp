// The attack-pattern tool's records: labels, conversions to and from the battle's launch records,
// renumbering after one insert or delete, and the launch point table.
#include <gtest/gtest.h>

#include "devtools/attack_pattern_records.h"
#include "engine/scene/game_object.h"
#include "server/session_fixture.h"

namespace Braxo::Testing::AttackPatternTool {
namespace {

using namespace Braxo::Tool::PAT;

// Checks conversions between the battle's launch records and the player form, then the editors
// whose lists refer to each other by number. A volley's m_SpawnId points to a pattern and a
// pattern's table points to volleys, so an insert or delete in one list has to renumber the
// references kept in the other. The attack editor's table has one entry per launch point and is
// resized with the pattern list at hand.
TEST(AttackPatternRecords, LabelsByGroupsOfTen) {
    EXPECT_EQ(groupLabel(0, "name"), "0~9/0:name");
    EXPECT_EQ(groupLabel(10, "name"), "10~19/10:name");
    EXPECT_EQ(groupLabel(23, "Arrow"), "20~29/23:Arrow");
}

TEST(AttackPatternRecords, ConversionsKeepWhatTheyCarry) {
    Play::cBulletLaunchBase battle;
    // The battle record keeps a flag beside the id, while the player record says "no spawn" with
    // an id of -1. With the flag off, the 4 is dropped on the way in.
    battle.m_UseSpawn = false;
    battle.m_SpawnId = 4;
    battle.m_GuidanceSwitch = true;
    auto player = mbPlayerBulletBaseEditor::CreatePlayerBulletLaunchInstance(battle);
    EXPECT_EQ(player->m_SpawnId, -1);
    EXPECT_TRUE(player->m_GuidanceSwitch);  // homing survives the way in, and the copy
    EXPECT_TRUE(mbPlayerBulletBaseEditor::CreateBulletInstance(*player)->m_GuidanceSwitch);

    player->m_SpawnId = 4;
    player->m_LaunchRangeAngle = 90;
    auto back = mbPlayerBulletBaseEditor::CreateBulletLaunchInstance(*player);
    EXPECT_TRUE(back->m_UseSpawn);
    EXPECT_EQ(back->m_SpawnId, 4);
    // The same angle is m_LaunchRangeAngle in the player record and m_LaunchCenterAngle in the
    // battle record, so each conversion has to cross the names.
    EXPECT_EQ(back->m_LaunchCenterAngle, 90);
    EXPECT_TRUE(back->m_GuidanceSwitch);
    EXPECT_EQ(mbPlayerBulletBaseEditor::CreatePlayerBulletLaunchInstance(*back)->m_LaunchRangeAngle, 90);
    // The flag is worked out from the id on the way back: 4 turned it on above, 0 turns it off.
    player->m_SpawnId = 0;
    EXPECT_FALSE(mbPlayerBulletBaseEditor::CreateBulletLaunchInstance(*player)->m_UseSpawn);

    cPlayerBulletLaunchPattern pattern("p");
    auto copy = mbPlayerBulletPatternEditor::CreatePlayerBulletPatternInstance(pattern);
    (*copy->m_BulletLaunchBaseTable)[0] = 7;
    EXPECT_EQ((*pattern.m_BulletLaunchBaseTable)[0], 7);  // the copy shares its volley table
    auto battlePattern = mbPlayerBulletPatternEditor::CreateBulletLaunchPatternInstance(pattern, 2);
    EXPECT_EQ(battlePattern->m_LaunchPoint, 2);
    // The battle pattern holds its table by value. The 7 written through the copy arrives here
    // because both player patterns point at one table.
    EXPECT_EQ(battlePattern->m_BulletLaunchBaseTable, std::vector<int>{7});
}

class AttackPatternEditors : public SessionStateTest {
  protected:
    AttackPatternEditors() {
        auto host = GameObject::create("Editors");
        volleys = host->addComponent<mbPlayerBulletBaseEditor>();
        patterns = host->addComponent<mbPlayerBulletPatternEditor>();
        attack = host->addComponent<mbPlayerAttackPatternEditor>();
        attack->m_BulletPatternEditor = patterns;
    }
    Ref<mbPlayerBulletBaseEditor> volleys;
    Ref<mbPlayerBulletPatternEditor> patterns;
    Ref<mbPlayerAttackPatternEditor> attack;
};

TEST_F(AttackPatternEditors, RenumberingAfterOneInsertOrDelete) {
    struct Case {
        eUpdateType type;
        std::vector<int> after;
    };
    // With number 2 touched, {2, 3, 1} covers equal, above and below. Delete turns the reference
    // to 2 itself into 0, lowers 3 to 2 and leaves 1; insert leaves 2 and 1 and raises 3 to 4.
    const Case cases[] = {{eUpdateType::Delete, {0, 2, 1}}, {eUpdateType::Insert, {2, 4, 1}}};
    for (const auto& c : cases) {
        volleys->m_BulletLaunchBase.clear();
        for (int id : {2, 3, 1}) {
            auto v = std::make_shared<cPlayerBulletLaunchBase>();
            v->m_SpawnId = id;
            volleys->m_BulletLaunchBase.push_back(v);
        }
        // Here the change is in the pattern list, so the volleys' spawn ids move; UpdateBulletBase
        // below is the other direction, for the volley numbers in a pattern's table.
        volleys->UpdateBulletPattern(c.type, 2);
        std::vector<int> ids;
        for (const auto& v : volleys->m_BulletLaunchBase) ids.push_back(v->m_SpawnId);
        EXPECT_EQ(ids, c.after);

        auto p = std::make_shared<cPlayerBulletLaunchPattern>();
        *p->m_BulletLaunchBaseTable = {2, 3, 1};
        patterns->m_BulletLaunchPattern = {p};
        patterns->UpdateBulletBase(c.type, 2);
        EXPECT_EQ(*p->m_BulletLaunchBaseTable, c.after);
    }
}

TEST_F(AttackPatternEditors, SetDefaultReplacesOneRecordInItsList) {
    auto named = [](const char* name) {
        auto v = std::make_shared<cPlayerBulletLaunchBase>();
        v->m_Name = name;
        v->m_SpawnId = 4;
        return v;
    };
    volleys->m_BulletLaunchBase = {named("a"), named("b")};
    // Keeps the pointer, so the checks below prove that the neighbour is still the same record and
    // not just an equal one.
    const auto kept = volleys->m_BulletLaunchBase[0];
    volleys->SetDefault(1);
    EXPECT_EQ(volleys->m_BulletLaunchBase[0], kept);
    EXPECT_EQ(volleys->m_BulletLaunchBase[1]->m_Name, cPlayerBulletLaunchBase().m_Name);
    EXPECT_EQ(volleys->m_BulletLaunchBase[1]->m_SpawnId, cPlayerBulletLaunchBase().m_SpawnId);

    patterns->m_BulletLaunchPattern = {std::make_shared<cPlayerBulletLaunchPattern>("wide fan")};
    *patterns->m_BulletLaunchPattern[0]->m_BulletLaunchBaseTable = {3, 5};
    patterns->SetDefault(0);
    EXPECT_EQ(patterns->m_BulletLaunchPattern[0]->m_Name, "name");
    EXPECT_EQ(*patterns->m_BulletLaunchPattern[0]->m_BulletLaunchBaseTable,
              *cPlayerBulletLaunchPattern().m_BulletLaunchBaseTable);

    // An index outside the list changes nothing.
    for (int index : {-1, 2}) {
        // 2 is one past the last volley, the nearest index that a wrong upper bound would let
        // through.
        volleys->SetDefault(index);
        patterns->SetDefault(index);
    }
    EXPECT_EQ(volleys->m_BulletLaunchBase.size(), 2u);
    EXPECT_EQ(volleys->m_BulletLaunchBase[0], kept);
    EXPECT_EQ(patterns->m_BulletLaunchPattern.size(), 1u);
}

TEST_F(AttackPatternEditors, LaunchPointTableFollowsTheUnit) {
    // The added entries are null pointers, so the attack editor can use the list's length here but
    // no record in it.
    patterns->m_BulletLaunchPattern.resize(8);
    attack->m_BulletLaunchPatternTable = {5, 6};
    // Growing keeps 5 and 6 and fills only the new places; shrinking to 1 below cuts from the end.
    attack->SetBulletLaunchPatternTableNum(4);
    EXPECT_EQ(attack->m_BulletLaunchPatternTable, (std::vector<int32_t>{5, 6, 8, 0}));
    attack->SetBulletLaunchPatternTableNum(1);
    EXPECT_EQ(attack->m_BulletLaunchPatternTable, std::vector<int32_t>{5});
}

}  // namespace
}  // namespace Braxo::Testing::AttackPatternTool
