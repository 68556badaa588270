/*
 * Each accessor returns a reference to its own function-local static, so a screen assigns its
 * handler through the same call the battle reads it with. A slot is empty until assigned, and
 * calling an empty std::function throws, so test it first.
 */
#include "battle/runtime/battle_screens.h"

namespace Braxo::Play {

std::function<bool()>& cBattleScreens::playViewExists() {
    static std::function<bool()> answer;
    return answer;
}

std::function<Routine(int)>& cBattleScreens::playStory() {
    static std::function<Routine(int)> play;
    return play;
}

std::function<std::vector<int>(const GameObject*)>& cBattleScreens::stageDownloads() {
    static std::function<std::vector<int>(const GameObject*)> download;
    return download;
}

std::function<cResultTaker(const Ref<View::mbView_Base>&)>& cBattleScreens::resultView() {
    static std::function<cResultTaker(const Ref<View::mbView_Base>&)> find;
    return find;
}

std::function<void(const Ref<GameObject>&, GameObject*, GM::eItemCategory, int64_t)>&
cBattleScreens::itemTapped() {
    static std::function<void(const Ref<GameObject>&, GameObject*, GM::eItemCategory, int64_t)> tapped;
    return tapped;
}

}  // namespace Braxo::Play
