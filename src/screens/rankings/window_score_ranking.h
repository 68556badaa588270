// The score ranking of one stage, a sub-window of the sortie preparation: the stage's name and
// difficulty, its rankers on the ranker list, and the player's own rank drawn in digit pictures with
// the best score and avatar. Also the banner widget that shows one sprite of a downloadable atlas once
// the atlas has arrived.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/enum.h"
#include "framework/window_base.h"
#include "server/actions/stage_listeners.h"
#include "server/request_dropped.h"

class mbRankerScrollControl;

namespace Braxo {
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::UI {
class mbUI_UnitSimpleInfo;
}

namespace Braxo::View {

class mbWindow_ScoreRanking final : public mbWindow_Base,
                                    public Network::iGetScoreRankingListener,
                                    public Network::iRequestDroppedListener {
    BRAXO_OBJECT(mbWindow_ScoreRanking, mbWindow_Base)
  public:
    static constexpr const char* kPanelName = "Panel-Window";

    // Authored.
    Ref<Text> m_stageNameText;
    Ref<Text> m_difficultyText;
    Ref<Text> m_userNameText;
    std::vector<Ref<Picture>> m_userRankImages;  // image 0 is the last digit
    Ref<GameObject> m_rankNoneObj;
    Ref<Text> m_userScoreText;
    Ref<UI::mbUI_UnitSimpleInfo> m_userAvatarInfo;
    std::vector<Color> m_difficultColors;  // by difficulty value
    bool m_isNeedUpdateScrollRect = false;
    Ref<::mbRankerScrollControl> m_Scroll;
    std::vector<Ref<GameObject>> m_hightRanker;

    std::shared_ptr<Network::cRankingUserList> m_scoreList;
    int m_endRankerNum = 0;

    // Fills the header for the current play selection and asks for its ranking.
    void getScoreRankingParam();
    void onSuccessGetScoreRanking(Network::cReply<Network::cRankingUserList> scoreList) override;
    void onFailedGetScoreRanking(int errorCode) override;
    // A ranking given up in the retry window: the window closes as after a failed one.
    void onRequestDropped(Network::eListenerType type) override;
    void OnClick_Close();
    void createUserScoreRank(int64_t userRank, int64_t userScore);
    // The digits a rank shows in `images` pictures, the last digit first; a rank with more digits
    // than pictures shows nines in all of them.
    static std::vector<int> RankDigits(int64_t rank, size_t images);
    // Row binding for the list's own-binding event.
    void SetRankerParam(Ref<GameObject> row, int number, int arrayNumber);
    // Fills the list without binding a ranking to it.
    void CreateRanking(const Network::cRankingUserList& list);
    static void setTransformParent(Transform& parent, Transform& child);

    void onUpdate() override;
    static void describe(Type<mbWindow_ScoreRanking>& type);

  private:
    GameObject* panel() const;
    void closeOverOpener();
    void closeWithoutList();
};

}  // namespace Braxo::View

namespace Braxo::UI {

// One sprite of the quest or shop atlas on an image, shown once the atlas has arrived.
class mbUI_QuestBanner final : public Component {
    BRAXO_OBJECT(mbUI_QuestBanner, Component)
  public:
    enum class eAtlasType { Quest = 0, Shop = 1 };

    eAtlasType m_atlasType = eAtlasType::Quest;
    Ref<Picture> m_bannerImage;
    std::string m_bannerName;

    // Runs the banner check at once.
    void setBannerImage();

    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    static void describe(Type<mbUI_QuestBanner>& type);

  private:
    void check();
};
BRAXO_ENUM(mbUI_QuestBanner::eAtlasType, Quest, Shop)

}  // namespace Braxo::UI
