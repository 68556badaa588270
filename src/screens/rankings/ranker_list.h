// The one list of ranked users that every ranking board binds a server ranking to. It keeps only as
// many row objects as the viewport holds plus two and moves them between the ends as the player
// scrolls, the layout's top inset standing in for every row above the first object. A rank at or
// under the board's avatar count is a full row (rank picture, avatar, taller by the avatar height);
// a lower rank is a compact row.
//
// A board calls SetRankingData with the server's record (ranks are recomputed where that board
// counts ties itself, and written back into the record); ScrollEnd when it leaves or before it
// binds another list; IsNoneRankerText in place of a list when the board has no rankers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/grid_scroll_control.h"

namespace Braxo {
class RectTransform;
class Text;
class VerticalLayoutGroup;
}  // namespace Braxo

namespace Braxo::GM {
enum class eStageCategory;
}

namespace Braxo::Network {
class cUnitData;
struct cPointRankingInfo;
struct cRankingUserInfo;
struct cRankingUserList;
struct cScoreRankingInfo;
struct cTimeAttackRankingInfo;
struct cWeeklyRankingDetail;
}  // namespace Braxo::Network

class mbRankerScrollControl final : public Braxo::Component {
    BRAXO_OBJECT(mbRankerScrollControl, Braxo::Component)
  public:
    static constexpr int HIGH_RANKER_MAX_COUNT = 3;

    enum class eUIType { None = 0, Score = 1, Time = 2 };

    // One row as the list shows it.
    struct cRankingInfo {
        std::shared_ptr<Braxo::Network::cUnitData> m_Avatar;
        std::string m_UserName;
        int64_t m_Rank = 0;
        float m_Time = 0;
        int64_t m_Point = 0;
        int64_t m_Score = 0;
        bool m_IsMe = false;

        // From a server record; none gives a placeholder avatar and empty values.
        explicit cRankingInfo(const Braxo::Network::cRankingUserInfo* info);
        cRankingInfo(std::shared_ptr<Braxo::Network::cUnitData> avatar, std::string userName, int64_t rank,
                     int64_t point, int64_t score, float time, bool isMe);
        int64_t GetScore() const { return m_Point + m_Score; }
        // A new avatar of these values (no over-limit count).
        void SetAvatarInfo(int64_t unitId, int level, int64_t attack, int64_t life, int64_t score, int class_,
                           int rarity, int element, bool isMe);
    };

    int m_ViewObjectNumber = 0;
    int m_RowMax = 0;
    int m_RowChild = 0;
    Braxo::Ref<Braxo::VerticalLayoutGroup> m_VerticalLayoutGroup;  // authored; spacing is the row pitch
    Braxo::Ref<Braxo::GameObject> m_HighRankerPrefab;
    Braxo::Ref<Braxo::GameObject> m_NormalRankerPrefab;
    Braxo::Ref<Braxo::GameObject> m_RankerPrefab;  // authored; wins over the normal template
    Braxo::Ref<Braxo::RectTransform> m_Transform;  // authored; the content, parent of the rows
    int m_TotalVerticalAddObject = 0;
    Braxo::View::SetParamGridScrill OnScroll;  // (row, number, arrayNumber) while no list is bound
    bool m_StartScrollFlag = false;
    float m_HighRankerLayoutElementHeight = 45;
    int m_VerticalLayoutGroupTop = -80;
    int m_VerticalLayoutGroupBottom = 30;
    Braxo::Ref<Braxo::Text> m_NoneRankingTextObj;
    int m_enableHightRankerCount = 0;
    int m_HighRankerCount = 0;
    int m_NormalRankerMaxCount = 100;  // the avatar count N of the bound list
    std::shared_ptr<std::vector<cRankingInfo>> m_RankingList;
    eUIType m_UIType = eUIType::None;
    int64_t m_UserRank = 0;
    bool m_IsAdv = false;

    // Binding a list; each shows it from the top.
    void SetRankingData(Braxo::Network::cPointRankingInfo& list);
    void SetRankingData(Braxo::Network::cRankingUserList& list);  // the stage score window's
    void SetRankingData(Braxo::Network::cWeeklyRankingDetail& list);
    void SetRankingData(std::vector<Braxo::Network::cRankingUserInfo>& list,
                        Braxo::GM::eStageCategory category, int64_t userRank);
    void SetRankingData(Braxo::Network::cTimeAttackRankingInfo& list);
    void SetRankingData(Braxo::Network::cScoreRankingInfo& list);

    void InitRanking();
    void ScrollEnd();
    void ScrollReset();
    void IsNoneRankerText(bool enable, Braxo::GM::eStageCategory category);
    void SetObject(Braxo::Ref<Braxo::GameObject> objH, Braxo::Ref<Braxo::GameObject> objN);
    void SetRankerPrefab(Braxo::Ref<Braxo::GameObject> objH, Braxo::Ref<Braxo::GameObject> objN);

    // The layout and recycling steps, for a board that drives the list itself.
    int SetCount(int count);
    int ScrollInit(bool initOnly);
    int GetMaxCount();
    void SetScrollStart() { m_StartScrollFlag = true; }
    void SetRankerParam(Braxo::Ref<Braxo::GameObject> row, int number, int arrayNumber);
    int GetRankerCount(int num, bool isLow) const;
    int GetHighRankerCount(const std::vector<int64_t>& values);
    int GetHighRankerCount(const std::vector<float>& values);
    void ScrollExecVertical();

    // Standard competition ranks of keys in list order: 100, 90, 90, 80 give 1, 2, 2, 4.
    template <class Key>
    static std::vector<int64_t> CompetitionRanks(const std::vector<Key>& keys) {
        std::vector<int64_t> ranks;
        ranks.reserve(keys.size());
        for (size_t i = 0; i < keys.size(); ++i)
            ranks.push_back(i > 0 && keys[i] == keys[i - 1] ? ranks.back() : static_cast<int64_t>(i + 1));
        return ranks;
    }

    void onUpdate() override;
    static void describe(Braxo::Type<mbRankerScrollControl>& type);

  private:
    float pitch() const;
    float viewportHeight() const;
    float contentY() const;
    // The pitch of record i: a full row is taller by the avatar height.
    float rowPitch(int index) const;
    bool isCompact(int64_t rank) const { return rank > m_NormalRankerMaxCount; }
    void bindRows(std::vector<cRankingInfo> rows, int avatarCount, bool isAdv, int64_t userRank,
                  eUIType uiType);
    void addTopInset(int delta);
    void moveDown();
    void moveUp();
};
