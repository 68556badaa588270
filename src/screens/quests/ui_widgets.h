// The result view's smaller parts: the notice panel, the shared background fader, the drop and
// ranking panel, the unit level-up cut-in with its marks, and the rank sound relay.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "content/gm_enums.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace Braxo {
class CanvasGroup;
class Material;
class Picture;
class ScrollRect;
class Sprite;
class Text;
class Animator;
}  // namespace Braxo

namespace Braxo::Network {
struct cStageResultInfo;
struct cStageResultExpInfo;
struct cItemInfo;
}  // namespace Braxo::Network

namespace Braxo::View {

class mbView_Result;

// A titled message panel inside a window.
class mbUI_Notice final : public Component {
    BRAXO_OBJECT(mbUI_Notice, Component)
  public:
    Ref<Text> m_title;
    Ref<Text> m_text;

    void setTitle(const std::string& text);
    void setText(const std::string& text);
    void OnClick_Close();

    static void describe(Type<mbUI_Notice>& type);
};

// Fades the shared screen background through its canvas group; one instance.
class mbBgFade final : public Component {
    BRAXO_OBJECT(mbBgFade, Component)
  public:
    static inline mbBgFade* m_instance = nullptr;
    Ref<CanvasGroup> m_Group;
    float m_sgn = -1;
    float m_alp = 1;

    static void FadeIn(float fadetime);
    static void FadeOut(float fadetime);
    static bool IsFading();
    static void ResetFade();

    void onStart() override;
    void onDestroy() override;
    static void describe(Type<mbBgFade>&) {}

  private:
    void fadeinout(float sgn, float fadetime);
    Routine cofade(float fadetime);
    bool m_running = false;
};

// The panel of the drop and ranking step.
class mbUI_DropRankingResult final : public Component {
    BRAXO_OBJECT(mbUI_DropRankingResult, Component)
  public:
    static constexpr const char* ITEM_TEMPLATE_PATH = "Assets/Resources/UI/Item/UI_ItemSimpleInfo";
    static constexpr size_t RowScrollsAbove = 5;

    Ref<ScrollRect> m_dropScrollRect;
    Ref<GameObject> m_dropItemParent;
    Ref<ScrollRect> m_firstClearRewardScrollRect;
    Ref<GameObject> m_firstClearRewardItemParent;
    Ref<GameObject> m_firstClearRewardObj;
    Ref<Text> m_activePointText;
    Ref<Text> m_weeklyRankingTotalPointText;
    Ref<Text> m_weeklyRankingRankText;
    Ref<Text> m_weeklyRankingRankUpCountText;
    std::vector<Ref<Picture>> m_weeklyRankingRankUpImage;
    Ref<Text> m_higherScoreText;
    Ref<Text> m_scoreRankingRankText;
    Ref<Text> m_scoreRankingRankUpCountText;
    std::vector<Ref<Picture>> m_scoreRankingRankUpImage;
    Ref<GameObject> m_rareItemInfo;
    bool m_isLoadedIcon = false;
    bool m_isEnableFirstRewards = false;
    bool m_isEnableDropItems = false;
    std::vector<Ref<GameObject>> m_scoreRankingObjs;
    Ref<GameObject> m_scoreRankingNotReflectedText;
    Ref<GameObject> m_scoreRankingParentObj;

    void setParameter(const Network::cStageResultInfo& resultInfo);
    void startDirection();
    void HideRareEff(const Network::cStageResultInfo& resultInfo);
    void OnClick_LeftSlide(int type) { slide(type, false); }
    void OnClick_RightSlide(int type) { slide(type, true); }
    static bool GetIsDropItemRare(const Network::cItemInfo& itemInfo);
    // The change text of a rank: any non-zero change, with its sign; none for 0.
    static std::string rankDeltaText(int64_t rankDelta);

    void onUpdate() override;
    static void describe(Type<mbUI_DropRankingResult>& type);

  private:
    struct cIcon {
        Ref<GameObject> object;
        GM::eItemCategory category{};
        int64_t id = 0;
    };
    void setPointParameter(int64_t addPoint, int64_t totalPoint, int64_t rank, int64_t rankDelta);
    void setScoreParameter(int64_t higerScore, int64_t rank, int64_t rankDelta);
    static void setRankUpImage(const std::vector<Ref<Picture>>& images, int64_t rankDelta);
    static void setText(const Ref<Text>& text, const std::string& content);
    static void setParent(const Ref<GameObject>& child, const Ref<GameObject>& parent);
    void destroyInstanceObj();
    void slide(int type, bool isRight);
    Ref<GameObject> addIcon(const Ref<GameObject>& itemTemplate, const Ref<GameObject>& parent,
                            const Network::cItemInfo& item);

    std::vector<cIcon> m_icons;
    Ref<GameObject> m_sliding[2];
};

// A unit's picture on its element's background, with its values before and after a level-up.
class mbUI_ResultLevelUpCutIn final : public Component {
    BRAXO_OBJECT(mbUI_ResultLevelUpCutIn, Component)
  public:
    Ref<Picture> m_UnitImg;
    Ref<Picture> m_BgImg;
    Ref<Text> m_UnitName;
    Ref<Text> m_Level, m_Life, m_Atk, m_Score;
    Ref<Text> m_BeforeLevel, m_BeforeLife, m_BeforeAtk, m_BeforeScore;
    Ref<Text> m_LifeAddValue, m_AtkAddValue, m_ScoreAddValue;
    std::vector<Ref<Material>> m_CutInBgMat;
    std::vector<Ref<Sprite>> m_CutInBgSprite;

    void SetUnitParameter(Network::cStageResultExpInfo info);
    static void SetText(const Ref<Text>& text, const std::string& content);
    // Rounded to `digits` decimals, ties to even.
    static float RoundingNum(float num, int digits);
    // The three texts of a whole-number row: after, before and the gain ("" for none).
    static std::array<std::string, 3> wholeRow(float before, float after);
    static std::array<std::string, 3> rateRow(float before, float after);

    static void describe(Type<mbUI_ResultLevelUpCutIn>& type);
};

// Keeps the level-up marks of all unit panels animating in step.
class mbUI_ResultLvUpArrangeAnim final : public Component {
    BRAXO_OBJECT(mbUI_ResultLvUpArrangeAnim, Component)
  public:
    Ref<mbView_Result> m_result;
    Ref<Animator> m_Anim;

    void onEnable() override;
    void LvUpArrangeAnim();
    static void describe(Type<mbUI_ResultLvUpArrangeAnim>& type);
};

// Lets the score panel's animation play the rank sound.
class mbUI_ResultRankSePlayer final : public Component {
    BRAXO_OBJECT(mbUI_ResultRankSePlayer, Component)
  public:
    Ref<mbView_Result> m_result;
    void playResultRankSe();
    static void describe(Type<mbUI_ResultRankSePlayer>& type);
};

}  // namespace Braxo::View
