// The stage and play actions of the facade, and their routes.
#include "server/actions/stage_actions.h"

#include "server/actions/stage_listeners.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/network_send.h"
#include "server/records/record_services.h"
#include "server/reply_routes.h"

namespace Braxo::Network {

namespace StageActions = Actions::Stage;
using T = eListenerType;
using GM::eStageCategory;

namespace {

// Sends the stage and play requests and sets up how their replies are delivered. A facade method
// hands send an action row, a parameter record, mostly built here with the session's user id, and
// the listener. When the answer arrives, the route registered under the row's listener type
// handles it, updates shared state where needed and calls the listener's success or failure
// callback. The session links separate calls: the continue count that one reply stores goes out
// with the next continue, and a successful start sets it back to zero. The routes must be
// registered before replies can be delivered.
cGetStageInfoParameter stageQuery(eStageCategory category, int64_t stageId) {
    return cGetStageInfoParameter(sessionUserId(), category, stageId);
}

}  // namespace

void cNetworkListenerManager::GetStageList(iGetStageListListener* listener, eStageCategory stageCategory) {
    // The category alone selects this list, so the id place of the shared query goes out as 0.
    send(StageActions::getStageList, stageQuery(stageCategory, 0), listener);
}
void cNetworkListenerManager::GetStageInfo(iGetStageInfoListener* listener, int64_t stageId) {
    // The reverse of GetStageList: the id selects and the category is None, so stage 12 goes out
    // as (user, None, 12).
    send(StageActions::getStageInfo, stageQuery(eStageCategory::None, stageId), listener);
}
void cNetworkListenerManager::GetDailyStageList(iGetDailyStageListListener* listener) {
    send(StageActions::getDailyStageList, stageQuery(eStageCategory::Daily, 0), listener);
}
void cNetworkListenerManager::GetGuerrillaStageList(iGetGuerrillaStageListListener* listener,
                                                    int64_t eventId) {
    // The query has no separate event field, so the event id travels in the place that
    // GetStageInfo uses for a stage id.
    send(StageActions::getGuerrillaStageList, stageQuery(eStageCategory::None, eventId), listener);
}
void cNetworkListenerManager::GetEventStageList(iGetEventStageListListener* listener,
                                                eStageCategory stageCategory) {
    send(StageActions::getEventStageList, stageQuery(stageCategory, 0), listener);
}
void cNetworkListenerManager::GetStageDropRewardList(iGetStageDropRewardListener* listener, int64_t stageId) {
    // Uses the start record, with the point ranking boss level in last place just as StartStage
    // sends it. The third value, which carries the continue count in ContinueStage, is 0 here.
    send(StageActions::getStageDropRewardList,
         cStartStageParameter(sessionUserId(), stageId, 0, session().pointRankingBossLevel), listener);
}
// Calls SetPlayGame on the models, if there are any, before the request goes out, and nothing here
// takes that back when the start fails. The continue count is left alone at this point; the
// StartStage route resets it once the server has answered with success.
void cNetworkListenerManager::StartStage(iStartStageListener* listener, int64_t stageId, int32_t partyId,
                                         std::span<const cStageEntry> entryOne,
                                         const std::vector<cConsumeItemInfo>* itemList) {
    if (auto* models = networkModels()) models->SetPlayGame();
    // A null itemList leaves the optional without a value, while a list with no elements gives an
    // optional that holds an empty vector, so the parameter can tell the two apart. Copying also
    // keeps the caller's vector intact when items is moved into the parameter.
    std::optional<std::vector<cConsumeItemInfo>> items;
    if (itemList) items = *itemList;
    send(StageActions::startStage,
         cStartStageParameter(sessionUserId(), stageId, partyId, entryOne, std::move(items),
                              session().pointRankingBossLevel),
         listener);
}
void cNetworkListenerManager::ContinueStage(iContinueStageListener* listener, int64_t stageId) {
    // The stored count goes out as it is and is not raised here; the reply brings the next value.
    // With 0 in the session and a reply of 1, this call sends 0 and the following one sends 1.
    send(StageActions::continueStage,
         cStartStageParameter(sessionUserId(), stageId, session().continueCount, 0), listener);
}
void cNetworkListenerManager::RetryStage(iRetryStageListener* listener, int64_t stageId) {
    // Only the user and the stage are filled in; unlike ContinueStage, a retry does not send the
    // session's continue count.
    send(StageActions::retryStage, cStartStageParameter(sessionUserId(), stageId, 0, 0), listener);
}
void cNetworkListenerManager::RetireStage(iRetireStageListener* listener, int64_t stageId) {
    send(StageActions::retireStage, cStartStageParameter(sessionUserId(), stageId, 0, 0), listener);
}
void cNetworkListenerManager::EndStage(iEndStageListener* listener,
                                       const cEndStageParameter& endStageParameter) {
    // The record goes out as the caller filled it, and nothing from the session is added on the
    // way.
    send(StageActions::endStage, endStageParameter, listener);
}
void cNetworkListenerManager::SendCheckData(iEndStageListener* listener,
                                            const cEndStageParameter& endStageParameter) {
    // Shares the parameter type and the listener interface with EndStage but has its own action
    // and callbacks, so one listener can use both requests and tell the answers apart.
    send(StageActions::sendCheckData, endStageParameter, listener);
}
void cNetworkListenerManager::GetScoreRanking(iGetScoreRankingListener* listener,
                                              eStageCategory stageCategory, int64_t stageId) {
    send(StageActions::getScoreRanking, cGetScoreRankingParam(sessionUserId(), stageCategory, stageId),
         listener);
}
void cNetworkListenerManager::GetOpenStageCategory(iGetOpenStageCategoryListener* listener) {
    // Asks with neither a category nor a stage, since the categories themselves are what the reply
    // lists.
    send(StageActions::getOpenStageCategory, stageQuery(eStageCategory::None, 0), listener);
}
void cNetworkListenerManager::ReleaseDailyStage(iReleaseDailyStageListener* listener, int32_t dayOfWeek) {
    send(StageActions::releaseDailyStage, cReleaseDailyStageParameter(sessionUserId(), dayOfWeek), listener);
}
void cNetworkListenerManager::onGetItemDropStageList(iGetItemDropStageListListener* listener,
                                                     GM::eItemCategory itemCategory, int64_t itemId) {
    send(StageActions::getItemDropStageList, cGetItemDropStageParam(sessionUserId(), itemCategory, itemId),
         listener);
}

void cNetworkListenerManager::GetEnemyParams(iGetEnemyParamListListener* listener,
                                             const cEnemyInfoList& enemyInfoList) {
    send(Actions::Play::getEnemyParams, enemyInfoList, listener);
}
void cNetworkListenerManager::GetBossParams(iGetBossParamListListener* listener,
                                            const cBossInfoList& bossInfoList) {
    send(Actions::Play::getBossParams, bossInfoList, listener);
}

namespace {

// Retry and retire answer with the user record, which is stored like the user-info reply; without
// one there is nothing to store, and the caller hears of a failure.
template <class Listener>
void userRecordRoute(cReplyRoutes& routes, eListenerType type, void (Listener::*onSuccess)(),
                     void (Listener::*onFailed)(int)) {
    // The member pointers are captured by value because the handler runs after this function has
    // returned; capturing them by reference would leave them dangling.
    routes.add(type, {[onSuccess, onFailed](const cListenerParameter& p, cHttpClient& c) {
                          auto info = c.GetResponse<cUserInfo>();
                          if (!info) {
                              cReplyRoutes::failWith(p, onFailed, cErrorCode::Error_Unknown);
                              return;
                          }
                          // Storing comes before the listener test, so the record is updated even
                          // when there is no listener to call. A listener that reads the user
                          // inside its callback, which has no argument, finds the new values.
                          storeUserInfo(info);
                          if (auto* l = p.as<Listener>()) (l->*onSuccess)();
                      },
                      cReplyRoutes::failure(onFailed)});
}

}  // namespace

// Ties the stage listener types to the code that handles their replies. The record form is used
// where the success callback takes a reply record, the empty form where it takes nothing, and add,
// directly or through userRecordRoute, where the handlers are written out here or left unset. An
// action row with a new listener type needs an entry here too, with callbacks from the same
// interface that its facade method accepts.
void addStageRoutes(cReplyRoutes& routes) {
    routes.record(T::GetStageList, &iGetStageListListener::onSuccessGetStageList,
                  &iGetStageListListener::onFailedGetStageList);
    routes.record(T::GetStageInfo, &iGetStageInfoListener::onSuccessGetStageInfo,
                  &iGetStageInfoListener::onFailedGetStageInfo);
    routes.record(T::GetDailyStageList, &iGetDailyStageListListener::onSuccessGetDailyStageList,
                  &iGetDailyStageListListener::onFailedGetDailyStageList);
    routes.record(T::GetGuerrillaStageList, &iGetGuerrillaStageListListener::onSuccessGetGuerrillaStageList,
                  &iGetGuerrillaStageListListener::onFailedGetGuerrillaStageList);
    // This type gets a route with neither a success nor a failure handler, so the route has no
    // listener to call.
    routes.add(T::GetDateStageList, {});
    routes.record(T::GetEventStageList, &iGetEventStageListListener::onSuccessGetEventStageList,
                  &iGetEventStageListListener::onFailedGetEventStageList);
    routes.record(T::GetStageDropRewardList, &iGetStageDropRewardListener::onSuccessGetStageDropReward,
                  &iGetStageDropRewardListener::onFailedGetStageDropReward);
    // The start clears the new marks of the unit and accessory lists, and the continue count once the
    // listener has the reply.
    routes.add(T::StartStage, {[](const cListenerParameter& p, cHttpClient& c) {
                                   // Runs before the reply is read and does not depend on it, so
                                   // the marks are cleared even when the reply is empty or there
                                   // is no listener. The failure handler leaves them as they are.
                                   RecordServices::resetStageStartMarks();
                                   auto reply = c.GetResponse<cStartStageResponse>();
                                   // An empty reply is passed on as it is, unlike in the continue
                                   // route, so the listener has to test it before reading it.
                                   if (auto* l = p.as<iStartStageListener>()) l->onSuccessStartStage(reply);
                                   // Coming last, this lets a listener that reads the session
                                   // inside its callback still see the previous count. If the last
                                   // play had reached 3, the listener sees 3 and the next
                                   // ContinueStage sends 0.
                                   session().continueCount = 0;
                               },
                               cReplyRoutes::failure(&iStartStageListener::onFailedStartStage)});
    // The count goes into the session before the listener hears; a reply without it is a failure.
    routes.add(T::ContinueStage, {[](const cListenerParameter& p, cHttpClient& c) {
                                      auto reply = c.GetResponse<cContinueStageResponse>();
                                      if (!reply) {
                                          // Together with the return, this keeps the null reply
                                          // from being dereferenced below and leaves the old count
                                          // in the session.
                                          cReplyRoutes::failWith(
                                              p, &iContinueStageListener::onFailedContinueStage,
                                              cErrorCode::Error_Unknown);
                                          return;
                                      }
                                      // The server's number replaces the stored one and is not
                                      // added to it: 2 in the session and 3 in the reply give 3,
                                      // which the next ContinueStage sends.
                                      session().continueCount = reply->continue_count;
                                      if (auto* l = p.as<iContinueStageListener>())
                                          l->onSuccessContinueStage();
                                  },
                                  cReplyRoutes::failure(&iContinueStageListener::onFailedContinueStage)});
    userRecordRoute(routes, T::RetryStage, &iRetryStageListener::onSuccessRetryStage,
                    &iRetryStageListener::onFailedRetryStage);
    userRecordRoute(routes, T::RetireStage, &iRetireStageListener::onSuccessRetireStage,
                    &iRetireStageListener::onFailedRetireStage);
    routes.record(T::EndStage, &iEndStageListener::onSuccessEndStage, &iEndStageListener::onFailedEndStage);
    // The sendCheckData row names no reply record and the success callback takes no argument, so
    // this entry uses the empty form while EndStage, on the same listener interface, uses record.
    routes.empty(T::SendCheckData, &iEndStageListener::onSuccessSendCheckData,
                 &iEndStageListener::onFailedSendCheckData);
    routes.record(T::GetScoreRanking, &iGetScoreRankingListener::onSuccessGetScoreRanking,
                  &iGetScoreRankingListener::onFailedGetScoreRanking);
    routes.record(T::GetOpenStageCategory, &iGetOpenStageCategoryListener::onSuccessGetOpenStageCategory,
                  &iGetOpenStageCategoryListener::onFailedGetOpenStageCategory);
    // The reply is a daily stage list, the same type GetDailyStageList returns, so a listener can
    // redraw from it without a second request.
    routes.record(T::ReleaseDailyStage, &iReleaseDailyStageListener::onSuccessReleaseDailyStage,
                  &iReleaseDailyStageListener::onFailedReleaseDailyStage);
    routes.record(T::GetItemDropStageList, &iGetItemDropStageListListener::onSuccessGetItemDropStageList,
                  &iGetItemDropStageListListener::onFailedGetItemDropStageList);
}

// Separate from addStageRoutes, so both functions must be called for stage and play replies to
// have their routes.
void addPlayRoutes(cReplyRoutes& routes) {
    routes.record(T::GetEnemyParams, &iGetEnemyParamListListener::onSuccessGetEnemyParamList,
                  &iGetEnemyParamListListener::onFailedGetEnemyParamList);
    routes.record(T::GetBossParams, &iGetBossParamListListener::onSuccessGetBossParamList,
                  &iGetBossParamListListener::onFailedGetBossParamList);
}

}  // namespace Braxo::Network
