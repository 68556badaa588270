// Memos that a pause or a time stop leaves on an animator's object, so that the resume or the release
// can give the animator back its own update mode or speed; the one who restores removes the memo.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace Braxo::Play {

class mbAnimatorMode final : public Component {
    BRAXO_OBJECT(mbAnimatorMode, Component)
  public:
    int32_t m_Mode = 0;  // the update mode to restore: normal 0, physics 1, unscaled time 2

    static void describe(Type<mbAnimatorMode>& type);
};

class mbAnimatorSpeed final : public Component {
    BRAXO_OBJECT(mbAnimatorSpeed, Component)
  public:
    float m_Speed = 1;  // the playback speed to restore

    static void describe(Type<mbAnimatorSpeed>& type);
};

}  // namespace Braxo::Play
