/*
 * Keeps one shared stamina model and carries its requests to the server client. A request method
 * stores the caller's callback, sends the request with the model as listener, and a reply handler
 * later records the error code and passes the outcome to _Result. A recovery takes two steps: its
 * reply triggers a fetch of the user record, and only the end of that fetch is reported.
 * m_AfterRecovery links the two steps, so it is cleared wherever the second one ends.
 */
#include "screens/shop/stamina_manager.h"

#include <vector>

#include "server/error_code.h"
#include "server/network_listener_manager.h"

namespace Braxo::View {
namespace {

std::shared_ptr<cStaminaManager>& currentStaminaModel() {
    static std::shared_ptr<cStaminaManager> model;
    return model;
}

// Dropped models stay alive for the replies still addressed to them.
std::vector<std::shared_ptr<cStaminaManager>>& droppedStaminaModels() {
    static std::vector<std::shared_ptr<cStaminaManager>> models;
    return models;
}

}  // namespace

std::shared_ptr<cStaminaManager> cStaminaManager::instance() {
    if (!currentStaminaModel()) currentStaminaModel() = std::make_shared<cStaminaManager>();
    return currentStaminaModel();
}

// The old model moves to a list that nothing here empties, since the server client was handed a
// raw `this`. The next instance() call builds a new model.
void cStaminaManager::release() {
    if (currentStaminaModel()) droppedStaminaModels().push_back(std::move(currentStaminaModel()));
    currentStaminaModel().reset();
}

// A null callback leaves one that is still waiting in place; a new one replaces it.
void cStaminaManager::setCallback(dResult callback) {
    if (callback) m_Result = std::move(callback);
    m_Dropped = false;
}

void cStaminaManager::_Result(bool success) {
    // The member is emptied before the call, so a callback that starts another request can store
    // its own callback without losing it on return.
    auto callback = std::move(m_Result);
    m_Result = nullptr;
    if (callback) callback(success);
}

void cStaminaManager::getStamina(bool force, dResult callback) {
    setCallback(std::move(callback));
    DateTime now = DateTime::now();
    // The stamp is set on sending, not on the reply. After a fetch at 10:00, an unforced call at
    // 10:40 reports success at once and one at 11:01 fetches again.
    if (force || m_ListTimeStamp < now - TimeSpan::fromHours(1)) {
        m_ListTimeStamp = now;
        Network::cNetworkListenerManager::GetUserStaminaInfo(this);
        return;
    }
    _Result(true);
}

void cStaminaManager::recoverStamina(dResult callback) {
    setCallback(std::move(callback));
    Network::cNetworkListenerManager::RecoverStamina(this, false);
}

void cStaminaManager::recoverStaminaItem(int64_t ID, int64_t count, dResult callback) {
    setCallback(std::move(callback));
    Network::cNetworkListenerManager::RecoverStaminaItem(this, ID, count);
}

void cStaminaManager::updateStamina(dResult callback) {
    setCallback(std::move(callback));
    // This refresh stands alone, so its failure must not be read as the tail of a recovery.
    m_AfterRecovery = false;
    Network::cNetworkListenerManager::getUserInfo(this);
}

void cStaminaManager::onSuccessGetStaminaInfo(Network::cReply<Network::cStaminaInfo> staminaInfo) {
    if (staminaInfo) m_StaminaInfo = *staminaInfo;
    m_ErrorCode = 0;
    _Result(true);
}

void cStaminaManager::onFailedGetStaminaInfo(int errorCode) {
    m_ErrorCode = errorCode;
    _Result(false);
}

// Reports nothing yet: the callback stays stored until the user record fetch succeeds, fails or is
// dropped.
void cStaminaManager::onSuccessRecoverStamina(Network::cReply<Network::cStaminaInfo> staminaInfo) {
    if (staminaInfo) m_StaminaInfo = *staminaInfo;
    m_ErrorCode = 0;
    // The session's user record (stamina, gems, items) follows the recovery before it is reported.
    m_AfterRecovery = true;
    Network::cNetworkListenerManager::getUserInfo(this);
}

void cStaminaManager::onFailedRecoverStamina(int errorCode) {
    m_ErrorCode = errorCode;
    _Result(false);
}

void cStaminaManager::onSuccessGetUserInfo(Network::cReply<Network::cUserInfo>) {
    // The server client has stored the record as the session's user.
    m_AfterRecovery = false;
    m_ErrorCode = 0;
    _Result(true);
}

void cStaminaManager::onFailedGetUserInfo(int errorCode) {
    // The server has recovered the stamina already: a failed refresh of the user record after it
    // does not undo that, so the recovery is reported as made.
    bool recovered = m_AfterRecovery;
    m_AfterRecovery = false;
    m_ErrorCode = recovered ? 0 : errorCode;
    _Result(recovered);
}

void cStaminaManager::onRequestDropped(Network::eListenerType type) {
    using T = Network::eListenerType;
    // Login stands for the user record fetch here. Dropped after a recovery, it reports true with
    // code 0 and Dropped() false; a dropped RecoverStamina reports false with Error_Unknown and
    // Dropped() true.
    if (type != T::GetUserStamina && type != T::RecoverStamina && type != T::Login) return;
    const bool recovered = type == T::Login && m_AfterRecovery;
    m_AfterRecovery = false;
    m_ErrorCode = recovered ? 0 : Network::cErrorCode::Error_Unknown;
    m_Dropped = !recovered;
    _Result(recovered);
}

}  // namespace Braxo::View
