// The adventure map: a scrolling road with one point per stage, the leader standing on the chosen
// stage, stages beyond the progress hidden, a difficulty selector over the whole map, and the
// walk to a tapped stage that ends in the sortie window. After a battle the map presents the stage
// the clear opened, or the played stage's new rank.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "framework/view_base.h"
#include "server/actions/stage_listeners.h"
#include "server/actions/unit_listeners.h"

namespace Braxo {
class ScrollRect;
}

namespace Braxo::GM {
enum class eDifficulty;
}

namespace Braxo::Network {
struct cPartyInfo;
}

namespace Braxo::UI {
class mbUI_AdventureStageIcon;
class mbUI_SelectDifficultyDirection;
}  // namespace Braxo::UI

namespace Braxo::View::Direction {
class mbOpenStageUnitDirection;
}

namespace Braxo::View {

class mbView_SelectAdv final : public mbView_SelectStageBase,
                               public Network::iGetStageListListener,
                               public Network::iGetPartyListListener {
    BRAXO_OBJECT(mbView_SelectAdv, mbView_SelectStageBase)
  public:
    static constexpr const char* WINDOW_QUEST_SORITE_PREPARATIONS = "QuestSortiePreparations";
    static constexpr int kUnitScale = 28;
    static constexpr float kViewHeight = 800;      // the map's visible height in canvas units
    static constexpr float kOpenViewHeight = 350;  // the band a new stage must lie in to open at once
    static constexpr float kScrollToOpenTime = 0.5f;

    // Authored.
    Ref<GameObject> m_mapRoadParent;  // children "Image-CCCOOO", one a stage, in road order
    Ref<GameObject> m_bgViewTrans;    // the map: a vertical scroll view over a layout group
    Ref<GameObject> m_bgImageParent;  // the background tiles
    Vector3 m_unitOffsetPos{0, 0, -30};
    Ref<GameObject> m_bgDummyButton;  // over the map while a presentation runs: skips it
    Ref<UI::mbUI_SelectDifficultyDirection> m_selectDifficulty;
    Ref<GameObject> m_normalStagePrefab;
    Ref<GameObject> m_bossStagePrefab;
    Ref<GameObject> m_passPrefab;

    Ref<GameObject> m_unitObj;
    int64_t m_UnitId = -1;
    bool m_isOpeningStage = false;
    bool m_isRunLateStart = true;
    bool m_isRunningLoadUnit = false;
    bool m_isSkipOpenStage = false;
    bool m_isLoadedBg = false;
    bool m_isLoadingBg = false;
    bool m_partyListRefused = false;  // the last party list was refused: the map lays out without its leader
    bool m_isWindow = false;
    bool m_isWaitOpen = true;
    bool m_isOpenNext = false;
    bool m_isStartOpen = true;
    bool m_isCreatedRoad = false;

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;
    void getStageList() override;
    void onEnable() override;
    void onLateUpdate() override;
    void onDestroy() override;

    void onSuccessGetStageList(Network::cReply<Network::cStageInfoList> stageList) override;
    void onFailedGetStageList(int errorCode) override;
    void onSuccessGetPartyList(Network::cReply<Network::cPartyList> partyList) override;
    void onFailedGetPartyList(int errorCode) override;

    void createRoad();
    void setStageParameter();
    void setUnitParameter(GameObject* parent);
    void setEnableDifficulty(GM::eDifficulty difficulty);
    void setEnableDifficultyButton(GM::eDifficulty difficulty);
    void OnClick_Difficulty(int difficulty);
    void setUnitPose();
    int getStageTransformIndex(int chapter, int order) const;
    GameObject* getStageObj(int chapter, int order) const;
    float getStagePointNormalizePosition(const GameObject& point) const;
    bool checkContainInCamera(Vector3 pos) const;
    void setEnableScrollMap(bool enable);
    void OnClick_OpenNormal();
    void OnClick_OpenArrange();
    void CheckArrange();
    void OnClick_CloseWindow();
    void OnClick_Back();

    // ---- walks, openings and skips
    void OnClick_StageButton(int64_t stageId);
    void openNextStage(const Network::cStageResultInfo& resultInfo);
    void updateClearRank(const Network::cStageResultInfo& resultInfo);
    void OnClick_SkipDirection(Ref<UI::mbUI_AdventureStageIcon> stageScript, int chapter, int order);
    void OnClick_SkipDirection(Ref<Direction::mbOpenStageUnitDirection> script);
    std::optional<std::vector<Vector3>> getMovePosList(int currentChapter, int currentOrder,
                                                       int targetChapter, int targetOrder) const;
    std::vector<Vector3> getPassPositions(const GameObject& parent) const;

    // The chapter-order number of a point's name ("Image-001003" gives 1003) and whether it is a
    // boss stage (its number ends in 4).
    static int chapterOrderOf(const std::string& pointName);
    static bool isBossPoint(const std::string& pointName);

    static void describe(Type<mbView_SelectAdv>& type);

  private:
    void activate();
    ScrollRect* mapScroll() const;
    float mapHeight() const;
    static float pointY(const GameObject& point);
    void centre(const GameObject& point);
    void resetSkipButton();
    void applyRanks();
    Routine loadBackground();
    Routine loadUnitAssetBundle(Ref<GameObject> parent, std::shared_ptr<Network::cPartyInfo> party);
    Routine changeDifficulty(GM::eDifficulty difficulty);
    Routine walkSequence(int fromChapter, int fromOrder, int toChapter, int toOrder, bool openSortieWindow);
    Routine openingSequence(int chapter, int order);
    Routine enterDirectionNextFrame();
};

}  // namespace Braxo::View
