/*
 * Translates between the stored game settings and the pair of marks that shows each one, in both
 * directions.
 */
#include "framework/battle_options.h"

#include "core/game_setting.h"

namespace Braxo::View {

using Sys::cGameSetting;

int cBattleOptions::markOf(eOption option) {
    switch (option) {
        case eOption::TapWay:
            return cGameSetting::isDoubleTapSkill() ? 1 : 0;
        case eOption::Layout:
            return cGameSetting::isReverseLayout() ? 1 : 0;
        case eOption::Effect:
            return cGameSetting::isEffectOff() ? 1 : 0;
        case eOption::UntouchSlowPlay:
            // Inverted against the others because slow play is on by default, and mark 0 stands
            // for the default.
            return cGameSetting::isUntouchSlowPlay() ? 0 : 1;
    }
    return 0;
}

void cBattleOptions::store(eOption option, int mark) {
    // Any mark but 1 stores the first choice. Storing mark 1 for slow play saves false, which
    // markOf reads back as 1.
    const bool second = mark == 1;
    switch (option) {
        case eOption::TapWay:
            cGameSetting::setIsDoubleTapSkill(second);
            break;
        case eOption::Layout:
            cGameSetting::setIsReverseLayout(second);
            break;
        case eOption::Effect:
            cGameSetting::setIsEffectOff(second);
            break;
        case eOption::UntouchSlowPlay:
            cGameSetting::setIsUntouchSlowPlay(!second);
            break;
    }
}

// Empty references are skipped but keep their place in the count. An index outside the list, such
// as -1, hides every mark.
void cBattleOptions::showOnly(const std::vector<Ref<GameObject>>& marks, int index) {
    for (size_t i = 0; i < marks.size(); ++i)
        if (auto* mark = marks[i].get()) mark->setActive(static_cast<int>(i) == index);
}

}  // namespace Braxo::View
