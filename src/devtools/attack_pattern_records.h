// What the attack-pattern tool edits: the party's volleys and launch patterns, the saved form of
// them, and the three editors of the tool's scene (volleys, patterns, and which pattern each launch
// point of the unit fires), with the conversions to and from the battle's launch records.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_launch_pattern.h"
#include "content/gm_enums.h"
#include "core/sound/se_id.h"
#include "engine/scene/component.h"

namespace Braxo::Tool::PAT {

// The shifting code tests for Insert alone, so a further value added here would be handled as a
// deletion.
enum class eUpdateType : int32_t { Delete = 0, Insert = 1 };
BRAXO_ENUM(eUpdateType, Delete, Insert)

class cPlayerBulletLaunchBase {
  public:
    // The initial values below double as the reset state: SetDefault puts a new object in place,
    // and the conversion from a battle record leaves them in the fields it does not fill.
    std::string m_Name = "name";
    float m_LaunchRangeAngle = 180;
    bool m_LaunchAimEnemy = false;
    float m_LaunchAimEnemyAngle = 40;
    float m_LaunchRandomAngle = 0;
    int32_t m_Kind = 0;
    float m_LaunchSpeed = 10;
    float m_TimeAfterLaunch = 0;
    float m_AccelValAfterLaunch = 0;
    float m_AccelTimeAfterLaunch = 0;
    float m_RandomAddSpeed = 0;
    float m_TimeChangeDirection = 0;
    bool m_GuidanceSwitch = false;
    float m_TurningTimer = 0;
    float m_TurningRate = 10;
    float m_TurningRotation = 0;
    float m_LifeTime = 10;
    // Index of the pattern to spawn. The battle's record turns spawning on from 1 upwards, so -1
    // and 0 both mean none. The index has to move along when patterns are inserted or deleted.
    int32_t m_SpawnId = -1;
    float m_OtherPositionX = 0;
    float m_OtherPositionZ = 0;
    bool m_EraseSwitch = false;
    bool m_AdsorptionSwitch = false;
    float m_SpawnTime = 0;
    float m_Size = 1;
    bool m_PierceSwitch = false;
    float m_HitFrequency = 0;
    bool m_EraseEnemyBulletSwitch = false;
    bool m_AttackDecisionSwitch = true;
    bool m_ShowSwitch = true;
    bool m_ParallelSwitch = false;

    static void describe(Type<cPlayerBulletLaunchBase>& type);
};

// An interval, a rotation and a table of volleys, given as indices into the volley editor's list
// and not as pointers, so the table depends on the order of that list.
class cPlayerBulletLaunchPattern {
  public:
    cPlayerBulletLaunchPattern() = default;
    // Sets the name and leaves the other members at the initial values below.
    explicit cPlayerBulletLaunchPattern(std::string name) : m_Name(std::move(name)) {}

    std::string m_Name = "name";
    float m_LaunchInterval = 0.3f;
    float m_RotateAngle = 0;
    float m_LaunchPointX = 0;
    float m_LaunchPointZ = 0;
    Sys::eSeId m_SeId = Sys::eSeId::None;
    // Shared between a pattern and its copies, as the tool's copies are.
    std::shared_ptr<std::vector<int32_t>> m_BulletLaunchBaseTable =
        std::make_shared<std::vector<int32_t>>(1, 0);

    static void describe(Type<cPlayerBulletLaunchPattern>& type);
};

// Keeps the tool's records next to the battle's. The battle's records alone would not be enough to
// edit from, because converting to them loses fields such as the enemy aim, the size and the sound
// id.
class cSoPATBulletParam {
  public:
    std::vector<std::shared_ptr<cPlayerBulletLaunchBase>> m_PlayerBulletLaunchBases;
    std::vector<std::shared_ptr<cPlayerBulletLaunchPattern>> m_PlayerBulletLaunchPatterns;
    std::vector<std::shared_ptr<Play::cBulletLaunchBase>> m_BulletLaunchBases;
    std::vector<std::shared_ptr<Play::cBulletLaunchPattern>> m_BulletLaunchPatterns;

    static void describe(Type<cSoPATBulletParam>& type);
};

// Declared ahead because the two editors link to each other.
class mbPlayerBulletPatternEditor;

// Owns the list of volleys, whose spawn ids point into the pattern editor's list.
// UpdateBulletPattern adjusts those ids and changes neither list, so inserting or deleting the
// element itself is left to the caller.
class mbPlayerBulletBaseEditor final : public Component {
    BRAXO_OBJECT(mbPlayerBulletBaseEditor, Component)
  public:
    // Labels by position for the list below, filled by UpdateBulletBaseNames and not kept up to
    // date when the list changes.
    std::vector<std::string> m_BulletBaseNames;
    // Elements may be null; the methods that walk the list check for it.
    std::vector<std::shared_ptr<cPlayerBulletLaunchBase>> m_BulletLaunchBase;
    Ref<mbPlayerBulletPatternEditor> m_BulletPatternEditor;
    std::shared_ptr<cPlayerBulletLaunchBase> m_CopyBase;
    // Starts at -1, which is no position in the list.
    int32_t m_SelectIndex = -1;

    // Null until an editor has started, and again once the registered one is destroyed.
    static mbPlayerBulletBaseEditor* Instance() { return s_Instance; }
    void UpdateBulletBaseNames();
    void UpdateBulletPattern(eUpdateType type, int index);
    void SetDefault(int index);
    static std::shared_ptr<cPlayerBulletLaunchBase> CreateBulletInstance(
        const cPlayerBulletLaunchBase& source);
    static std::shared_ptr<Play::cBulletLaunchBase> CreateBulletLaunchInstance(
        const cPlayerBulletLaunchBase& source);
    static std::shared_ptr<cPlayerBulletLaunchBase> CreatePlayerBulletLaunchInstance(
        const Play::cBulletLaunchBase& source);

    static void describe(Type<mbPlayerBulletBaseEditor>& type);

  protected:
    // The editor that starts last becomes the instance.
    void onStart() override { s_Instance = this; }
    void onDestroy() override;

  private:
    static inline mbPlayerBulletBaseEditor* s_Instance = nullptr;
};

// Owns the list of patterns, whose tables point into the volley editor's list. It mirrors the
// volley editor: labels are rebuilt on request, and UpdateBulletBase moves the references after a
// change to the volleys.
class mbPlayerBulletPatternEditor final : public Component {
    BRAXO_OBJECT(mbPlayerBulletPatternEditor, Component)
  public:
    Ref<mbPlayerBulletBaseEditor> m_BulletBaseEditor;
    // One pattern, named as "not specified", is present from the start. It takes index 0, which
    // the volleys' spawn rule treats as no pattern.
    std::vector<std::shared_ptr<cPlayerBulletLaunchPattern>> m_BulletLaunchPattern{
        std::make_shared<cPlayerBulletLaunchPattern>("指定なし")};
    std::vector<std::string> m_BulletPatternStr;
    int32_t m_SelectIndex = -1;
    std::shared_ptr<cPlayerBulletLaunchPattern> m_CopyInstance;

    static mbPlayerBulletPatternEditor* Instance() { return s_Instance; }
    void UpdateBulletPatternStr();
    void UpdateBulletBase(eUpdateType type, int index);
    void SetDefault(int index);
    static std::shared_ptr<cPlayerBulletLaunchPattern> CreatePlayerBulletPatternInstance(
        const cPlayerBulletLaunchPattern& source);
    static std::shared_ptr<Play::cBulletLaunchPattern> CreateBulletLaunchPatternInstance(
        const cPlayerBulletLaunchPattern& source, int launchPoint);
    static std::shared_ptr<cPlayerBulletLaunchPattern> CreatePlayerBulletLaunchPatternInstance(
        const Play::cBulletLaunchPattern& source);

    static void describe(Type<mbPlayerBulletPatternEditor>& type);

  protected:
    void onStart() override { s_Instance = this; }
    void onDestroy() override;

  private:
    static inline mbPlayerBulletPatternEditor* s_Instance = nullptr;
};

// Maps launch points to patterns: the position in the table is the launch point and the value is a
// pattern index. The linked pattern editor is asked for the number of patterns when the table
// grows.
class mbPlayerAttackPatternEditor final : public Component {
    BRAXO_OBJECT(mbPlayerAttackPatternEditor, Component)
  public:
    // Equal to the number of entries the table below starts with.
    static constexpr int BULLET_PATTERN_MAX_NUM = 3;

    Ref<mbPlayerBulletPatternEditor> m_BulletPatternEditor;
    // Three launch points, each set to pattern 0 at first.
    std::vector<int32_t> m_BulletLaunchPatternTable{0, 0, 0};

    // Nothing registers this editor: the tool reaches it through its own link.
    static mbPlayerAttackPatternEditor* Instance() { return s_Instance; }
    void SetBulletLaunchPatternTableNum(int count);

    static void describe(Type<mbPlayerAttackPatternEditor>& type);

  private:
    static inline mbPlayerAttackPatternEditor* s_Instance = nullptr;
};

// The label of element i of a list: its group of ten, the index and the name ("20~29/23:Arrow").
std::string groupLabel(size_t index, const std::string& name);

}  // namespace Braxo::Tool::PAT
