// Listener interfaces of the gacha actions.
#pragma once

#include <vector>

#include "server/listener.h"

namespace Braxo::Network {

// Declares the callbacks for gacha replies, with the records only forward declared because the
// signatures need no more than their names. List replies come as cReplyArray and single records as
// cReply.
struct cGachaInfo;
struct cGachaItem;
struct cGachaResult;
struct ResponseGetTotalGacha;

class iGachaInfoListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetGachaInfo(cReplyArray<cGachaInfo> response) = 0;
    virtual void onFailedGetGachaInfo(int errorCode) = 0;
};
class iGachaListListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetGachaList(cReplyArray<cGachaItem> response) = 0;
    virtual void onFailedGetGachaList(int errorCode) = 0;
};
class iGachaPlayListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGachaPlay(cReply<cGachaResult> response) = 0;
    virtual void onFailedGachaPlay(int errorCode) = 0;
    // Takes a plain int that is the number of items in the reply after a success and the error
    // code after a failure.
    virtual void onDebugGacha(int value) = 0;
};
// The totals' failure reaches nobody.
class IGetTotalGachaListener : public virtual iNetworkListenerBase {
  public:
    virtual void OnGetTotalGachaResponse(cReply<ResponseGetTotalGacha> response) = 0;
};

}  // namespace Braxo::Network
