// The two widgets of the challenge screen: a row that shows one challenge (title, progress gauge,
// first reward, receive button and deadline, the deadline counting down every frame), and a tab
// with its badge of rewards waiting and its remaining time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "server/records/challenge_records.h"

namespace Braxo {
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::UI {

class mbUI_ChallengeInfo final : public Component {
    BRAXO_OBJECT(mbUI_ChallengeInfo, Component)
  public:
    using ClickAction = std::function<void()>;

    // The progress gauge with its percentage, what remains and the mark of a finished challenge.
    class cAchievementRatio {
      public:
        Ref<Text> m_percent;
        Ref<Text> m_manyAfter;
        Ref<Picture> m_gauge;
        Ref<Picture> m_clearImage;

        void setValue(int64_t current, int64_t target);
        void complete(bool enable);
        // The whole percentage shown: 100 only when the target is met, never 0 once some progress
        // is made.
        static int calculatePercent(int64_t current, int64_t target, float rate);

        static void describe(Type<cAchievementRatio>& type);
    };

    // Authored.
    Ref<Text> m_challengeInfo;
    cAchievementRatio m_achievementRatio;
    Ref<Text> m_rewardItemName;
    Ref<Text> m_rewardCount;
    Ref<Picture> m_rewardIcon;
    Ref<Picture> m_unitIcon;
    Ref<Picture> m_slateIcon;
    Ref<Text> m_recieveText;
    Ref<Text> m_recieveLimit;
    std::vector<Ref<GameObject>> m_bgList;
    Ref<GameObject> m_bgCanNotReceive;

    std::string m_recieveLimitTimeStamp;
    bool m_isClear = false;

    void setChallengeParameter(const Network::cChallengeInfo& info, ClickAction action);
    static std::string getRewardTitle(const Network::cChallengeInfo& info);
    void setReceiveText(const std::string& text, bool enable, bool active, ClickAction action);
    static GM::eElement getWeakElement(GM::eElement element);
    static GM::eElement getRegistElement(GM::eElement element);
    void OnClick_AcquireReward() {}

    void onUpdate() override;
    static void describe(Type<mbUI_ChallengeInfo>& type);

  private:
    void writeLimit(const std::string& key);
    std::string m_lastLimitText;  // the deadline line is rewritten only when it changes
};

class mbUI_ChallengeTab final : public Component {
    BRAXO_OBJECT(mbUI_ChallengeTab, Component)
  public:
    // Authored.
    Ref<Picture> m_tabOffImage;
    Ref<Text> m_remainTime;
    Ref<Text> m_rewardCount;

    std::string m_limitTimeStamp;

    void setParameter(int64_t openCount, int64_t rewardCount, const std::string& limitTimeStamp);
    void setEnable(bool enable);

    void onUpdate() override;
    static void describe(Type<mbUI_ChallengeTab>& type);
};

}  // namespace Braxo::UI
