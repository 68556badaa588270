/*
 * Holds the one SDK object of the process and turns its answers into messages posted to the
 * engine; without an engine an answer is dropped silently.
 */
#include "engine/device/sdk_interface.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo {

namespace {
std::shared_ptr<PublisherSdk> s_sdk;
}

PublisherSdk* PublisherSdk::current() {
    return s_sdk.get();
}

void PublisherSdk::install(std::shared_ptr<PublisherSdk> sdk) {
    s_sdk = std::move(sdk);
}

void PublisherSdk::answer(std::string method, std::string argument) {
    if (!Engine::exists()) return;
    // The receiver's name is copied now, so a later setReceiverName does not redirect this answer,
    // but the object is looked up only on delivery.
    Engine::current().post(
        [receiver = m_Receiver, method = std::move(method), argument = std::move(argument)] {
            auto target = GameObject::find(receiver);
            if (!target || !target->sendMessage(method, argument))
                logWarning("publisher SDK: no receiver \"" + receiver + "\" for " + method);
        });
}

}  // namespace Braxo
