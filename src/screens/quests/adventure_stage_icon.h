// The road of the adventure map: a stage point with its clear state on every difficulty and the
// opening presentation of a newly opened stage, and the dots of the path that leads to it.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class Button;
class CanvasGroup;
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::GM {
enum class eResultRank;
}

namespace Braxo::UI {

// One dot of the path: element 0 is the open look, element d the cleared look of difficulty d.
class mbUI_AdventurePassIcon final : public Component {
    BRAXO_OBJECT(mbUI_AdventurePassIcon, Component)
  public:
    std::vector<Ref<Picture>> m_passIcon;

    void openPass();
    void setCleared();
    void setColor(Color color);

    static void describe(Type<mbUI_AdventurePassIcon>& type);
};

class mbUI_AdventureStageIcon final : public Component {
    BRAXO_OBJECT(mbUI_AdventureStageIcon, Component)
  public:
    static constexpr float kOpenTime = 2;  // seconds for the dots to appear

    // Authored.
    std::vector<Ref<Picture>> m_stageIcon;  // 0: not cleared on the chosen difficulty; d: cleared on d
    Ref<Picture> m_bossImage;               // boss points: shown while not cleared
    Ref<Button> m_button;
    Ref<GameObject> m_passParent;
    Ref<Text> m_scoreText;
    std::vector<Ref<Picture>> m_clearedStar;  // d: the star of difficulty d
    Ref<CanvasGroup> m_starParentCanvasGroup;
    Ref<Picture> m_hardBackStar;
    Ref<Picture> m_ultraBackStar;

    bool m_isSkipped = false;

    // Element d of the list is the rank on difficulty d.
    void setClearRank(const std::vector<GM::eResultRank>& rankList);
    void setClearRank(GM::eResultRank rank);
    void setRankText(GM::eResultRank rank);
    void setClearStar(int index, GM::eResultRank rank);
    void setStageIcon(int index, GM::eResultRank rank);
    void setPass(bool isCleared);
    void setReleaseHard(bool releaseHard);
    void setReleaseUltra(bool releaseUltra);
    void openStage();
    void skipDirection();
    bool IsFinishedDirection() const;
    bool IsSkipped() const { return m_isSkipped; }
    Ref<GameObject> passParent() const { return m_passParent; }

    static void describe(Type<mbUI_AdventureStageIcon>& type);

  private:
    std::vector<Ref<mbUI_AdventurePassIcon>> shownPasses() const;
    void setReleaseFromRecord();
    Routine openDirection();
};

}  // namespace Braxo::UI
