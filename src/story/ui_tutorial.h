// The tutorial overlay; the battle reports its tutorial milestones through it.
#pragma once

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

    static void describe(Type<mbUI_Tutorial>&) {}

  private:
    static inline bool s_isEnableTutorial = false;
};

}  // namespace Braxo::Story
