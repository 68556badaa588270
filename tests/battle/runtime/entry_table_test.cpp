/*
 * Checks how mbEntryTable turns rows of category and kind into gimmick ids, parameters, elements
 * and attacks. The row tests fill m_Table by hand and then call _Start, which works out m_Index
 * from the rows. The gimmick getters go from a row through m_Index to m_GimmickId and
 * m_GimmickTable, so those three must agree. The kind conversions and the name parsing need no
 * game object and run without the fixture.
 */
#include <gtest/gtest.h>

#include "battle/runtime/entry_table.h"
#include "content/master/enemy_data.h"
#include "runtime_fixture.h"

namespace Braxo::Play::BattleTesting {
namespace {

using GM::eGimmickId;
using eCategory = mbEntryTable::eCategory;

// The same kind number means different gimmicks for a map row and a monster row: 12 is
// DamageBarrier on the map but TombStoneMake for a monster. Each case therefore states both
// answers.
TEST(EntryTable, RecordKindsOfMapAndMonsterGimmicks) {
    struct Case {
        int kind;
        eGimmickId map, monster;
    };
    // The cases sit where an answer changes: the map side goes from DamageBarrier at 17 to
    // DamageFloor at 18, the monster side from TombStoneMake at 18 to MineMake at 19. Kinds 29 and
    // -1 must give None on both sides.
    const Case cases[] = {
        {0, eGimmickId::None, eGimmickId::None},
        {1, eGimmickId::None, eGimmickId::Shield},
        {8, eGimmickId::None, eGimmickId::None},
        {10, eGimmickId::None, eGimmickId::TombStoneMake},
        {11, eGimmickId::Generator, eGimmickId::MineMake},
        {12, eGimmickId::DamageBarrier, eGimmickId::TombStoneMake},
        {17, eGimmickId::DamageBarrier, eGimmickId::TombStoneMake},
        {18, eGimmickId::DamageFloor, eGimmickId::TombStoneMake},
        {19, eGimmickId::DamageFloor, eGimmickId::MineMake},
        {21, eGimmickId::DamageFloor, eGimmickId::MineMake},
        {22, eGimmickId::SlowMagicCircle, eGimmickId::MineMake},
        {23, eGimmickId::ShootingArrow, eGimmickId::MineMake},
        {24, eGimmickId::Mine, eGimmickId::PainTrail},
        {25, eGimmickId::Treasure, eGimmickId::PainTrail},
        {26, eGimmickId::Mimic, eGimmickId::PainTrail},
        {27, eGimmickId::ShootingLaser, eGimmickId::PainTrail},
        {28, eGimmickId::ShootingLaser, eGimmickId::None},
        {29, eGimmickId::None, eGimmickId::None},
        {-1, eGimmickId::None, eGimmickId::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mbEntryTable::ConvMapGimmick(c.kind), c.map) << c.kind;
        EXPECT_EQ(mbEntryTable::ConvMonsterGimmick(c.kind), c.monster) << c.kind;
    }
}

// Needs a suite name other than EntryTable, because GoogleTest does not allow TEST and TEST_F to
// share one suite.
class EntryTableTest : public RuntimeTest {};

TEST_F(EntryTableTest, LookUpsOutsideTheTableAnswerNeutralValues) {
    auto table = GameObject::create("Stage")->addComponent<mbEntryTable>();
    table->m_Table = {{eCategory::SpecialCommand, 8, 0, 3, 2.5f, true}};
    table->_Start();
    // The table has one row, so 0 is the sole valid index; 1 is the first past the end.
    for (int index : {-1, 1, 100}) {
        EXPECT_EQ(table->GetCategory(index), eCategory::None);
        EXPECT_EQ(table->GetKind(index), 0);
        // The neutral pattern is -1 and the neutral interval 1, so a caller must not test for zero
        // to detect a missing row.
        EXPECT_EQ(table->GetReflectPattern(index), -1);
        EXPECT_EQ(table->GetReflectInterval(index), 1.0f);
        EXPECT_FALSE(table->GetDontPopWhenBossAlive(index));
        EXPECT_EQ(table->GetEnemyParam(index), nullptr);
        EXPECT_EQ(table->GetElement(index), GM::eElement::None);
        EXPECT_EQ(table->GetAttack(index), 0);
    }
    EXPECT_EQ(table->GetKind(0), 8);
    EXPECT_EQ(table->GetReflectPattern(0), 3);
    EXPECT_EQ(table->GetReflectInterval(0), 2.5f);
    EXPECT_TRUE(table->GetDontPopWhenBossAlive(0));
    // A special command has no parameters of any kind.
    EXPECT_EQ(table->GetBossParam(0), nullptr);
    EXPECT_EQ(table->GetGimmickParam(0), nullptr);
}

TEST_F(EntryTableTest, GimmickRowsWithoutARecordKindGetIndexMinusOne) {
    auto table = GameObject::create("Stage")->addComponent<mbEntryTable>();
    // A rock (no record kind), an invisibility (none either), a stage gimmick and a command.
    table->m_Table = {{eCategory::MapGimmick, 1, 1},
                      {eCategory::MonsterGimmick, 8, 1},
                      {eCategory::StageGimmick, 3, 1},
                      {eCategory::SpecialCommand, 1, 1}};
    table->_Start();
    // Both gimmick rows are counted although neither gets an index, so the count can exceed the
    // number of slots in use.
    EXPECT_EQ(table->m_GimmickCount, 2);
    EXPECT_EQ(table->m_Index, (std::vector<int32_t>{-1, -1, 0, 0}));
    // Asserted, since the next check reads element 0 and would run past an empty vector.
    ASSERT_EQ(table->m_GimmickId.size(), 2u);
    EXPECT_EQ(table->m_GimmickId[0], eGimmickId::None);  // never filled: no row had a record kind
    // Row 0 has index -1, which has to yield null instead of being used as a position in the
    // records.
    EXPECT_EQ(table->GetGimmickParam(0), nullptr);
    EXPECT_EQ(table->GetElement(0), GM::eElement::None);
    EXPECT_EQ(table->GetAttack(1), 0);
}

TEST(EntryTable, JapaneseNamesParseAsTheirValues) {
    // The aliases have to be registered before the Japanese names are parsed.
    addEntryTableNameAliases();
    EXPECT_EQ(parseEnum<mbEntryTable::eCategory>("エネミーボス"), eCategory::Boss);
    EXPECT_EQ(parseEnum<mbEntryTable::eMapGimmickKind>("氷の壁ｘ汎用"),
              mbEntryTable::eMapGimmickKind::IceWallGeneric);
    EXPECT_EQ(parseEnum<mbEntryTable::eBossAction>("仲間区切り"),
              mbEntryTable::eBossAction::CompanionSeparator);
    EXPECT_EQ(enumName(mbEntryTable::eMapGimmickKind::WormholeCaveWind), "WormholeCaveWind");
    // Rows store their kind as a plain integer, so a new enumerator placed before this one would
    // shift the meaning of existing rows.
    EXPECT_EQ(static_cast<int>(mbEntryTable::eMapGimmickKind::WormholeCaveWind), 45);
}

// A gimmick row reads its element and attack from its typed record; a shield has an element and no
// attack, and a record of another kind than the row's gimmick gives neither.
TEST_F(EntryTableTest, GimmickRowsReadElementAndAttackFromTheirRecord) {
    auto table = GameObject::create("Stage")->addComponent<mbEntryTable>();
    table->m_Table = {
        {eCategory::MapGimmick, 12, 1}, {eCategory::MonsterGimmick, 1, 1}, {eCategory::MapGimmick, 24, 1}};
    table->_Start();
    // Map and monster gimmicks share one numbering in row order.
    ASSERT_EQ(table->m_Index, (std::vector<int32_t>{0, 1, 2}));
    const GM::cGimmickData plain{};
    auto barrier = std::make_shared<GM::cGimmickData_DamageBarrier>(plain);
    barrier->element = GM::eElement::Aqua;
    barrier->attack = 120;
    auto shield = std::make_shared<GM::cGimmickData_Shield>(plain);
    shield->element = GM::eElement::Dark;
    // Set after _Start, which prepares the index these two lists are read through; slot i of both
    // belongs to the row whose index is i.
    table->m_GimmickId = {eGimmickId::DamageBarrier, eGimmickId::Shield, eGimmickId::Mine};
    table->m_GimmickTable = {barrier, shield, barrier};
    EXPECT_EQ(table->GetElement(0), GM::eElement::Aqua);
    EXPECT_EQ(table->GetAttack(0), 120);
    EXPECT_EQ(table->GetElement(1), GM::eElement::Dark);
    EXPECT_EQ(table->GetAttack(1), 0);
    // Slot 2 holds the barrier record with Aqua and 120, but its id is Mine, so neither value may
    // come through.
    EXPECT_EQ(table->GetElement(2), GM::eElement::None);
    EXPECT_EQ(table->GetAttack(2), 0);
}

}  // namespace
}  // namespace Braxo::Play::BattleTesting
