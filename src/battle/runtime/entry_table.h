// The stage's table of everything that can appear in it: each row names a small enemy, a boss, a map
// gimmick, a monster gimmick, a special command, a stage gimmick or a unit boss with its level and
// reflect settings. The stage script points to rows by index; the parameters of each row are built
// once when the battle starts.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "content/gm_enums.h"
#include "engine/scene/component.h"

namespace Braxo::GM {
// Holds the rows of a battle stage and hands out, for a row index, either the row's own settings
// or the enemy, boss or gimmick parameters that belong to it. A row carries a category and a plain
// number, and the category decides how that number is read. _Start turns the rows into parameter
// tables and m_Index; the parameter getters are const and cannot build them, so it has to run
// first. Callers pass the row index throughout, not the position inside a parameter table. Kinds
// and actions are numbered separately, except for stage gimmicks, where both are one type.
class cEnemyParam;
class cBossParam;
class cGimmickRecord;
}  // namespace Braxo::GM

namespace Braxo::Play {

// All state is public and nothing links m_Table to the tables built from it. Code that changes a
// row after _Start has run leaves m_Index and the parameter tables as they were.
class mbEntryTable final : public Component {
    BRAXO_OBJECT(mbEntryTable, Component)
  public:
    // The stage editor's names of these enumerations are Japanese; they are kept as aliases in
    // the name tables.
    enum class eCategory : int32_t {
        // Also the default of cEntryOne::m_Category, so a row that was not filled in belongs to no
        // category instead of passing for an enemy.
        None = 0,
        Enemy = 1,
        Boss = 2,
        MapGimmick = 3,
        MonsterGimmick = 4,
        SpecialCommand = 5,
        StageGimmick = 6,
        // Unit bosses have no parameter table or count of their own, and neither do special
        // commands and stage gimmicks. m_EnemyTable, m_BossTable and m_GimmickTable are the only
        // ones.
        UnitBoss = 7,
    };
    // The same name has a different number as a kind and as an action: MiddleBossEscape is 3 here
    // and 2 in eSpecialCommandAction, ChangeMoveDirection is 8 here and 4 there. Going from one to
    // the other needs a mapping, not a cast.
    enum class eSpecialCommandKind : int32_t {
        None = 0,
        BossWarning = 1,
        ParameterCommand = 2,
        MiddleBossEscape = 3,
        WatchBehind = 4,
        WatchRight = 5,
        WatchLeft = 6,
        LinesBeforeBoss = 7,
        ChangeMoveDirection = 8,
    };
    // Values 1 to 11 line up with eZakoGimmickAction, but from 12 on there is no action of the
    // same number. TombstoneFire is 12 while the action for spawning tombstones is 10, so the
    // elemental kinds must be mapped back to their family.
    enum class eZakoGimmickKind : int32_t {
        None = 0,
        Shield = 1,
        ReflectBarrier = 2,
        SlowField = 3,
        // Pain trails have no generic form. Fire has this low number and the other elements follow
        // at 24 to 27, so adding an element offset to 4 lands on Suction and the kinds after it.
        PainTrailFire = 4,
        Suction = 5,
        Knockback = 6,
        EnergyExplosion = 7,
        Invisibility = 8,
        CloneSpawning = 9,
        TombstoneGeneric = 10,
        MineGeneric = 11,
        // From here seven tombstones run in the order fire, water, wind, light, dark, ruins wind,
        // cave wind. The mines from 19 use the same order but stop after dark, so the sixth step
        // from MineFire, 24, is already PainTrailWater.
        TombstoneFire = 12,
        TombstoneWater = 13,
        TombstoneWind = 14,
        TombstoneLight = 15,
        TombstoneDark = 16,
        TombstoneRuinsWind = 17,
        TombstoneCaveWind = 18,
        MineFire = 19,
        MineWater = 20,
        MineWind = 21,
        MineLight = 22,
        MineDark = 23,
        PainTrailWater = 24,
        PainTrailWind = 25,
        PainTrailLight = 26,
        PainTrailDark = 27,
    };
    // Kind and action are one type for stage gimmicks, by the alias below the list. A value added
    // here is at once an action too, and code that switches on either name sees it.
    enum class eStageGimmickKind : int32_t {
        None = 0,
        HeatWave = 1,
        ColdWave = 2,
        StrongAcidFog = 3,
        DenseFog = 4,
        Darkness = 5,
        CurseOfSluggishness = 6,
        WeaponWeakening = 7,
        ItemInvisibility = 8,
        DoubleSpeedTimeCount = 9,
        ActionSkillSeal = 10,
        Stalker = 11,
        BombSeal = 12,
        ShotSeal = 13,
    };
    using eStageGimmickAction = eStageGimmickKind;
    // The value is the number of the kind's template.
    enum class eMapGimmickKind : int32_t {
        // The values run from 0 to 157 without a gap. Rows store the bare number in m_Kind, so
        // renumbering a kind makes existing rows point to another template; a new kind belongs at
        // the end.
        None = 0,
        Rock = 1,
        FallenTreeForestLyingAcross = 2,
        FallenTreeForestLyingLengthwise = 3,
        FallenTreeGrasslandAcross = 4,
        FallenTreeGrasslandLengthwise = 5,
        BrokenCart = 6,
        FallenBrokenPillarAcross = 7,
        FallenBrokenPillarLengthwise = 8,
        ResizableDecayedStoneWall = 9,
        CastlePillar = 10,
        GateGeneric = 11,
        DamageObstacleGeneric = 12,
        ResizableVolcanoRock = 13,
        ResizableIceAndSnowRock = 14,
        ResizableWoodenFence = 15,
        ResizableRuinsWall = 16,
        WindTempleResizableStoneWall = 17,
        LavaPoolSmall = 18,
        LavaPoolMedium = 19,
        LavaPoolLarge = 20,
        WormholeGeneric = 21,
        SlowMagicCircleGeneric = 22,
        ArrowLauncherGeneric = 23,
        MineGeneric = 24,
        TreasureChestGeneric = 25,
        // Mimic has three numbers: 26 as a map gimmick kind, 7 as a map gimmick action and 5 as an
        // enemy action. The plain integer means nothing without knowing which enumeration it came
        // from.
        Mimic = 26,
        FixedLaserLauncher = 27,
        LaserLauncherGeneric = 28,
        RockComposite = 29,
        InvisibleWall = 30,
        CastleGateForRuins = 31,
        DecayedHouse1 = 32,
        DecayedHouse2 = 33,
        DecayedHouse3 = 34,
        CrystalCluster = 35,
        RockWallLarge = 36,
        RockWallSmall = 37,
        AcidPool = 38,
        // Full elemental runs hold seven values in the order fire, water, wind, light, dark, ruins
        // wind, cave wind. WormholeFire is 39, so wind is 39 + 2 = 41. The generic wormhole stands
        // apart at 21 and cannot be reached by an offset from here.
        WormholeFire = 39,
        WormholeWater = 40,
        WormholeWind = 41,
        WormholeLight = 42,
        WormholeDark = 43,
        WormholeRuinsWind = 44,
        WormholeCaveWind = 45,
        SlowMagicCircleFire = 46,
        SlowMagicCircleWater = 47,
        SlowMagicCircleWind = 48,
        SlowMagicCircleLight = 49,
        SlowMagicCircleDark = 50,
        SlowMagicCircleRuinsWind = 51,
        SlowMagicCircleCaveWind = 52,
        ArrowLauncherFire = 53,
        ArrowLauncherWater = 54,
        ArrowLauncherWind = 55,
        ArrowLauncherLight = 56,
        ArrowLauncherDark = 57,
        ArrowLauncherRuinsWind = 58,
        ArrowLauncherCaveWind = 59,
        LaserLauncherFire = 60,
        LaserLauncherWater = 61,
        LaserLauncherWind = 62,
        LaserLauncherLight = 63,
        LaserLauncherDark = 64,
        LaserLauncherRuinsWind = 65,
        LaserLauncherCaveWind = 66,
        GateFire = 67,
        GateWater = 68,
        GateWind = 69,
        GateLight = 70,
        GateDark = 71,
        GateRuinsWind = 72,
        GateCaveWind = 73,
        DamageObstacleFire = 74,
        DamageObstacleWater = 75,
        DamageObstacleWind = 76,
        DamageObstacleLight = 77,
        DamageObstacleDark = 78,
        DamageObstacleRuinsWind = 79,
        DamageObstacleCaveWind = 80,
        // Mines and stealth mines have only five elements. The offset 5, which means ruins wind in
        // the longer runs, gives 81 + 5 = 86 here, which is StealthMineGeneric, and 87 + 5 = 92
        // for stealth mines, which is TreasureChestFire.
        MineFire = 81,
        MineWater = 82,
        MineWind = 83,
        MineLight = 84,
        MineDark = 85,
        StealthMineGeneric = 86,
        StealthMineFire = 87,
        StealthMineWater = 88,
        StealthMineWind = 89,
        StealthMineLight = 90,
        StealthMineDark = 91,
        TreasureChestFire = 92,
        TreasureChestWater = 93,
        TreasureChestWind = 94,
        TreasureChestLight = 95,
        TreasureChestDark = 96,
        TreasureChestRuinsWind = 97,
        TreasureChestCaveWind = 98,
        LargeSeashell = 99,
        DriftwoodSeaAcross = 100,
        DriftwoodSeaLengthwise = 101,
        GoldenGoddessStatue = 102,
        GreedyEvilGodStatue = 103,
        BrokenStoneStatue = 104,
        DecayedWoodenBridge = 105,
        // For large chests and coin chests the generic kind comes directly before its elements, so
        // the offset from it is one higher than from fire: 106 + 3 = 109 is the wind chest.
        LargeTreasureChestGeneric = 106,
        LargeTreasureChestFire = 107,
        LargeTreasureChestWater = 108,
        LargeTreasureChestWind = 109,
        LargeTreasureChestLight = 110,
        LargeTreasureChestDark = 111,
        LargeTreasureChestRuinsWind = 112,
        LargeTreasureChestCaveWind = 113,
        CoinChestGeneric = 114,
        CoinChestFire = 115,
        CoinChestWater = 116,
        CoinChestWind = 117,
        CoinChestLight = 118,
        CoinChestDark = 119,
        CoinChestRuinsWind = 120,
        CoinChestCaveWind = 121,
        // The elemental statues lie far from their plain forms at 102 and 103. A test for a
        // goddess statue has to accept 102 as well as 122 to 128, and one for an evil god statue
        // 103 as well as 129 to 135.
        GoldenGoddessStatueFire = 122,
        GoldenGoddessStatueWater = 123,
        GoldenGoddessStatueWind = 124,
        GoldenGoddessStatueLight = 125,
        GoldenGoddessStatueDark = 126,
        GoldenGoddessStatueRuinsWind = 127,
        GoldenGoddessStatueCaveWind = 128,
        GreedyEvilGodStatueFire = 129,
        GreedyEvilGodStatueWater = 130,
        GreedyEvilGodStatueWind = 131,
        GreedyEvilGodStatueLight = 132,
        GreedyEvilGodStatueDark = 133,
        GreedyEvilGodStatueRuinsWind = 134,
        GreedyEvilGodStatueCaveWind = 135,
        // A second medium pool with its own number. A range test on 18 to 20 finds the other lava
        // pools but misses this one.
        LavaPoolMedium2 = 136,
        Torch = 137,
        GateForTheFireCrypt = 138,
        WoodenStatuePillar = 139,
        TempleEntranceForTheWaterTemple = 140,
        CorridorForTheWaterTemple = 141,
        BridgeForTheWaterTemple = 142,
        StoneWindmill = 143,
        TempleGateForTheWindTemple = 144,
        TempleEntranceForTheWindTemple = 145,
        ResizableHedge = 146,
        Statue = 147,
        Fountain = 148,
        OuterCastleGateForTheLuxuriousCastle = 149,
        GateIntoTheCastleForTheLuxuriousCastle = 150,
        HallEntranceForTheLuxuriousCastle = 151,
        RotatingSawWallGeneric = 152,
        TileHoleGeneric = 153,
        RaisedTileHoleGeneric = 154,
        WarpPointGeneric = 155,
        BurningBonfireGeneric = 156,
        IceWallGeneric = 157,
    };
    // Values 0 to 4 agree with eBossAction, but from 5 on they part: 5 is Mimic here and Escape
    // there. Which of the two a stored action number belongs to has to be known from the row's
    // category.
    enum class eEnemyAction : int32_t {
        None = 0,
        Pattern1 = 1,
        Pattern2 = 2,
        Pattern3 = 3,
        Pattern4 = 4,
        Mimic = 5,
        AlterEgo = 6,
        Stalker = 7,
    };
    enum class eBossAction : int32_t {
        None = 0,
        Pattern1 = 1,
        Pattern2 = 2,
        Pattern3 = 3,
        Pattern4 = 4,
        Escape = 5,
        CompanionSeparator = 6,
        LifeSeparator = 7,
        BossSeparator = 8,
    };
    // Several kinds share one action, so this list is much shorter than the kinds, and equal
    // numbers do not correspond: 4 is Mine here but FallenTreeGrasslandAcross as a kind.
    enum class eMapGimmickAction : int32_t {
        None = 0,
        Obstacle = 1,
        DamageObstacle = 2,
        DamageFloor = 3,
        Mine = 4,
        ArrowLauncher = 5,
        TreasureChest = 6,
        Mimic = 7,
        LaserLauncher = 8,
        Wormhole = 9,
        SlowMagicCircle = 10,
        Generator = 11,
        GoldenGoddessStatue = 12,
        // The kind is spelled GreedyEvilGodStatue, so matching kinds to actions by name fails for
        // this one.
        GreedyGodStatue = 13,
        BreakableObstacle = 14,
        Dynamite = 15,
        SurpriseDamageObstacle = 16,
        HealingFloor = 17,
        ForcedMoveFloor = 18,
        Windmill = 19,
        BitLaser = 20,
        SpeedUpMagicCircle = 21,
        RotatingSawWall = 22,
        ClosingWall = 23,
        ChainedChest = 24,
        WarpPoint = 25,
        TileHole = 26,
        BurningBonfire = 27,
        IceWall = 28,
        WingedChest1 = 29,
        WingedChest2 = 30,
    };
    // One action serves a whole family of kinds: PainTrail stands for the fire kind 4 and for the
    // kinds 24 to 27. The element is therefore lost when a kind is turned into an action.
    enum class eZakoGimmickAction : int32_t {
        None = 0,
        Shield = 1,
        ReflectBarrier = 2,
        SlowField = 3,
        PainTrail = 4,
        Suction = 5,
        Knockback = 6,
        EnergyExplosion = 7,
        Invisibility = 8,
        CloneSpawning = 9,
        TombstoneSpawning = 10,
        MineSpawning = 11,
    };
    // Neither list covers the other. AreaSetting, Tutorial and Story have no kind of that name,
    // while WatchBehind, WatchRight and WatchLeft have no action of that name.
    enum class eSpecialCommandAction : int32_t {
        None = 0,
        AreaSetting = 1,
        MiddleBossEscape = 2,
        Tutorial = 3,
        ChangeMoveDirection = 4,
        Story = 5,
        Warning = 6,
    };

    // One row of the table.
    struct cEntryOne {
        eCategory m_Category = eCategory::None;
        // Read only together with m_Category, because the ranges overlap: 24 is MineGeneric for a
        // map gimmick and PainTrailWater for a monster gimmick.
        int32_t m_Kind = 0;            // enemy id, boss id or gimmick kind, by category
        int32_t m_Level = 0;           // below 1 counts as 1
        // The default 0 is not negative, so a row that is to fire nothing back has to say so with
        // a negative value.
        int32_t m_ReflectPattern = 0;  // negative: fires nothing back
        float m_ReflectInterval = 1;   // seconds
        bool m_DontPopWhenBossAlive = false;

        static void describe(Type<cEntryOne>& type);
    };

    // A count held beside m_Table and not computed from it; whoever adds or removes rows has two
    // places to keep in step.
    int32_t m_Size = 0;
    std::vector<cEntryOne> m_Table;
    // Indexed by the row like m_Table, while the value counts within the table of the row's
    // category. Two rows may hold the same value and still mean different objects, one in
    // m_EnemyTable and one in m_BossTable.
    std::vector<int32_t> m_Index;  // built by _Start: the row's position in its parameter table
    // A shared_ptr can be held while the class is only forward declared, which keeps the parameter
    // headers out of this one. A unique_ptr would need the full class wherever the table is
    // destroyed.
    std::vector<std::shared_ptr<GM::cEnemyParam>> m_EnemyTable;
    std::vector<std::shared_ptr<GM::cBossParam>> m_BossTable;
    // Ids of the type that both conversion functions return, so map gimmicks and monster gimmicks
    // meet in one numbering here although their kinds overlap.
    std::vector<GM::eGimmickId> m_GimmickId;
    std::vector<std::shared_ptr<GM::cGimmickRecord>> m_GimmickTable;
    int32_t m_EnemyCount = 0;
    int32_t m_BossCount = 0;
    int32_t m_GimmickCount = 0;

    // Fills m_Index and the parameter tables from m_Table, so the rows must be in place before the
    // call.
    void _Start();
    void loadTestMap();
    eCategory GetCategory(int32_t index) const;
    int32_t GetKind(int32_t index) const;
    int32_t GetReflectPattern(int32_t index) const;
    float GetReflectInterval(int32_t index) const;
    bool GetDontPopWhenBossAlive(int32_t index) const;
    // The caller receives a share in the ownership, so the parameters stay alive as long as it
    // holds the pointer, even if this component is gone. They are the table's own object and not a
    // copy: a change made through the pointer is seen by others who ask for it.
    std::shared_ptr<GM::cEnemyParam> GetEnemyParam(int32_t index) const;
    std::shared_ptr<GM::cBossParam> GetBossParam(int32_t index) const;
    std::shared_ptr<GM::cGimmickRecord> GetGimmickParam(int32_t index) const;
    GM::eElement GetElement(int32_t index) const;
    // The result is 64 bits wide, unlike the 32-bit settings of the row; storing it in an int32_t
    // would cut large values.
    int64_t GetAttack(int32_t index) const;
    // Takes a bare kind number and cannot tell which enumeration it came from. The caller chooses
    // this function or ConvMonsterGimmick by the row's category: 3 is
    // FallenTreeForestLyingLengthwise here and SlowField there.
    static GM::eGimmickId ConvMapGimmick(int32_t id);
    static GM::eGimmickId ConvMonsterGimmick(int32_t id);

    static void describe(Type<mbEntryTable>& type);
};

// Each list repeats its enumerators by name in the order of declaration, so a new value has to be
// added in both places to appear in the name tables. The lists stand outside the class and need
// the qualified names. eStageGimmickAction has none because it is only another name for
// eStageGimmickKind.
BRAXO_ENUM(mbEntryTable::eCategory, None, Enemy, Boss, MapGimmick, MonsterGimmick, SpecialCommand,
           StageGimmick, UnitBoss)
BRAXO_ENUM(mbEntryTable::eSpecialCommandKind, None, BossWarning, ParameterCommand, MiddleBossEscape,
           WatchBehind, WatchRight, WatchLeft, LinesBeforeBoss, ChangeMoveDirection)
BRAXO_ENUM(mbEntryTable::eZakoGimmickKind, None, Shield, ReflectBarrier, SlowField, PainTrailFire, Suction,
           Knockback, EnergyExplosion, Invisibility, CloneSpawning, TombstoneGeneric, MineGeneric,
           TombstoneFire, TombstoneWater, TombstoneWind, TombstoneLight, TombstoneDark, TombstoneRuinsWind,
           TombstoneCaveWind, MineFire, MineWater, MineWind, MineLight, MineDark, PainTrailWater,
           PainTrailWind, PainTrailLight, PainTrailDark)
BRAXO_ENUM(mbEntryTable::eStageGimmickKind, None, HeatWave, ColdWave, StrongAcidFog, DenseFog, Darkness,
           CurseOfSluggishness, WeaponWeakening, ItemInvisibility, DoubleSpeedTimeCount, ActionSkillSeal,
           Stalker, BombSeal, ShotSeal)
BRAXO_ENUM(mbEntryTable::eMapGimmickKind, None, Rock, FallenTreeForestLyingAcross,
           FallenTreeForestLyingLengthwise, FallenTreeGrasslandAcross, FallenTreeGrasslandLengthwise,
           BrokenCart, FallenBrokenPillarAcross, FallenBrokenPillarLengthwise, ResizableDecayedStoneWall,
           CastlePillar, GateGeneric, DamageObstacleGeneric, ResizableVolcanoRock, ResizableIceAndSnowRock,
           ResizableWoodenFence, ResizableRuinsWall, WindTempleResizableStoneWall, LavaPoolSmall,
           LavaPoolMedium, LavaPoolLarge, WormholeGeneric, SlowMagicCircleGeneric, ArrowLauncherGeneric,
           MineGeneric, TreasureChestGeneric, Mimic, FixedLaserLauncher, LaserLauncherGeneric, RockComposite,
           InvisibleWall, CastleGateForRuins, DecayedHouse1, DecayedHouse2, DecayedHouse3, CrystalCluster,
           RockWallLarge, RockWallSmall, AcidPool, WormholeFire, WormholeWater, WormholeWind, WormholeLight,
           WormholeDark, WormholeRuinsWind, WormholeCaveWind, SlowMagicCircleFire, SlowMagicCircleWater,
           SlowMagicCircleWind, SlowMagicCircleLight, SlowMagicCircleDark, SlowMagicCircleRuinsWind,
           SlowMagicCircleCaveWind, ArrowLauncherFire, ArrowLauncherWater, ArrowLauncherWind,
           ArrowLauncherLight, ArrowLauncherDark, ArrowLauncherRuinsWind, ArrowLauncherCaveWind,
           LaserLauncherFire, LaserLauncherWater, LaserLauncherWind, LaserLauncherLight, LaserLauncherDark,
           LaserLauncherRuinsWind, LaserLauncherCaveWind, GateFire, GateWater, GateWind, GateLight, GateDark,
           GateRuinsWind, GateCaveWind, DamageObstacleFire, DamageObstacleWater, DamageObstacleWind,
           DamageObstacleLight, DamageObstacleDark, DamageObstacleRuinsWind, DamageObstacleCaveWind, MineFire,
           MineWater, MineWind, MineLight, MineDark, StealthMineGeneric, StealthMineFire, StealthMineWater,
           StealthMineWind, StealthMineLight, StealthMineDark, TreasureChestFire, TreasureChestWater,
           TreasureChestWind, TreasureChestLight, TreasureChestDark, TreasureChestRuinsWind,
           TreasureChestCaveWind, LargeSeashell, DriftwoodSeaAcross, DriftwoodSeaLengthwise,
           GoldenGoddessStatue, GreedyEvilGodStatue, BrokenStoneStatue, DecayedWoodenBridge,
           LargeTreasureChestGeneric, LargeTreasureChestFire, LargeTreasureChestWater, LargeTreasureChestWind,
           LargeTreasureChestLight, LargeTreasureChestDark, LargeTreasureChestRuinsWind,
           LargeTreasureChestCaveWind, CoinChestGeneric, CoinChestFire, CoinChestWater, CoinChestWind,
           CoinChestLight, CoinChestDark, CoinChestRuinsWind, CoinChestCaveWind, GoldenGoddessStatueFire,
           GoldenGoddessStatueWater, GoldenGoddessStatueWind, GoldenGoddessStatueLight,
           GoldenGoddessStatueDark, GoldenGoddessStatueRuinsWind, GoldenGoddessStatueCaveWind,
           GreedyEvilGodStatueFire, GreedyEvilGodStatueWater, GreedyEvilGodStatueWind,
           GreedyEvilGodStatueLight, GreedyEvilGodStatueDark, GreedyEvilGodStatueRuinsWind,
           GreedyEvilGodStatueCaveWind, LavaPoolMedium2, Torch, GateForTheFireCrypt, WoodenStatuePillar,
           TempleEntranceForTheWaterTemple, CorridorForTheWaterTemple, BridgeForTheWaterTemple, StoneWindmill,
           TempleGateForTheWindTemple, TempleEntranceForTheWindTemple, ResizableHedge, Statue, Fountain,
           OuterCastleGateForTheLuxuriousCastle, GateIntoTheCastleForTheLuxuriousCastle,
           HallEntranceForTheLuxuriousCastle, RotatingSawWallGeneric, TileHoleGeneric, RaisedTileHoleGeneric,
           WarpPointGeneric, BurningBonfireGeneric, IceWallGeneric)
BRAXO_ENUM(mbEntryTable::eEnemyAction, None, Pattern1, Pattern2, Pattern3, Pattern4, Mimic, AlterEgo, Stalker)
BRAXO_ENUM(mbEntryTable::eBossAction, None, Pattern1, Pattern2, Pattern3, Pattern4, Escape,
           CompanionSeparator, LifeSeparator, BossSeparator)
BRAXO_ENUM(mbEntryTable::eMapGimmickAction, None, Obstacle, DamageObstacle, DamageFloor, Mine, ArrowLauncher,
           TreasureChest, Mimic, LaserLauncher, Wormhole, SlowMagicCircle, Generator, GoldenGoddessStatue,
           GreedyGodStatue, BreakableObstacle, Dynamite, SurpriseDamageObstacle, HealingFloor,
           ForcedMoveFloor, Windmill, BitLaser, SpeedUpMagicCircle, RotatingSawWall, ClosingWall,
           ChainedChest, WarpPoint, TileHole, BurningBonfire, IceWall, WingedChest1, WingedChest2)
BRAXO_ENUM(mbEntryTable::eZakoGimmickAction, None, Shield, ReflectBarrier, SlowField, PainTrail, Suction,
           Knockback, EnergyExplosion, Invisibility, CloneSpawning, TombstoneSpawning, MineSpawning)
BRAXO_ENUM(mbEntryTable::eSpecialCommandAction, None, AreaSetting, MiddleBossEscape, Tutorial,
           ChangeMoveDirection, Story, Warning)

// The Japanese names of the editor join the name tables as aliases; called once at registration.
void addEntryTableNameAliases();

}  // namespace Braxo::Play
