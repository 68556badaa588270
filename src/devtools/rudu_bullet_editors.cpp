/*
 * Keeps the labels, classifications and cross references of two index-linked tables: volleys,
 * whose m_SpawnId names a child pattern, and patterns, whose m_BulletLaunchBaseTable names
 * volleys. An index is the only link between them, so an insertion or deletion in one table has to
 * be followed by the shift method of the other editor. Both editors derive from the classification
 * class and build their labels the same way: fit the classification list, rebuild the
 * classification names, then write one label per element. The copying methods make new objects, so
 * renumbering a copy leaves its source as it was. The parameter checks only log.
 */
#include "devtools/rudu_bullet_editors.h"

#include "content/localize.h"
#include "core/debug.h"
#include "devtools/reference_shift.h"

namespace Braxo::Tool::RUDU {

namespace {
// Keeps the values at the front and gives new slots the fill value; shrinking drops the tail.
// Growing {4, 7} to four slots with fill -1 gives {4, 7, -1, -1}.
template <class T>
void resizeKeeping(std::vector<T>& list, size_t size, T fill) {
    std::vector<T> made(size, fill);
    for (size_t i = 0; i < std::min(size, list.size()); ++i) made[i] = list[i];
    list = std::move(made);
}
}  // namespace

// Only the names and the per-element choices are registered. The fold flags and
// m_ClassificationStrs are derived from them by the two update methods.
void mbRuduBulletClassification::describe(Type<mbRuduBulletClassification>& type) {
    type.field("m_ClassificationNameList", &mbRuduBulletClassification::m_ClassificationNameList);
    type.field("m_ClassificationList", &mbRuduBulletClassification::m_ClassificationList);
}

// Fits the list to the element count, one entry per volley or pattern. New elements start at -1,
// which stands for unclassified, and a negative count is taken as 0.
void mbRuduBulletClassification::updateClassification(int count) {
    if (m_IsFoldClassification.empty()) m_IsFoldClassification.assign(m_ClassificationNameList.size(), false);
    const size_t n = static_cast<size_t>(std::max(count, 0));
    if (m_ClassificationList.size() == n) return;
    resizeKeeping(m_ClassificationList, n, -1);
}

void mbRuduBulletClassification::updateClassificationStrs() {
    m_ClassificationStrs.clear();
    // The unclassified label takes slot 0, so classification c is found at slot c + 1 and -1 lands
    // on slot 0.
    m_ClassificationStrs.push_back(GM::cLocalize::Get(UNCLASSIFIED));
    for (const auto& name : m_ClassificationNameList) m_ClassificationStrs.push_back(name);
    // There is one fold flag per label, the unclassified one included: two names need three flags.
    // Flags already set keep their slot.
    resizeKeeping(m_IsFoldClassification, m_ClassificationStrs.size(), false);
}

// Needs updateClassificationStrs to have run; before that, or for an index outside the list, it
// answers with the unclassified label.
std::string mbRuduBulletClassification::getClassificationName(int index) {
    if (!m_ClassificationStrs.empty() && index >= 0 &&
        index < static_cast<int>(m_ClassificationList.size())) {
        int32_t& classification = m_ClassificationList[static_cast<size_t>(index)];
        int c = classification + 1;
        // A choice whose classification no longer exists is written back as -1, not just shown as
        // unclassified. With two names there are three labels: choice 1 gives slot 2, while choice
        // 2 gives slot 3, which is out of range and is reset.
        if (c < 0 || c >= static_cast<int>(m_ClassificationStrs.size())) {
            classification = -1;
            c = 0;
        }
        return m_ClassificationStrs[static_cast<size_t>(c)] + "/";
    }
    return GM::cLocalize::Get(UNCLASSIFIED) + "/";
}

// Volleys.

void mbEnemyBulletBaseEditor::describe(Type<mbEnemyBulletBaseEditor>& type) {
    type.field("m_BulletLaunchBase", &mbEnemyBulletBaseEditor::m_BulletLaunchBase);
    type.link("m_PatternEditor", &mbEnemyBulletBaseEditor::m_PatternEditor);
}

void mbEnemyBulletBaseEditor::updateBulletBaseNames() {
    // The list must be fitted and the names rebuilt before the loop, because getClassificationName
    // reads both.
    updateClassification(static_cast<int>(m_BulletLaunchBase.size()));
    updateClassificationStrs();
    m_BulletBaseNames.clear();
    for (size_t i = 0; i < m_BulletLaunchBase.size(); ++i) {
        const auto& volley = m_BulletLaunchBase[i];
        // A null volley still gets a label with an empty name, so label i stays the label of
        // volley i.
        m_BulletBaseNames.push_back(getClassificationName(static_cast<int>(i)) + std::to_string(i) + ":" +
                                    (volley ? volley->m_Name : std::string()));
    }
}

std::shared_ptr<Play::cBulletLaunchBase> mbEnemyBulletBaseEditor::CreateBulletBaseInstance(
    const Play::cBulletLaunchBase& source) {
    // Every field is a value; the speed curve is a list of keys of its own.
    auto copy = std::make_shared<Play::cBulletLaunchBase>(source);
    copy->m_Curve.keys = source.m_Curve.keys;
    return copy;
}

// Returns the copies of the front list followed by copies of the editor's own volleys; the member
// list changes only when the caller assigns the result. Null entries are left out.
BaseList mbEnemyBulletBaseEditor::insertBulletBases(const BaseList& front) const {
    BaseList made;
    for (const auto& volley : front)
        if (volley) made.push_back(CreateBulletBaseInstance(*volley));
    for (const auto& volley : m_BulletLaunchBase)
        if (volley) made.push_back(CreateBulletBaseInstance(*volley));
    return made;
}

// Takes the default patterns' offset out of the child ids after reading. A count below 1 selects
// DefaultPatternLength, so -1 means 79. patternCount matters only when fromTemplate is false.
void mbEnemyBulletBaseEditor::convertReadSpawnId(BaseList& volleys, int patternCount, bool fromTemplate,
                                                 int count) {
    const int k = count >= 1 ? count : DefaultPatternLength;
    for (auto& volley : volleys) {
        if (!volley) continue;
        int& s = volley->m_SpawnId;
        if (fromTemplate) {
            // Every id but -1 is taken to carry the offset: with k at 79, 81 becomes 2.
            if (s != -1) s -= k;
        } else if (s > patternCount) {
            // With 10 patterns and k at 79, id 84 becomes 5, while 95 becomes 16, fits no pattern
            // and turns into -1. An id such as 7 is not above the count and stays.
            s -= k;
            if (s < 0 || s >= patternCount) s = -1;
        }
    }
}

// The counterpart of convertReadSpawnId for writing: with 10 patterns, id 5 becomes 84. An id
// already above patternCount is left alone, so 84 is not raised again. Volleys before firstVolley
// are skipped.
void mbEnemyBulletBaseEditor::convertWriteSpawnId(BaseList& volleys, int patternCount, int firstVolley) {
    for (size_t i = static_cast<size_t>(std::max(firstVolley, 0)); i < volleys.size(); ++i) {
        if (!volleys[i]) continue;
        int& s = volleys[i]->m_SpawnId;
        if (s != -1 && s <= patternCount) s += DefaultPatternLength;
    }
}

void mbEnemyBulletBaseEditor::updateBulletPattern(eUpdateType type, int first, int count, size_t fromVolley) {
    // The last argument is what a reference to a deleted element becomes: no child pattern here,
    // where UpdateBulletBase uses 0.
    const cReferenceShift shift{type == eUpdateType::Insert, first, count, -1};
    for (size_t i = fromVolley; i < m_BulletLaunchBase.size(); ++i) {
        auto& volley = m_BulletLaunchBase[i];
        if (volley && volley->m_SpawnId != -1) volley->m_SpawnId = shift.apply(volley->m_SpawnId);
    }
}

void mbEnemyBulletBaseEditor::checkParameter(int patternCount) const {
    for (size_t i = 0; i < m_BulletLaunchBase.size(); ++i) {
        const auto& volley = m_BulletLaunchBase[i];
        if (!volley) continue;
        // -1 is a valid value, meaning no child pattern.
        if (volley->m_SpawnId < -1 || volley->m_SpawnId >= patternCount)
            Sys::cDebug::LogWarningFormat(
                "[BulletBase:{0}] : 弾ベースから出る別の弾パターンのIDが不正の可能性があります.", i);
    }
}

// Patterns.

void mbEnemyBulletPatternEditor::describe(Type<mbEnemyBulletPatternEditor>& type) {
    type.link("m_BulletBaseEditor", &mbEnemyBulletPatternEditor::m_BulletBaseEditor);
    type.field("m_BulletLaunchPattern", &mbEnemyBulletPatternEditor::m_BulletLaunchPattern);
}

void mbEnemyBulletPatternEditor::updateBulletPatternStr() {
    updateClassification(static_cast<int>(m_BulletLaunchPattern.size()));
    updateClassificationStrs();
    m_BulletPatternStr.clear();
    // The "no pattern" label comes first, so pattern i has label i + 1; whoever turns a chosen
    // label into a pattern index must subtract 1.
    m_BulletPatternStr.push_back(GM::cLocalize::Get(NO_PATTERN));
    for (size_t i = 0; i < m_BulletLaunchPattern.size(); ++i) {
        const auto& pattern = m_BulletLaunchPattern[i];
        m_BulletPatternStr.push_back(getClassificationName(static_cast<int>(i)) + std::to_string(i) + ":" +
                                     (pattern ? pattern->m_Name : std::string()));
    }
}

void mbEnemyBulletPatternEditor::UpdateBulletBase(eUpdateType type, int first, int count) {
    // A reference to a deleted volley falls back to the first volley, 0.
    const cReferenceShift shift{type == eUpdateType::Insert, first, count, 0};
    for (auto& pattern : m_BulletLaunchPattern) {
        if (!pattern) continue;
        for (int& r : pattern->m_BulletLaunchBaseTable) r = shift.apply(r);
    }
}

std::vector<Play::cBulletPos> mbEnemyBulletPatternEditor::createBulletPosInstance(
    const std::vector<Play::cBulletPos>& source) {
    std::vector<Play::cBulletPos> made;
    made.reserve(source.size());
    for (const auto& set : source) {
        Play::cBulletPos copy;
        copy.m_Pos = set.m_Pos;
        made.push_back(std::move(copy));
    }
    return made;
}

std::shared_ptr<Play::cBulletLaunchPattern> mbEnemyBulletPatternEditor::CreateBulletPatternInstance(
    const Play::cBulletLaunchPattern& source) {
    // Copies field by field into a new record, so a field added to the pattern must be added here
    // too or copies will lose it.
    auto copy = std::make_shared<Play::cBulletLaunchPattern>();
    copy->m_Name = source.m_Name;
    copy->m_WaitLaunch = source.m_WaitLaunch;
    copy->m_LaunchInterval = source.m_LaunchInterval;
    copy->m_RotateAngle = source.m_RotateAngle;
    copy->m_LaunchNumber = source.m_LaunchNumber;
    copy->m_LaunchPoint = source.m_LaunchPoint;
    copy->m_BreakCount = source.m_BreakCount;
    copy->m_BreakInterval = source.m_BreakInterval;
    copy->m_FlipPos = source.m_FlipPos;
    copy->m_SpecialPos = source.m_SpecialPos;
    copy->m_FiringRange = source.m_FiringRange;
    copy->m_FiringCount = source.m_FiringCount;
    copy->m_LaunchPos = createBulletPosInstance(source.m_LaunchPos);
    copy->m_BulletLaunchBaseTable = createIntArrayInstance(source.m_BulletLaunchBaseTable);
    copy->m_RangeIndex = createIntArrayInstance(source.m_RangeIndex);
    copy->m_LaunchPos2 = createBulletPosInstance(source.m_LaunchPos2);
    copy->m_BulletLaunchBaseTable2 = createIntArrayInstance(source.m_BulletLaunchBaseTable2);
    // Emptied first so that the copy ends up with the source's entries and no others.
    copy->m_AddPattern.clear();
    for (const auto& add : source.m_AddPattern) {
        Play::cBulletLaunchPatternAdd made;
        made.m_IntervalIndex = add.m_IntervalIndex;
        made.m_ShotKind = add.m_ShotKind;
        made.m_SpeedIndex = add.m_SpeedIndex;
        copy->m_AddPattern.push_back(made);
    }
    return copy;
}

PatternList mbEnemyBulletPatternEditor::insertBulletPattern(const PatternList& front) const {
    PatternList made;
    for (const auto& pattern : front)
        if (pattern) made.push_back(CreateBulletPatternInstance(*pattern));
    for (const auto& pattern : m_BulletLaunchPattern)
        if (pattern) made.push_back(CreateBulletPatternInstance(*pattern));
    return made;
}

// Moves the volley references of all given patterns by a fixed amount, negative when leading
// volleys were removed: with -40, 43 becomes 3. -1 refers to no volley and stays.
void mbEnemyBulletPatternEditor::updateBulletBaseId(PatternList& patterns, int shift) {
    for (auto& pattern : patterns) {
        if (!pattern) continue;
        for (int& r : pattern->m_BulletLaunchBaseTable)
            if (r != -1) r += shift;
    }
}

void mbEnemyBulletPatternEditor::checkParameter(int volleyCount) const {
    for (size_t i = 0; i < m_BulletLaunchPattern.size(); ++i) {
        const auto& pattern = m_BulletLaunchPattern[i];
        if (!pattern) continue;
        if (pattern->m_BulletLaunchBaseTable.empty()) {
            Sys::cDebug::LogWarningFormat("[BulletPattern:{0}] : 弾ベースが設定されていません", i);
            // An empty table gets its own warning, and there are no ids left to check.
            continue;
        }
        // Logs once per bad id, so one pattern can appear several times in the log.
        for (int r : pattern->m_BulletLaunchBaseTable)
            if (r < -1 || r >= volleyCount)
                Sys::cDebug::LogWarningFormat("[BulletPattern:{0}] : 弾ベースのIDが不正の可能性があります.",
                                              i);
    }
}

}  // namespace Braxo::Tool::RUDU
