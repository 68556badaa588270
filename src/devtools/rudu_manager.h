// The stage editor's manager: it prepares the editor scene, draws the editor's overlay with its
// test play and bullet-pattern test, hands a whole test stage to the battle, and offers the
// operations of the editing panels (loading a stage template, keeping references right when
// patterns or volleys are inserted or deleted, checks, labels and the stage file name).
#pragma once

#include <string>
#include <vector>

#include "battle/bullets/bullet_man.h"
#include "battle/runtime/map_entry.h"
#include "devtools/boss_and_party_editors.h"
#include "devtools/group_editor.h"
#include "engine/scene/routine.h"
#include "engine/ui/overlay_gui.h"

namespace Braxo::Tool::RUDU {

// Takes its life cycle from Component (onStart) and its drawing from OverlayGuiDrawer
// (onOverlayGui). It keeps the stage being edited, the test settings and the file path and name in
// its own members, so the operations below share one state.
class mbRUDUManager final : public Component, public OverlayGuiDrawer {
    BRAXO_OBJECT(mbRUDUManager, Component)
  public:
    // EnumEnd marks the end of the modes and is not a mode itself. A new mode goes before it, with
    // EnumEnd moved up, and also into the BRAXO_ENUM list at the end of this header, which repeats
    // the names.
    enum class eTestMode : int32_t { None = 0, TestPlay = 1, TestBullet = 2, EnumEnd = 3 };
    using eUpdateType = RUDU::eUpdateType;
    using eBulletType = Play::mbBulletMan::eBulletType;

    static constexpr const char* DefaultFileName = "noname.asset";
    static constexpr std::string_view MAIN_BULLET = "Play/Player/Etc/MainBullet";

    eRuduVersion m_RuduVersion = eRuduVersion::_0_9_3;
    Ref<mbEnemyBulletBaseEditor> m_bulletBaseEditor;
    Ref<mbEnemyBulletPatternEditor> m_bulletPatternEditor;
    Ref<mbGroupEditor> m_groupEditor;
    Ref<Play::mbEntryTable> m_entryTable;
    Ref<Play::mbMapEntry> m_mapEntry;
    std::vector<std::string> m_entryTableStr;
    std::string m_filePath;
    std::string m_fileName;
    bool m_EnableStory = true;
    bool m_EnableAutoBackUp = true;
    bool m_EnableServerCondition = false;
    eTestMode m_mode = eTestMode::None;
    Vector2 m_bulletGuiScrollPos;
    bool m_isTapStopBullet = false;
    bool m_isDispGui = true;
    // An index can't be negative, so -1 means that no pattern is selected yet.
    int32_t m_selectedBulletPattern = -1;
    Ref<Play::mbBulletMan> m_bulletManager;
    eBulletType m_bulletType = eBulletType::ENEMY_BULLET;
    Ref<GameObject> m_playerObj;
    Ref<GameObject> m_enemyObj;

    // The accessors from here to MapEntry hand out a raw pointer while the Ref stays with the
    // manager. The Refs start out empty, so check the pointer before using it and don't delete it.
    mbEnemyBulletBaseEditor* BulletBaseEditor() const { return m_bulletBaseEditor.get(); }
    mbEnemyBulletPatternEditor* BulletPatternEditor() const { return m_bulletPatternEditor.get(); }
    mbGroupEditor* GroupEditor() const { return m_groupEditor.get(); }
    Play::mbEntryTable* EntryTable() const { return m_entryTable.get(); }
    Play::mbMapEntry* MapEntry() const { return m_mapEntry.get(); }
    const std::vector<std::string>& EntryTableStr();
    // The fallback is made on reading and never stored: with m_filePath empty this returns
    // "Assets/" while the member stays empty. Setting an empty path therefore brings the default
    // back. Code that must tell "not set" from a chosen "Assets/" has to look at m_filePath.
    std::string FilePath() const { return m_filePath.empty() ? "Assets/" : m_filePath; }
    void FilePath(std::string path) { m_filePath = std::move(path); }
    // Works like FilePath: an empty name reads as "noname.asset", extension included.
    std::string FileName() const { return m_fileName.empty() ? DefaultFileName : m_fileName; }
    void FileName(std::string name) { m_fileName = std::move(name); }
    std::string FileNameExcludeExtension() const;

    void onOverlayGui() override;
    Routine loadScene();
    Routine displayBulletPatternTest(int patternIndex, eBulletType type, Ref<GameObject> launchPoint);
    Ref<GameObject> getLaunchTrans(eBulletType type) const;

    bool LoadByPrefab(GameObject& stage);
    void UpdateBulletBase(eUpdateType type, int first, int count);
    void UpdateBulletPattern(eUpdateType type, int first, int count);
    void checkParameter();
    std::string SetStageFileName(std::string path);
    int64_t getStageId() const;
    // Static and fed with plain numbers, so a label can be had without a manager object.
    static std::string getKindName(int category, int kind, int level);
    void checkEntryGroupsParamLength();
    // The group and the entry come in by non-const reference, so these checks can change the
    // caller's data in place.
    void checkEntryGroupParamLength(cEntryGroup& group);
    void checkEntryOneParamLength(EntryOne& entry);

    // Of the load steps that take the stage, only this one returns a result; the others are void,
    // so a caller can't learn from them whether anything was loaded.
    bool loadGroupParams(GameObject& stage);
    void loadMapParams(GameObject& stage);
    void loadEntryTable(GameObject& stage);
    void loadBulletParams(GameObject& stage);
    void loadBulletParams2(GameObject& stage);
    void loadBulletParam3(GameObject& stage);
    bool getDeletedDefaultBulletInfo(const BaseList& volleys, const PatternList& patterns);
    static bool checkNearBulletBase(const Play::cBulletLaunchBase& a, const Play::cBulletLaunchBase& b);
    void SetMapParams(const Play::mbMapEntry& source);
    // Both create functions are const and return a new list by value, so the manager's own members
    // stay as they were and the caller has to store the result.
    BaseList createBulletBaseInstance(const BaseList& volleys) const;
    PatternList createBulletPatternInstance(const PatternList& patterns) const;

    static void describe(Type<mbRUDUManager>& type);

  protected:
    void onStart() override;

  private:
    void onGuiTestBullet(float w, float h);
    void updateEntryTableStr();
    // The default enemy launch table, from the battle template.
    static bool defaultTables(BaseList* volleys, PatternList* patterns);
};

BRAXO_ENUM(mbRUDUManager::eTestMode, None, TestPlay, TestBullet, EnumEnd)

}  // namespace Braxo::Tool::RUDU
