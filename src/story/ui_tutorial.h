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

    static void describe(Type<mbUI_Tutorial>&) {}
};

}  // namespace Braxo::Story
