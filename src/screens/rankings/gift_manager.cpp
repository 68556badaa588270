#include "screens/rankings/gift_manager.h"

#include "server/network_listener_manager.h"

namespace Braxo::View {
namespace {

std::shared_ptr<cGiftManager>& current() {
    static std::shared_ptr<cGiftManager> model;
    return model;
}

// Dropped models stay alive for the replies still addressed to them.
std::vector<std::shared_ptr<cGiftManager>>& dropped() {
    static std::vector<std::shared_ptr<cGiftManager>> models;
    return models;
}

}  // namespace

std::shared_ptr<cGiftManager> cGiftManager::instance() {
    if (!current()) current() = std::make_shared<cGiftManager>();
    return current();
}

void cGiftManager::release() {
    if (current()) dropped().push_back(std::move(current()));
    current().reset();
}

void cGiftManager::getList(bool force, std::function<void(bool)> callback) {
    if (m_Busy) {
        if (callback) callback(false);
        return;
    }
    m_Callback = std::move(callback);
    bool stale = DateTime::now() - m_Fetched > TimeSpan::fromMinutes(LIST_MINUTES);
    if (!force && !stale && m_Gifts) {
        finish(true);
        return;
    }
    m_Busy = true;
    Network::cNetworkListenerManager::GetGiftList(this);
}

void cGiftManager::onSuccessGetGiftList(Network::cReplyArray<Network::cGiftItem> response) {
    m_Gifts = std::make_shared<std::vector<Network::cGiftItem>>();
    if (response) {
        size_t count = std::min(response->size(), MAX_GIFTS);
        m_Gifts->assign(response->begin(), response->begin() + static_cast<std::ptrdiff_t>(count));
    }
    m_Fetched = DateTime::now();
    m_Busy = false;
    finish(true);
}

void cGiftManager::onFailedGetGiftList(int) {
    m_Busy = false;
    finish(false);
}

void cGiftManager::finish(bool success) {
    auto callback = std::move(m_Callback);
    m_Callback = nullptr;
    if (callback) callback(success);
}

}  // namespace Braxo::View
