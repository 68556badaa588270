// What the screens answer for the folders below them, named by the start-up (app/upcalls).
#pragma once

namespace Braxo::View {

// The battle asks whether the play view is there, and has it play the stage stories.
void namePlayViewForBattle();
// The battle hands a finished play to the result view, whose balloon its reward items open.
void nameResultViewForBattle();
// A battle started on its own downloads what the stage start would have.
void nameStageStartForBattle();
// The shortcut bar's gem button runs the gem shop once its window is open.
void nameGemShopForShortcut();

}  // namespace Braxo::View
