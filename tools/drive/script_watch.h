// What of the stage's script a battle has shown. The stage script fires blocks of members: small
// enemies, bosses, map, monster and stage gimmicks, and special commands. The watch looks at the
// field once a frame and notes each member that stands there (each entered object carries the block
// and member that made it), and each special command whose mark it sees: a boss warning on the HUD,
// a turn of the scroll, a boss that leaves the field alive.
#pragma once

#include <string>
#include <vector>

namespace Braxo::Drive {

struct ScriptEntry {
    int block = 0;
    int member = 0;
    std::string blockName;  // the block's name in the script
    std::string what;       // the member's category and kind, "Enemy 3"
    bool seen = false;
};

// Forgets the last battle; the next look takes the script of the stage on the field.
void resetScriptWatch();

// Looks at the field once; the pilot calls it every frame it steps.
void watchScript();

// Every member of the script of the battle watched last, with whether it appeared. Empty when no
// stage script was seen.
const std::vector<ScriptEntry>& scriptEntries();

}  // namespace Braxo::Drive
