// One ranked user as a row, in one of three forms: the full row of the leading rankers (rank
// picture, avatar, the "Ranking_Place" text under the first three), the compact row of the others, and a
// second compact form for the stage score window. Also the user's own row on a board, and the plain rows that
// screens make themselves. The avatar icon of a row, and the authored parts of a finished ranking row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "screens/units/unit_simple_info.h"

namespace Braxo {
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::GM {
enum class eStageCategory;
}

namespace Braxo::Network {
struct cRankingUserInfo;
}

namespace Braxo::UI {

class mbUI_ScoreRanking final : public Component {
    BRAXO_OBJECT(mbUI_ScoreRanking, Component)
  public:
    static constexpr int64_t kMedalRanks = 3;
    // The value column's kind on the board: a score board shows 0 rather than a time for a ranked
    // row without points or score.
    enum class eValue { Default, Score, Time };

    // Authored; any may be missing.
    Ref<Picture> m_rankBgImage;
    Ref<Picture> m_lowRankBgImage;
    Ref<Text> m_rankText;
    Ref<Picture> m_rankTextImage;
    Ref<Text> m_userName;
    Ref<Text> m_scoreText;
    std::vector<std::string> m_highScoreBgImageName;  // "UIAtlas" sprites of ranks 1 to 3
    std::string m_normalScoreBgImageName;
    std::string m_lowScoreBgImageName;
    std::string m_lowMyRankBgImageName;
    std::string m_NormalMyRankBgImageName;
    Ref<GameObject> m_NoneMyRankObj;
    Ref<GameObject> m_highAndNormalParent;
    Ref<GameObject> m_lowParent;
    Ref<Text> m_lowRankTxt;
    Ref<Text> m_lowUserNameTxt;
    Ref<Text> m_lowScoreTxt;
    Ref<Picture> m_lowAdvRankBgImage;
    Ref<GameObject> m_lowAdvParent;
    Ref<Text> m_lowAdvRankTxt;
    Ref<Text> m_lowAdvUserNameTxt;
    Ref<Text> m_lowAdvScoreTxt;
    std::vector<Color> m_rankColor{
        {1, 0.92156863f, 0.015686275f, 1}, {0.859f, 0.859f, 0.78125f, 1}, {0.8f, 0.5f, 0.5f, 1}};

    int64_t m_rank = 0;
    int m_NormalRankerMaxCount = 100;

    // A row of the ranker list.
    void SetRankerInfo(int64_t rank, const std::string& userName, int64_t point, int64_t score, float time,
                       bool isLowObj, bool isMe, bool isAdv, eValue value = eValue::Default);
    // Plain rows; rank 0 reads as no record.
    void setRankingInfo(int64_t rank, const std::string& userName, int64_t score);
    void setRankingInfo(int64_t rank, const Network::cRankingUserInfo& info);
    // The signed-in user's own row; none shows the user unranked.
    void setRankingInfo(GM::eStageCategory category, const Network::cRankingUserInfo* param,
                        bool forceEnableRankText);
    void setTimeAttackRankingInfo(int64_t rank, const std::string& userName, float time);
    void setTimeAttackRankingInfo(int64_t rank, const Network::cRankingUserInfo& info);
    // The value column as points; rank 0 reads as no points.
    void setPointRankingScore(int64_t rank, int64_t score);
    void setRankBg(int64_t rank);
    void setRankBgSprite(const std::string& spriteName);
    // Shows or hides every text under the row whose name reads "pts" from its sixth character; a row
    // with no record keeps them hidden.
    void IsPtstext(bool isEnable);
    void SetMyRankName();
    Color getRankColor(int64_t rank) const;
    int64_t GetRank() const { return m_rank; }
    void SetNormalRankerMax(int max) { m_NormalRankerMaxCount = max; }

    // "{0}:{1:00.00}", minutes and seconds of a clear time, rounded to hundredths first so that
    // 59.999 s reads 1:00.00.
    static std::string TimeText(float time);

    static void describe(Type<mbUI_ScoreRanking>& type);

  private:
    void setValueTexts(const std::string& text);
    void setRankTexts(const std::string& text);
    void setNames(const std::string& name);
    void showPlainRank(int64_t rank);
};

// The avatar of a ranker row: a unit icon that also writes the level as a number.
class mbUI_RankingUnitSimpleInfo final : public mbUI_UnitSimpleInfo {
    BRAXO_OBJECT(mbUI_RankingUnitSimpleInfo, mbUI_UnitSimpleInfo)
  public:
    Ref<Text> m_unitLevelText;

    using mbUI_UnitSimpleInfo::setUnitParameter;
    void setUnitParameter(int64_t unitId, int level, int64_t attack, int64_t hp, float score, int class_,
                          int rarity, int element) override;

    static void describe(Type<mbUI_RankingUnitSimpleInfo>& type);
};

// The authored parts of a finished ranking's row.
class mbUI_FinishedRanking final : public Component {
    BRAXO_OBJECT(mbUI_FinishedRanking, Component)
  public:
    Ref<Picture> m_rankBgImage;
    Ref<Text> m_rankText;
    Ref<Text> m_userName;
    Ref<Text> m_valueText;
    Ref<Text> m_valueTypeText;
    std::vector<std::string> m_bgImageName;

    static void describe(Type<mbUI_FinishedRanking>& type);
};

}  // namespace Braxo::UI
