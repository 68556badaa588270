// The tutorial overlay; the battle reports its tutorial milestones through it.
#pragma once

#include <string>
#include "content/gm_enums.h"

#include "engine/scene/component.h"

namespace Braxo::Story {

class mbUI_Tutorial final : public Component {
    BRAXO_OBJECT(mbUI_Tutorial, Component)
  public:
    // Reports a tutorial milestone: the first boss sends the boss-battle event; the first play and
    // the first defeat send nothing.
    static void Tracking(GM::eTutorialType type);
    // An overlay is shown; the back key is ignored meanwhile.
    static bool IsEnableTutorial() { return s_isEnableTutorial; }
    static void setEnableTutorial(bool shown) { s_isEnableTutorial = shown; }
    // Plays the overlay of `Type` when it is due (not cleared, or `Force`) and no other overlay
    // shows, and ends when it has finished or was refused. A type is reported cleared once played.
    static Routine CoCreate(GM::eTutorialType Type, float Wait, std::string KeyPrefix, int KeyIndex,
                            bool Force);
    static bool CheckClear(GM::eTutorialType type);

    static void describe(Type<mbUI_Tutorial>&) {}

  private:
    static inline bool s_isEnableTutorial = false;
};

}  // namespace Braxo::Story
