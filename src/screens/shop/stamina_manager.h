// The stamina model: the player's stamina as the game server last sent it, and the recoveries for
// gems or with stamina items. Each request reports once, through the callback handed with it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/datetime.h"
#include "server/request_dropped.h"
#include "server/user_listeners.h"
#include "server/user_records.h"

namespace Braxo::View {

class cStaminaManager final : public Network::iGetStaminaInfoListener,
                              public Network::iRecoverStaminaListener,
                              public Network::iUserInfoListener,
                              public Network::iRequestDroppedListener {
  public:
    using dResult = std::function<void(bool success)>;

    static std::shared_ptr<cStaminaManager> instance();
    static void release();

    // Fetches the stamina when forced or when the last fetch went out more than an hour ago;
    // otherwise reports success at once.
    void getStamina(bool force, dResult callback = nullptr);
    // A full recovery paid with gems.
    void recoverStamina(dResult callback = nullptr);
    // Uses `count` stamina items of the consumable `ID`.
    void recoverStaminaItem(int64_t ID, int64_t count, dResult callback = nullptr);
    // Fetches the user record again.
    void updateStamina(dResult callback = nullptr);

    const Network::cStaminaInfo& StaminaInfo() const { return m_StaminaInfo; }
    // The error code of the last failed request, 0 after a success.
    int ErrorCode() const { return m_ErrorCode; }
    // Whether the last request failed by being given up in the retry window: only the connection
    // failed, and the server may or may not have made it.
    bool Dropped() const { return m_Dropped; }

    void onSuccessGetStaminaInfo(Network::cReply<Network::cStaminaInfo> staminaInfo) override;
    void onFailedGetStaminaInfo(int errorCode) override;
    void onSuccessRecoverStamina(Network::cReply<Network::cStaminaInfo> staminaInfo) override;
    void onFailedRecoverStamina(int errorCode) override;
    void onSuccessGetUserInfo(Network::cReply<Network::cUserInfo> response) override;
    void onFailedGetUserInfo(int errorCode) override;
    // A request the player gave up in the retry window: the caller hears that it failed, except
    // that a recovery the server has made stays reported as made.
    void onRequestDropped(Network::eListenerType type) override;

  private:
    void setCallback(dResult callback);
    void _Result(bool success);

    Network::cStaminaInfo m_StaminaInfo;
    DateTime m_ListTimeStamp = *DateTime::make(2000, 1, 1);
    int m_ErrorCode = 0;
    dResult m_Result;
    // The user record asked for after a recovery: the recovery itself already succeeded.
    bool m_AfterRecovery = false;
    bool m_Dropped = false;
};

}  // namespace Braxo::View
