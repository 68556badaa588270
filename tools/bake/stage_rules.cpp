/*
 * Checks a stage's script against its map, play data and entry table, and stops at the first
 * broken rule. The blocks are walked in order and the members within each; a member's m_Index
 * leads to a row of the entry table, whose category decides which rules apply to it. The previous
 * start line and whether a stock block was seen are carried from block to block, so the time-limit
 * rule can be judged only after the loop. Missing fields are read as defaults, and the rules then
 * apply to those defaults.
 */
#include "bake/stage_rules.h"

#include <algorithm>
#include <string>
#include <vector>

#include "bake/rule_queries.h"

namespace Braxo::Bake {

namespace {

constexpr const char* STAGE_SCRIPT = "Braxo.Play.mbStageEntry";
constexpr const char* MAP = "Braxo.Play.mbMapEntry";
constexpr const char* PLAY_DATA = "Braxo.Play.mbPlayData";
constexpr const char* ENTRY_TABLE = "Braxo.Play.mbEntryTable";
// The start presentation runs while a timeline map already moves; blocks in it are passed over.
constexpr double START_PRESENTATION_SECONDS = 4;
// A timeline block counts as a start block only inside this window: -0.033 itself is outside it,
// 0.001 is inside.
constexpr double START_BLOCK_MIN = -0.033, START_BLOCK_MAX = 0.001;
constexpr int NO_SHADOW_MAP = 14;  // the general tuning table lists it: its ground speed reads 0

// Searches depth first, the object's own components before its children, and returns the first
// match or null.
const Node* componentInTree(const Node& object, const char* className) {
    if (const Node* own = componentOf(object, className)) return own;
    const Node* children = object.find("children");
    if (!children || !children->isList()) return nullptr;
    for (const Node& child : children->items())
        if (child.isMap())
            if (const Node* found = componentInTree(child, className)) return found;
    return nullptr;
}

// Only a real Bool can be true; a number or a text under the key reads as false.
bool flag(const Node* map, const char* key) {
    const Node* v = map ? map->find(key) : nullptr;
    return v && v->type() == Node::Type::Bool && v->asBool();
}

// A null, a list or a map under the key gives `otherwise`, just as a missing key does.
std::string stageText(const Node* map, const char* key, const std::string& otherwise) {
    const Node* v = map ? map->find(key) : nullptr;
    if (!v || !v->isScalar() || v->isNull()) return otherwise;
    return v->text();
}

// The entry-table category of a row, as a number: written by name, by the editor's name or as one.
int category(const Node& row) {
    std::string c = stageText(&row, "m_Category", "0");
    static const std::vector<std::pair<int, std::vector<std::string>>> names = {
        {1, {"1", "Enemy", "エネミーザコ"}},          {2, {"2", "Boss", "エネミーボス"}},
        {3, {"3", "MapGimmick", "マップギミック"}},   {4, {"4", "MonsterGimmick", "モンスターギミック"}},
        {5, {"5", "SpecialCommand", "特殊コマンド"}}, {6, {"6", "StageGimmick", "ステージギミック"}},
        {7, {"7", "UnitBoss", "ユニットボス"}},
    };
    for (const auto& [value, spellings] : names)
        for (const auto& spelling : spellings)
            if (c == spelling) return value;
    // The match is exact, so an unwritten category (read as "0") or "enemy" in small letters ends
    // here.
    return -1;
}

// The fallback is a static empty list, so the returned reference stays valid when the key is
// missing or holds no list.
const std::vector<Node>& listOf(const Node* map, const char* key) {
    static const std::vector<Node> none;
    const Node* v = map ? map->find(key) : nullptr;
    return v && v->isList() ? v->items() : none;
}

// A parameter slot of a member as the runner reads it (truncated), or `otherwise` without one.
int slot(const Node& member, size_t index, int otherwise) {
    const std::vector<Node>& params = listOf(&member, "m_Params");
    if (index >= params.size()) return otherwise;
    const Node& v = params[index];
    // A slot that holds no number counts as missing. The cast below drops the fraction towards
    // zero: 1.9 gives 1 and -0.5 gives 0.
    if (!(v.type() == Node::Type::Int || v.type() == Node::Type::Float)) return otherwise;
    return static_cast<int>(v.asFloat());
}

constexpr int MAP_GIMMICK = 3, MONSTER_GIMMICK = 4;
constexpr int GENERATOR_ACT = 11, MIMIC_ACT = 7;
// Each pair is the first and last m_Kind of a range, both included, not a list of two kinds.
constexpr int SMALL_MIMICS[] = {71, 75}, LARGE_MIMICS[] = {76, 80};

}  // namespace

void checkStageRules(const Node& object) {
    const Node* script = componentOf(object, STAGE_SCRIPT);
    if (!script) return;
    const Node* map = componentOf(object, MAP);
    const Node* playData = componentOf(object, PLAY_DATA);
    const Node* table = componentInTree(object, ENTRY_TABLE);
    // Without an entry table this is empty, and the first member checked then fails on its
    // m_Index.
    const std::vector<Node>& rows = listOf(table, "m_Table");
    const std::vector<Node>& blocks = listOf(script, "m_Data");
    bool timeline = flag(map, "m_UseTimeLine");
    double startLine = numberIn(map, "m_StartLine", 0);
    // The type may be written by name or by number, and unwritten means Normal. Another value sets
    // neither flag below.
    std::string stageType = stageText(playData, "m_StageType", "Normal");
    bool normal = stageType == "Normal" || stageType == "1";
    bool timeLimit = stageType == "TimeLimit" || stageType == "2";

    // The default 0 is not 14, so a match means that m_MapID is written and find() has a node to
    // point the error at.
    if (map && numberIn(map, "m_MapID", 0) == NO_SHADOW_MAP)
        failAt(*map->find("m_MapID"), "map 14 is a map without shadows: its ground speed reads 0");
    // m_Size, not the length of m_Data, sets how many blocks are checked: with 3 and five blocks,
    // the last two are not looked at.
    int size = static_cast<int>(numberIn(script, "m_Size", 0));
    if (size > static_cast<int>(blocks.size()))
        failAt(*script, "m_Size counts more blocks than m_Data holds");

    // Looks through the whole entry table, not just the rows that the current block uses.
    auto hasEnemyIn = [&](const int(&range)[2]) {
        for (const Node& row : rows)
            if (category(row) == 1) {
                int kind = static_cast<int>(numberIn(&row, "m_Kind", 0));
                if (kind >= range[0] && kind <= range[1]) return true;
            }
        return false;
    };
    // Scroll line or map time where the map ends (the map's own default when unwritten).
    const double endLine = numberIn(map, "m_EndLine", 100);
    // Low enough for the first block to pass the order check. Blocks with equal start lines pass
    // too, as only a drop fails.
    double previous = -1e300;
    bool anyStock = false;
    for (int i = 0; i < size; ++i) {
        const Node& block = blocks[static_cast<size_t>(i)];
        double line = numberIn(&block, "m_StartLine", 0);
        if (line < previous) failAt(block, "the blocks must be sorted by m_StartLine, lowest first");
        previous = line;
        // A block exactly on the end line passes.
        if (map && line > endLine)
            failAt(block, timeline ? "a block after the map's end time never fires"
                                   : "a block beyond the map's end line never fires");
        bool stock = flag(&block, "m_Stock");
        anyStock = anyStock || stock;
        if (stock && timeline && !normal)
            failAt(
                block,
                "a timeline map takes no block out of the stock queue: stock blocks only in Normal stages");
        // On a scrolling map every block at or before the start line is a start block. On a
        // timeline map it takes a start line of 0 or less and a time inside the window, so a map
        // that starts at 10 has none.
        bool startBlock = timeline ? startLine <= 0 && line > START_BLOCK_MIN && line <= START_BLOCK_MAX
                                   : line <= startLine;
        // Takes up where the start window ends: a block at 0.001 passes as a start block, one at
        // 2.5 fails, and one at exactly 4 passes.
        if (timeline && startLine <= 0 && line > START_BLOCK_MAX && line < START_PRESENTATION_SECONDS)
            failAt(block, "a timeline block within the start presentation is passed over and never fires");
        const std::vector<Node>& members = listOf(&block, "m_One");
        int count = static_cast<int>(numberIn(&block, "m_Size", 0));
        if (count > static_cast<int>(members.size()))
            failAt(block, "m_Size counts more members than m_One holds");
        for (int j = 0; j < count; ++j) {
            const Node& member = members[static_cast<size_t>(j)];
            int row = static_cast<int>(numberIn(&member, "m_Index", 0));
            // Has to come before the row lookups below, which index the table with this number.
            if (row < 0 || row >= static_cast<int>(rows.size()))
                failAt(member, "m_Index " + std::to_string(row) + " is not a row of the entry table");
            int c = category(rows[static_cast<size_t>(row)]);
            // Small enemies, bosses and unit bosses; gimmicks may stand in a start block.
            if (startBlock && (c == 1 || c == 2 || c == 7))
                failAt(member,
                       "an enemy or boss in a block on the start line is entered before its template loads");
            int act = static_cast<int>(numberIn(&member, "m_Act", 0));
            if (c == MAP_GIMMICK && act == GENERATOR_ACT) {
                // The slot holds a place within this block, not a row of the entry table. A
                // missing slot reads -1 and so fails the next check.
                int product = slot(member, 1, -1);
                if (product < 0 || product >= count || product == j)
                    failAt(member, "a generator's slot 1 must name another member of its block");
                // The product may stand later in the block, with its own m_Index not checked yet,
                // so the index is clamped into the table. The table has at least one row here,
                // because this member's own index has passed.
                int pc = category(rows[static_cast<size_t>(std::clamp(
                    static_cast<int>(numberIn(&members[static_cast<size_t>(product)], "m_Index", 0)), 0,
                    static_cast<int>(rows.size()) - 1))]);
                if (pc != 1) failAt(member, "what a generator brings out must be a small enemy");
            }
            // One enemy row from each range is enough, but both ranges are needed.
            if (c == MAP_GIMMICK && act == MIMIC_ACT &&
                !(hasEnemyIn(SMALL_MIMICS) && hasEnemyIn(LARGE_MIMICS)))
                failAt(member,
                       "a chest that may be a mimic needs entry rows of enemies 71 to 75 and 76 to 80");
            if (c == MONSTER_GIMMICK) {
                // A missing slot reads 0, so the gimmick rides on the block's first member; if it
                // is itself that member, the check below fails.
                int host = slot(member, 0, 0);
                bool inside = host >= 0 && host < count && host != j;
                // The host's category is looked up only once its place is known to be valid; its
                // row index is clamped for the same reason as the generator's product. A gimmick
                // cannot ride on another monster gimmick.
                int hc =
                    inside
                        ? category(rows[static_cast<size_t>(std::clamp(
                              static_cast<int>(numberIn(&members[static_cast<size_t>(host)], "m_Index", 0)),
                              0, static_cast<int>(rows.size()) - 1))])
                        : -1;
                if (!inside || hc == MONSTER_GIMMICK)
                    failAt(member,
                           "a monster gimmick's slot 0 must name the member of its block it rides on");
            }
        }
    }
    // Only blocks within m_Size count. A time-limit stage on a timeline map cannot pass at all: a
    // stock block fails in the loop, and having none fails here.
    if (timeLimit && !anyStock)
        failAt(playData ? *playData : *script, "a time-limit stage without stock blocks is won at once");
}

}  // namespace Braxo::Bake
