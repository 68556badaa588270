/*
 * Maps a tutorial type to the prefix and number of its script and hands out the parsed scripts.
 * The first GetCommands call parses the script of every type that has a source, and later calls
 * share those results by pointer.
 */
#include "story/tutorial_commands.h"

#include <array>

namespace Braxo::Story {

// Rows are indexed by the type's number, so their order is fixed: type 5 gives Tutorial_Quest_
// with 1, type 13 the same prefix with 101.
cTutorialCommands::cSource cTutorialCommands::Source(GM::eTutorialType type) {
    static constexpr std::array<cSource, TypeCount> table = {{
        {nullptr, 0},
        {nullptr, 0},
        {nullptr, 0},
        {"Tutorial_Play_", 100},
        {"Tutorial_Home_", 1},
        {"Tutorial_Quest_", 1},
        {"Tutorial_Unit_", 1},
        {"Tutorial_Party_", 1},
        {"Tutorial_UnitDetail_", 1},
        {"Tutorial_RarityUp_", 1},
        {"Tutorial_GemShop_", 1},
        {"Tutorial_ItemShop_", 1},
        {"Tutorial_Gacha_", 1},
        {"Tutorial_Quest_", 101},
        {"Tutorial_Quest_", 201},
        {"Tutorial_Quest_", 301},
        {"Tutorial_Quest_", 401},
        {"Tutorial_Quest_", 501},
        {"Tutorial_Quest_", 601},
        {"Tutorial_Quest_", 701},
        {"Tutorial_Quest_", 801},
        {"Tutorial_ExpCompose_", 1},
        {"Tutorial_SkillCompose_", 1},
        {"Tutorial_SlotExpand_", 1},
        {"Tutorial_RuneCompose_", 1},
        {"Tutorial_EquipWorkshop_", 1},
        {"Tutorial_Quest_", 901},
    }};
    // A negative type turns into a huge index and fails the range check.
    auto i = static_cast<size_t>(type);
    return i < table.size() ? table[i] : cSource{nullptr, 0};
}

GM::cEventScriptCommands::Commands cTutorialCommands::GetCommands(GM::eTutorialType type) {
    // Read once, in type order, for the life of the process.
    static const std::array<GM::cEventScriptCommands::Commands, TypeCount> m_commands = [] {
        std::array<GM::cEventScriptCommands::Commands, TypeCount> all{};
        // Types 0 to 2 have a null prefix, so their slots stay null.
        for (int t = 3; t < TypeCount; ++t) {
            cSource source = Source(static_cast<GM::eTutorialType>(t));
            all[static_cast<size_t>(t)] = std::make_shared<const std::vector<GM::cEventScriptCommands::Com>>(
                GM::cEventScriptCommands::Create(source.prefix, source.top));
        }
        return all;
    }();
    auto i = static_cast<size_t>(type);
    return i < m_commands.size() ? m_commands[i] : nullptr;
}

}  // namespace Braxo::Story
