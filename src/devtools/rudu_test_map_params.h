// The hand-over that the stage editor leaves for a test battle: the stage type, the script blocks,
// the entry-table rows and the map layout. The battle takes each part once; the hand-over is
// dropped when everything has been taken.
#pragma once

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

namespace Braxo::Debug {

class cRuduTestMapParams {
  public:
    // The map layout as the editor stores it.
    struct MapLayout {
        int m_Size = 0;
        std::vector<int> m_Index;
        int m_MapID = 0;
        float m_StartLine = 0;
        float m_EndLine = 100;
        float m_ScrollSpeed = 0.1f;
        bool m_Loop = false;
        float m_RestartLine = 0;
        bool m_UseTimeLine = false;
        int m_SizeX = 0;
        Vector2 m_StartPosition;
        Vector2 m_GridSize{25, 50};
        Vector2 m_StartSpeed{0, 2.5f};
        Vector2 m_Speed{0, 2.5f};
        bool m_LoadDone = false;
    };

    GM::eStageType m_StageType = GM::eStageType::Normal;
    std::vector<Play::mbStageEntry::cEntryInfo> m_EntryInfo;
    std::vector<Play::mbEntryTable::cEntryOne> m_EntryTable;
    MapLayout m_Map;
    // The enemy bullet table of the test map.
    std::vector<std::shared_ptr<Play::cBulletLaunchBase>> m_BulletLaunchBase;
    std::vector<std::shared_ptr<Play::cBulletLaunchPattern>> m_BulletLaunchPattern;

    // The hand-over in force, or none.
    static cRuduTestMapParams* Instance();
    // Leaves a hand-over for the next battle (the stage editor's side).
    static void Set(std::unique_ptr<cRuduTestMapParams> params);

    GM::eStageType stageType() const { return m_StageType; }
    // Each of these marks its part as taken.
    std::vector<Play::mbEntryTable::cEntryOne> EntryTable();
    std::vector<Play::mbStageEntry::cEntryInfo> EntryInfo();
    void GetMapEntryInfo(Play::mbMapEntry& map);
    std::vector<std::shared_ptr<Play::cBulletLaunchBase>> BulletLaunchBase();
    std::vector<std::shared_ptr<Play::cBulletLaunchPattern>> BulletLaunchPattern();
    // Drops the hand-over once its bullet tables, rows and blocks have all been taken.
    void Destroy();

  private:
    bool m_BulletTablesTaken = false;
    bool m_EntryTableTaken = false;
    bool m_EntryInfoTaken = false;
    bool m_MapTaken = false;
};

}  // namespace Braxo::Debug
