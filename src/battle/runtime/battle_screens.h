// What the battle asks of the screens that host it. The screens lie above the battle: each names
// its part here as the program starts, and until one has, the battle goes on without it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "content/gm_enums.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "server/records/item_records.h"

namespace Braxo::View {
class mbView_Base;
}  // namespace Braxo::View

namespace Braxo::Play {

// A finished play as the result view takes it.
struct cPlayFigures {
    std::vector<int64_t> damage;
    float leftTime = 0;
    int coin = 0;
    int combo = 0;
    GM::eResultRank rank = GM::eResultRank::None;
    int64_t score = 0;
    int64_t points = 0;
    std::optional<std::vector<Network::cItemInfo>> gotItem;
    std::optional<std::vector<Network::cItemInfo>> gotItem2;
};

// The result view, when it is the current view: the view, and how it takes a play's figures.
struct cResultTaker {
    Ref<Component> view;
    std::function<void(const cPlayFigures&)> take;
};

class cBattleScreens {
  public:
    // The play view is there (when it is the current view it asks the continue question itself).
    static std::function<bool()>& playViewExists();
    // Plays the stage's story of that number over the play view, to its end.
    static std::function<Routine(int storyIndex)>& playStory();
    // A battle started on its own downloads what a stage start would have: the bundles of the
    // stage's entries (stage may be none) and of the tutorial. Answers the units to load.
    static std::function<std::vector<int>(const GameObject* stage)>& stageDownloads();
    // The current view as the result view; none when it is another.
    static std::function<cResultTaker(const Ref<View::mbView_Base>& current)>& resultView();
    // A tap on a reward item of the result panel, whose holder is the object above the panel.
    static std::function<void(const Ref<GameObject>& holder, GameObject* item, GM::eItemCategory category,
                              int64_t id)>&
    itemTapped();
};

}  // namespace Braxo::Play
