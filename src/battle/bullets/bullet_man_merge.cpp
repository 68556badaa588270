// The merge of the stage's and the party's launch tables into one table addressed by merged index.
#include <algorithm>
#include <array>

#include "battle/bullets/bullet_data.h"
#include "battle/bullets/bullet_man.h"

namespace Braxo::Play {

namespace {

// Joins the launch bases and patterns of the source tables end to end and shifts the indices
// inside the patterns to match. m_BaseIndex and m_PatIndex hold running totals: an entry is the
// end of its source's run and the start of the next one, and RESERVE_PAT gives the start of the
// reserved slots. Blank reserved entries close both tables, and SetupReserveEntries fills some of
// them for drop items, shadows and magic circles.
constexpr int RESERVE_NUM = 8;

}  // namespace

// Appends only blank reserved slots and records where they start. Both index tables must already
// have their size.
void mbBulletMan::MergeFailed() {
    m_BaseIndex[RESERVE_PAT] = static_cast<int>(m_BulletLaunchBase.size());
    for (int i = 0; i < RESERVE_NUM; ++i) m_BulletLaunchBase.push_back(std::make_shared<cBulletLaunchBase>());
    m_PatIndex[RESERVE_PAT] = static_cast<int>(m_BulletLaunchPattern.size());
    for (int i = 0; i < RESERVE_NUM; ++i)
        m_BulletLaunchPattern.push_back(std::make_shared<cBulletLaunchPattern>());
    // A running total is never negative, so -1 in the first entry tells a failed merge from an
    // empty table.
    m_BaseIndex[0] = -1;
    m_PatIndex[0] = -1;
}

void mbBulletMan::MergeTables(std::span<const mbBulletData* const> sources) {
    // Sized before the sources are checked, because MergeFailed writes into both tables.
    m_PatIndex.assign(BASE_INDEX_NUM, 0);
    m_BaseIndex.assign(BASE_INDEX_NUM, 0);
    if (sources.size() != BASE_INDEX_NUM ||
        std::any_of(sources.begin(), sources.end(), [](auto* s) { return !s; })) {
        MergeFailed();
        return;
    }

    for (size_t k = 0; k < BASE_INDEX_NUM; ++k) {
        const int bases = static_cast<int>(sources[k]->m_BulletLaunchBase.size());
        const int patterns = static_cast<int>(sources[k]->m_BulletLaunchPattern.size());
        // Sources with 10, 4 and 0 bases give 10, 14 and 14.
        m_BaseIndex[k] = (k == 0 ? 0 : m_BaseIndex[k - 1]) + bases;
        m_PatIndex[k] = (k == 0 ? 0 : m_PatIndex[k - 1]) + patterns;
    }

    m_BulletLaunchBase.clear();
    m_BulletLaunchBase.reserve(static_cast<size_t>(m_BaseIndex[RESERVE_PAT] + RESERVE_NUM));
    for (const auto& source : sources) {
        // Bases are shared with the source, not copied. A null entry becomes a blank one, so the
        // indices after it stay right.
        for (const auto& base : source->m_BulletLaunchBase)
            m_BulletLaunchBase.push_back(base ? base : std::make_shared<cBulletLaunchBase>());
    }
    for (int i = 0; i < RESERVE_NUM; ++i) m_BulletLaunchBase.push_back(std::make_shared<cBulletLaunchBase>());

    m_BulletLaunchPattern.clear();
    m_BulletLaunchPattern.reserve(static_cast<size_t>(m_PatIndex[RESERVE_PAT] + RESERVE_NUM));
    for (size_t j = 0; j < BASE_INDEX_NUM; ++j) {
        // Offsets of this source's run: behind 10 earlier bases, its base 3 becomes 13.
        const int d = j == 0 ? 0 : m_BaseIndex[j - 1];
        const int c = j == 0 ? 0 : m_PatIndex[j - 1];
        for (const auto& from : sources[j]->m_BulletLaunchPattern) {
            // Patterns are copied because their indices are rewritten; shifting the source's own
            // would add the offsets again on the next merge.
            auto to = std::make_shared<cBulletLaunchPattern>();
            if (from) {
                *to = *from;
                for (int& b : to->m_BulletLaunchBaseTable) b += d;
                for (int& b : to->m_BulletLaunchBaseTable2) b += d;
                // m_ShotKind refers to a pattern here, so it moves by the pattern offset and not
                // by the base offset.
                for (auto& add : to->m_AddPattern) add.m_ShotKind += c;
            }
            m_BulletLaunchPattern.push_back(std::move(to));
        }
    }
    for (int i = 0; i < RESERVE_NUM; ++i)
        m_BulletLaunchPattern.push_back(std::make_shared<cBulletLaunchPattern>());

    // Must come last, since it writes into the reserved slots of both tables.
    SetupReserveEntries();
}

void mbBulletMan::SetupReserveEntries() {
    static constexpr const char* NAMES[] = {"ドロップアイテム", "影",      "魔法陣1",
                                            "魔法陣2",          "魔法陣3", "魔法陣4"};
    static constexpr int KINDS[] = {3, 3, 4, 5, 6, 7};
    // The tables above start at reserve slot 2, hence r - 2; a new slot needs an entry in both.
    for (int r = DROP_ITEM_RESERVE_BASE_IDX; r <= MC4_RESERVE_BASE_IDX; ++r) {
        const int baseIdx = m_BaseIndex[RESERVE_PAT] + r;
        auto& b = *m_BulletLaunchBase[static_cast<size_t>(baseIdx)];
        b.m_Name = NAMES[r - 2];
        b.m_Kind = KINDS[r - 2];
        b.m_LaunchCenterAngle = 0;
        b.m_LaunchAimPlayer = false;
        b.m_MaintainAngle = false;
        b.m_LaunchRandomAngle = 0;
        b.m_LaunchRangeAngle = 0;
        b.m_BulletNum = 1;
        b.m_Life = 1;
        b.m_LaunchSpeed = 0;
        b.m_TimeAfterLaunch = 0;
        b.m_AccelValAfterLaunch = 0;
        b.m_AccelTimeAfterLaunch = 0;
        b.m_RandomAddSpeed = 0;
        b.m_TimeChangeDirection = 0;
        b.m_GuidanceSwitch = true;
        b.m_TurningTimer = 9999;
        b.m_TurningRate = 0;
        b.m_TurningRotation = 0;
        b.m_LifeTime = 9999;
        b.m_UseSpawn = false;
        b.m_SpawnId = -1;
        b.m_SpawnTime = 0;

        auto& p = *m_BulletLaunchPattern[static_cast<size_t>(m_PatIndex[RESERVE_PAT] + r)];
        p.m_Name = NAMES[r - 2];
        p.m_WaitLaunch = 0;
        p.m_LaunchInterval = 1;
        p.m_RotateAngle = 0;
        p.m_LaunchNumber = 1;
        p.m_LaunchPoint = 0;
        // This is already a merged index, so no offset is added: with 14 merged bases, slot 2
        // points at base 16.
        p.m_BulletLaunchBaseTable = {baseIdx};
    }
}

}  // namespace Braxo::Play
