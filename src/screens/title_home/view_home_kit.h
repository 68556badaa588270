// The small steps that the home view's sources share: the length of a frame, an object shown or
// hidden where the link is filled, and a number read from a mascot script command.
#pragma once

#include "core/misc.h"
#include "engine/scene/game_object.h"
#include "story/event_script.h"

namespace Braxo::View::HomeViewKit {

inline constexpr float kFrame = 1.0f / 60.0f;

inline void show(const Ref<GameObject>& object, bool on) {
    if (auto* o = object.get()) o->setActive(on);
}

// A parameter of a script command, read as a number; `fallback` when absent or unreadable.
inline float numberParam(const GM::ScriptParam& param, float fallback) {
    if (!param || param->size() < 2) return fallback;
    return Sys::cMisc::FloatParse((*param)[1], fallback);
}

}  // namespace Braxo::View::HomeViewKit
