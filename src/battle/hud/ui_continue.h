// The continue window's widget: the coins and continues left, the question or the reason why no
// continue is offered, and the player's yes or no.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace Braxo {
class Text;
}

namespace Braxo::Play {

class mbUIContinue final : public Component {
    BRAXO_OBJECT(mbUIContinue, Component)
  public:
    enum class eContinueIs : int32_t { None = 0, Yes = 1, No = 2 };

    // The colour of a coin total below one continue's cost (the 8-bit colour 255, 52, 70).
    static constexpr Color SHORT_OF_COINS{1, 0.20392157f, 0.27450982f, 1};

    Ref<Text> m_CoinText;
    Ref<Text> m_ContinueCountText;
    Ref<Text> m_InfoText;
    eContinueIs m_continueIs = eContinueIs::None;

    void Init() { m_continueIs = eContinueIs::None; }
    void OnClick_Yes() { m_continueIs = eContinueIs::Yes; }
    void OnClick_No() { m_continueIs = eContinueIs::No; }
    bool IsClick() const { return m_continueIs != eContinueIs::None; }
    bool IsContinue() const { return m_continueIs == eContinueIs::Yes; }
    // Fills the texts; `isContinue`: some continue is left.
    void Set(bool isContinue);

    static void describe(Type<mbUIContinue>& type);
};

}  // namespace Braxo::Play
