// The stage editor's group editor: the stage being edited as groups of the stage script, with its
// stage type and time limit; the import and export of a saved stage; the ordering of the groups;
// the renumbering of launch-pattern references; the parameter schema chosen by entry category and
// data format version; deep copies of groups and entries.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devtools/rudu_bullet_editors.h"
#include "devtools/string_int.h"

namespace Braxo {
class Text;
}  // namespace Braxo

namespace Braxo::Play {
class mbEntryTable;
class mbMapEntry;
}  // namespace Braxo::Play

namespace Braxo::Tool::RUDU {

class mbGroupEditor final : public Component {
    BRAXO_OBJECT(mbGroupEditor, Component)
  public:
    using Table = cStringInt::Table;
    using Row = cStringInt::Row;

    GM::eStageType m_StageType = GM::eStageType::Normal;
    float m_TimeLimit_sec = 90;
    Ref<Play::mbEntryTable> m_EntryTable;
    std::vector<std::string> m_EntryTableStrs;
    Ref<mbEnemyBulletPatternEditor> m_BulletPattern;
    std::vector<cEntryGroup> m_EntryGroups;
    int32_t m_SelectGroupIndex = -1;
    int32_t m_SelectElementIndex = -1;
    std::vector<cEntryGroup> m_CopyInstance;
    std::shared_ptr<EntryOne> m_CopyOneInstance;
    std::vector<bool> m_SelectGroupToggle;
    int32_t m_EnemyCount = 0;
    Ref<Text> m_EnemyCountText;
    std::vector<std::string> m_EnemyIconName;
    std::vector<std::string> m_BossIconName{"boss001.png", "boss001.png"};
    std::vector<std::string> m_GimmickIconName{"gimmick01.png", "gimmick01.png"};
    std::vector<std::string> m_BossBattleNames{"ステージボス戦", "ザコボス戦", "中ボス戦", "ボスラッシュ戦"};
    Table m_BossTable090, m_BossTable091;
    const Table* m_bossTableCurrentVersion = nullptr;
    Table m_ZakoTable090;
    const Table* m_ZakoTableCurrentVersion = nullptr;
    Table m_GimmickTable090, m_GimmickTable092;
    const Table* m_GimmickTableCurrentVersion = nullptr;
    Table m_ZakoGimmickTable090, m_ZakoGimmickTable092;
    const Table* m_ZakoGimmickTableCurrentVersion = nullptr;
    Table m_SpecialCommandTable092;
    const Table* m_specialCommandTableCurrentVersion = nullptr;
    Table m_StageGimmickTable092;
    const Table* m_stageGimmickTableCurrentVersion = nullptr;

    mbGroupEditor();

    void ImportStageData(const cSoStageEntryParameters& stage);
    void ImportBulletData(const cSoStageEntryParameters& stage);
    std::shared_ptr<cSoStageEntryParameters> ExportOverWriteStageData();
    void sortEntryGroupsByEntryTimming();
    void updateToggle();
    void enableToggle(bool on);
    void InitZakoGimmickParameter();
    void InitZakoGimmickParameter(int group, int member);
    void SetZakoGimmickParameterLength(int group, int member);

    void UpdateBulletPattern(eUpdateType type, int first, Play::mbEntryTable* entryTable, int count);
    void updateBulletPatterns(std::vector<cEntryGroup>& groups, eUpdateType type, int first,
                              Play::mbEntryTable* entryTable, int count);
    void updateEnemyGimmickBulletPattern(int shift, int first, EntryOne& entry);

    const Table* GetTable(int category);
    const Row* getTable(int category, int action);
    const Table* m_ZakoTable();
    const Table* m_BossTable();
    const Table* m_GimmickTable();
    const Table* m_ZakoGimmickTable();
    const Table* m_SpecialCommandTable();
    const Table* m_StageGimmickTable();

    static cEntryGroup CreateGroupInstance(const cEntryGroup& group);
    static EntryOne CreateEntryOneInstance(const EntryOne& entry);
    static Play::mbStageEntry::cEntryOneGimmickParameter CreateGimmickParameterInstance(
        const Play::mbStageEntry::cEntryOneGimmickParameter& set);

    const std::vector<std::string>& BossBattleName() const { return m_BossBattleNames; }

    static void describe(Type<mbGroupEditor>& type);

  private:
    // The data format version of the stage editor manager in the scene, when there is one.
    bool managerVersion(eRuduVersion* version) const;
    // The category of the entry-table row an entry refers to, or 0 past the table's end.
    static int categoryOf(const Play::mbEntryTable* table, int row, bool* found);
};

}  // namespace Braxo::Tool::RUDU
