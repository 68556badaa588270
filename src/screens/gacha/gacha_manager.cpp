#include "screens/gacha/gacha_manager.h"

#include "server/network_listener_manager.h"

namespace Braxo::View {
namespace {

std::shared_ptr<cGachaManager>& current() {
    static std::shared_ptr<cGachaManager> model;
    return model;
}

std::vector<std::shared_ptr<cGachaManager>>& dropped() {
    static std::vector<std::shared_ptr<cGachaManager>> models;
    return models;
}

}  // namespace

std::shared_ptr<cGachaManager> cGachaManager::instance() {
    if (!current()) current() = std::make_shared<cGachaManager>();
    return current();
}

void cGachaManager::release() {
    if (current()) dropped().push_back(std::move(current()));
    current().reset();
}

void cGachaManager::getInfo(bool force) {
    if (!force && (m_Busy || DateTime::now() - m_Requested < TimeSpan::fromMinutes(INFO_MINUTES))) return;
    m_Busy = true;
    m_Requested = DateTime::now();
    Network::cNetworkListenerManager::GachaInfo(this);
}

void cGachaManager::onSuccessGetGachaInfo(Network::cReplyArray<Network::cGachaInfo> response) {
    m_Busy = false;
    m_Info = response;
}

void cGachaManager::onFailedGetGachaInfo(int) {
    m_Busy = false;
}

}  // namespace Braxo::View
