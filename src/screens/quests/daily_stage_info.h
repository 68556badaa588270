// One row of a stage selection list: a stage group's banner or name, its type icon, when it is
// open, the time left, and one button a difficulty with its clear rank and stamina cost. The daily,
// time-limited, boss-defeat and point-collection lists fill it; a difficulty tap calls the screen
// back with the day and the stage id.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/gm_enums.h"
#include "engine/scene/component.h"

namespace Braxo {
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
struct cDailyStageList;
struct cDefeatBossStageInfo;
struct cGetPointStageInfo;
struct cStageResultInfo;
struct cStageSimpleInfo;
}  // namespace Braxo::Network

namespace Braxo::UI {

class mbUI_DailyStageInfo final : public Component {
    BRAXO_OBJECT(mbUI_DailyStageInfo, Component)
  public:
    using OnClickStage = std::function<void(int dayOfWeek, int64_t stageId)>;

    // The event detail titles of the boss-defeat and point-collection rows.
    static constexpr int kDefeatBossEventType = 2;
    static constexpr int kGetPointEventType = 6;
    static constexpr int kSecondsShownAsSeconds = 60;

    // One difficulty button of the row; its difficulty is set in the template.
    struct cStageDifficultyInfo {
        Ref<Picture> m_rank;
        GM::eDifficulty m_difficulty = GM::eDifficulty::None;
        Ref<GameObject> m_object;
        Ref<Picture> m_notClearImage;
        GM::eResultRank m_currentRank = GM::eResultRank::None;
        Ref<Text> m_consumeStaminaText;
        int stamina = 0;
        int stamina_cleared = 0;

        GM::eDifficulty Difficulty() const { return m_difficulty; }
        GM::eResultRank Rank() const { return m_currentRank; }
        Picture* RankImage() const;
        GameObject* Object() const;
        Picture* NotClear() const;
        void setStaminaInfo(int cost, int costCleared);
        // The full cost while not cleared (None, D, Max), the cleared cost for S to C.
        int getStamina(GM::eResultRank rank) const;
        void setRank(GM::eResultRank rank);

        static void describe(Type<cStageDifficultyInfo>& type);
    };

    // Authored.
    Ref<Picture> m_stageTypeIcon;
    Ref<Text> m_dayOfWeekLimitText;
    Ref<Text> m_stageTitleText;
    Ref<Text> m_timeLimitText;
    Ref<Picture> m_bannerImage;
    std::vector<cStageDifficultyInfo> m_difficultyList;
    float m_defaultHeight = 140;
    float m_difficultyButtonHeight = 70;

    // State.
    std::string m_timeStamp;  // what the time left counts down to; empty stops the count
    int64_t m_stageId = 0;    // the row's group: stage id / 1000
    bool m_isReleaseDaily = false;

    // The daily form: the stages of a group on one day.
    void setParameter(int dayOfWeek, int64_t group, const Network::cDailyStageList& list,
                      OnClickStage onClick);
    // The time-limited form.
    void setParameter(int64_t group, const Network::cDailyStageList& list, OnClickStage onClick);
    // The boss-defeat form: a group's stages by difficulty, empty where the event has none.
    void setParameter(int64_t defeatTargetUnitId,
                      const std::vector<const Network::cDefeatBossStageInfo*>& stages, OnClickStage onClick);
    // The point-collection form.
    void setParameter(const std::vector<const Network::cGetPointStageInfo*>& stages, OnClickStage onClick);
    void setCommonParameter(int eventType, const std::vector<const Network::cStageSimpleInfo*>& stages,
                            OnClickStage onClick);

    void setOpenDifficulty(const std::vector<const Network::cStageSimpleInfo*>& stages, OnClickStage onClick,
                           int dayOfWeek);
    // 1 when a slot of the stage's difficulty shows it, else 0.
    int setDifficultyState(int dayOfWeek, int64_t stageId, int cost, int costCleared, GM::eResultRank rank,
                           OnClickStage onClick);
    // After a battle: the played difficulty of the played group takes a better rank.
    void updateParameter(const Network::cStageResultInfo& resultInfo);
    void setBanner(int64_t bannerId);
    void setStageBannerButton(int64_t bannerId, bool waitLoad);
    void OnClick_Difficulty(int difficulty);

    // The time-left text for a released daily row: whole minutes from 61 seconds on, else seconds.
    static std::string releaseTimeText(int64_t secondsLeft);

    void onUpdate() override;
    static void describe(Type<mbUI_DailyStageInfo>& type);

  private:
    void setTitle(const std::string& text);
    Routine downloadBanner(int64_t bannerId);
};

}  // namespace Braxo::UI
