// Listener interfaces of the challenge actions.
#pragma once

#include <vector>

#include "server/listener.h"

namespace Braxo::Network {

// Forward declarations are enough, as the records appear only as template arguments in the
// signatures below.
struct cChallengeInfoList;
struct cChallengeStateList;
struct cRecieveChallengeRewardList;

// The virtual base gives a class that implements both interfaces a single `iNetworkListenerBase`.
// All four methods are pure, so even a listener that wants only the states has to define the list
// callbacks.
class iGetChallengeListListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetChallengeList(cReply<cChallengeInfoList> list) = 0;
    virtual void onFailedGetChallengeList(int errorCode) = 0;
    virtual void onSuccessGetChallengeStateList(cReply<cChallengeStateList> list) = 0;
    virtual void onFailedGetChallengeStateList(int errorCode) = 0;
};
class iRecieveChallengeRewardListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessRecieveChallengeReward(cReply<cRecieveChallengeRewardList> reward) = 0;
    virtual void onFailedRecieveChallengeReward(int errorCode) = 0;
    virtual void onSuccessRecieveAllChallengeRewards(cReply<cRecieveChallengeRewardList> rewardList) = 0;
    virtual void onFailedRecieveAllChallengeRewards(int errorCode) = 0;
};

}  // namespace Braxo::Network
