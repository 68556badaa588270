// The unit, item and accessory actions of the facade, and their routes. The unit and party lists
// are stored in the session before the listener hears of them.
#include "server/actions/unit_actions.h"

#include "server/actions/unit_listeners.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/network_send.h"
#include "server/reply_routes.h"

namespace Braxo::Network {

using T = eListenerType;

namespace {

// Request record for the many actions that need only a unit. The user id is read from the session
// at the moment of the call, so the session must already hold the right user when one of these
// methods runs.
cSendUnitInfo unitOfUser(int64_t unitId) {
    return cSendUnitInfo(sessionUserId(), unitId);
}

// The caller's record, with the client version set again.
template <class Record>
Record asSent(const Record& record) {
    // Works on a copy because the parameter is const and setBaseParam changes the record. The
    // caller's object stays as it was, and the other fields are sent as the caller filled them in.
    Record copy = record;
    copy.setBaseParam();
    return copy;
}

}  // namespace

namespace U = Actions::Unit;

// Pattern of the methods in this source: pick the action row, build its request record, and pass
// both to send with the listener. Nothing is returned to the caller; the outcome arrives later
// through the route that the functions at the end register for the action's listener type.
void cNetworkListenerManager::getUserUnitInfo(iGetUserUnitInfoListener* listener, int64_t unitId) {
    send(U::getUserUnitInfo, unitOfUser(unitId), listener);
}
// On success the session's unitList is replaced before the listener is called, so other code that
// reads the session sees the new list as well.
void cNetworkListenerManager::getUserUnitList(iGetUserUnitListListener* listener) {
    send(U::getUserUnitList, ofUser(), listener);
}
void cNetworkListenerManager::addUnit(iAddUnitListener* listener, int64_t unitId, int32_t level) {
    send(U::addUnit, cAddUnitParam(sessionUserId(), unitId, level), listener);
}
// The reply route carries no record and does not touch the session's partyList. After a success
// the kept list still holds the old party until a list request refreshes it.
void cNetworkListenerManager::setPartyUnit(iSetPartyUnitListener* listener, const cPartyInfo& partyInfo) {
    send(U::setPartyUnit, asSent(partyInfo), listener);
}
void cNetworkListenerManager::getPartyInfo(iGetPartyInfoListener* listener, int32_t partyId) {
    send(U::getPartyInfo, cPartyInfo(sessionUserId(), partyId), listener);
}
// Sends the whole list as the caller built it, through asSent. As with setPartyUnit, success
// brings no record back and the route leaves session().partyList alone.
void cNetworkListenerManager::updatePartyList(iUpdatePartyListListener* listener,
                                              const cPartyList& partyList) {
    send(U::updatePartyList, asSent(partyList), listener);
}
// Reuses the request record of getPartyInfo, with -1 in the place where that method puts the id of
// one party. The answer is a cPartyList, which the route stores in the session.
void cNetworkListenerManager::getPartyList(iGetPartyListListener* listener) {
    send(U::getPartyList, cPartyInfo(sessionUserId(), -1), listener);
}
void cNetworkListenerManager::strengthComposition(iStrengthCompositionListener* listener, int64_t unitId) {
    send(U::strengthComposition, unitOfUser(unitId), listener);
}
void cNetworkListenerManager::overLimit(iOverLimitListener* listener, int64_t unitId) {
    send(U::overLimit, unitOfUser(unitId), listener);
}
void cNetworkListenerManager::rarityUp(iRarityUpListener* listener, int64_t unitId) {
    send(U::rarityUp, unitOfUser(unitId), listener);
}
void cNetworkListenerManager::gradeUp(iGradeUpListener* listener, int64_t unitId) {
    send(U::gradeUp, unitOfUser(unitId), listener);
}
void cNetworkListenerManager::lookNewUnit(iLookNewUnitListener* listener, int64_t unitId) {
    send(U::lookNewUnit, unitOfUser(unitId), listener);
}
// Unlike the neighbouring unit actions this one needs more than the unit id, so the items go along
// in a cUnitAddExpParam for the session's user.
void cNetworkListenerManager::addExp(iAddExpListener* listener, int64_t unitId,
                                     const std::vector<cItemInfo>& items) {
    send(U::addExp, cUnitAddExpParam(sessionUserId(), unitId, items), listener);
}
void cNetworkListenerManager::getOverLimitParam(iGetOverLimitParamListener* listener, int64_t unitId) {
    send(U::getOverLimitParam, unitOfUser(unitId), listener);
}
void cNetworkListenerManager::getRarityUpState(iRarityUpParamListener* listener, int64_t unitId) {
    send(U::getRarityUpState, unitOfUser(unitId), listener);
}
void cNetworkListenerManager::getGradeUpParam(iGradeUpParamListener* listener, int64_t unitId) {
    send(U::getGradeUpParam, unitOfUser(unitId), listener);
}
void cNetworkListenerManager::recalculateUnitParam(iRecalculateUnitParamListener* listener) {
    send(U::recalculateUnitParam, ofUser(), listener);
}
void cNetworkListenerManager::getOverLimitItem(iGetOverLimitItemListener* listener, int64_t unitId) {
    send(U::getOverLimitItem, unitOfUser(unitId), listener);
}
// The record takes its values in another order than this method: skill, user, unit, slot. For user
// 7, a call with unit 500, slot 2 and skill 9 builds (9, 7, 500, 2). Skill, user and unit are all
// 64-bit integers, so swapping them would compile without a word.
void cNetworkListenerManager::updateUnitCustomSkill(iUpdateCustomSkillListener* listener, int64_t unitId,
                                                    int32_t slotId, int64_t customSkillId) {
    send(U::updateUnitCustomSkill, cUpdateCustomSkillInfo(customSkillId, sessionUserId(), unitId, slotId),
         listener);
}
// Concerns the user as a whole, so no unit or slot is sent. It shares iUpdateCustomSkillListener
// with updateUnitCustomSkill but is answered through its own pair of methods.
void cNetworkListenerManager::removeUnuseCustomSkill(iUpdateCustomSkillListener* listener) {
    send(U::removeUnuseCustomSkill, ofUser(), listener);
}
// One request that refreshes two session values: the route puts the units into unitList and their
// parties into partyList.
void cNetworkListenerManager::getUserAllUnitInfoList(iGetUserAllUnitInfoListListener* listener) {
    send(U::getUserAllUnitInfoList, ofUser(), listener);
}

namespace I = Actions::Item;

void cNetworkListenerManager::GetUserItemList(iGetUserItemListListener* listener) {
    send(I::getUserItemList, ofUser(), listener);
}
void cNetworkListenerManager::GetExpTicketList(iGetUnitExpTicketListListener* listener, int64_t unitId) {
    send(I::getExpTicketList, unitOfUser(unitId), listener);
}
void cNetworkListenerManager::GetUnitComposeAccessoryList(iComposeUnitAccessoryListener* listener) {
    send(I::getUnitComposeAccessoryList, ofUser(), listener);
}
// Borrows the record of the unit accessory actions, whose fields are user, unit, slot, accessory
// and source unit. Only user and accessory matter here, so accessory 42 is sent as (user, 0, 0,
// 42, 0).
void cNetworkListenerManager::ComposeUnitAccessory(iComposeUnitAccessoryListener* listener,
                                                   int64_t accessoryId) {
    send(I::composeUnitAccessory, cChangeUnitAccessoryParam(sessionUserId(), 0, 0, accessoryId, 0), listener);
}

namespace Acc = Actions::Accessory;

// Here the user id comes from the caller and not from the session, as in most iAccessoryListener
// methods below. GetUnitAccessory is different and asks for the session's user.
void cNetworkListenerManager::GetAccessory(iAccessoryListener* listener, int64_t userId) {
    send(Acc::getAccessory, cUserIdParam(userId), listener);
}
void cNetworkListenerManager::GetUnitAccessory(iAccessoryListener* listener, int64_t unitId) {
    send(Acc::getUnitAccessory, unitOfUser(unitId), listener);
}
// cAccessoryParam has a slot as its third field. This method has no slot to offer and fills in 0.
void cNetworkListenerManager::AddAccessory(iAccessoryListener* listener, int64_t userId, int64_t unitId) {
    send(Acc::addAccessory, cAccessoryParam(userId, unitId, 0), listener);
}
// The four compose methods send the same action and differ only in the eAccessoryPowerUpMode they
// put first in the record. They share one success and one failure callback, so a listener that
// starts several has to remember which mode it asked for.
void cNetworkListenerManager::ComposeAccessory(iAccessoryListener* listener, int64_t userId, int64_t unitId,
                                               uint32_t slot,
                                               const std::vector<cAccessoryPowerUpMaterial>& materials) {
    send(Acc::composeAccessory,
         cAccessoryComposeParam(eAccessoryPowerUpMode::ByMaterial, userId, unitId, slot, materials),
         listener);
}
void cNetworkListenerManager::ComposeAccessoryByTicket(
    iAccessoryListener* listener, int64_t userId, int64_t unitId, uint32_t slot,
    const std::vector<cAccessoryPowerUpMaterial>& materials) {
    send(Acc::composeAccessory,
         cAccessoryComposeParam(eAccessoryPowerUpMode::ByTicket, userId, unitId, slot, materials), listener);
}
void cNetworkListenerManager::ComposeAccessoryByAccessory(
    iAccessoryListener* listener, int64_t userId, int64_t unitId, uint32_t slot,
    const std::vector<cAccessoryPowerUpMaterial>& materials) {
    send(Acc::composeAccessory,
         cAccessoryComposeParam(eAccessoryPowerUpMode::ByAccessory, userId, unitId, slot, materials),
         listener);
}
// This mode takes no materials, and std::nullopt says so explicitly. That is a different value
// from the empty vector a caller could pass to the other compose methods.
void cNetworkListenerManager::ComposeAccessoryByGem(iAccessoryListener* listener, int64_t userId,
                                                    int64_t unitId, uint32_t slot) {
    send(Acc::composeAccessory,
         cAccessoryComposeParam(eAccessoryPowerUpMode::ByGem, userId, unitId, slot, std::nullopt), listener);
}
void cNetworkListenerManager::EquipAccessory(iAccessoryListener* listener, int64_t userId, int64_t unitId,
                                             uint32_t slot) {
    send(Acc::equipAccessory, cAccessoryParam(userId, unitId, slot), listener);
}
// Takes the same arguments and builds the same record as EquipAccessory and GemEquipAccessory. The
// action row alone tells the three ways of equipping apart.
void cNetworkListenerManager::MaterialEquipAccessory(iAccessoryListener* listener, int64_t userId,
                                                     int64_t unitId, uint32_t slot) {
    send(Acc::materialEquipAccessory, cAccessoryParam(userId, unitId, slot), listener);
}
void cNetworkListenerManager::GemEquipAccessory(iAccessoryListener* listener, int64_t userId, int64_t unitId,
                                                uint32_t slot) {
    send(Acc::gemEquipAccessory, cAccessoryParam(userId, unitId, slot), listener);
}
void cNetworkListenerManager::Debug(iAccessoryListener* listener, int64_t userId, int64_t unitId,
                                    eAccessoryDebug param) {
    // The debug choice travels in the third field of cAccessoryParam, the one the equip methods
    // use for the slot. The cast is needed because that field is a plain unsigned number.
    const cAccessoryParam record(userId, unitId, static_cast<uint32_t>(param));
    // Effect has an action of its own. The routes below read the effect answer as a single record,
    // whereas the DebugAccessory answer is read as an array.
    if (param == eAccessoryDebug::Effect)
        send(Acc::debugEffect, record, listener);
    else
        send(Acc::debug, record, listener);
}
void cNetworkListenerManager::GetAccessoryInfoList(iAccessoryListListener* listener) {
    send(Acc::getAccessoryInfoList, ofUser(), listener);
}
// Asks which accessories fit one slot of a unit, so no accessory is chosen yet and both the
// accessory and the source unit are sent as 0.
void cNetworkListenerManager::GetAbleEquipList(iUnitAccessoryListener* listener, int64_t unitId,
                                               int32_t slotId) {
    send(Acc::getAbleEquipList, cChangeUnitAccessoryParam(sessionUserId(), unitId, slotId, 0, 0), listener);
}
void cNetworkListenerManager::AddUnitAccessory(iUnitAccessoryListener* listener, int64_t unitId,
                                               int32_t slotId, int64_t accessoryId) {
    send(Acc::addUnitAccessory, cChangeUnitAccessoryParam(sessionUserId(), unitId, slotId, accessoryId, 0),
         listener);
}
void cNetworkListenerManager::ChangeUnitAccessory(iUnitAccessoryListener* listener, int64_t unitId,
                                                  int32_t slotId, int64_t accessoryId) {
    send(Acc::changeUnitAccessory, cChangeUnitAccessoryParam(sessionUserId(), unitId, slotId, accessoryId, 0),
         listener);
}
// No accessory is named by the caller, and the record gets -1 in that field, not the 0 that
// GetAbleEquipList sends. Keep the two values distinct when editing these calls.
void cNetworkListenerManager::RemoveUnitAccessory(iUnitAccessoryListener* listener, int64_t unitId,
                                                  int32_t slotId) {
    send(Acc::removeUnitAccessory, cChangeUnitAccessoryParam(sessionUserId(), unitId, slotId, -1, 0),
         listener);
}
// The only method here that fills the last field, the unit the accessory comes from. With unit 10,
// slot 1, accessory 42 and source unit 11 the record is (user, 10, 1, 42, 11); the others send 0
// there.
void cNetworkListenerManager::SwapUnitAccessory(iUnitAccessoryListener* listener, int64_t unitId,
                                                int32_t slotId, int64_t accessoryId, int64_t sourceUnitId) {
    send(Acc::swapUnitAccessory,
         cChangeUnitAccessoryParam(sessionUserId(), unitId, slotId, accessoryId, sourceUnitId), listener);
}

namespace {

// A list reply that the session keeps: stored first (a reply without a record leaves the kept list
// as it was), then the kept list reaches the listener.
template <class Listener, class Reply, class Kept>
void storedListRoute(cReplyRoutes& routes, eListenerType type,
                     std::shared_ptr<Kept> Sys::cGlobalValue::* kept,
                     void (Listener::*onSuccess)(cReply<Kept>), void (Listener::*onFailed)(int)) {
    // The member pointers are captured by value because the lambda is kept in the routes and runs
    // long after this function has returned. Callers name Listener and Reply; Kept is deduced from
    // the session member.
    routes.add(type, {[kept, onSuccess](const cListenerParameter& p, cHttpClient& c) {
                          // The store comes before the listener check, so the session is updated
                          // even when no matching listener is left to call. It swaps the pointer,
                          // so code that still holds the previous list keeps the old object
                          // unchanged.
                          if (auto reply = c.GetResponse<Reply>()) session().*kept = reply;
                          // Hands over the kept list and not the reply. When the reply had no
                          // record the listener gets the earlier list, or an empty pointer if the
                          // session never had one.
                          if (auto* l = p.as<Listener>()) (l->*onSuccess)(session().*kept);
                      },
                      cReplyRoutes::failure(onFailed)});
}

}  // namespace

// Registers what happens when a unit or party reply comes in. The kind of route has to match the
// success method: record passes one reply record, empty passes nothing. A listener type must be
// registered here before its reply arrives.
void addUnitRoutes(cReplyRoutes& routes) {
    routes.record(T::GetUserUnitInfo, &iGetUserUnitInfoListener::onSuccessGetUserUnitInfo,
                  &iGetUserUnitInfoListener::onFailedGetUserUnitInfo);
    storedListRoute<iGetUserUnitListListener, cUserUnitList>(
        routes, T::GetUserUnitList, &Sys::cGlobalValue::unitList,
        &iGetUserUnitListListener::onSuccessGetUserUnitList,
        &iGetUserUnitListListener::onFailedGetUserUnitList);
    // Also receives the answers of the developer action addUnitList, whose row uses this same
    // listener type.
    routes.record(T::AddUnit, &iAddUnitListener::onSuccessAddUnit, &iAddUnitListener::onFailedAddUnit);
    routes.empty(T::SetPartyUnit, &iSetPartyUnitListener::onSuccessSetPartyUnit,
                 &iSetPartyUnitListener::onFailedSetPartyUnit);
    routes.record(T::GetPartyInfo, &iGetPartyInfoListener::onSuccessGetPartyInfo,
                  &iGetPartyInfoListener::onFailedGetPartyInfo);
    routes.empty(T::SetPartyList, &iUpdatePartyListListener::onSuccessUpdatePartyList,
                 &iUpdatePartyListListener::onFailedUpdatePartyList);
    storedListRoute<iGetPartyListListener, cPartyList>(routes, T::GetPartyList, &Sys::cGlobalValue::partyList,
                                                       &iGetPartyListListener::onSuccessGetPartyList,
                                                       &iGetPartyListListener::onFailedGetPartyList);
    routes.record(T::StrengthCompsition, &iStrengthCompositionListener::onSuccessStrengthComposition,
                  &iStrengthCompositionListener::onFailedStrengthComposition);
    routes.record(T::OverLimit, &iOverLimitListener::onSuccessOverLimit,
                  &iOverLimitListener::onFailedOverLimit);
    routes.record(T::RarityUp, &iRarityUpListener::onSuccessRarityUp, &iRarityUpListener::onFailedRarityUp);
    // A failed grade up hands over every code of the reply.
    routes.add(T::GradeUp, {[](const cListenerParameter& p, cHttpClient& c) {
                                // Written out by hand only because of the failure side. The
                                // success side passes the reply on as it came, so the listener
                                // must expect an empty pointer when there was no record.
                                auto reply = c.GetResponse<cUnitData>();
                                if (auto* l = p.as<iGradeUpListener>()) l->onSuccessGradeUp(reply);
                            },
                            [](const cListenerParameter& p, cHttpClient& c, int) {
                                // The single code offered as the third parameter is left unnamed
                                // and unused. onFailedGradeUp wants the full set of codes, which
                                // has to be fetched from the client, so the common failure helper
                                // does not fit.
                                if (auto* l = p.as<iGradeUpListener>()) l->onFailedGradeUp(c.GetErrorCodes());
                            }});
    routes.empty(T::LookNewUnit, &iLookNewUnitListener::onSuccessLookNewUnit,
                 &iLookNewUnitListener::onFailedLookNewUnit);
    routes.record(T::AddExp, &iAddExpListener::onSuccessAddExp, &iAddExpListener::onFailedAddExp);
    routes.record(T::GetOverLimitParam, &iGetOverLimitParamListener::onSuccessGetOverLimitParam,
                  &iGetOverLimitParamListener::onFailedGetOverLimitParam);
    routes.record(T::GetRarityUpPatam, &iRarityUpParamListener::onSuccessRarityUpParam,
                  &iRarityUpParamListener::onFailedRarityUpParam);
    routes.record(T::GetGradeUpPatam, &iGradeUpParamListener::onSuccessGradeUpParam,
                  &iGradeUpParamListener::onFailedGradeUpParam);
    routes.empty(T::RecalculateUnitParam, &iRecalculateUnitParamListener::onSuccessRecalculateUnitParam,
                 &iRecalculateUnitParamListener::onFailedRecalculateUnitParam);
    routes.record(T::GetOverLimitItem, &iGetOverLimitItemListener::onSuccessGetOverLimitItem,
                  &iGetOverLimitItemListener::onFailedGetOverLimitItem);
    routes.record(T::UpdateUnitCustomSkill, &iUpdateCustomSkillListener::onSuccessUpdateCustomSkill,
                  &iUpdateCustomSkillListener::onFailedUpdateCustomSkill);
    routes.record(T::RemoveUnuseCustomSkill, &iUpdateCustomSkillListener::onSuccessRemoveUnuseCustomSkill,
                  &iUpdateCustomSkillListener::onFailedRemoveUnuseCustomSkill);
    // The units become the session's unit list, and their parties its party list (made when the
    // session has none, kept as the same object otherwise).
    routes.add(T::GetUserAllUnitInfoList,
               {[](const cListenerParameter& p, cHttpClient& c) {
                    // storedListRoute cannot be used because one reply feeds two session members.
                    // The listener also receives the complete reply here, not one of the kept
                    // lists.
                    auto reply = c.GetResponse<cAllUserUnitInfo>();
                    // Without a record both kept lists stay as they are, and the listener is still
                    // called, with an empty reply.
                    if (reply) {
                        session().unitList = reply;
                        // The next line writes through this pointer, so an object has to exist
                        // first.
                        if (!session().partyList) session().partyList = std::make_shared<cPartyList>();
                        // Only the contents change, not the pointer. Anyone holding the session's
                        // party list sees the new parties at once, in contrast to storedListRoute,
                        // which replaces the object.
                        session().partyList->party_list = reply->party_list;
                    }
                    if (auto* l = p.as<iGetUserAllUnitInfoListListener>())
                        l->onSuccessGetUserAllUnitInfoList(reply);
                },
                cReplyRoutes::failure(&iGetUserAllUnitInfoListListener::onFailedGetUserAllUnitInfoList)});
}

// Item replies go straight to their listener; no route in this function writes to the session. A
// screen that needs the items later has to keep them itself.
void addItemRoutes(cReplyRoutes& routes) {
    routes.record(T::GetUserItemList, &iGetUserItemListListener::onSuccessGetUserItemList,
                  &iGetUserItemListListener::onFailedGetUserItemList);
    routes.record(T::GetExpTicketInfo, &iGetExpTicketInfoListener::onSuccessGetExpTicketInfo,
                  &iGetExpTicketInfoListener::onFailedGetExpTicketInfo);
    routes.record(T::GetUnitExpTicketList, &iGetUnitExpTicketListListener::onSuccessGetUnitExpTicketList,
                  &iGetUnitExpTicketListListener::onFailedGetUnitExpTicketList);
    routes.record(T::GetUnitComposeAccessoryList,
                  &iComposeUnitAccessoryListener::onSuccessGetUnitComposeAccessoryList,
                  &iComposeUnitAccessoryListener::onFailedGetUnitComposeAccessoryList);
    // Success brings no record, so a listener that shows the accessory list has to request it
    // again to see the result.
    routes.empty(T::ComposeUnitAccessory, &iComposeUnitAccessoryListener::onSuccessComposeUnitAccessory,
                 &iComposeUnitAccessoryListener::onFailedComposeUnitAccessory);
}

void addAccessoryRoutes(cReplyRoutes& routes) {
    using L = iAccessoryListener;
    // The array routes deliver a list of records to the success method, while the record routes
    // further down deliver one.
    routes.array(T::GetAccessory, &L::onSuccessGetAccessory, &L::onFailedGetAccessory);
    routes.array(T::AddAccessory, &L::onSuccessAddAccessory, &L::onFailedAddAccessory);
    routes.array(T::ComposeAccessory, &L::onSuccessComposeAccessory, &L::onFailedComposeAccessory);
    routes.array(T::EquipAccessory, &L::onSuccessEquipAccessory, &L::onFailedEquipAccessory);
    routes.array(T::DebugAccessory, &L::onSuccessDebug, &L::onFailedDebug);
    // Registered with record, unlike the DebugAccessory route above it, because the effect answer
    // is one record and has its own pair of callbacks.
    routes.record(T::DebugAccessoryEffect, &L::onSuccessDebugEffect, &L::onFailedDebugEffect);
    // The template arguments are spelled out because a listener type cannot be deduced from
    // nullptr, which stands where the failure method would go. Success shares onSuccessDebug with
    // the DebugAccessory route.
    routes.array<L, cAccessoryStatus>(T::DebugAccessoryExp, &L::onSuccessDebug, nullptr);
    routes.record(T::GetAccessoryInfoList, &iAccessoryListListener::onSuccessGetAccessoryInfoList,
                  &iAccessoryListListener::onFailedGetAccessoryInfoList);
    using UA = iUnitAccessoryListener;
    routes.record(T::GetAbleEquipList, &UA::onSuccessGetAbleEquipList, &UA::onFailedGetAbleEquipList);
    // Add, change, remove and swap answer without a record. The listener learns only that the
    // change succeeded and has to ask again for the unit's new state.
    routes.empty(T::AddUnitAccessory, &UA::onSuccessAddUnitAccessory, &UA::onFailedAddUnitAccessory);
    routes.empty(T::ChangeUnitAccessory, &UA::onSuccessChangeUnitAccessory, &UA::onFailedChangeUnitAccessory);
    routes.empty(T::RemoveUnitAccessory, &UA::onSuccessRemoveUnitAccessory, &UA::onFailedRemoveUnitAccessory);
    routes.empty(T::SwapUnitAccessory, &UA::onSuccessSwapUnitAccessory, &UA::onFailedSwapUnitAccessory);
}

}  // namespace Braxo::Network
