// Two small selection views that no screen of the game leads to: the stage numbers of the chosen
// adventure chapter as buttons, and a frame for one daily quest. A stage tap opens the difficulty
// window; both go back to their quest screen.
#pragma once

#include <memory>
#include <vector>

#include "framework/view_base.h"

namespace Braxo::Network {
class cStageInfoList;
}

namespace Braxo::View {

class mbView_StageSelectAdv final : public mbView_Base {
    BRAXO_OBJECT(mbView_StageSelectAdv, mbView_Base)
  public:
    static constexpr const char* WINDOW_SELECT_DIFFICULTY = "SelectDifficulty";
    static inline int SelectOrder = 0;

    Ref<GameObject> m_buttonBase;
    Ref<GameObject> m_backButton;
    std::vector<Ref<GameObject>> m_orderButtonList;
    std::shared_ptr<Network::cStageInfoList> m_stageList;

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;
    void setStageList(std::shared_ptr<Network::cStageInfoList> stageList);
    void OnClick_Stage(int order);
    void OnClick_Back();

    static void describe(Type<mbView_StageSelectAdv>& type);

  private:
    void setStageButton();
};

class mbView_StageSelectDaily final : public mbView_Base {
    BRAXO_OBJECT(mbView_StageSelectDaily, mbView_Base)
  public:
    static constexpr const char* WINDOW_SELECT_DIFFICULTY = "SelectDifficulty";
    static constexpr const char* WINDOW_ANNOUNCE = "Announce";

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;
    void OnClick_Stage();
    void OnClick_Back();
    void OnClick_Close();

    static void describe(Type<mbView_StageSelectDaily>& type);
};

}  // namespace Braxo::View
