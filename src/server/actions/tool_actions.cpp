// The sprite, rune, follower, developer and editor-tool actions of the facade, and their routes.
#include "server/actions/tool_actions.h"

#include "engine/base/log.h"
#include "server/actions/tool_listeners.h"
#include "server/actions/unit_listeners.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/network_send.h"
#include "server/reply_routes.h"

namespace Braxo::Network {

using T = eListenerType;

namespace SpriteActions = Actions::Sprite;

// Turns facade calls for unit growth, runes, followers and development tools into requests, and
// registers the handlers for their answers. A method builds the parameter record, usually around
// the session's user id, and passes it to send with an action row and a listener; the route under
// that row's listener type later calls the listener. Two of the requests pass no listener at all.
// Some handlers also write to the session: the tutorial tools replace its tutorial flags, and the
// test stage reply becomes its stage data, which is the only place that result appears.
void cNetworkListenerManager::getExpSpriteComposeInfo(iExpSpriteComposeListener* listener, int64_t unitId) {
    send(SpriteActions::getExpSpriteComposeInfo, cSendUnitInfo(sessionUserId(), unitId), listener);
}
void cNetworkListenerManager::addExpSpriteCompose(iExpSpriteComposeListener* listener, int64_t unitId,
                                                  int64_t spriteId, int64_t count) {
    send(SpriteActions::addExpSpriteCompose, cSpriteComposeParam(sessionUserId(), unitId, spriteId, count),
         listener);
}
// Takes the same unit record as getExpSpriteComposeInfo; the action row and the listener interface
// are what make this a request about skill experience.
void cNetworkListenerManager::getSkillSpriteComposeInfo(iSkillExpSpriteComposeListener* listener,
                                                        int64_t unitId) {
    send(SpriteActions::getSkillSpriteComposeInfo, cSendUnitInfo(sessionUserId(), unitId), listener);
}
void cNetworkListenerManager::addSkillExpSpriteCompose(iSkillExpSpriteComposeListener* listener,
                                                       int64_t unitId, int64_t spriteId, int64_t count) {
    send(SpriteActions::addSkillExpSpriteCompose,
         cSpriteComposeParam(sessionUserId(), unitId, spriteId, count), listener);
}
void cNetworkListenerManager::getSlotSpriteComposeInfo(iSlotSpriteComposeListener* listener, int64_t unitId) {
    send(SpriteActions::getSlotSpriteComposeInfo, cSendUnitInfo(sessionUserId(), unitId), listener);
}
// Unlike the two add calls above, its success callback brings no record, so a listener that wants
// the new slot state can ask again through getSlotSpriteComposeInfo.
void cNetworkListenerManager::extendSlotSpriteCompose(iSlotSpriteComposeListener* listener, int64_t unitId,
                                                      int64_t spriteId, int64_t count) {
    send(SpriteActions::extendSlotSpriteCompose,
         cSpriteComposeParam(sessionUserId(), unitId, spriteId, count), listener);
}
void cNetworkListenerManager::getRuneComposeList(iComposeRuneListener* listener) {
    send(Actions::Rune::getRuneComposeList, ofUser(), listener);
}
void cNetworkListenerManager::composeRune(iComposeRuneListener* listener, int64_t itemId, int32_t count) {
    // GetRuneInfo is a static helper that builds the parameter from the user, the item and the
    // count; the count is passed to it as given.
    send(Actions::Rune::composeRune, cItemInfoLightness::GetRuneInfo(sessionUserId(), itemId, count),
         listener);
}

namespace F = Actions::Follower;

void cNetworkListenerManager::GetFollowerList(iFollowerListener* listener) {
    send(F::getFollowerList, ofUser(), listener);
}
// The user id comes from the caller here and in the next three follower calls, not from the
// session, so the caller must supply the right one.
void cNetworkListenerManager::AddFollower(iFollowerListener* listener, int64_t userId,
                                          const cGetFollower& getFollower) {
    send(F::addFollower, cGetFollowerParam(userId, getFollower), listener);
}
void cNetworkListenerManager::AddFollowerExp(iFollowerListener* listener, int64_t userId, int64_t followerId,
                                             const std::vector<cFollowerMaterial>& materials) {
    send(F::addFollowerExp, cFollowerComposeParam(userId, followerId, materials), listener);
}
void cNetworkListenerManager::SetFollower(iFollowerListener* listener, int64_t userId, int64_t followerId) {
    send(F::setFollower, cFollowerParam(userId, followerId), listener);
}
void cNetworkListenerManager::GetFollowerDetail(iFollowerListener* listener, int64_t userId,
                                                int64_t followerId) {
    send(F::getFollowerDetail, cFollowerParam(userId, followerId), listener);
}

namespace D = Actions::Debug;

void cNetworkListenerManager::DebugAddGem(iAddGemListener* listener, int32_t freeGem, int32_t chargeGem) {
    // Free and charged gems are separate values of one record, so one request can change both
    // amounts.
    send(D::addGem, cGemInfo(sessionUserId(), freeGem, chargeGem), listener);
}
void cNetworkListenerManager::DebugAddCoin(iAddCoinListener* listener, int64_t coin) {
    send(D::addCoin, cCoinInfo(sessionUserId(), coin), listener);
}
void cNetworkListenerManager::DebugSetUserLevel(iDebugSetUserLevelListener* listener, int32_t level) {
    send(D::setUserLevel, cDebugSetUserLevelParameter(sessionUserId(), level), listener);
}
void cNetworkListenerManager::DebugAddItem(iDebugAddItemListener* listener,
                                           const std::vector<cItemInfo>& itemList) {
    send(D::addItem, cDebugAddItem(sessionUserId(), itemList), listener);
}
void cNetworkListenerManager::DebugReleaseAllAdventureStage(
    iDebugReleaseAllAdventureStageListener* listener) {
    send(D::releaseAllAdventureStage, ofUser(), listener);
}
void cNetworkListenerManager::DebugUpdateAllTutorialState(iDebugUpdateAllTutorialListener* listener) {
    send(D::updateAllTutorialState, ofUser(), listener);
}
// Shares its listener interface with DebugUpdateAllTutorialState, but the two have separate
// listener types and callbacks, so one object can tell the answers apart.
void cNetworkListenerManager::DebugResetAllTutorialState(iDebugUpdateAllTutorialListener* listener) {
    send(D::resetAllTutorialState, ofUser(), listener);
}
void cNetworkListenerManager::DebugDeleteDisableRankingUser(
    iDebugDeleteDisableRankingUserListener* listener) {
    // A bare request record goes out, so this command adds no user id, unlike the commands around
    // it.
    send(D::deleteDisableRankingUser, cRequestParamBase(), listener);
}
void cNetworkListenerManager::DebugDebugAction(iDebugActionListener* listener,
                                               const std::string& actionName) {
    // The row is built at run time because the action name is known only from the caller. Its
    // listener type is fixed, so whatever the name, the answer takes the Debug_DebugAction route:
    // an actionName of foo gives the row (debug, foo, Debug_DebugAction).
    const cAction<cUserIdParam> named{"debug", actionName, T::Debug_DebugAction};
    send(named, ofUser(), listener);
}
void cNetworkListenerManager::DebugDeleteUnit(iDebugActionListener* listener, int64_t unitId) {
    send(D::debugDeleteUnit, cSendUnitInfo(sessionUserId(), unitId), listener);
}
void cNetworkListenerManager::DebugResetUserRank(iDebugActionListener* listener, int64_t stageId) {
    // Borrows the start record to carry the user and the stage; the remaining two values are 0.
    send(D::resetUserRankingInfo, cStartStageParameter(sessionUserId(), stageId, 0, 0), listener);
}
void cNetworkListenerManager::DebugAddEventPoint(iDebugActionListener* listener, int64_t point) {
    // Borrows the exchange record and leaves its two middle values at 0, so 500 points go out as
    // (user, 0, 0, 500).
    send(D::addEventPoint, cExchangeParam(sessionUserId(), 0, 0, point), listener);
}
void cNetworkListenerManager::DebugSetUnitParam(iDebugActionListener* listener,
                                                const cDebugSetUnitParam& param) {
    send(D::setUnitParam, param, listener);
}
void cNetworkListenerManager::DebugLogMessage(const std::string& text) {
    // With no listener here and no handlers in the Debug_LogMessage route, the caller is not told
    // whether the message arrived.
    send(D::logMessage, cDebugLogMessage(sessionUserId(), text), nullptr);
}
// The units go to the user named by the caller, who need not be the session's user.
void cNetworkListenerManager::DebugAddUnitList(iAddUnitListener* listener, int64_t userId,
                                               const std::vector<int64_t>& unitList) {
    send(D::addUnitList, cDebugAddUnitListParam(userId, unitList), listener);
}

void cNetworkListenerManager::getRuduPartyInfo(iRuduGetUnitInfoListener* listener,
                                               const std::vector<cUnitData>& unitList) {
    // The caller's list is copied into a local record, so it stays unchanged. The record is then
    // moved into send, which avoids a second copy, and must not be read after that.
    cUserUnitList units;
    units.unit_list = unitList;
    send(Actions::Rudu::getRuduPartyInfo, std::move(units), listener);
}
void cNetworkListenerManager::getTestStageInfo(int64_t stageId) {
    // Sends user id 0 in place of the session's and passes no listener. The caller finds the
    // result in session().stageData once the route has run, not through a callback.
    send(Actions::Rudu::getTestStageInfo, cGetStageInfoParameter(0, GM::eStageCategory::None, stageId),
         nullptr);
}

// Registers an info request and a change request for each of the three sprite kinds. The aliases
// keep the pairs apart: the callbacks of an entry must come from the interface that the matching
// facade method accepts, or the listener that was passed in would not be the one the route looks
// for.
void addSpriteRoutes(cReplyRoutes& routes) {
    using Exp = iExpSpriteComposeListener;
    using Skill = iSkillExpSpriteComposeListener;
    using Slot = iSlotSpriteComposeListener;
    routes.record(T::GetExpSpriteComposeInfo, &Exp::onSuccessGetExpSpriteComposeInfo,
                  &Exp::onFailedGetExpSpriteComposeInfo);
    routes.record(T::AddExpSpriteCompose, &Exp::onSuccessAddExpSpriteCompose,
                  &Exp::onFailedAddExpSpriteCompose);
    routes.record(T::GetSkillExpSpriteComposeInfo, &Skill::onSuccessGetSkillExpSpriteComposeInfo,
                  &Skill::onFailedGetSkillExpSpriteComposeInfo);
    routes.record(T::AddSkillExpSpriteCompose, &Skill::onSuccessAddSkillExpSpriteCompose,
                  &Skill::onFailedAddSkillExpSpriteCompose);
    routes.record(T::GetSlotSpriteComposeInfo, &Slot::onSuccessGetSlotSpriteComposeInfo,
                  &Slot::onFailedGetSlotSpriteComposeInfo);
    // The only entry here without a reply record, so it uses the empty form; the others hand their
    // record to the listener.
    routes.empty(T::ExtendSlotSpriteCompose, &Slot::onSuccessExtendSlotSpriteCompose,
                 &Slot::onFailedExtendSlotSpriteCompose);
}

void addRuneRoutes(cReplyRoutes& routes) {
    routes.record(T::GetRuneComposeList, &iComposeRuneListener::onSuccessGetRuneComposeList,
                  &iComposeRuneListener::onFailedGetRuneComposeList);
    routes.record(T::ComposeRune, &iComposeRuneListener::onSuccessComposeRune,
                  &iComposeRuneListener::onFailedComposeRune);
}

void addFollowerRoutes(cReplyRoutes& routes) {
    using L = iFollowerListener;
    // The listener type is named GetFollower although the facade method is GetFollowerList, so
    // search for both names when tracing this reply.
    routes.record(T::GetFollower, &L::onSuccessGetFollowerList, &L::onFailedGetFollowerList);
    routes.record(T::AddFollower, &L::onSuccessAddFollower, &L::onFailedAddFollower);
    routes.record(T::AddFollowerExp, &L::onSuccessAddFollowerExp, &L::onFailedAddFollowerExp);
    routes.record(T::SetFollower, &L::onSuccessSetFollower, &L::onFailedSetFollower);
    routes.record(T::GetFollowerDetail, &L::onSuccessGetFollowerDetail, &L::onFailedGetFollowerDetail);
}

namespace {

// The tutorial flags the server returns become the session's, with or without a listener.
template <class Listener>
void tutorialToolRoute(cReplyRoutes& routes, eListenerType type,
                       void (Listener::*onSuccess)(cReply<cTutorialState>), void (Listener::*onFailed)(int)) {
    // Only onSuccess is captured, because an empty reply is not turned into a failure here;
    // onFailed is used by the separate failure handler alone.
    routes.add(type, {[onSuccess](const cListenerParameter& p, cHttpClient& c) {
                          auto state = c.GetResponse<cTutorialState>();
                          // Runs before the listener is called, so a listener that reads the
                          // session sees the new flags. When the reply is empty the old flags
                          // stay.
                          if (state) session().setTutorialState(state->flag);
                          // An empty state still counts as a success here, so the listener must
                          // test its argument before reading the flags.
                          if (auto* l = p.as<Listener>()) (l->*onSuccess)(state);
                      },
                      cReplyRoutes::failure(onFailed)});
}

}  // namespace

// Registers the developer commands. Those whose success has nothing to hand over use the empty
// form, the two tutorial commands go through tutorialToolRoute because they also change the
// session, and the free-form commands share one handler pair.
void addDebugRoutes(cReplyRoutes& routes) {
    routes.empty(T::AddGem, &iAddGemListener::onSuccessAddGem, &iAddGemListener::onFailedAddGem);
    routes.empty(T::AddCoin, &iAddCoinListener::onSuccessAddCoin, &iAddCoinListener::onFailedAddCoin);
    routes.record(T::Debug_SetUserLevel, &iDebugSetUserLevelListener::onSuccessSetUserLevel,
                  &iDebugSetUserLevelListener::onFailedSetUserLevel);
    routes.empty(T::Debug_AddItem, &iDebugAddItemListener::onSuccessAddItem,
                 &iDebugAddItemListener::onFailedAddItem);
    routes.empty(T::Debug_ReleaseAllAdventureStage,
                 &iDebugReleaseAllAdventureStageListener::onSuccessReleaseAllAdventureStage,
                 &iDebugReleaseAllAdventureStageListener::onFailedReleaseAllAdventureStage);
    tutorialToolRoute(routes, T::Debug_UpdateAllTutorialState,
                      &iDebugUpdateAllTutorialListener::onSuccessDebugUpdateAllTutorial,
                      &iDebugUpdateAllTutorialListener::onFailedDebugUpdateAllTutorial);
    // Resetting uses the same handler as updating: the flags the server returns are stored as they
    // are, so the session is not cleared locally.
    tutorialToolRoute(routes, T::Debug_ResetAllTutorialState,
                      &iDebugUpdateAllTutorialListener::onSuccessDebugResetAllTutorial,
                      &iDebugUpdateAllTutorialListener::onFailedDebugResetAllTutorial);
    routes.empty(T::Debug_DeleteDisableRankingUser,
                 &iDebugDeleteDisableRankingUserListener::onSuccessDeleteDisableRankingUser,
                 &iDebugDeleteDisableRankingUserListener::onFailedDeleteDisableRankingUser);
    // The developer actions' replies are not read.
    const cReplyRoute action{[](const cListenerParameter& p, cHttpClient&) {
                                 // The listener gets nullptr on each success, so it must not
                                 // dereference the argument; the call itself is the only news.
                                 if (auto* l = p.as<iDebugActionListener>()) l->onSuccessDebugAction(nullptr);
                             },
                             cReplyRoutes::failure(&iDebugActionListener::onFailedDebugAction)};
    // One route object serves both types, and the listener cannot tell from the callback which of
    // the two commands was answered.
    routes.add(T::Debug_DebugAction, action);
    routes.add(T::Debug_SetUnitParam, action);
    // Has no handlers, which fits DebugLogMessage, as it passes no listener.
    routes.add(T::Debug_LogMessage, {});
}

// Registers the two editor-tool replies, which end in different places: the party info goes to a
// listener, the test stage into the session.
void addRuduRoutes(cReplyRoutes& routes) {
    routes.record(T::RuduGetUnitInfo, &iRuduGetUnitInfoListener::onSuccessGetUnitInfo,
                  &iRuduGetUnitInfoListener::onFailedGetUnitInfo);
    // Written out with add because getTestStageInfo passes no listener. Success is stored in the
    // session, and a failure is only logged, without its error code.
    routes.add(T::RuduGetTestStageInfo,
               {[](const cListenerParameter&, cHttpClient& c) {
                    // Assigned only when there is a record, so an empty reply leaves the earlier
                    // stage data in place and logs nothing. Code that reads stageData after a
                    // second request may therefore still see the first stage.
                    if (auto stage = c.GetResponse<cStartStageResponse>()) session().stageData = stage;
                },
                [](const cListenerParameter&, cHttpClient&, int) { logError("error stageData not found"); }});
}

}  // namespace Braxo::Network
