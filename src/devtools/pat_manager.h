// The attack-pattern tool: a developer scene in which the party's shots are fired at three target
// cubes. Its manager draws the tool's overlay (the preview list, the unit choice, the pattern test
// and the attack preview), runs the tests, and keeps the total damage and the damage per second
// dealt to each target.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "battle/bullets/bullet_man.h"
#include "battle/bullets/bullet_records.h"
#include "devtools/attack_pattern_records.h"
#include "engine/scene/routine.h"
#include "engine/ui/overlay_gui.h"

namespace Braxo::Play {
class mbPlayerMan;
}

namespace Braxo::Tool::PAT {

class mbPATManager final : public Component, public OverlayGuiDrawer {
    BRAXO_OBJECT(mbPATManager, Component)
  public:
    enum class eMode : int32_t { None = 0, Select = 1, SetPreview = 2, Play = 3, Test = 4 };
    enum class eButton : int32_t {
        None = 0,
        Return = 1,
        Decide = 2,
        Box = 3,
        Reset = 4,
        LaunchBulletPattern = 5,
        LaunchAttackPatternOne = 6
    };
    enum class eSelectType : int32_t {
        Character = 0,
        CharacterLevel = 1,
        ActionSkillLevel1 = 2,
        EquipmentItem1 = 3,
        EquipmentItem1Level = 4,
        EquipmentItem2 = 5,
        EquipmentItem2Level = 6,
        EquipmentItem3 = 7,
        EquipmentItem3Level = 8,
        EquipmentItem4 = 9,
        EquipmentItem4Level = 10,
        EquipmentItem5 = 11,
        EquipmentItem5Level = 12,
        None = 13
    };
    using eUpdateType = PAT::eUpdateType;
    using eBulletType = Play::mbBulletMan::eBulletType;

    static constexpr int32_t ENEMY_OBJECT_NUM = 3;
    static constexpr float UPDATE_DPS_TIME = 3.0f;  // seconds of a damage-per-second window
    static constexpr eBulletType BULLET_TYPE = eBulletType::PLAYER_SHOT;
    static constexpr const char* DefaultFileName = "noname.asset";

    int32_t m_Width = 0, m_Height = 0;  // screen pixels
    eButton m_Button = eButton::None;
    eMode m_Mode = eMode::None;
    eMode m_FrontMode = eMode::None;
    eSelectType m_SelectType = eSelectType::None;
    Vector2 m_BulletGuiScrollPos;
    Ref<Play::mbBulletMan> m_Bman;
    Ref<Play::mbPlayerMan> m_Pman;
    std::array<Ref<GameObject>, ENEMY_OBJECT_NUM> m_EnemyObj;
    std::array<int64_t, ENEMY_OBJECT_NUM> m_TotalDamage{};
    std::array<int64_t, ENEMY_OBJECT_NUM> m_FrontTotalDamage{};
    std::array<int32_t, ENEMY_OBJECT_NUM> m_DPS{};
    float m_Time = 0;
    Play::cBulletAttributeColors m_AttributeColor;
    Ref<GameObject> m_AttackPattern;
    bool m_IsDispGui = true;
    int32_t m_SelectedIndex = -1;
    bool m_IsTapStopBullet = true;
    Ref<mbPlayerBulletBaseEditor> m_BulletBaseEditor;
    Ref<mbPlayerBulletPatternEditor> m_BulletPatternEditor;
    Ref<mbPlayerAttackPatternEditor> m_BulletAttackPatternEditor;
    std::string m_filePath = "Assets/";
    std::string m_fileName = DefaultFileName;

    // The start step: the first screen, the managers and editors of the scene, zeroed meters.
    void Start();
    void onOverlayGui() override;

    void OperationReturn();
    void Select();
    void SetCharacter();
    void SetPreview();
    void OnGuiTestBullet();
    Routine ModeTest();
    Routine ModePlay();
    Routine DisplayBulletPatternTest(int patternIndex, eBulletType type, Ref<GameObject> launch);
    Routine DisplayBulletAttackPatternTest(Ref<GameObject> launch, int launchPoint);

    void InitEnemyObj();
    void DeleteEnemyObj();
    void SetPossibleEnemyObj(bool possible);
    void InitDamage();
    void InitDPS();
    void CountingDPS();
    void SumDamage(int64_t damage, int index);
    std::string GetSelectTypeStr(eSelectType type) const;

    void UpdateBulletBase(eUpdateType type, int index);
    void LoadByPrefab(GameObject& source);
    std::string SetFileName(std::string path);
    const std::string& FilePath() const { return m_filePath; }
    void FilePath(std::string path) { m_filePath = std::move(path); }
    const std::string& FileName() const { return m_fileName; }
    void FileName(std::string name) { m_fileName = std::move(name); }
    std::string FileNameExcludeExtension() const;
    mbPlayerBulletBaseEditor* BulletBaseEditor() const { return m_BulletBaseEditor.get(); }
    mbPlayerBulletPatternEditor* BulletPatternEditor() const { return m_BulletPatternEditor.get(); }
    mbPlayerAttackPatternEditor* BulletAttackPatternEditor() const {
        return m_BulletAttackPatternEditor.get();
    }

    // The launch points of the unit on the field (the launch position component on its object or
    // below it); 0 without a unit.
    int LaunchPointCount() const;

    static void describe(Type<mbPATManager>& type);

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    // Readies the tool's scene for the start step: the battle assets and master data that the
    // party and the bullets read, then the bullet and party managers, until a unit is on the field.
    Routine PrepareScene();
    // The two template loads of LoadByPrefab: the battle's launch tables, then the player tables.
    void LoadBulletParams(GameObject& source);
    void LoadPlayerBulletParams(GameObject& source);
    // One shot of pattern `pattern` with volley `volley` from the launch point `from`; the launched
    // bullet, if any.
    Ref<GameObject> FireShot(const cPlayerBulletLaunchPattern& pattern, int volley, GameObject& from,
                             eBulletType type);
    // The pattern that launch point p fires, or none when its table entry names no pattern.
    std::shared_ptr<cPlayerBulletLaunchPattern> PatternOfLaunchPoint(int p) const;
    Ref<GameObject> LaunchPointObject(int p, bool ownObjectOnly) const;
    Color SlotColor(int slot) const;
    void TopBarButtons(std::string_view first, eButton firstButton, std::string_view second,
                       eButton secondButton);
    void DrawPlay();
};

BRAXO_ENUM(mbPATManager::eMode, None, Select, SetPreview, Play, Test)
BRAXO_ENUM(mbPATManager::eButton, None, Return, Decide, Box, Reset, LaunchBulletPattern,
           LaunchAttackPatternOne)
BRAXO_ENUM(mbPATManager::eSelectType, Character, CharacterLevel, ActionSkillLevel1, EquipmentItem1,
           EquipmentItem1Level, EquipmentItem2, EquipmentItem2Level, EquipmentItem3, EquipmentItem3Level,
           EquipmentItem4, EquipmentItem4Level, EquipmentItem5, EquipmentItem5Level, None)

}  // namespace Braxo::Tool::PAT
