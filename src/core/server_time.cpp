/*
 * Keeps a running copy of the server's time: a text stamp sets it, and each frame adds the
 * unscaled frame time while no server access is marked. The one instance is a component on the
 * game manager's object, added when a static call first needs it.
 */
#include "core/server_time.h"

#include "core/game_manager.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo::Sys {

mbServerTimeManager* mbServerTimeManager::s_instance = nullptr;

mbServerTimeManager::mbServerTimeManager() {
    s_instance = this;
}

mbServerTimeManager::~mbServerTimeManager() {
    if (s_instance == this) s_instance = nullptr;
}

mbServerTimeManager& mbServerTimeManager::instance() {
    if (!s_instance) {
        auto* manager = mbGameManager::instance();
        if (!manager) throw std::logic_error("the server clock needs the game manager");
        // The constructor stores the new component in s_instance, which the return below relies
        // on.
        manager->object()->addComponent<mbServerTimeManager>();
    }
    return *s_instance;
}

void mbServerTimeManager::setCurrentServerTime(std::string_view timeStamp) {
    auto& clock = instance();
    // A stamp that does not parse leaves the clock as it was, but the flag is still cleared and
    // the clock runs on.
    if (auto time = parseServerDateTime(timeStamp)) clock.m_dateTime = *time;
    clock.m_isAccessingServer = false;
}

DateTime mbServerTimeManager::getCurrentDateTime() {
    return instance().m_dateTime;
}

void mbServerTimeManager::onUpdate() {
    if (!m_isAccessingServer) m_dateTime = m_dateTime.addSeconds(gameTime().unscaledDeltaTime());
}

void mbServerTimeManager::onApplicationPause(bool) {}

void mbServerTimeManager::onDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

std::optional<DateTime> parseServerDateTime(std::string_view text) {
    return DateTime::parseLenient(text);
}

}  // namespace Braxo::Sys
