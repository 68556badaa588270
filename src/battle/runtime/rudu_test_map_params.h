// The hand-over that the stage editor leaves for a test battle: the enemy bullet tables, the script
// blocks, the entry-table rows, the map layout and the stage type. The bullet manager, the entry
// table and the stage script each take their part once; the last of them to finish drops the
// record, so that the next battle plays from its own stage object again.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_launch_pattern.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/stage_entry.h"
#include "content/gm_enums.h"

namespace Braxo::Play {
class mbMapEntry;
}  // namespace Braxo::Play

namespace Braxo::Tool::RUDU {

class cRuduTestMapParams {
  public:
    using BaseList = std::vector<std::shared_ptr<Play::cBulletLaunchBase>>;
    using PatternList = std::vector<std::shared_ptr<Play::cBulletLaunchPattern>>;
    using EntryInfoList = std::vector<Play::mbStageEntry::cEntryInfo>;
    using EntryTableList = std::vector<Play::mbEntryTable::cEntryOne>;

    // The map component's layout and scrolling settings as the editor hands them over.
    class cMapEntryInfo {
      public:
        int32_t m_Size = 0;
        std::vector<int32_t> m_Index;
        int32_t m_MapId = 0;
        float m_StartLine = 0;
        float m_EndLine = 0;
        float m_ScrollSpeed = 0;
        bool m_Loop = false;
        float m_RestartLine = 0;
        bool m_UseTimeLine = false;
        int32_t m_SizeX = 0;
        Vector2 m_StartPosition;
        Vector2 m_GridSize;
        Vector2 m_StartSpeed;
        Vector2 m_Speed;  // the map's (x, y); its z is 0 on the way back
        bool m_LoadDone = false;

        static void describe(Type<cMapEntryInfo>& type);
    };

    BaseList m_bulletLaunchBase;
    PatternList m_bulletLaunchPattern;
    EntryInfoList m_entryInfo;
    std::shared_ptr<cMapEntryInfo> m_mapEntryInfo;
    EntryTableList m_entryTable;
    GM::eStageType m_stageType = GM::eStageType::None;
    float m_timeLimit = 0;
    bool m_passedBulletParams = false;
    bool m_passedEntryTable = false;
    bool m_passedEntryInfo = false;

    // The record waiting for a test battle, made when there is none; an existing one is kept as it is.
    static cRuduTestMapParams& Create();
    // The waiting record, or none.
    static cRuduTestMapParams* Instance();

    // Reading a part marks it taken; writing only stores it.
    BaseList BulletLaunchBase();
    void BulletLaunchBase(BaseList list) { m_bulletLaunchBase = std::move(list); }
    PatternList BulletLaunchPattern();
    void BulletLaunchPattern(PatternList list) { m_bulletLaunchPattern = std::move(list); }
    EntryInfoList EntryInfo();
    void EntryInfo(EntryInfoList list) { m_entryInfo = std::move(list); }
    std::shared_ptr<cMapEntryInfo> MapEntryInfo();
    void MapEntryInfo(std::shared_ptr<cMapEntryInfo> info) { m_mapEntryInfo = std::move(info); }
    EntryTableList EntryTable();
    void EntryTable(EntryTableList list) { m_entryTable = std::move(list); }

    GM::eStageType stageType() const { return m_stageType; }
    void stageType(GM::eStageType type) { m_stageType = type; }
    float timeLimit() const { return m_timeLimit; }
    void timeLimit(float seconds) { m_timeLimit = seconds; }
    int64_t stageId() const { return m_stageId; }
    void stageId(int64_t id) { m_stageId = id; }

    // Keeps the map component's fifteen settings; writes them back into a map component.
    void SetMapEntryInfo(const Play::mbMapEntry& map);
    void GetMapEntryInfo(Play::mbMapEntry& map);

    bool checkPassedParams() const { return m_passedBulletParams && m_passedEntryTable && m_passedEntryInfo; }
    // Drops the waiting record once all three parts of it have been taken.
    void Destroy();

  private:
    int64_t m_stageId = 0;
};

}  // namespace Braxo::Tool::RUDU

namespace Braxo::Debug {
using Tool::RUDU::cRuduTestMapParams;
}  // namespace Braxo::Debug
