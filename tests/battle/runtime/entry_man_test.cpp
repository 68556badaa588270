/*
 * Exercises the manager that creates enemies, bosses, gimmicks and effects in a battle, along with
 * its looping sounds and tutorial routines. Most tests put the manager on a scene object, let one
 * step run so that it sets itself up, then call its methods and read its fields directly. Small
 * hand-made entry tables take the place of a stage's rows, and a template is put into its slot
 * wherever something must really be created. The tutorial tests start a routine and drive it with
 * steps, taps and flags. Session data, singletons and platform services outlive a test, so tests
 * that change them put them back or clear them.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "../party/party_fixture.h"
#include "../pointer_feed.h"
#include "battle/controller/player_input.h"
#include "battle/effects/material_color.h"
#include "battle/hud/ui_man.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/map_entry.h"
#include "battle/runtime/stage_entry.h"
#include "core/platform.h"
#include "engine/device/prefs.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "runtime_fixture.h"
#include "server/global_value.h"
#include "server/records/stage_play_records.h"

namespace Braxo::Play::BattleTesting {
namespace {

using eCategory = mbEntryTable::eCategory;

// Adds three things to the runtime fixture that tests take as needed: device preferences in a
// temporary folder, a tutorial battle and a manager that has run its first step.
class EntryManTest : public RuntimeTest {
  protected:
    ~EntryManTest() override {
        // A null prefs means installPreferences was not called, so there is no platform or folder
        // to undo.
        if (!prefs) return;
        // The installed services hold a raw pointer to prefs, so they are replaced before it is
        // freed. The folder goes last, after the object whose file lies in it.
        Sys::Platform::install({});
        prefs.reset();
        std::filesystem::remove_all(folder);
    }
    // Creations read the effects-off option from the device's preferences.
    void installPreferences() {
        // mkdtemp writes the unique name over the six X characters, so this has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/braxo-entry-man-test-XXXXXX";
        folder = mkdtemp(pattern);
        prefs = std::make_unique<Prefs>(folder / "prefs.json");
        Sys::PlatformServices services;
        services.prefs = prefs.get();
        services.dataFolder = folder;
        Sys::Platform::install(services);
    }
    std::filesystem::path folder;
    std::unique_ptr<Prefs> prefs;

    // A battle in play with a HUD, a party of one plain unit and the unit's input for taps.
    struct TutorialBattle {
        // Members are initialized in the order of their declaration, so unit comes after party,
        // whose tables must be filled before a unit is added. The doubled parentheses make the
        // comma an operator: the tables are given first, and the result of addPlainUnit is what
        // unit binds to.
        explicit TutorialBattle(EntryManTest& test)
            : test(test),
              main(test.battleInPlay()),
              hud(GameObject::create("HUD")->addComponent<mbUIMan>()),
              party(GameObject::create("PlayerMan")->addComponent<mbPlayerMan>()),
              unit((giveFreshTables(*party), addPlainUnit(*party))) {
            // The code under test reaches main, HUD and party through these instances, so they are
            // set before any routine starts. The destructor clears them so that no later test
            // meets a pointer from this battle.
            mbTestMain::SetInstance(&main);
            mbUIMan::SetInstance(hud.get());
            mbPlayerMan::SetInstance(party.get());
            auto input = GameObject::create("Input")->addComponent<mbPlayerInput>();
            input->setEnabled(false);  // only its tap test is used
            installInput(test.engine);
            Input::setScreenSize(576, 1024);
            // The taps are sent as mouse events, so the input is told that there is no touch
            // screen.
            Input::setTouchSupported(false);
        }
        ~TutorialBattle() {
            mbPlayerMan::SetInstance(nullptr);
            mbUIMan::SetInstance(nullptr);
            mbTestMain::SetInstance(nullptr);
        }
        // Press and release each get a step of their own, so the input sees one frame with the
        // pointer down and one with it up. A tap therefore costs two steps.
        void tap() {
            ::Braxo::Test::feedPointer(EventKind::PointerDown, {10, 10});
            test.step();
            ::Braxo::Test::feedPointer(EventKind::PointerUp, {10, 10});
            test.step();
        }
        EntryManTest& test;
        mbTestMain& main;
        Ref<mbUIMan> hud;
        Ref<mbPlayerMan> party;
        // A reference, not a copy: setting hP through it changes the very record that addPlainUnit
        // handed out.
        cPlayerInformation& unit;
    };

    // The step lets the new component do its start work, so the caller gets a manager whose slots
    // are already sized. Preferences and camera, where a test needs them, are set up before this
    // call.
    mbEntryMan& manager() {
        auto man = GameObject::create("Spawn")->addComponent<mbEntryMan>();
        step();
        return *man;
    }
};

TEST_F(EntryManTest, SlotsOfEnemiesAndBosses) {
    mbEntryMan& man = manager();
    EXPECT_EQ(man.m_EnemyCount1, 228);  // ids 0 to 227; 9999 is the one extra id
    EXPECT_EQ(man.m_EnemyOrgs.size(), 328u);
    EXPECT_EQ(man.GetEnemyIndex(5), 5);
    // An ordinary id is its own slot, but 9999 as an index would lie far outside the 328 slots, so
    // it is mapped to the last one, 327.
    EXPECT_EQ(man.GetEnemyIndex(9999), 327);
    EXPECT_EQ(man.m_GimmickOrgs.size(), 157u);
    EXPECT_EQ(man.m_MonsterGimmickOrgs.size(), 27u);
    EXPECT_EQ(man.m_StageGimmickOrgs.size(), 13u);
    EXPECT_EQ(man.ENEMY_ACT_NUM, 7);
    EXPECT_EQ(man.GIMMICK_ACT_NUM, 30);
    EXPECT_EQ(man.MONSTER_GIMMICK_ACT_NUM, 11);
    EXPECT_EQ(man.GetBossId2Idx(GM::eBossId::None), 0);
    EXPECT_EQ(man.GetBossId2Idx(static_cast<GM::eBossId>(1)), 1);
    // An id that is not listed gives -1, which differs from the valid 0 of None and must be tested
    // before it is used as an index.
    EXPECT_EQ(man.GetBossId2Idx(static_cast<GM::eBossId>(500)), -1);
    // None takes a place among the ids but needs no template, so the template list is one shorter.
    EXPECT_EQ(man.m_BossOrgs.size(), man.m_BossIds.size() - 1);
    EXPECT_EQ(mbEntryMan::Instance(), &man);
}

// These methods work from their arguments alone, so a bare manager without a scene or a step is
// enough.
TEST(EntryMan, BorderPositionsAndCriteria) {
    mbEntryMan man;
    Bounds bounds;
    bounds.center = Vector3(0.5f, 0, -1);
    bounds.extents = Vector3(2, 1, 3);
    // e - c + 0.5 on both sides of an axis.
    EXPECT_EQ(man.GetBorderPos(bounds, mbEntryMan::RIGHT), Vector3(2, 0, 0));
    // The left side is the right one with its sign turned, not measured anew from the centre: 2 -
    // 0.5 + 0.5 gives x = 2 and -2. Along z, 3 + 1 + 0.5 gives 4.5 and -4.5.
    EXPECT_EQ(man.GetBorderPos(bounds, mbEntryMan::LEFT), Vector3(-2, 0, 0));
    EXPECT_EQ(man.GetBorderPos(bounds, mbEntryMan::FORWARD), Vector3(0, 0, 4.5f));
    EXPECT_EQ(man.GetBorderPos(bounds, mbEntryMan::LEFT_BACK), Vector3(-2, 0, -4.5f));
    EXPECT_EQ(man.GetBorderPos(bounds, mbEntryMan::NONE), Vector3());
    // The second value decides. When it is missing the result is 1, while a written 0 gives 0, so
    // a missing slot is not the same as a zero one. 1.7 and 4 both end as 1.
    EXPECT_EQ(mbEntryMan::GetCriteria({}), 1);
    EXPECT_EQ(mbEntryMan::GetCriteria({3, 0}), 0);
    EXPECT_EQ(mbEntryMan::GetCriteria({3, 1.7f}), 1);
    EXPECT_EQ(mbEntryMan::GetCriteria({3, 4}), 1);
}

TEST_F(EntryManTest, TheBorderOffsetGoesBeyondTheScreenEdge) {
    battleCamera();
    mbEntryMan& man = manager();
    EXPECT_EQ(man.GetBorderOffset(mbEntryMan::NONE, 50), Vector3());
    // Only axis and sign are checked, as the length depends on the camera: forward goes along +z,
    // left along -x, where z may be off by up to 0.5.
    Vector3 forward = man.GetBorderOffset(mbEntryMan::FORWARD, 102.4f);
    EXPECT_NEAR(forward.x, 0, 1e-3);
    EXPECT_GT(forward.z, 0);
    Vector3 left = man.GetBorderOffset(mbEntryMan::LEFT, 57.6f);
    EXPECT_LT(left.x, 0);
    EXPECT_NEAR(left.z, 0, 0.5f);
}

TEST_F(EntryManTest, ChestsDrawByWeight) {
    mbEntryMan& man = manager();
    auto& session = Sys::cGlobalValue::instance();
    // The stage data belongs to the global session, so the old pointer is kept and put back at the
    // end. The checks in between are all EXPECT, which do not leave the test early, so the last
    // line is reached even when one fails.
    auto saved = session.stageData;
    session.stageData = std::make_shared<Network::cStartStageResponse>();
    EXPECT_EQ(man.LotteryChest(mbEntryMan::eChestType::Small), -1);  // an empty list
    session.stageData->treasure_list.small_box.resize(3);
    // Only the middle entry has a weight, so each draw must land on index 1. The repeats give a
    // wrong pick of an entry with no weight a chance to show.
    session.stageData->treasure_list.small_box[1].drop_count = 5;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(man.LotteryChest(mbEntryMan::eChestType::Small), 1);
    // Filling the small list must not leak into the other types, which still give -1.
    EXPECT_EQ(man.LotteryChest(mbEntryMan::eChestType::Coin), -1);
    EXPECT_EQ(man.LotteryChest(mbEntryMan::eChestType::None), -1);
    // Compared by address: the call hands out the session's own list, not a copy, so the pointer
    // is good only as long as this stage data lives.
    EXPECT_EQ(man.GetTreasureInfo(mbEntryMan::eChestType::Large),
              &session.stageData->treasure_list.large_box);
    session.stageData = saved;
}

TEST_F(EntryManTest, MimicsBecomeEnemiesOfTheirSize) {
    mbEntryMan& man = manager();
    auto table = GameObject::create("Stage")->addComponent<mbEntryTable>();
    // LotteryMimic answers with a zero-based row of this table, not with an enemy id: size 1 finds
    // row 1 with enemy 72, and size 2 finds row 3 with enemy 79. Row 0, a plain enemy, and row 2,
    // a gimmick, are there to be passed over.
    table->m_Table = {
        {eCategory::Enemy, 3}, {eCategory::Enemy, 72}, {eCategory::MapGimmick, 77}, {eCategory::Enemy, 79}};
    man.m_EntryTable = table;
    EXPECT_EQ(man.LotteryMimic(1), 1);
    EXPECT_EQ(man.LotteryMimic(2), 3);
    // Repeated because the pick may differ from call to call; the plain enemy in row 0 must never
    // come up.
    for (int i = 0; i < 10; ++i) EXPECT_NE(man.LotteryMimic(0), 0);
    // No row fits this size, which gives -1 and not a row to fall back on.
    EXPECT_EQ(man.LotteryMimic(3), -1);
}

TEST_F(EntryManTest, ABossRowWithoutItsTemplateCreatesNothing) {
    mbEntryMan& man = manager();
    auto table = GameObject::create("Stage")->addComponent<mbEntryTable>();
    table->m_Table = {{eCategory::SpecialCommand, 1}};
    man.m_EntryTable = table;
    // No boss template was put in, so the call has to come back empty-handed instead of copying
    // nothing.
    EXPECT_FALSE(man.EntryBoss(1, 0, Vector3(), Quaternion::identity(), {}, {}, mbEntryMan::NONE, 0, 0));
    // Companion separators never address a fourth body.
    for (int i = 0; i < 5; ++i)
        man.EntryBoss(6, 0, Vector3(), Quaternion::identity(), {}, {}, mbEntryMan::NONE, 0, 0);
    EXPECT_EQ(man.m_BossIdx, 0);  // nothing was created, so nothing moved on
    // A gimmick may consist of several parts, so here a failure shows as an empty list.
    EXPECT_TRUE(
        man.EntryGimmick(1, 0, Vector3(), Quaternion::identity(), {}, {}, mbEntryMan::NONE, 0, 0).empty());
}

TEST_F(EntryManTest, LoopingSoundsAreHeldPerId) {
    mbEntryMan& man = manager();
    using Sys::eSeId;
    const auto a = static_cast<eSeId>(338), b = static_cast<eSeId>(339);
    // Each call adds a holder, but an id takes just one table entry: three calls with two ids make
    // two entries, and the first one counts 2.
    man.PlaySe(a);
    man.PlaySe(a);
    man.PlaySe(b);
    EXPECT_EQ(man.m_SeTblNum, 2);
    EXPECT_EQ(man.m_SeCount[0], 2);
    // The first stop lowers the count from 2 to 1 and keeps the entry; the second brings it to 0
    // and removes it.
    man.StopSe(a);
    EXPECT_EQ(man.m_SeTblNum, 2);
    man.StopSe(a);
    EXPECT_EQ(man.m_SeTblNum, 1);
    EXPECT_EQ(man.m_SeTbl[0], b);  // later entries move down
    man.StopSe(a);                 // nobody holds it: nothing
    EXPECT_EQ(man.m_SeTblNum, 1);
    // The ids 400 to 419 join the remaining b, which makes 21 entries, and the table must have
    // room for all of them.
    for (int i = 0; i < 20; ++i) man.PlaySe(static_cast<eSeId>(400 + i));
    EXPECT_EQ(man.m_SeTblNum, 21);
    EXPECT_GE(man.m_SeTbl.size(), 21u);
}

TEST_F(EntryManTest, TheCensusCountsOnlyTheMembersOfEachBlock) {
    mbEntryMan& man = manager();
    auto stage = GameObject::create("Stage");
    auto table = stage->addComponent<mbEntryTable>();
    table->m_Table = {{eCategory::Enemy, 7, 1}, {eCategory::Enemy, 9, 1}};
    auto script = stage->addComponent<mbStageEntry>();
    mbStageEntry::cEntryInfo block;
    block.m_Size = 1;  // the second member lies beyond the block
    // The vector holds two members, so a count by its length instead of m_Size would reach enemy 9
    // as well.
    block.m_One.resize(2);
    block.m_One[0].m_Index = 0;
    block.m_One[1].m_Index = 1;
    script->m_Data = {block};
    script->m_Size = 1;
    // Table and script sit on the same stage object, which is all that the manager is given here.
    man.m_StageObj = stage;
    std::vector<float> hits;
    std::vector<int> kind;
    man.CheckSpecialSpec(hits, kind);
    // No row names enemy 0, yet slot 0 reads 1: it goes up along with the slot of the counted
    // enemy, 7.
    EXPECT_EQ(man.m_EnemyCounts[0], 1);
    EXPECT_EQ(man.m_EnemyCounts[7], 1);
    EXPECT_EQ(man.m_EnemyCounts[9], 0);
}

TEST_F(EntryManTest, WallRowsAndIceWallsLayTheirParts) {
    installPreferences();
    mbEntryMan& man = manager();
    auto table = GameObject::create("Stage")->addComponent<mbEntryTable>();
    table->m_Table = {{eCategory::MapGimmick, 152, 1}};  // a rotating saw wall, template 151
    // No step runs between here and the first use of the table, so its start work is called by
    // hand.
    table->_Start();
    man.m_EntryTable = table;
    auto org = GameObject::createTemplate("SawWall");
    // The slot is one less than the id in the row: 152 uses 151.
    man.m_GimmickOrgs[151] = Ref<GameObject>(org);
    const float p = 2.4f;  // the gimmick table's pillar spacing
    const Vector3 at(1, 0.2f, 4);
    // Returns the positions of the created parts in the order of the returned list. A null part
    // becomes (-99, -99, -99), which matches no expected place, so a failed creation shows as a
    // difference and not as a crash.
    auto partsOf = [&](int act, std::vector<float> vals) {
        std::vector<Vector3> where;
        for (auto& part :
             man.EntryGimmick(act, 0, at, Quaternion::identity(), {}, vals, mbEntryMan::NONE, 0, 0))
            where.push_back(part ? part->transform().position() : Vector3(-99, -99, -99));
        return where;
    };
    using V = std::vector<Vector3>;
    constexpr int SAW = 22, CLOSING = 23, ICE = 28;
    // For the saw wall slot 2 is the number of parts and slot 8 the direction: 2 runs along +z, 1
    // along +x. With three parts at a spacing of 2.4 the last one stands 4.8 beyond the first.
    EXPECT_EQ(partsOf(SAW, {0, 0, 3, 0, 0, 0, 0, 0, 2}),
              (V{at, at + Vector3(0, 0, p), at + Vector3(0, 0, 2 * p)}));
    EXPECT_EQ(partsOf(SAW, {0, 0, 2, 0, 0, 0, 0, 0, 1}), (V{at, at + Vector3(p, 0, 0)}));
    EXPECT_EQ(partsOf(SAW, {0, 0, 1}), V{at});
    // The closing wall takes its number of parts from slot 0 instead of slot 2. With 7 in slot 6
    // the second part stands one unit further on each axis.
    EXPECT_EQ(partsOf(CLOSING, {2, 0, 0, 0, 0, 0, 7}), (V{at, at + Vector3(1, 1, 1)}));
    // Slots that are missing read 0: one part, and an ice wall with no pattern has none.
    EXPECT_EQ(partsOf(SAW, {}), V{at});
    EXPECT_EQ(partsOf(CLOSING, {}), V{at});
    EXPECT_TRUE(partsOf(ICE, {}).empty());
    // Ice walls: slot j + 1 holds grid rows 2j and 2j + 1, bit 0 the leftmost column; spacing (3, 3).
    EXPECT_EQ(partsOf(ICE, {0, 3}), (V{at + Vector3(0, 0, 18), at + Vector3(3, 0, 18)}));
    // 256 is bit 8, the leftmost column of the odd row. Slot 4 means j = 3, so that row is 7, and
    // counting down from row 0 at z = 18 it lies at 18 - 7 x 3 = -3.
    EXPECT_EQ(partsOf(ICE, {0, 0, 0, 0, 256}), V{at + Vector3(0, 0, -3)});
    EXPECT_TRUE(partsOf(ICE, {0, 0, 0, 0, 0}).empty());
}

TEST_F(EntryManTest, TheHitSparkBurstFollowsTheElementAdvantage) {
    struct Spread {
        int updown;
        // The result holds three bursts as speed, size and count: indices 0 to 2, 3 to 5 and 6 to
        // 8. The numbers in these names are the burst's place. The third burst's speed, index 6,
        // has no range here.
        float speed0[2], size0[2], count0[2], size1, size2[2], count2[2];
    };
    // Counts are drawn from the lower bound up to, not including, the upper one.
    const Spread table[] = {
        {1, {72, 120}, {0.36f, 0.42f}, {4, 9}, 3, {1.8f, 2.76f}, {6, 13}},
        {0, {42, 70}, {0.24f, 0.28f}, {3, 7}, 2, {1.2f, 1.84f}, {5, 10}},
        {-1, {0, 0}, {0, 0}, {0, 0}, 1.5f, {0.9f, 1.38f}, {5, 10}},
    };
    for (const Spread& row : table)
        for (int draw = 0; draw < 200; ++draw) {
            SCOPED_TRACE(row.updown);
            // The factor runs through 1, 2 and 3, so an advantage of -1, -2 or -3 must give the
            // same spread: only the sign matters.
            std::vector<float> info = mbEntryMan::HitSparkParams(row.updown * (draw % 3 + 1));
            ASSERT_EQ(info.size(), 9u);
            EXPECT_GE(info[0], row.speed0[0]);
            EXPECT_LE(info[0], row.speed0[1]);
            EXPECT_GE(info[1], row.size0[0]);
            EXPECT_LE(info[1], row.size0[1]);
            EXPECT_GE(info[2], row.count0[0]);
            EXPECT_LE(info[2], row.count0[1]);
            EXPECT_EQ(info[3], 0);  // the flash stands still, one particle of a fixed size
            EXPECT_EQ(info[4], row.size1);
            EXPECT_EQ(info[5], 1);
            EXPECT_GE(info[7], row.size2[0]);
            EXPECT_LE(info[7], row.size2[1]);
            EXPECT_GE(info[8], row.count2[0]);
            EXPECT_LE(info[8], row.count2[1]);
            // The count travels in a list of floats but must be a whole number.
            EXPECT_EQ(info[2], static_cast<int>(info[2]));
        }
}

TEST_F(EntryManTest, PooledEffectsAreOneInstanceMovedTintedAndBurstAgain) {
    installPreferences();
    battleCamera();
    mbEntryMan& man = manager();
    // An effect template of one particle system that bursts 3 particles at a time.
    auto org = GameObject::createTemplate("Effect005");
    auto tint = org->addComponent<Eff_MaterialColor>();
    auto burst = GameObject::create("Ring", &org->transform());
    auto system = burst->addComponent<ParticleSystem>();
    // Emission is off, so the burst has to be set off by the manager's call and is not left to the
    // running system.
    system->emission().enabled = false;
    // The lower and upper counts are both 3, which makes the totals below exact.
    system->emission().bursts = {ParticleBurst{0, 3, 3, 1, 0.01f, 1}};
    tint->_effParticleStartColorObj.resize(1);
    tint->_effParticleStartColorObj[0]._effMeshObj = burst;
    man.m_EffectOrgs[mbEntryMan::ENTRY_EFFECT_ID] = Ref<GameObject>(org);

    man.GenBundleEffect(Vector3(1, 0, 2), GM::eElement::Flame, mbEntryMan::ENTRY_EFFECT_ID, 1);
    auto pooled = man.m_HitEffectObj[mbEntryMan::ENTRY_EFFECT_ID];
    ASSERT_TRUE(pooled);
    EXPECT_EQ(pooled->name(), "HitEffect4");
    auto live = pooled->getComponentInChildren<Eff_MaterialColor>(true);
    EXPECT_EQ(live->_attributeID, GM::eElement::Flame);
    auto liveSystem = pooled->getComponentInChildren<ParticleSystem>(true);
    EXPECT_EQ(liveSystem->particleCount(), 3u);

    man.GenBundleEffect(Vector3(-3, 0, 5), GM::eElement::Aqua, mbEntryMan::ENTRY_EFFECT_ID, 1);
    EXPECT_EQ(man.m_HitEffectObj[mbEntryMan::ENTRY_EFFECT_ID], pooled);  // the same object again
    EXPECT_EQ(live->_attributeID, GM::eElement::Aqua);
    // No step has run since the first call, so its 3 particles are still alive and the new burst
    // adds to them: 3 + 3 = 6. A fresh or emptied instance would show 3.
    EXPECT_EQ(liveSystem->particleCount(), 6u);
    // Without a template nothing is made.
    man.GenBundleEffect(Vector3(), GM::eElement::None, mbEntryMan::DEAD2_EFFECT_ID, 1);
    // The slot of this effect was left without a template, so the pool entry stays null.
    EXPECT_FALSE(man.m_HitEffectObj[mbEntryMan::DEAD2_EFFECT_ID]);
}

TEST_F(EntryManTest, PlacingATimelineMapStartsFromItsOwnStartVelocity) {
    GameObject::create("Pos", &GameObject::create("Map")->transform());
    auto map = GameObject::create("Stage")->addComponent<mbMapEntry>();
    map->m_UseTimeLine = true;
    map->m_EndLine = 100;
    // The flat start speed lies on the ground: its y becomes z, so (0, 10) is expected below as
    // (0, 0, 10).
    map->m_StartSpeed = Vector2(0, 10);
    map->_Start();
    mbEntryMan& man = manager();
    // The map turned during play; a jump back to a time replays from the start velocity.
    map->ChangeMoveDirection(3, 5, 0, 0);
    // Speed and position are both moved away first, or the checks below could pass even if
    // SetMapTime did nothing.
    map->m_MapRoot->transform().setLocalPosition(Vector3(-30, 0, 7));
    man.SetMapTime(0);
    EXPECT_EQ(map->m_Speed, Vector3(0, 0, 10));
    EXPECT_EQ(map->m_MapRoot->transform().localPosition(), map->StartPos());
}

// The tutorial's defeat: after the fall and a wait the battle pauses for the guide's two lines, each
// taken away by a tap; then the party is revived at full life and, once the play view has shown
// the revival, the battle goes on, ready for the next defeat.
TEST_F(EntryManTest, ATutorialDefeatRevivesThePartyAfterTheGuidesTwoLines) {
    TutorialBattle battle(*this);
    mbTestMain& main = battle.main;
    auto& hud = battle.hud;
    auto& party = battle.party;
    cPlayerInformation& unit = battle.unit;
    auto tap = [&battle] { battle.tap(); };

    mbEntryMan& entry = manager();
    entry.startRoutine(entry.TutorialAction3());
    // No step has run since the routine was started, so it must set this flag before its first
    // wait.
    EXPECT_TRUE(main.TutorialPlay);
    seconds(5);
    EXPECT_FALSE(hud->isTutorialPaused());  // no defeat yet

    // The defeat is put in by hand in three places, the unit, the party and main, without any
    // enemy taking part.
    unit.hP = 0;
    party->m_HP = 0;
    main.TutorialLose = true;
    // Still running after 2.9 seconds and paused after 3.1, so the wait ends at about three.
    seconds(2.9f);
    EXPECT_FALSE(hud->isTutorialPaused());
    seconds(0.2f);
    EXPECT_TRUE(hud->isTutorialPaused());
    // The value follows the stages of the revival: 1 while the guide speaks, 2 once the party has
    // its life back, and 0 when the play view is done.
    EXPECT_EQ(hud->TutorialRevive(), 1);
    seconds(1);
    tap();
    seconds(1);
    EXPECT_EQ(party->m_HP, 0);  // one line still to go
    EXPECT_TRUE(main.TutorialLose);
    tap();
    step(2);
    EXPECT_FALSE(main.TutorialLose);
    // The party has a single unit, so its full life is that unit's boostLife.
    EXPECT_EQ(party->m_HP, unit.boostLife);
    EXPECT_EQ(hud->TutorialRevive(), 2);
    EXPECT_TRUE(hud->isReviveAction());
    EXPECT_TRUE(hud->isTutorialPaused());  // until the play view is done with the revival

    // Plays the part of the play view, which reports the end of the revival with 0; the routine
    // holds the pause until then.
    hud->setTutorialRevive(0);
    step(2);
    EXPECT_FALSE(hud->isTutorialPaused());
    EXPECT_FALSE(hud->isReviveAction());

    // The routine is not started again: the one already running must have gone back to waiting for
    // a defeat.
    main.TutorialLose = true;  // a second defeat goes the same way
    seconds(3.2f);
    EXPECT_EQ(hud->TutorialRevive(), 1);
    // The routine would go on waiting, so it is stopped before the battle object clears the
    // instances at the end of the test.
    entry.stopAllRoutines();
}

// The first-play guide: the battle stands still through its seven lines, a tap each, and goes on
// after a short wait of game time.
TEST_F(EntryManTest, TheFirstPlayGuideHoldsTheBattleThroughItsSevenLines) {
    TutorialBattle battle(*this);
    mbEntryMan& entry = manager();
    entry.startRoutine(entry.TutorialAction1());
    step();
    EXPECT_TRUE(battle.hud->isTutorialPaused());
    for (int line = 1; line <= 7; ++line) {
        seconds(1);
        EXPECT_TRUE(battle.hud->isTutorialPaused()) << line;
        // With a time scale of 0 game time stands still, but frames go on, so the tap that follows
        // is still read.
        EXPECT_EQ(gameTime().timeScale(), 0) << line;
        battle.tap();
    }
    step();
    EXPECT_TRUE(battle.hud->isTutorialPaused());  // the short wait after the lines
    // This wait counts game time, which would never pass at a scale of 0, so the scale has to be
    // back before the HUD's pause is lifted.
    seconds(0.6f);
    EXPECT_FALSE(battle.hud->isTutorialPaused());
    EXPECT_EQ(gameTime().timeScale(), 1);
}

}  // namespace
}  // namespace Braxo::Play::BattleTesting
