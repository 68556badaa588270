// The result panel's widget: time left, coins, highest combo, clear rank and score, the new-record
// mark, and the rank reward rows with what this play won and what was won before.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/sound/se_id.h"
#include "core/sound/sound.h"
#include "engine/base/math.h"

namespace Braxo {
class Animator;
class Picture;
class ScrollRect;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
struct cStageResultInfo;
}

namespace Braxo::Play {

class mbUIResult final : public Sys::mbAnimSupportBase {
    BRAXO_OBJECT(mbUIResult, Sys::mbAnimSupportBase)
  public:
    // The state marks of one reward row.
    class cAcquiredImages {
      public:
        enum class eAcquiredState : int32_t { None = 0, Nonattainment = 1, Get = 2, Acquired = 3 };

        Ref<Picture> m_Nonattainment;
        Ref<GameObject> m_Get;
        Ref<Picture> m_Acquired;

        void setDispImage(eAcquiredState state);
        static void setActive(const Ref<GameObject>& obj, bool on);

        static void describe(Type<cAcquiredImages>& type);
    };

    static constexpr std::string_view ITEM_TEMPLATE_PATH = "Assets/Resources/UI/Item/UI_ItemSimpleInfo";

    Ref<Text> m_leftTimeText;
    Ref<Text> m_leftTime;
    Ref<Text> m_getCoin;
    Ref<Text> m_comboTitle;
    Ref<Text> m_comboCount;
    Ref<Picture> m_rank;
    Ref<Text> m_score;
    Ref<Animator> m_rankEffAnim;
    Sys::eSeId m_rankSe{};
    std::vector<Ref<ScrollRect>> m_rewardScrollRects;
    std::vector<Ref<GameObject>> m_rewardObjs;
    std::vector<Ref<GameObject>> m_rewardParents;
    std::vector<cAcquiredImages> m_acquiredTexts;
    std::vector<Ref<ScrollRect>> m_receivedRewardScrollRects;
    std::vector<Ref<GameObject>> m_receivedRewardObjs;
    std::vector<Ref<GameObject>> m_receivedRewardParents;
    std::vector<Ref<GameObject>> m_rewardRankColorObjs;
    Ref<Picture> m_rankLightImg;
    Ref<GameObject> m_newRecodePrefab;
    Vector3 m_newRecodeObjPos;
    Vector3 m_newRecodeStarPos;
    Ref<GameObject> m_newRecodeObj;
    bool m_isLoadedIcon = false;

    void SetLeftTime(float sec);
    void SetGetCoin(int coin);
    void SetComboCount(int count);
    void SetRank(int rank);
    void SetScore(int64_t score);
    static Sys::eSeId getRankSe(int rank);
    void PlayRankSe();
    void startRankAnim(int rank);
    void setResultInfo(const Network::cStageResultInfo& info);
    static cAcquiredImages::eAcquiredState getAcquiredState(int currentRank, int beforeRank, int selectRank);
    void setAcquiredText(cAcquiredImages& images, int currentRank, int beforeRank, int selectRank);
    static void setParent(const Ref<GameObject>& child, const Ref<GameObject>& parent);
    bool setRectTransformWidth(const Ref<GameObject>& parent);
    void OnClick_LeftSlide(int type);
    void OnClick_RightSlide(int type);
    void onUpdate() override;

    static void describe(Type<mbUIResult>& type);

  private:
    void slide(int index, bool isRight);
    // The object that holds this panel (the result view's), or none.
    Ref<GameObject> resultHolder() const;
};

// The time texts of the result: "{0}:{1:00.00}" in time-attack stages, "{0}.{1}" (tenths) elsewhere.
std::string resultTimeText(float sec, bool timeAttack);

}  // namespace Braxo::Play
