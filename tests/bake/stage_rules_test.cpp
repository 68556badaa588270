#include <gtest/gtest.h>

#include <string>

#include "bake/error.h"
#include "bake/stage_rules.h"
#include "bake/yaml_source.h"

namespace Braxo::Bake {
namespace {

// A stage object with its map, play data, script blocks and entry table written in `parts`.
std::string stage(const std::string& map, const std::string& type, const std::string& blocks) {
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

std::string block(double line, int row, bool stock = false) {
    return "      - {m_StartLine: " + std::to_string(line) +
           ", m_Size: 1, m_Stock: " + (stock ? "true" : "false") +
           ", m_One: [{m_Index: " + std::to_string(row) + "}]}\n";
}

// The message of the first broken rule, or empty.
std::string broken(const std::string& yaml) {
    try {
        checkStageRules(loadYaml(yaml, "stage.yaml"));
    } catch (const SourceError& e) {
        return e.what();
    }
    return {};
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
    };
    for (const Case& c : cases) {
        std::string message = broken(c.yaml);
        if (c.message.empty())
            EXPECT_EQ(message, "") << c.yaml;
        else
            EXPECT_NE(message.find(c.message), std::string::npos) << message << "\n" << c.yaml;
    }
}

}  // namespace
}  // namespace Braxo::Bake
