// Listener interfaces of the unit, item and accessory actions.
#pragma once

#include <vector>

#include "server/listener.h"

namespace Braxo::Network {

// Forward declarations are enough because the methods below are only declared, and a declared
// parameter may name an incomplete type. A source file that implements a listener and reads the
// record needs the header with its full definition. Keep class or struct as in that definition,
// since some compilers warn about a mismatch.
class cUnitData;
class cUserUnitList;
struct cPartyInfo;
class cPartyList;
struct cUnitAddExpInfo;
struct cOverLimitParam;
struct cRarityUpParam;
struct cGradeUpParam;
struct cOverLimitCostList;
struct cResultUpdateCustomSkill;
struct cResultRemoveUnuseCustomSkill;
struct cAllUserUnitInfo;
struct cItemInfoList;
struct cExpTicketInfo;
struct cUnitExpTicketList;
struct cAbleEquipAccessoryList;
struct cAccessoryStatus;
struct cAccessoryEffect;

// The base is virtual so that one class can implement several listeners and still hold a single
// iNetworkListenerBase. With plain inheritance, a class with two listeners would have two bases,
// and converting it to the base would be ambiguous. The cost is that static_cast can't go from the
// base back down to a listener; that takes dynamic_cast or a similar lookup.
class iGetUserUnitInfoListener : public virtual iNetworkListenerBase {
  public:
    // Both outcomes are pure virtual, so a class that leaves one out stays abstract and can't be
    // created. This forces each implementer to decide what a failure does.
    virtual void onSuccessGetUserUnitInfo(cReply<cUnitData> unitData) = 0;
    virtual void onFailedGetUserUnitInfo(int errorCode) = 0;
};
class iGetUserUnitListListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetUserUnitList(cReply<cUserUnitList> unitList) = 0;
    virtual void onFailedGetUserUnitList(int errorCode) = 0;
};
class iAddUnitListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessAddUnit(cReply<cUnitData> unitData) = 0;
    virtual void onFailedAddUnit(int errorCode) = 0;
};
class iSetPartyUnitListener : public virtual iNetworkListenerBase {
  public:
    // Success carries no data because the setPartyUnit row names no reply record. A listener that
    // needs the stored party has to keep what it sent or ask again with getPartyInfo.
    virtual void onSuccessSetPartyUnit() = 0;
    virtual void onFailedSetPartyUnit(int errorCode) = 0;
};
class iGetPartyInfoListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetPartyInfo(cReply<cPartyInfo> partyInfo) = 0;
    virtual void onFailedGetPartyInfo(int errorCode) = 0;
};
class iUpdatePartyListListener : public virtual iNetworkListenerBase {
  public:
    // As with setPartyUnit, only the fact of success arrives; the party list itself comes through
    // getPartyList.
    virtual void onSuccessUpdatePartyList() = 0;
    virtual void onFailedUpdatePartyList(int errorCode) = 0;
};
class iGetPartyListListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetPartyList(cReply<cPartyList> partyList) = 0;
    virtual void onFailedGetPartyList(int errorCode) = 0;
};
class iStrengthCompositionListener : public virtual iNetworkListenerBase {
  public:
    // The unit comes back in the reply, as it does for over limit, rarity up and grade up, so the
    // listener can take its values from there without a second request.
    virtual void onSuccessStrengthComposition(cReply<cUnitData> unitData) = 0;
    virtual void onFailedStrengthComposition(int errorCode) = 0;
};
class iOverLimitListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessOverLimit(cReply<cUnitData> unitData) = 0;
    virtual void onFailedOverLimit(int errorCode) = 0;
};
class iRarityUpListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessRarityUp(cReply<cUnitData> unitData) = 0;
    virtual void onFailedRarityUp(int errorCode) = 0;
};
// A failed grade up hands over every error code of the reply, in reply order.
class iGradeUpListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGradeUp(cReply<cUnitData> unitData) = 0;
    // The other failure methods in this header take a single int. Code that treats failures alike
    // must handle this list on its own and allow for more than one entry. The vector is passed by
    // value, so the listener owns it and may move it on.
    virtual void onFailedGradeUp(std::vector<int> errorCodes) = 0;
};
class iLookNewUnitListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessLookNewUnit() = 0;
    virtual void onFailedLookNewUnit(int errorCode) = 0;
};
class iAddExpListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessAddExp(cReply<cUnitAddExpInfo> unitAddExpInfo) = 0;
    virtual void onFailedAddExp(int errorCode) = 0;
};
class iGetOverLimitParamListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetOverLimitParam(cReply<cOverLimitParam> param) = 0;
    virtual void onFailedGetOverLimitParam(int errorCode) = 0;
};
// The interface and its methods leave out the Get that the over-limit counterpart has. The
// matching row is getRarityUpState, the one whose reply record is cRarityUpParam.
class iRarityUpParamListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessRarityUpParam(cReply<cRarityUpParam> param) = 0;
    virtual void onFailedRarityUpParam(int errorCode) = 0;
};
// Named like iRarityUpParamListener, without Get; the row with this reply record is
// getGradeUpParam.
class iGradeUpParamListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGradeUpParam(cReply<cGradeUpParam> param) = 0;
    virtual void onFailedGradeUpParam(int errorCode) = 0;
};
class iRecalculateUnitParamListener : public virtual iNetworkListenerBase {
  public:
    // No recalculated values are handed over. A listener that shows unit values has to fetch them
    // with another action after this call.
    virtual void onSuccessRecalculateUnitParam() = 0;
    virtual void onFailedRecalculateUnitParam(int errorCode) = 0;
};
class iGetOverLimitItemListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetOverLimitItem(cReply<cOverLimitCostList> list) = 0;
    virtual void onFailedGetOverLimitItem(int errorCode) = 0;
};
// Two actions share this interface, the update and the removal of custom skills. A class that
// starts only one of them still has to define all four methods.
class iUpdateCustomSkillListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessUpdateCustomSkill(cReply<cResultUpdateCustomSkill> info) = 0;
    virtual void onFailedUpdateCustomSkill(int errorCode) = 0;
    virtual void onSuccessRemoveUnuseCustomSkill(cReply<cResultRemoveUnuseCustomSkill> result) = 0;
    virtual void onFailedRemoveUnuseCustomSkill(int errorCode) = 0;
};
class iGetUserAllUnitInfoListListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetUserAllUnitInfoList(cReply<cAllUserUnitInfo> info) = 0;
    virtual void onFailedGetUserAllUnitInfoList(int errorCode) = 0;
};
class iGetUserItemListListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetUserItemList(cReply<cItemInfoList> itemList) = 0;
    virtual void onFailedGetUserItemList(int errorCode) = 0;
};
class iGetExpTicketInfoListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetExpTicketInfo(cReply<cExpTicketInfo> ticketInfo) = 0;
    virtual void onFailedGetExpTicketInfo(int errorCode) = 0;
};
class iGetUnitExpTicketListListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetUnitExpTicketList(cReply<cUnitExpTicketList> list) = 0;
    virtual void onFailedGetUnitExpTicketList(int errorCode) = 0;
};
// This interface joins the compose action and the list it works from. Composing reports bare
// success, so a list received earlier is not refreshed by it.
class iComposeUnitAccessoryListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessComposeUnitAccessory() = 0;
    virtual void onFailedComposeUnitAccessory(int errorCode) = 0;
    virtual void onSuccessGetUnitComposeAccessoryList(cReply<cAbleEquipAccessoryList> list) = 0;
    virtual void onFailedGetUnitComposeAccessoryList(int errorCode) = 0;
};
// Six answers are covered here, each with a success and a failure method, so an implementer
// defines twelve methods even if it starts one action. Array replies arrive as cReplyArray,
// matching the cArrayOf rows; the effect reply is a single cReply.
class iAccessoryListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetAccessory(cReplyArray<cAccessoryStatus> response) = 0;
    virtual void onFailedGetAccessory(int errorCode) = 0;
    virtual void onSuccessAddAccessory(cReplyArray<cAccessoryStatus> response) = 0;
    virtual void onFailedAddAccessory(int errorCode) = 0;
    virtual void onSuccessComposeAccessory(cReplyArray<cAccessoryStatus> response) = 0;
    virtual void onFailedComposeAccessory(int errorCode) = 0;
    // This pair answers for plain, material and gem equipping alike, since those three rows share
    // one listener type. A listener that must know which one ran has to remember what it started.
    virtual void onSuccessEquipAccessory(cReplyArray<cAccessoryStatus> response) = 0;
    virtual void onFailedEquipAccessory(int errorCode) = 0;
    virtual void onSuccessDebug(cReplyArray<cAccessoryStatus> response) = 0;
    virtual void onFailedDebug(int errorCode) = 0;
    virtual void onSuccessDebugEffect(cReply<cAccessoryEffect> response) = 0;
    virtual void onFailedDebugEffect(int errorCode) = 0;
};
class iAccessoryListListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetAccessoryInfoList(cReply<cAbleEquipAccessoryList> list) = 0;
    virtual void onFailedGetAccessoryInfoList(int errorCode) = 0;
};
// Only the list of equippable accessories brings data. Add, change, remove and swap report bare
// success, so a listener that shows the list has to request it again to see their effect.
class iUnitAccessoryListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetAbleEquipList(cReply<cAbleEquipAccessoryList> accessoryList) = 0;
    virtual void onFailedGetAbleEquipList(int errorCode) = 0;
    virtual void onSuccessAddUnitAccessory() = 0;
    virtual void onFailedAddUnitAccessory(int errorCode) = 0;
    virtual void onSuccessChangeUnitAccessory() = 0;
    virtual void onFailedChangeUnitAccessory(int errorCode) = 0;
    virtual void onSuccessRemoveUnitAccessory() = 0;
    virtual void onFailedRemoveUnitAccessory(int errorCode) = 0;
    virtual void onSuccessSwapUnitAccessory() = 0;
    virtual void onFailedSwapUnitAccessory(int errorCode) = 0;
};

}  // namespace Braxo::Network
