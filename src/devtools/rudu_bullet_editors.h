// The stage editor's volley and launch-pattern editors: they hold the stage's own enemy volleys and
// launch patterns (the default table is not among them until a test play puts it in front), sort
// them into named classifications, label them, and keep the references between the two tables
// right when elements are inserted or deleted.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devtools/rudu_entry_records.h"
#include "engine/scene/component.h"

namespace Braxo::Tool::RUDU {

enum class eUpdateType : int32_t { Delete = 0, Insert = 1 };
BRAXO_ENUM(eUpdateType, Delete, Insert)

class mbEnemyBulletPatternEditor;

class mbRuduBulletClassification : public Component {
    BRAXO_OBJECT(mbRuduBulletClassification, Component)
  public:
    std::vector<std::string> m_ClassificationNameList;
    std::vector<bool> m_IsFoldClassification;
    std::vector<int32_t> m_ClassificationList;
    std::vector<std::string> m_ClassificationStrs;

    // The text key of the label of what no classification holds.
    static constexpr const char* UNCLASSIFIED = "DevTools_Unclassified";

    void updateClassification(int count);
    void updateClassificationStrs();
    std::string getClassificationName(int index);

    static void describe(Type<mbRuduBulletClassification>& type);
};

class mbEnemyBulletBaseEditor final : public mbRuduBulletClassification {
    BRAXO_OBJECT(mbEnemyBulletBaseEditor, mbRuduBulletClassification)
  public:
    static constexpr int DefaultPatternLength = 79;

    std::vector<std::string> m_BulletBaseNames;
    std::vector<bool> m_checkBoxList;
    BaseList m_BulletLaunchBase;
    std::shared_ptr<Play::cBulletLaunchBase> m_CopyBase;
    int32_t m_SelectIndex = -1;
    Ref<mbEnemyBulletPatternEditor> m_PatternEditor;

    void updateBulletBaseNames();
    static std::shared_ptr<Play::cBulletLaunchBase> CreateBulletBaseInstance(
        const Play::cBulletLaunchBase& source);
    BaseList insertBulletBases(const BaseList& front) const;
    static void convertReadSpawnId(BaseList& volleys, int patternCount, bool fromTemplate, int count);
    static void convertWriteSpawnId(BaseList& volleys, int patternCount, int firstVolley);
    // Child pattern ids after `count` patterns were inserted at or deleted from `first`; only the
    // volleys from `fromVolley` on are renumbered.
    void updateBulletPattern(eUpdateType type, int first, int count, size_t fromVolley = 0);
    void checkParameter(int patternCount) const;

    static void describe(Type<mbEnemyBulletBaseEditor>& type);
};

class mbEnemyBulletPatternEditor final : public mbRuduBulletClassification {
    BRAXO_OBJECT(mbEnemyBulletPatternEditor, mbRuduBulletClassification)
  public:
    // The text key of the first pattern label, which fires nothing.
    static constexpr const char* NO_PATTERN = "DevTools_NoPattern";

    Ref<mbEnemyBulletBaseEditor> m_BulletBaseEditor;
    PatternList m_BulletLaunchPattern{std::make_shared<Play::cBulletLaunchPattern>("指定なし")};
    int32_t m_SelectIndex = -1;
    std::shared_ptr<Play::cBulletLaunchPattern> m_CopyInstance;
    std::vector<std::string> m_BulletPatternStr;
    std::vector<bool> m_checkBoxList;

    void updateBulletPatternStr();
    void UpdateBulletBase(eUpdateType type, int first, int count);
    static std::shared_ptr<Play::cBulletLaunchPattern> CreateBulletPatternInstance(
        const Play::cBulletLaunchPattern& source);
    static std::vector<Play::cBulletPos> createBulletPosInstance(const std::vector<Play::cBulletPos>& source);
    static std::vector<int> createIntArrayInstance(const std::vector<int>& source) { return source; }
    PatternList insertBulletPattern(const PatternList& front) const;
    static void updateBulletBaseId(PatternList& patterns, int shift);
    void checkParameter(int volleyCount) const;

    static void describe(Type<mbEnemyBulletPatternEditor>& type);
};

}  // namespace Braxo::Tool::RUDU
