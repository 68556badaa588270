/*
 * Passes the options straight to the inherited preference accessors and keeps no copy.
 * Enumerations are stored as their plain integers, so renumbering a name would change what
 * existing saves mean.
 */
#include "core/game_setting.h"

#include "engine/base/numbers.h"

namespace Braxo::Sys {

float cGameSetting::getVolume(std::string_view key) {
    return clamp01(getFloat(key, 1.0f));
}

void cGameSetting::setVolume(std::string_view key, float volume) {
    setFloat(key, clamp01(volume));
}

int cGameSetting::unitMoveSensitivity() {
    return clamp(getInt(KEY_UNIT_MOVE_SENSITIVITY, 50), 0, 100);
}

// A value of 130 is stored as 100 and one of -5 as 0.
void cGameSetting::setUnitMoveSensitivity(int v) {
    setInt(KEY_UNIT_MOVE_SENSITIVITY, clamp(v, 0, 100));
}

// OnlyFirst, stored as 1, applies until a choice is saved.
eStoryEventSetting cGameSetting::storyEventSetting() {
    return static_cast<eStoryEventSetting>(
        getInt(KEY_STORY_EVENT_SETTING, static_cast<int>(eStoryEventSetting::OnlyFirst)));
}

void cGameSetting::setStoryEventSetting(eStoryEventSetting v) {
    setInt(KEY_STORY_EVENT_SETTING, static_cast<int>(v));
}

eHomeUnitMode cGameSetting::homeUnitMode() {
    return static_cast<eHomeUnitMode>(getInt(KEY_HOME_UNIT_MODE, static_cast<int>(eHomeUnitMode::Avatar)));
}

void cGameSetting::setHomeUnitMode(eHomeUnitMode v) {
    setInt(KEY_HOME_UNIT_MODE, static_cast<int>(v));
}

}  // namespace Braxo::Sys
