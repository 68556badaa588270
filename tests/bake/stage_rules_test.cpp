/*
 * Tries the stage rules on small YAML stages built from text, each case pairing a source with a
 * part of the message it should give, or with an empty string if it should pass. Helpers write the
 * repeated parts of a stage, brokenStage turns the first broken rule into a message, and
 * expectVerdict compares the two. Most cases stand beside a near twin that differs in one value,
 * which ties the verdict to that value.
 */
#include <gtest/gtest.h>

#include <string>

#include "bake/stage_rules.h"
#include "rule_verdict.h"

namespace Braxo::Bake {
namespace {

// A stage object with its map, play data, script blocks and entry table written in `parts`.
std::string stage(const std::string& map, const std::string& type, const std::string& blocks) {
    // The map text goes inside a flow mapping, so a case can append fields after m_MapID with
    // commas. m_Size is fixed at 2, so blocks must hold exactly two block lines. The table has row
    // 0, an enemy, and row 1, a special command.
    return "name: Stage\n"
           "components:\n"
           "  - {class: Braxo.Play.mbMapEntry, " +
           map +
           "}\n"
           "  - {class: Braxo.Play.mbPlayData, m_StageType: " +
           type +
           "}\n"
           "  - class: Braxo.Play.mbStageEntry\n"
           "    m_Size: 2\n"
           "    m_Data:\n" +
           blocks +
           "children:\n"
           "  - name: Table\n"
           "    components:\n"
           "      - class: Braxo.Play.mbEntryTable\n"
           "        m_Table: [{m_Category: Enemy, m_Kind: 3}, {m_Category: SpecialCommand, m_Kind: 8}]\n";
}

// Writes one script block with a single member. The row is an index into the entry table of the
// stage, so 0 and 1 exist and 2 doesn't. The leading spaces must match the m_Data list that the
// line is put into.
std::string block(double line, int row, bool stock = false) {
    return "      - {m_StartLine: " + std::to_string(line) +
           ", m_Size: 1, m_Stock: " + (stock ? "true" : "false") +
           ", m_One: [{m_Index: " + std::to_string(row) + "}]}\n";
}

// The message of the first brokenStage rule, or empty.
std::string brokenStage(const std::string& yaml) {
    // checkStageRules stops at the first broken rule by throwing, so a case should break one rule
    // alone or its message may be that of another.
    return brokenRule(yaml, "stage.yaml", [](const auto& source) { checkStageRules(source); });
}

TEST(StageRules, WhatTheBattleCannotPlay) {
    struct Case {
        std::string yaml, message;
    };
    const Case cases[] = {
        {stage("m_MapID: 1", "Normal", block(5, 0) + block(10, 1)), ""},
        {stage("m_MapID: 1", "Normal", block(10, 0) + block(5, 1)), "sorted"},
        {stage("m_MapID: 1, m_StartLine: 20", "Normal", block(5, 0) + block(30, 1)), "start line"},
        {stage("m_MapID: 1", "Normal", block(0, 1) + block(5, 0)), ""},
        {stage("m_MapID: 1", "Normal", block(0, 0) + block(5, 1)), "start line"},
        {stage("m_MapID: 1, m_UseTimeLine: true", "Normal", block(2, 0) + block(5, 1)), "start presentation"},
        {stage("m_MapID: 1, m_UseTimeLine: true", "TimeAttack", block(5, 0) + block(9, 0, true)),
         "stock queue"},
        {stage("m_MapID: 1, m_UseTimeLine: true", "Normal", block(5, 0) + block(9, 0, true)), ""},
        {stage("m_MapID: 1", "TimeLimit", block(5, 0) + block(9, 0)), "won at once"},
        {stage("m_MapID: 1", "TimeLimit", block(5, 0) + block(9, 0, true)), ""},
        {stage("m_MapID: 14", "Normal", block(5, 0) + block(9, 1)), "ground speed"},
        {stage("m_MapID: 1", "Normal", block(5, 2) + block(9, 1)), "not a row"},
        {stage("m_MapID: 1, m_EndLine: 9", "Normal", block(5, 0) + block(9, 1)), ""},
        {stage("m_MapID: 1, m_EndLine: 8", "Normal", block(5, 0) + block(9, 1)), "end line"},
        {stage("m_MapID: 1, m_UseTimeLine: true, m_EndLine: 8", "Normal", block(5, 0) + block(9, 1)),
         "end time"},
    };
    // The YAML is passed along with the verdict so that a failing case prints its source, since
    // the loop gives the cases no names.
    for (const Case& c : cases) expectVerdict(c.yaml, brokenStage(c.yaml), c.message);
}

// Members that name other members of their block: a generator's product and a monster gimmick's host.
// Rows: 0 enemy 3, 1 gate, 2 shield, 3 chest, 4 mimic 71, 5 mimic 76.
TEST(StageRules, MembersThatNameOthersOfTheirBlock) {
    // Builds a stage with one block whose members are given as text. The count is passed
    // separately because m_Size is written beside them and must agree with their number. Without
    // mimics the table ends after row 3.
    auto withMembers = [](const std::string& members, int count, bool mimics = true) {
        return "name: Stage\n"
               "components:\n"
               "  - {class: Braxo.Play.mbMapEntry, m_MapID: 1}\n"
               "  - class: Braxo.Play.mbStageEntry\n"
               "    m_Size: 1\n"
               "    m_Data:\n"
               "      - {m_StartLine: 10, m_Size: " +
               std::to_string(count) + ", m_One: [" + members +
               "]}\n"
               "  - class: Braxo.Play.mbEntryTable\n"
               "    m_Table: [{m_Category: Enemy, m_Kind: 3}, {m_Category: MapGimmick, m_Kind: 11},\n"
               "              {m_Category: MonsterGimmick, m_Kind: 1}, {m_Category: MapGimmick, m_Kind: 25}" +
               (mimics ? ", {m_Category: Enemy, m_Kind: 71}, {m_Category: Enemy, m_Kind: 76}" : "") + "]\n";
    };
    struct Case {
        std::string members;
        int count;
        bool mimics;
        std::string message;
    };
    // m_Index picks a row of the table, but m_Params names a member by its place in the block. In
    // the first case the gate's 1 means the second member, an enemy of kind 3, and not table row
    // 1. A block of two has places 0 and 1, so 2 is refused. The 5 fails too, although the table
    // has a row 5. A chest with act 7 needs the mimic rows, and one with act 6 doesn't.
    const Case cases[] = {
        {"{m_Index: 1, m_Act: 11, m_Params: [3, 1]}, {m_Index: 0, m_Act: 1}", 2, true, ""},
        {"{m_Index: 1, m_Act: 11, m_Params: [3, 2]}, {m_Index: 0, m_Act: 1}", 2, true, "generator"},
        {"{m_Index: 1, m_Act: 11, m_Params: [3]}, {m_Index: 0, m_Act: 1}", 2, true, "generator"},
        {"{m_Index: 1, m_Act: 11, m_Params: [3, 1]}, {m_Index: 3, m_Act: 6}", 2, true, "small enemy"},
        {"{m_Index: 2, m_Act: 1, m_Params: [1]}, {m_Index: 0, m_Act: 1}", 2, true, ""},
        {"{m_Index: 2, m_Act: 1}, {m_Index: 0, m_Act: 1}", 2, true, "rides on"},
        {"{m_Index: 0, m_Act: 1}, {m_Index: 2, m_Act: 1, m_Params: [5]}", 2, true, "rides on"},
        {"{m_Index: 3, m_Act: 7}", 1, true, ""},
        {"{m_Index: 3, m_Act: 7}", 1, false, "mimic"},
        {"{m_Index: 3, m_Act: 6}", 1, false, ""},
    };
    for (const Case& c : cases) {
        // The text is built once and kept, so that the source checked and the source printed on
        // failure are the same.
        std::string yaml = withMembers(c.members, c.count, c.mimics);
        expectVerdict(yaml, brokenStage(yaml), c.message);
    }
}

}  // namespace
}  // namespace Braxo::Bake
