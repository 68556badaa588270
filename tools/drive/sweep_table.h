// A sweep table: every view or window it lists is opened, pictured, judged and left in each of the
// ways given, one row each. It reads as a script of its own and is played like one.
//
//   # what to get to first: a line starting with ">" is a driver command, run where it stands
//   > wait-for "Tap to start" within 60s
//   # KIND NAME [= how to open it] | a way out | another way out ...
//   window GameSetting = tap "Settings" | tap Close | press back
//   view Other | press back
//
// Without "=" the row is opened by name (`open KIND NAME`). A way out is one or more commands split
// by ";". For each way out the row is opened afresh, waited for, given a moment to settle, pictured
// (the first time, as sweep-NAME), checked for texts that do not fit their boxes, and left; it must
// then be gone, and the screen under it must take touches again. Shown text keys fail the run as in
// every script. A row that begins with "brief" (`brief window Fade = ...`) is pictured ten frames
// after it shows, for a window that goes by itself within the second the others are given. After a
// line "fits rims", the rows are also checked for texts on the rims of their boxes (`expect rims`).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "script.h"

namespace Braxo::Drive {

// On a mistake returns nothing and sets error to "NAME:LINE: what is wrong".
std::optional<Script> parseSweep(std::string_view text, std::string name, std::string& error);

}  // namespace Braxo::Drive
