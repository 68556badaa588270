// The action-skill table's rule: a unit's values must be at least as many as its skill reads.
#include <gtest/gtest.h>

#include "bake/error.h"
#include "bake/skill_rules.h"
#include "bake/table.h"

namespace Braxo {
namespace {

Bake::Table table(const std::string& text) {
    return Bake::parseTable(text, "skills.tsv", '\t');
}

TEST(SkillRules, AShortValueListStopsTheBakeAtItsRow) {
    const std::string head = "skillId\tunitId\tlevel\tparam\n";
    // ThrowingBomb passes with four values, and Bound passes with an empty cell, since it reads
    // none.
    EXPECT_NO_THROW(Bake::checkActionSkillParams(table(
        head +
        "ThrowingBomb\t_0025\t1\t[12,2.4,8,25]\nBound\t_0032\t1\t\nShiningSpear\t_0001\t1\t[24,1.2,9]\n")));
    try {
        Bake::checkActionSkillParams(
            table(head + "Bound\t_0032\t1\t[]\nThrowingBomb\t_0025\t1\t[12,2.4,8]\n"));
        FAIL() << "a short list was let through";
    } catch (const Bake::SourceError& e) {
        EXPECT_NE(std::string(e.what()).find("skills.tsv:3"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("ThrowingBomb"), std::string::npos) << e.what();
    }
    EXPECT_THROW(Bake::checkActionSkillParams(table(head + "NoSuchSkill\t_0001\t1\t[]\n")),
                 Bake::SourceError);
    // A bare number is refused even for a skill that needs no values: the cell must be a list or
    // empty.
    EXPECT_THROW(Bake::checkActionSkillParams(table(head + "Bound\t_0032\t1\t7\n")), Bake::SourceError);
}

}  // namespace
}  // namespace Braxo
