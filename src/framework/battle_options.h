// The battle options that both the pause window and the settings window offer: the action skill
// by single or double tap, the normal or reversed layout, effects on or off, and slow play while
// no finger touches. Each is shown as a pair of marks, the first for the default choice, and a tap
// on a mark stores the option at once.
#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace Braxo::View {

class cBattleOptions {
  public:
    enum class eOption { TapWay, Layout, Effect, UntouchSlowPlay };

    // The mark that the stored option shows: 1 for the double tap, the reversed layout, effects
    // off and slow play switched off; 0 otherwise.
    static int markOf(eOption option);
    // Stores the option as mark `mark` gives it.
    static void store(eOption option, int mark);
    // Shows mark `index` alone.
    static void showOnly(const std::vector<Ref<GameObject>>& marks, int index);
    // Shows the mark of the stored option.
    static void show(const std::vector<Ref<GameObject>>& marks, eOption option) {
        showOnly(marks, markOf(option));
    }
};

}  // namespace Braxo::View
