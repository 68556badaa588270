// The tutorial catalogue: the parsed script of every tutorial type, read once from the text table.
#pragma once

#include "content/gm_enums.h"
#include "story/event_script.h"

namespace Braxo::Story {

class cTutorialCommands {
  public:
    static constexpr int TypeCount = 27;
    struct cSource {
        const char* prefix;  // none for the battle's own tutorials
        int top;
    };
    // The script source of a type; a null prefix for one without an overlay script.
    static cSource Source(GM::eTutorialType type);
    // The parsed script of a type; none for the battle's own tutorials and types outside the table.
    static GM::cEventScriptCommands::Commands GetCommands(GM::eTutorialType type);
};

}  // namespace Braxo::Story
