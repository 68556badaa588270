/*
 * Compares the number of values in each row's param list with the number its skill reads, and
 * stops at the first row that falls short.
 */
#include "bake/skill_rules.h"

#include <nlohmann/json.hpp>

#include "bake/error.h"
#include "bake/master_tables.h"
#include "battle/skills/skill_param_lengths.h"

namespace Braxo::Bake {

void checkActionSkillParams(const Table& table) {
    const auto skillColumn = table.column("skillId");
    const auto paramColumn = table.column("param");
    // A table without both columns is passed over, not refused.
    if (!skillColumn || !paramColumn) return;
    for (const Table::Row& row : table.rows) {
        const std::string skill = table.cell(row, *skillColumn);
        const int least = Play::SkillParamLengthOf(std::string_view(skill));
        if (least < 0) throw SourceError(table.file, row.line, "no action skill is named '" + skill + "'");
        const std::string cell = table.cell(row, *paramColumn);
        size_t count = 0;
        // An empty cell counts as no values, which is enough only for a skill that reads none.
        if (!cell.empty()) {
            const auto list =
                nlohmann::json::parse(masterCellJson(cell, {table.file, row.line}), nullptr, false);
            if (!list.is_array())
                throw SourceError(table.file, row.line, "the param of '" + skill + "' must be a list");
            count = list.size();
        }
        // Longer lists pass: if a skill reads 3 values, a row with 2 fails and one with 4 does
        // not.
        if (static_cast<int>(count) < least)
            throw SourceError(table.file, row.line,
                              "'" + skill + "' reads " + std::to_string(least) +
                                  " values of param, the row gives " + std::to_string(count));
    }
}

}  // namespace Braxo::Bake
