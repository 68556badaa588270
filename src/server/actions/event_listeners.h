// Listener interfaces of the event actions.
#pragma once

#include <vector>

#include "server/listener.h"

namespace Braxo::Network {

// Declares the callbacks through which event replies reach the code that asked for them. Every
// request has a pair: a success callback that takes the reply record and a failure callback that
// takes an int error code. The records are only declared here, which is enough for naming them in
// a signature; code that reads their fields needs the record headers as well.
struct cScoreRankingEventInfo;
struct cScoreRankingInfo;
struct cPointRankingEventInfo;
struct cPointRankingInfo;
struct cDefeatBossEventInfo;
struct cTimeAttackEventInfo;
struct cTimeAttackRankingInfo;
struct cInfiniteEventInfo;
struct cInfiniteEventRewardList;
struct cGetPointEventInfo;
struct cFinishedRankingList;
struct cFinishedRankingDetail;

// Serves three requests: the event ranking, one day's ranking and one stage's ranking. All six
// methods are pure virtual, so a class that sends just one of these requests must still define the
// rest. Virtual inheritance gives a class that implements several listener interfaces a single
// shared iNetworkListenerBase.
class iGetScoreRankingEventInfoListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetScoreRankingEventInfo(cReply<cScoreRankingEventInfo> info) = 0;
    virtual void onFailedGetScoreRankingEventInfo(int errorCode) = 0;
    virtual void onSuccessGetDailyScoreRankingInfo(cReply<cScoreRankingInfo> info) = 0;
    virtual void onFailedGetDailyScoreRankingInfo(int errorCode) = 0;
    // Takes the same record type as the daily callback, so only the method name says which request
    // was answered.
    virtual void onSuccessGetScoreRankingInfo(cReply<cScoreRankingInfo> info) = 0;
    virtual void onFailedGetScoreRankingInfo(int errorCode) = 0;
};
class iGetPointRankingEventInfoListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetPointRankingEventInfo(cReply<cPointRankingEventInfo> info) = 0;
    virtual void onFailedGetPointRankingEventInfo(int errorCode) = 0;
    // One day's ranking comes as cPointRankingInfo, not as the cPointRankingEventInfo of the whole
    // event.
    virtual void onSuccessGetDailyPointRankingInfo(cReply<cPointRankingInfo> info) = 0;
    virtual void onFailedGetDailyPointRankingInfo(int errorCode) = 0;
};
class iGetDefeatBossEventInfoListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetDefeatBossEventInfo(cReply<cDefeatBossEventInfo> info) = 0;
    virtual void onFailedGetDefeatBossEventInfo(int errorCode) = 0;
};
class iGetTimeAttackEventInfoListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetTimeAttackEventInfo(cReply<cTimeAttackEventInfo> info) = 0;
    virtual void onFailedGetTimeAttackEventInfo(int errorCode) = 0;
    // Answers getDailyTimeAttackRankingInfo(), although the callback's name leaves off the last
    // word.
    virtual void onSuccessGetDailyTimeAttackRanking(cReply<cTimeAttackRankingInfo> info) = 0;
    virtual void onFailedGetDailyTimeAttackRanking(int errorCode) = 0;
};
class iGetInfiniteEventInfoListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetInfiniteEventInfo(cReply<cInfiniteEventInfo> info) = 0;
    virtual void onFailedGetInfiniteEventInfo(int errorCode) = 0;
    // Answers getInfiniteTryAllRewards(), which is sent without a real event id.
    virtual void onSuccessGetInfiniteAllRewardList(cReply<cInfiniteEventRewardList> list) = 0;
    virtual void onFailedGetInfiniteAllRewardList(int errorCode) = 0;
};
class iGetPointGetEventInfoListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetPointGetEventInfo(cReply<cGetPointEventInfo> info) = 0;
    virtual void onFailedGetPointGetEventInfo(int errorCode) = 0;
};
// Covers both the list of finished rankings and the detail of a single one, so one object can ask
// for the list and then for an entry.
class iGetFinishedRankingListListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetFinishedRankingList(cReply<cFinishedRankingList> list) = 0;
    virtual void onFailedGetFinishedRankingList(int errorCode) = 0;
    virtual void onSuccessGetFinishedRanking(cReply<cFinishedRankingDetail> detail) = 0;
    virtual void onFailedGetFinishedRanking(int errorCode) = 0;
};

}  // namespace Braxo::Network
