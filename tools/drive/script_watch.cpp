#include "script_watch.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string_view>
#include <utility>

#include "battle/bullets/bullet_man.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/enemies/monster_gimmick_action_base.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/gimmicks/stage_gimmick_action_base.h"
#include "battle/hud/ui_man.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/map_entry.h"
#include "battle/runtime/stage_entry.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "framework/view_controller.h"
#include "screens/quests/window_stage_story.h"

namespace Braxo::Drive {

namespace {

using Play::mbEntryTable;
using eCategory = mbEntryTable::eCategory;
using eCommand = mbEntryTable::eSpecialCommandKind;

constexpr const char* WARNING_NAME = "Warning";  // the HUD's boss warning, shown while it plays

struct Member {
    eCategory category = eCategory::None;
    int kind = 0;
    int row = 0;  // entry-table row
    int act = 0;
};

struct Watch {
    Ref<GameObject> stage;  // the stage object whose script is watched
    std::vector<ScriptEntry> entries;
    std::vector<Member> members;  // beside entries
    std::map<std::pair<int, int>, size_t> byMember;
    bool warningShown = false;  // the boss warning was on the HUD at the last look
    bool bossAlive = false;     // a boss with life left stood on the field at the last look
    bool storyShown = false;    // the story window that plays now was counted
    bool arrowShown[3] = {};  // a watch command's arrow (behind, right, left) was on the HUD at the last look
    Vector3 lastSpeed;        // the map's scroll at the last look
    bool hasSpeed = false;
};

Watch& watch() {
    static Watch w;
    return w;
}

void build(Watch& w, const Ref<GameObject>& stage) {
    w = Watch{};
    w.stage = stage;
    auto script = stage->getComponent<Play::mbStageEntry>();
    auto table = stage->getComponentInChildren<mbEntryTable>(true);
    if (!script || !table) return;
    for (size_t b = 0; b < script->m_Data.size() && static_cast<int>(b) < script->m_Size; ++b) {
        const auto& block = script->m_Data[b];
        size_t n = std::min(block.m_One.size(), static_cast<size_t>(std::max(block.m_Size, 0)));
        for (size_t j = 0; j < n; ++j) {
            const auto& one = block.m_One[j];
            Member m;
            m.row = one.m_Index;
            m.act = one.m_Act;
            if (one.m_Index >= 0 && static_cast<size_t>(one.m_Index) < table->m_Table.size()) {
                m.category = table->m_Table[static_cast<size_t>(one.m_Index)].m_Category;
                m.kind = table->m_Table[static_cast<size_t>(one.m_Index)].m_Kind;
            }
            ScriptEntry e;
            e.block = static_cast<int>(b);
            e.member = static_cast<int>(j);
            e.blockName = block.m_Name;
            e.what = format("{0} {1}", enumName(m.category), m.kind);
            w.byMember[{e.block, e.member}] = w.entries.size();
            w.entries.push_back(std::move(e));
            w.members.push_back(m);
        }
    }
}

void see(Watch& w, int block, int member) {
    auto found = w.byMember.find({block, member});
    if (found != w.byMember.end()) w.entries[found->second].seen = true;
}

// Marks the first member not yet seen that passes `match`, among the blocks fired so far.
template <class Match>
void seeFirst(Watch& w, int firedBlocks, Match match) {
    for (size_t i = 0; i < w.entries.size(); ++i) {
        if (w.entries[i].seen || w.entries[i].block >= firedBlocks || !match(w.members[i])) continue;
        w.entries[i].seen = true;
        return;
    }
}

bool commandOf(const Member& m, eCommand kind) {
    return m.category == eCategory::SpecialCommand && m.kind == static_cast<int>(kind);
}

bool activeNamed(Transform& t, std::string_view name) {
    if (!t.gameObject().activeSelf()) return false;
    if (t.gameObject().name() == name) return true;
    for (Transform* child : t.children())
        if (activeNamed(*child, name)) return true;
    return false;
}

bool warningOnHud() {
    auto* hud = Play::mbUIMan::Instance();
    return hud && activeNamed(hud->object()->transform(), WARNING_NAME);
}

bool activeStartingWith(Transform& t, std::string_view prefix) {
    if (!t.gameObject().activeSelf()) return false;
    if (t.gameObject().name().starts_with(prefix)) return true;
    for (Transform* child : t.children())
        if (activeStartingWith(*child, prefix)) return true;
    return false;
}

// The arrow of a watch command at the edge it names: its template is named for the direction.
bool arrowOnHud(std::string_view direction) {
    auto* hud = Play::mbUIMan::Instance();
    return hud && activeStartingWith(hud->object()->transform(), direction);
}

}  // namespace

void resetScriptWatch() {
    watch() = Watch{};
}

const std::vector<ScriptEntry>& scriptEntries() {
    return watch().entries;
}

void watchScript() {
    Watch& w = watch();
    auto* entryMan = Play::mbEntryMan::Instance();
    auto* bullets = Play::mbBulletMan::Instance();
    if (!entryMan || !bullets) return;
    Ref<GameObject> stage = entryMan->GetStageObj();
    if (!stage) return;
    if (w.stage.get() != stage.get()) build(w, stage);
    auto script = stage->getComponent<Play::mbStageEntry>();
    const int fired = script ? script->m_LastIndex : 0;

    // Monster gimmicks carry their block and kind: as many members of that kind in that block
    // count as seen as there stand gimmicks of it now.
    std::map<std::pair<int, int>, int> monsters;

    for (auto& container : bullets->m_LayersObj) {
        if (!container) continue;
        for (auto& e : container->getComponentsInChildren<Play::mbEnemyActionBase>())
            see(w, e->m_BlockIndex, e->m_SubIndex);
        // The first boss member of a block makes the body; the others give it its actions. Each
        // counts once its block has fired while a boss stands on the field.
        if (!container->getComponentsInChildren<Play::mbBossActionMain>().empty())
            for (size_t i = 0; i < w.entries.size(); ++i)
                if (w.entries[i].block < fired && (w.members[i].category == eCategory::Boss ||
                                                   w.members[i].category == eCategory::UnitBoss))
                    w.entries[i].seen = true;
        for (auto& g : container->getComponentsInChildren<Play::mbGimmickActionBase>())
            see(w, g->m_BlockIndex, g->m_SubIndex);
        for (auto& g : container->getComponentsInChildren<Play::mbMonsterGimmickActionBase>())
            ++monsters[{g->m_BlockIndex, g->m_ActionTypeId}];
        for (auto& g : container->getComponentsInChildren<Play::mbStageGimmickActionBase>())
            for (size_t i = 0; i < w.entries.size(); ++i)
                if (w.members[i].category == eCategory::StageGimmick && w.members[i].act == g->m_ActionTypeId)
                    w.entries[i].seen = true;
    }
    for (auto& [key, count] : monsters)
        for (size_t i = 0; i < w.entries.size() && count > 0; ++i)
            if (w.entries[i].block == key.first && w.members[i].category == eCategory::MonsterGimmick &&
                w.members[i].act == key.second) {
                w.entries[i].seen = true;
                --count;
            }

    // Special commands leave no object: each is known by what it does.
    bool warning = warningOnHud();
    if (warning && !w.warningShown)
        seeFirst(w, fired, [](const Member& m) { return commandOf(m, eCommand::BossWarning); });
    w.warningShown = warning;

    const std::pair<eCommand, const char*> arrows[] = {{eCommand::WatchBehind, "WarningDown_"},
                                                       {eCommand::WatchRight, "WarningRight_"},
                                                       {eCommand::WatchLeft, "WarningLeft_"}};
    for (size_t i = 0; i < std::size(arrows); ++i) {
        const bool shown = arrowOnHud(arrows[i].second);
        const eCommand kind = arrows[i].first;
        if (shown && !w.arrowShown[i])
            seeFirst(w, fired, [kind](const Member& m) { return commandOf(m, kind); });
        w.arrowShown[i] = shown;
    }

    if (auto* map = Play::mbMapEntry::Instance()) {
        // A turn of the scroll, not a change of its pace (the boss stops it).
        Vector3 speed = map->m_Speed.sqrMagnitude() > 1e-8f ? map->m_Speed.normalized() : w.lastSpeed;
        if (w.hasSpeed && (speed - w.lastSpeed).sqrMagnitude() > 1e-6f)
            seeFirst(w, fired, [](const Member& m) { return commandOf(m, eCommand::ChangeMoveDirection); });
        w.lastSpeed = speed;
        w.hasSpeed = true;
    }

    auto* boss = Play::mbBossActionMain::Instance();
    bool alive = boss && boss->m_HealthSum > 0;
    if (w.bossAlive && !boss)
        seeFirst(w, fired, [](const Member& m) { return commandOf(m, eCommand::MiddleBossEscape); });
    w.bossAlive = alive;

    // A story that the script starts shows as the story window over the battle; a battle played
    // without the screens has no window to show it in, and there the command counts once it ran.
    const bool story = Story::mbWindow_StageStory::IsPalying();
    if (story && !w.storyShown)
        seeFirst(w, fired, [](const Member& m) { return commandOf(m, eCommand::ParameterCommand); });
    w.storyShown = story;
    if (!View::mbViewController::instance())
        for (size_t i = 0; i < w.entries.size(); ++i)
            if (w.entries[i].block < fired && commandOf(w.members[i], eCommand::ParameterCommand))
                w.entries[i].seen = true;
}

}  // namespace Braxo::Drive
