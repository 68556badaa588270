// The game manager as the host of long routines: the single instance, kept across scene loads, and
// the start-up flag that the reply dispatcher waits on after maintenance.
#include "core/game_manager.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo::Sys {

mbGameManager* mbGameManager::s_inst = nullptr;
bool mbGameManager::s_isDone = false;
bool mbGameManager::s_isReboot = false;

mbGameManager::mbGameManager() = default;
mbGameManager::~mbGameManager() = default;

void mbGameManager::onCreate() {
    if (s_inst && s_inst != this) {
        m_isCopy = true;
        destroy(object());
        return;
    }
    s_inst = this;
    Engine::current().scenes().keepAcrossScenes(gameObject().transform().root().gameObject());
}

void mbGameManager::onStart() {}

void mbGameManager::onUpdate() {}

void mbGameManager::onDestroy() {
    if (s_inst == this) s_inst = nullptr;
}

void mbGameManager::Startup() {
    if (!s_inst) return;
    s_isDone = false;
    s_inst->startRoutine(s_inst->startupSequence());
}

Routine mbGameManager::startupSequence() {
    s_isDone = true;
    co_return;
}

void mbGameManager::RemoveBeforeStartup() {}

void mbGameManager::describe(Type<mbGameManager>&) {}

}  // namespace Braxo::Sys
