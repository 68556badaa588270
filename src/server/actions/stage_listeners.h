// Listener interfaces of the stage and play actions.
#pragma once

#include <vector>

#include "server/listener.h"

namespace Braxo::Network {

// Declares the callbacks through which stage and play replies reach the game code. A caller hands
// an implementing object to the matching facade method, and the routes in stage_actions.cpp later
// call it back with a record, with no argument, or with an error code. The records are declared by
// name only, which is enough for the cReply parameters; an implementer that reads their members
// must include the definitions.
class cStageInfoList;
struct cStageInfo;
struct cDailyStageList;
struct cEventStageList;
struct cStageDropRewardInfo;
class cStartStageResponse;
struct cStageResultInfo;
struct cRankingUserList;
struct cOpenStageCategoryList;
struct cItemDropStageList;
struct cEnemyParamList;
struct cBossParamList;

// Because the inheritance is virtual, a class that implements this interface and
// iGetStageInfoListener holds one iNetworkListenerBase. Dropping the keyword on either interface
// would give it two and make conversion to the base ambiguous.
class iGetStageListListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetStageList(cReply<cStageInfoList> stageList) = 0;
    virtual void onFailedGetStageList(int errorCode) = 0;
};
class iGetStageInfoListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetStageInfo(cReply<cStageInfo> info) = 0;
    virtual void onFailedGetStageInfo(int errorCode) = 0;
};
class iGetDailyStageListListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetDailyStageList(cReply<cDailyStageList> stageList) = 0;
    virtual void onFailedGetDailyStageList(int errorCode) = 0;
};
class iGetGuerrillaStageListListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetGuerrillaStageList(cReply<cDailyStageList> stageList) = 0;
    virtual void onFailedGetGuerrillaStageList(int errorCode) = 0;
};
class iGetEventStageListListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetEventStageList(cReply<cEventStageList> stageList) = 0;
    virtual void onFailedGetEventStageList(int errorCode) = 0;
};
class iGetStageDropRewardListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetStageDropReward(cReply<cStageDropRewardInfo> itemList) = 0;
    virtual void onFailedGetStageDropReward(int errorCode) = 0;
};
class iStartStageListener : public virtual iNetworkListenerBase {
  public:
    // Test stageInfo before reading it, because the route passes an empty reply on as a success.
    // The session's continue count is reset only after this call returns.
    virtual void onSuccessStartStage(cReply<cStartStageResponse> stageInfo) = 0;
    virtual void onFailedStartStage(int errorCode) = 0;
};
class iContinueStageListener : public virtual iNetworkListenerBase {
  public:
    // Takes no argument because the new count is already in session().continueCount when this is
    // called.
    virtual void onSuccessContinueStage() = 0;
    // Also called with Error_Unknown when the request itself succeeded but its reply held no
    // record; the session's count is then unchanged.
    virtual void onFailedContinueStage(int errorCode) = 0;
};
class iRetryStageListener : public virtual iNetworkListenerBase {
  public:
    // The user record from the reply has been stored by now, so the new user state is read from
    // there and not from an argument.
    virtual void onSuccessRetryStage() = 0;
    virtual void onFailedRetryStage(int errorCode) = 0;
};
class iRetireStageListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessRetireStage() = 0;
    // A reply without a user record ends here as well, with Error_Unknown, so this call alone does
    // not prove that the server refused the request.
    virtual void onFailedRetireStage(int errorCode) = 0;
};
class iEndStageListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessEndStage(cReply<cStageResultInfo> resultInfo) = 0;
    virtual void onFailedEndStage(int errorCode) = 0;
    // Answers SendCheckData, not EndStage. A class that uses only one of the two requests must
    // still override all four callbacks.
    virtual void onSuccessSendCheckData() = 0;
    virtual void onFailedSendCheckData(int errorCode) = 0;
};
class iGetScoreRankingListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetScoreRanking(cReply<cRankingUserList> scoreList) = 0;
    virtual void onFailedGetScoreRanking(int errorCode) = 0;
};
class iGetOpenStageCategoryListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetOpenStageCategory(cReply<cOpenStageCategoryList> openList) = 0;
    virtual void onFailedGetOpenStageCategory(int errorCode) = 0;
};
class iReleaseDailyStageListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessReleaseDailyStage(cReply<cDailyStageList> stageList) = 0;
    virtual void onFailedReleaseDailyStage(int errorCode) = 0;
};
class iGetItemDropStageListListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetItemDropStageList(cReply<cItemDropStageList> stageList) = 0;
    virtual void onFailedGetItemDropStageList(int errorCode) = 0;
};
class iGetEnemyParamListListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetEnemyParamList(cReply<cEnemyParamList> enemyParamList) = 0;
    virtual void onFailedGetEnemyParamList(int errorCode) = 0;
};
class iGetBossParamListListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetBossParamList(cReply<cBossParamList> bossParamList) = 0;
    virtual void onFailedGetBossParamList(int errorCode) = 0;
};

}  // namespace Braxo::Network
