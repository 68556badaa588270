// The event actions of the facade, and their routes. Nothing is stored in the session.
#include "server/actions/event_actions.h"

#include "server/actions/event_listeners.h"
#include "server/network_listener_manager.h"
#include "server/network_send.h"
#include "server/reply_routes.h"

namespace Braxo::Network {

namespace EventActions = Actions::Event;
using T = eListenerType;

namespace {

// Asks the server for event and ranking data and hands each answer to the caller's listener. A
// facade method packs the session user's id and its own arguments into a parameter record, then
// gives send() an action row, that record and the listener. The methods return nothing, so a
// result can be had only through the listener. addEventRoutes() supplies the other half: for each
// listener type it names the callbacks that take the reply or the error code. The listener type
// written in the row ties the two halves together, so both must use the same one.
cGetEventInfo ofEvent(int64_t eventId) {
    return cGetEventInfo(sessionUserId(), eventId);
}

// Selects by day instead of by event id, through another cGetEventInfo constructor. The date goes
// in as the caller wrote it; its format is not checked here.
cGetEventInfo ofDay(const std::string& date, GM::eDifficulty difficulty) {
    return cGetEventInfo(sessionUserId(), date, difficulty);
}

}  // namespace

void cNetworkListenerManager::getScoreRankingEventInfo(iGetScoreRankingEventInfoListener* listener,
                                                       int64_t eventId) {
    // ofEvent() reads sessionUserId() at the moment of the call, so callers never pass a user id
    // themselves.
    send(EventActions::getScoreRankingEventInfo, ofEvent(eventId), listener);
}
void cNetworkListenerManager::getPointRankingEventInfo(iGetPointRankingEventInfoListener* listener,
                                                       int64_t eventId) {
    send(EventActions::getPointRankingEventInfo, ofEvent(eventId), listener);
}
// Uses the same listener interface as getPointRankingEventInfo(), but the answer comes through the
// separate daily callbacks and carries a different record.
void cNetworkListenerManager::getDailyPointRankingInfo(iGetPointRankingEventInfoListener* listener,
                                                       const std::string& date) {
    // This query has no difficulty argument, so None fills the place the constructor needs. The
    // daily time attack and daily score queries pass the caller's value there.
    send(EventActions::getDailyPointRankingInfo, ofDay(date, GM::eDifficulty::None), listener);
}
void cNetworkListenerManager::getDefeatBossEventInfo(iGetDefeatBossEventInfoListener* listener,
                                                     int64_t eventId) {
    send(EventActions::getDefeatBossEventInfo, ofEvent(eventId), listener);
}
void cNetworkListenerManager::getTimeAttackEventInfo(iGetTimeAttackEventInfoListener* listener,
                                                     int64_t eventId) {
    send(EventActions::getTimeAttackEventInfo, ofEvent(eventId), listener);
}
void cNetworkListenerManager::getDailyTimeAttackRankingInfo(iGetTimeAttackEventInfoListener* listener,
                                                            const std::string& date,
                                                            GM::eDifficulty difficulty) {
    send(EventActions::getDailyTimeAttackRankingInfo, ofDay(date, difficulty), listener);
}
void cNetworkListenerManager::getDailyScoreRankingInfo(iGetScoreRankingEventInfoListener* listener,
                                                       const std::string& date, GM::eDifficulty difficulty) {
    send(EventActions::getDailyScoreRankingInfo, ofDay(date, difficulty), listener);
}
void cNetworkListenerManager::getInfiniteEventInfo(iGetInfiniteEventInfoListener* listener, int64_t eventId) {
    send(EventActions::getInfiniteEventInfo, ofEvent(eventId), listener);
}
void cNetworkListenerManager::getInfiniteTryAllRewards(iGetInfiniteEventInfoListener* listener) {
    // The action takes a cGetEventInfo like its neighbours, but the caller names no event, so -1
    // goes in the place of the event id.
    send(EventActions::getInfiniteTryAllRewards, ofEvent(-1), listener);
}
void cNetworkListenerManager::getPointGetEventInfo(iGetPointGetEventInfoListener* listener, int64_t eventId) {
    send(EventActions::getPointGetEventInfo, ofEvent(eventId), listener);
}
void cNetworkListenerManager::getFinishedRankingList(iGetFinishedRankingListListener* listener) {
    // The list needs nothing but the user, so this is the one event action sent with a
    // cUserIdParam. getFinishedRanking() asks for a single event by its id and answers on the same
    // interface.
    send(EventActions::getFinishedRankingList, cUserIdParam(sessionUserId()), listener);
}
void cNetworkListenerManager::getFinishedRanking(iGetFinishedRankingListListener* listener, int64_t eventId) {
    send(EventActions::getFinishedRanking, ofEvent(eventId), listener);
}
// The key here is a stage id, not an event id. Both are int64_t, so the compiler does not catch a
// caller that mixes them up.
void cNetworkListenerManager::getScoreRankingInfo(iGetScoreRankingEventInfoListener* listener,
                                                  int64_t stageId) {
    // The stage category stays None because the method is given only the stage id.
    send(EventActions::getScoreRankingInfo,
         cGetStageInfoParameter(sessionUserId(), GM::eStageCategory::None, stageId), listener);
}

// Registers thirteen entries, one for each row in event_actions.h. A new action needs a row, a
// facade method, a pair of callbacks and an entry here, and the record in the success callback
// must be the one the row names.
void addEventRoutes(cReplyRoutes& routes) {
    using Score = iGetScoreRankingEventInfoListener;
    using Point = iGetPointRankingEventInfoListener;
    using Time = iGetTimeAttackEventInfoListener;
    using Infinite = iGetInfiniteEventInfoListener;
    using Finished = iGetFinishedRankingListListener;
    // The success callback comes first and takes a cReply of the record; the failure callback
    // takes the int error code.
    routes.record(T::GetScoreRankingEventInfo, &Score::onSuccessGetScoreRankingEventInfo,
                  &Score::onFailedGetScoreRankingEventInfo);
    routes.record(T::GetPointRankingEventInfo, &Point::onSuccessGetPointRankingEventInfo,
                  &Point::onFailedGetPointRankingEventInfo);
    routes.record(T::GetDailyPointRankingInfo, &Point::onSuccessGetDailyPointRankingInfo,
                  &Point::onFailedGetDailyPointRankingInfo);
    routes.record(T::GetDefeatBossEventInfo,
                  &iGetDefeatBossEventInfoListener::onSuccessGetDefeatBossEventInfo,
                  &iGetDefeatBossEventInfoListener::onFailedGetDefeatBossEventInfo);
    routes.record(T::GetTimeAttackEventInfo, &Time::onSuccessGetTimeAttackEventInfo,
                  &Time::onFailedGetTimeAttackEventInfo);
    routes.record(T::GetDailyTimeAttackRankingInfo, &Time::onSuccessGetDailyTimeAttackRanking,
                  &Time::onFailedGetDailyTimeAttackRanking);
    // Daily and per-stage score rankings both arrive as cScoreRankingInfo. Their separate listener
    // types are what bring each to its own callbacks.
    routes.record(T::GetDailyScoreRankingInfo, &Score::onSuccessGetDailyScoreRankingInfo,
                  &Score::onFailedGetDailyScoreRankingInfo);
    routes.record(T::GetInfiniteEventInfo, &Infinite::onSuccessGetInfiniteEventInfo,
                  &Infinite::onFailedGetInfiniteEventInfo);
    // Serves getInfiniteTryAllRewards(). The method, the listener type and the callbacks are each
    // worded differently, so follow T::GetInfiniteTryRewardList to connect them.
    routes.record(T::GetInfiniteTryRewardList, &Infinite::onSuccessGetInfiniteAllRewardList,
                  &Infinite::onFailedGetInfiniteAllRewardList);
    routes.record(T::GetPointGetEventInfo, &iGetPointGetEventInfoListener::onSuccessGetPointGetEventInfo,
                  &iGetPointGetEventInfoListener::onFailedGetPointGetEventInfo);
    routes.record(T::GetFinishedRankingList, &Finished::onSuccessGetFinishedRankingList,
                  &Finished::onFailedGetFinishedRankingList);
    routes.record(T::GetFinishedRanking, &Finished::onSuccessGetFinishedRanking,
                  &Finished::onFailedGetFinishedRanking);
    routes.record(T::GetScoreRankingInfo, &Score::onSuccessGetScoreRankingInfo,
                  &Score::onFailedGetScoreRankingInfo);
}

}  // namespace Braxo::Network
