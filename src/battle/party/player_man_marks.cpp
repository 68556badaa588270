// Which player-shot, skill-effect and bomb templates the bullet manager loads for this party, and the
// shot-wait tables of the shot loop.
#include <algorithm>
#include <map>

#include "battle/bullets/bullet_data.h"
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_launch_pattern.h"
#include "battle/party/calc.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/load_marks.h"
#include "battle/party/player_man.h"
#include "battle/party/samurai_eigenvalue.h"
#include "battle/party/wizard_eigenvalue.h"
#include "server/global_value.h"

namespace Braxo::Play {

namespace {

using ShotID = mbCollisionMan::ShotID;
// Shot levels are clamped to this range before they index the launch tables.
constexpr int kShotClassMin = 0;  // the seven launch tables PlayerBullet00 to PlayerBullet06
constexpr int kShotClassMax = 6;
// Two more tables than the clamped levels can reach, yet SetUseShot demands nine and marks nothing
// when one of them is missing.
constexpr int kLaunchTableCount = 9;
// This and kImpactChainShot are positions in the shot flags, not ShotID values, so they go
// straight to mark and skip the id lookups.
constexpr int kReflectShot = 39;
constexpr int kImpactChainShot = 17;

using Marks = sLoadMarks;

// What each action skill needs; ids without a row mark nothing.
const std::map<int, Marks>& actionSkillMarks() {
    // Built on the first call and kept for the rest of the run, so pointers into it stay valid.
    static const std::map<int, Marks> table = [] {
        std::map<int, Marks> m;
        auto add = [&](std::initializer_list<int> skills, Marks marks) {
            // Each id gets its own copy of the row. An id listed twice keeps the later row, since
            // the assignment overwrites.
            for (int s : skills) m[s] = marks;
        };
        add({1}, {{3}, {}, {3}, {}});
        add({2}, {{31}, {}, {6}, {}});
        add({3, 57}, {{32}, {}, {7}, {}});
        add({4}, {{33}, {}, {8}, {}});
        add({5}, {{34}, {}, {9}, {}});
        add({6}, {{35}, {}, {10}, {}});
        add({7}, {{36}, {}, {11}, {}});
        add({8}, {{37, 38, 39}, {}, {12}, {}});
        add({9}, {{}, {}, {1, 13}, {}});
        add({10}, {{40}, {}, {14}, {}});
        add({11, 36, 37}, {{25, 66}, {}, {15, 33}, {}});
        add({12}, {{25, 66, 236}, {}, {16, 33}, {}});
        add({13}, {{66, 240}, {2100}, {17, 38}, {}});
        add({14}, {{25, 66}, {}, {18, 33}, {}});
        add({15}, {{41}, {}, {19, 33}, {}});
        add({16}, {{62}, {}, {20, 37}, {}});
        add({17}, {{7, 8, 9, 30}, {}, {21}, {}});
        add({18}, {{8, 9, 19, 20, 30}, {}, {22}, {}});
        add({19, 56}, {{43}, {}, {23}, {}});
        add({20}, {{44}, {}, {24}, {}});
        add({21}, {{11, 13, 15, 16, 237}, {}, {25}, {}});
        add({22}, {{11, 12, 13, 15, 16, 18}, {}, {26}, {}});
        add({23}, {{14, 16}, {}, {27}, {}});
        add({24, 58}, {{16, 45}, {}, {28}, {}});
        add({25}, {{16, 46}, {}, {29}, {}});
        add({26}, {{16, 46}, {}, {30}, {}});
        add({27}, {{16, 47, 64}, {}, {31}, {}});
        add({28}, {{16, 48, 65}, {}, {31}, {}});
        add({29}, {{16, 53, 54, 55, 56}, {}, {32}, {}});
        add({30}, {{16, 57, 58, 59, 60}, {}, {32}, {}});
        add({31}, {{235}, {}, {34}, {}});
        add({32}, {{44}, {}, {35}, {}});
        add({33}, {{14, 16}, {}, {36}, {}});
        add({34}, {{}, {1098}, {11}, {}});
        add({35}, {{20, 30}, {2092}, {21}, {}});
        add({38}, {{16}, {3091, 3096, 3097}, {25}, {}});
        add({39}, {{16}, {3092, 3093, 3094, 3095}, {25}, {}});
        add({40, 41, 42}, {{16}, {4012}, {25}, {}});
        add({43}, {{16}, {4011, 4012}, {25}, {}});
        add({44}, {{}, {5008}, {25}, {}});
        add({45}, {{}, {5010}, {25}, {}});
        add({46}, {{}, {5009}, {25}, {}});
        add({47}, {{}, {6018}, {25}, {}});
        add({48}, {{}, {6016, 6017}, {25}, {}});
        add({49, 110}, {{}, {6029, 6030, 6031}, {25}, {}});
        add({50, 51, 52, 53, 54, 55}, {{}, {}, {25}, {}});
        add({60}, {{}, {1100}, {8}, {}});
        // Skills 60 and 62 are left out of this run because their own rows name 1100 and 1101 in
        // place of 1099.
        add({61, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79}, {{}, {1099}, {8}, {}});
        add({62}, {{}, {1101}, {8}, {}});
        add({80}, {{16}, {3107}, {25}, {}});
        add({90}, {{16}, {4014}, {25, 39}, {}});
        add({100}, {{}, {5028}, {25}, {}});
        return m;
    }();
    return table;
}

const std::map<int, Marks>& bombMarks() {
    // Keyed by the number of the bomb id. A row can also name shots or skill effects, because
    // SetUseShot applies it in the same way as an action skill's row.
    static const std::map<int, Marks> table = {
        {1, {{}, {}, {}, {1}}},           {2, {{61}, {}, {}, {}}},
        {3, {{}, {}, {}, {3}}},           {4, {{49}, {}, {}, {}}},
        {5, {{}, {}, {}, {5}}},           {6, {{50, 66}, {}, {33}, {}}},
        {7, {{}, {}, {}, {7}}},           {8, {{51}, {}, {}, {}}},
        {9, {{52}, {}, {}, {}}},          {10, {{}, {4000, 4010, 4001, 4002}, {}, {}}},
        {11, {{}, {5025, 5026}, {}, {}}}, {12, {{}, {6000, 6028}, {}, {}}},
        {13, {{61}, {}, {}, {}}},
    };
    return table;
}

// Drops a negative or too large index without a word, so callers can pass lookup results
// unchecked: with 10 flags, -1 and 10 do nothing. It sets flags and clears none, which makes
// marking twice harmless.
void mark(std::vector<bool>& flags, int k) {
    if (k >= 0 && k < static_cast<int>(flags.size())) flags[static_cast<size_t>(k)] = true;
}

// Elements without a case, None among them, fall to the first death shot, so there is an id to
// mark whatever the record holds.
ShotID nightwalkerDeath(GM::eElement element) {
    switch (element) {
        case GM::eElement::Aqua:
            return ShotID::NIGHTWALKER_DEAD2;
        case GM::eElement::Breeze:
            return ShotID::NIGHTWALKER_DEAD3;
        case GM::eElement::Light:
            return ShotID::NIGHTWALKER_DEAD4;
        case GM::eElement::Dark:
            return ShotID::NIGHTWALKER_DEAD5;
        default:
            return ShotID::NIGHTWALKER_DEAD1;
    }
}

}  // namespace

// Null means the skill has no row, so test it before use. The pointer leads into the static table
// and must not be freed.
const sLoadMarks* ActionSkillLoadMarks(int actionSkill) {
    auto it = actionSkillMarks().find(actionSkill);
    return it == actionSkillMarks().end() ? nullptr : &it->second;
}

// Adds to the three flag lists without clearing them; the caller decides their size and starting
// state. For each unit it marks the launch shots first, then the shots derived from them, then
// those of skills and bomb.
void mbPlayerMan::SetUseShot(std::vector<bool>& shotUse, std::vector<bool>& skillUse,
                             std::vector<bool>& bombUse, const std::vector<Ref<GameObject>>& BulletData) {
    // Reset before the checks below, so an early return leaves no wait tables from an earlier
    // party.
    m_ShotWait = PerSlot<std::vector<float>>{};
    std::vector<Ref<mbBulletData>> tables;
    // A null object still takes a place in the list, because the position in it is the shot level.
    for (const auto& object : BulletData)
        tables.push_back(object ? object->getComponent<mbBulletData>() : Ref<mbBulletData>());
    if (static_cast<int>(tables.size()) < kLaunchTableCount) return;
    // The unit loop dereferences these tables by level without another test, so a gap ends the
    // work here.
    for (int i = 0; i < kLaunchTableCount; ++i)
        if (!tables[static_cast<size_t>(i)]) return;

    // Two lookups lead to the shot flags: this one needs a shot id and a level, while markIds
    // takes skill shot ids that have no level.
    auto markAt = [&](ShotID id, int level) { mark(shotUse, cCalc::GetShotKind(id, level)); };
    auto markIds = [&](const std::vector<int>& ids) {
        std::vector<int> list(ids.begin(), ids.end());
        SetSkillShotUse(shotUse, list);
    };
    const bool testPlay = Sys::cGlobalValue::exists() && Sys::cGlobalValue::instance().isTestPlay();
    for (size_t i = 0; i < m_PlayerInfo.size() && i < PARTY_MAX_NUM; ++i) {
        const cPlayerInformation& r = *m_PlayerInfo[i];
        if (r.playerClass == GM::eUnitClass::Nightwalker)
            markIds({static_cast<int>(nightwalkerDeath(r.element)),
                     static_cast<int>(ShotID::NIGHTWALKER_REVIVE)});

        // A server value or a test play's extra levels must not pick a launch table that is not there.
        std::vector<int> levels;
        if (testPlay) {
            // A test play can step through three levels, so all three are loaded. Level 5 with an
            // overlimit count of 2 gives 3, 4 and 5; level 6 with a count of 0 gives 6 three times
            // after the clamp.
            const int from = r.shotClassLevel - r.m_OverlimitCount;
            for (int k = 0; k < 3; ++k) levels.push_back(std::clamp(from + k, kShotClassMin, kShotClassMax));
        } else {
            levels.push_back(std::clamp(r.shotClassLevel, kShotClassMin, kShotClassMax));
        }
        // Keeps the unit's own level even in a test play, not the lowest of the three loaded.
        m_ShotClass[i] = std::clamp(r.shotClassLevel, kShotClassMin, kShotClassMax);

        size_t added = 0;
        // Shot kinds count from 1 and patterns from 0. Kind 0 becomes -1 and is skipped by the
        // range test.
        const int pattern = static_cast<int>(r.shotKind) - 1;
        for (int level : levels) {
            const auto& data = *tables[static_cast<size_t>(level)];
            if (pattern < 0 || pattern >= static_cast<int>(data.m_BulletLaunchPattern.size())) continue;
            const auto& launch = data.m_BulletLaunchPattern[static_cast<size_t>(pattern)];
            if (!launch) continue;
            // Base numbers index the launch bases of the same level's table; numbers out of range
            // and empty entries are passed over.
            auto markBases = [&](const std::vector<int>& bases) {
                for (int b : bases)
                    if (b >= 0 && b < static_cast<int>(data.m_BulletLaunchBase.size()) &&
                        data.m_BulletLaunchBase[static_cast<size_t>(b)])
                        markAt(static_cast<ShotID>(data.m_BulletLaunchBase[static_cast<size_t>(b)]->m_Kind),
                               level);
            };
            markBases(launch->m_BulletLaunchBaseTable);
            markBases(launch->m_BulletLaunchBaseTable2);
            // An added pattern is looked up by its number as it stands, without the step down by
            // one used for the unit's shot kind. Its first base table is followed, but not its own
            // added patterns.
            for (const auto& add : launch->m_AddPattern) {
                if (add.m_ShotKind < 0 ||
                    add.m_ShotKind >= static_cast<int>(data.m_BulletLaunchPattern.size()))
                    continue;
                if (const auto& extra = data.m_BulletLaunchPattern[static_cast<size_t>(add.m_ShotKind)])
                    markBases(extra->m_BulletLaunchBaseTable);
            }
            // The wait table must fit the level with the most added patterns: 3 of them give 2 * 3
            // + 2 = 8 entries, none gives 2.
            added = std::max(added, launch->m_AddPattern.size());
        }
        (*m_ShotWait)[i] = std::vector<float>(2 * added + 2, 0.0f);

        // Has to follow the launch marking above, since SetHasei reads the flags to see whether
        // the source shot is in use.
        for (int level : levels) {
            SetHasei(shotUse, static_cast<int>(ShotID::HUNTER_BURST1), level,
                     static_cast<int>(ShotID::BURST1_SHOCKWAVE));
            SetHasei(shotUse, static_cast<int>(ShotID::GRENADE), level,
                     static_cast<int>(ShotID::BURST1_SHOCKWAVE));
        }
        // A shot kind found in one of these lists also needs the paired shot at the loaded levels.
        // The loop does not stop at a match, so a kind in two lists marks both.
        const std::pair<const ShotKindList*, ShotID> families[] = {
            {&HUNTER->HUNTER007_LIKE_ID, ShotID::GRENADE_SHOCKWAVE},
            {&HUNTER->HUNTER008_LIKE_ID, ShotID::GRENADE_SHOCKWAVE2},
            {&HUNTER->BURST_ID, ShotID::BURST1_SHOCKWAVE},
            {&HUNTER->HUNTER022_LIKE_ID, ShotID::HUNTER_SCATTER1B},
            {&WIZARD->BRANCH_BOLT_ID, ShotID::BRANCH_BOLT1_CENTER},
            {&SAMURAI->COMMON_ID, ShotID::SAMURAI_IAI1C},
        };
        for (const auto& [list, id] : families)
            if (cCalc::CheckPlayerShot(r.shotKind, *list))
                for (int level : levels) markAt(id, level);

        if (GetCustomSkillRate(GM::eCustomSkillType::ReflectShot, static_cast<int>(i)) > 0)
            mark(shotUse, kReflectShot);
        // Numbers in shots are flag positions, while those in ids must first be translated by
        // SetSkillShotUse. Skills and bombs have flag lists of their own.
        auto apply = [&](const Marks& marks) {
            for (int k : marks.shots) mark(shotUse, k);
            markIds(marks.ids);
            for (int k : marks.skills) mark(skillUse, k);
            for (int k : marks.bombs) mark(bombUse, k);
        };
        if (const Marks* marks = ActionSkillLoadMarks(static_cast<int>(r.actionSkill))) apply(*marks);
        // Marked whatever the unit's class or skill.
        markIds({static_cast<int>(ShotID::HEALER_ALL_HEAL_UNIT),
                 static_cast<int>(ShotID::HEALER_ALL_HEAL_UNIT_UI)});
        for (const auto& entry : r.passiveSkills)
            if (entry.passiveSkill == GM::ePassiveSkill::ImpactChain) mark(shotUse, kImpactChainShot);
        if (auto it = bombMarks().find(static_cast<int>(r.bomb)); it != bombMarks().end()) apply(it->second);
    }
}

// An id whose translated index lies outside the list is dropped by mark.
void mbPlayerMan::SetSkillShotUse(std::vector<bool>& shotUse, const std::vector<int>& shotList) const {
    for (int s : shotList) mark(shotUse, cCalc::GetSkillId2ShotIdx(static_cast<ShotID>(s)));
}

// Marks target if src is already marked at the same level; otherwise nothing changes. Call it
// after the marks for src are set.
void mbPlayerMan::SetHasei(std::vector<bool>& shotUse, int src, int level, int target) const {
    const int a = cCalc::GetShotKind(static_cast<ShotID>(src), level);
    // The range test comes first because indexing the flag list does no checking of its own.
    if (a < 0 || a >= static_cast<int>(shotUse.size()) || !shotUse[static_cast<size_t>(a)]) return;
    mark(shotUse, cCalc::GetShotKind(static_cast<ShotID>(target), level));
}

}  // namespace Braxo::Play
