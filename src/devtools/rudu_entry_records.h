// The plain records in which the stage editor keeps its work: script groups, bosses with their
// stages, stage gimmicks; the version of the editor's data format; and the two data assets in
// which a stage and a test party are saved. The assets are read and written by field name, so the
// field names, types and order below are their stored format.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_launch_pattern.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/stage_entry.h"
#include "content/gm_enums.h"
#include "engine/reflect/enum.h"
#include "server/records/unit_records.h"

namespace Braxo::Tool::RUDU {

enum class eRuduVersion : int32_t { _0_9_0 = 0, _0_9_1 = 1, _0_9_2 = 2, _0_9_3 = 3 };
BRAXO_ENUM(eRuduVersion, _0_9_0, _0_9_1, _0_9_2, _0_9_3)

using EntryOne = Play::mbStageEntry::cEntryOne;
using EntryRow = Play::mbEntryTable::cEntryOne;
using BaseList = std::vector<std::shared_ptr<Play::cBulletLaunchBase>>;
using PatternList = std::vector<std::shared_ptr<Play::cBulletLaunchPattern>>;

// One group of the stage script as the editor shows it; it becomes one script block when played.
class cEntryGroup {
  public:
    bool m_Stock = false;
    std::string m_Name;
    float m_EntryTimming = 0;
    float m_X = 0;
    float m_Z = 0;
    std::vector<EntryOne> m_One;

    static void describe(Type<cEntryGroup>& type);
};

// One stage of a boss: the HP at which it moves on, and its actions.
class cEntryBossAction {
  public:
    int32_t m_ChangeNextStageHp = 0;
    int32_t m_AttackValue = 0;
    GM::eElement m_Element = GM::eElement::Flame;
    std::vector<EntryOne> m_BossStageParameter;

    // The action at that index, or none past the end.
    EntryOne* GetEntryOne(int action);

    static void describe(Type<cEntryBossAction>& type);
};

class cEntryBoss {
  public:
    std::vector<cEntryBossAction> m_BossStagesParameter;

    EntryOne* GetEntryOne(int bossStage, int action);

    static void describe(Type<cEntryBoss>& type);
};

class cEntryOneBase {
  public:
    float m_X = 0;
    float m_Z = 0;

    static void describe(Type<cEntryOneBase>& type);
};

class cEntryStageGimmick {
  public:
    Play::mbEntryTable::eStageGimmickKind m_stageGimmickType{};
    std::vector<float> m_Params{0.0f};

    static void describe(Type<cEntryStageGimmick>& type);
};

// A saved stage.
class cSoStageEntryParameters {
  public:
    eRuduVersion RuduVersion = eRuduVersion::_0_9_3;
    GM::eStageType m_StageType = GM::eStageType::None;
    float m_TimeLimit = 0;
    int32_t m_MapId = 0;
    std::vector<int32_t> m_MapIndex;
    float m_StartLine = 0;
    float m_EndLine = 0;
    float m_ScrollSpd = 0;
    bool m_Loop = false;
    float m_RestartLine = 0;
    bool m_UseTimeLine = false;
    int32_t m_SizeX = 0;
    Vector2 m_StartPosition;
    Vector2 m_GridSize;
    Vector2 m_StartSpeed;
    Vector2 m_Speed;
    bool m_LoadDone = false;
    BaseList m_BulletLaunchBases;
    std::vector<std::string> m_BulletBaseClassification;
    std::vector<int32_t> m_BulletBaseClassificationIndex;
    PatternList m_BulletLaunchPatterns;
    std::vector<std::string> m_BulletPatternClassification;
    std::vector<int32_t> m_BulletPatternClassificationIndex;
    std::vector<EntryRow> m_EntryTable;
    std::vector<cEntryGroup> m_EntryGroups;
    int32_t m_EntryTableSize = 0;

    static void describe(Type<cSoStageEntryParameters>& type);
};

// A saved test party.
class cSoRuduPartyParameter {
  public:
    std::vector<Network::cUnitData> m_UnitList;

    static void describe(Type<cSoRuduPartyParameter>& type);
};

}  // namespace Braxo::Tool::RUDU
