// Listener interfaces of the sprite, rune, follower, developer and editor-tool actions.
#pragma once

#include <vector>

#include "server/listener.h"

namespace Braxo::Network {

// Forward declarations are enough because the interfaces below only name these types inside
// parameter lists of pure virtual methods. A source that implements a listener and reads a record
// has to include the record's own header.
struct cExpSpriteComposeInfo;
struct cUnitAddExpInfo;
struct cSkillExpSpriteComposeInfo;
struct cSlotSpriteComposeInfo;
struct cRuneComposeList;
struct cRuneComposeInfo;
struct cFollowerInfoList;
// Declared with "class" where most neighbours use "struct". The Microsoft ABI encodes that keyword
// in mangled names, so a keyword that differs from the definition can end in link errors there.
class cUserInfo;
struct cTutorialState;
struct cDebugResponse;
class cUserUnitList;

// The base is inherited virtually so that one screen can implement several of these interfaces and
// still hold a single iNetworkListenerBase. C++ does not allow static_cast from a virtual base
// down to a derived class, so getting back to an interface from the base takes a dynamic_cast. An
// implementer must define every method, because a single one left pure keeps the class abstract.
class iExpSpriteComposeListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetExpSpriteComposeInfo(cReply<cExpSpriteComposeInfo> info) = 0;
    virtual void onFailedGetExpSpriteComposeInfo(int errorCode) = 0;
    virtual void onSuccessAddExpSpriteCompose(cReply<cUnitAddExpInfo> info) = 0;
    virtual void onFailedAddExpSpriteCompose(int errorCode) = 0;
};
// The add callbacks here and in iExpSpriteComposeListener both receive a cUnitAddExpInfo. Their
// method names differ, so one class can implement both interfaces without a single override
// answering for two actions.
class iSkillExpSpriteComposeListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetSkillExpSpriteComposeInfo(cReply<cSkillExpSpriteComposeInfo> info) = 0;
    virtual void onFailedGetSkillExpSpriteComposeInfo(int errorCode) = 0;
    virtual void onSuccessAddSkillExpSpriteCompose(cReply<cUnitAddExpInfo> info) = 0;
    virtual void onFailedAddSkillExpSpriteCompose(int errorCode) = 0;
};
class iSlotSpriteComposeListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetSlotSpriteComposeInfo(cReply<cSlotSpriteComposeInfo> info) = 0;
    virtual void onFailedGetSlotSpriteComposeInfo(int errorCode) = 0;
    virtual void onSuccessExtendSlotSpriteCompose() = 0;
    virtual void onFailedExtendSlotSpriteCompose(int errorCode) = 0;
};
class iComposeRuneListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetRuneComposeList(cReply<cRuneComposeList> list) = 0;
    virtual void onFailedGetRuneComposeList(int errorCode) = 0;
    virtual void onSuccessComposeRune(cReply<cRuneComposeInfo> info) = 0;
    virtual void onFailedComposeRune(int errorCode) = 0;
};
// The five success methods have identical signatures, so registering the wrong one for an action
// still compiles. Check the method name against the listener type whenever a follower route is
// changed.
class iFollowerListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetFollowerList(cReply<cFollowerInfoList> list) = 0;
    virtual void onFailedGetFollowerList(int errorCode) = 0;
    virtual void onSuccessAddFollower(cReply<cFollowerInfoList> list) = 0;
    virtual void onFailedAddFollower(int errorCode) = 0;
    virtual void onSuccessAddFollowerExp(cReply<cFollowerInfoList> list) = 0;
    virtual void onFailedAddFollowerExp(int errorCode) = 0;
    virtual void onSuccessGetFollowerDetail(cReply<cFollowerInfoList> list) = 0;
    virtual void onFailedGetFollowerDetail(int errorCode) = 0;
    virtual void onSuccessSetFollower(cReply<cFollowerInfoList> list) = 0;
    virtual void onFailedSetFollower(int errorCode) = 0;
};
class iAddGemListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessAddGem() = 0;
    virtual void onFailedAddGem(int errorCode) = 0;
};
class iAddCoinListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessAddCoin() = 0;
    virtual void onFailedAddCoin(int errorCode) = 0;
};
class iDebugSetUserLevelListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessSetUserLevel(cReply<cUserInfo> userInfo) = 0;
    virtual void onFailedSetUserLevel(int errorCode) = 0;
};
class iDebugAddItemListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessAddItem() = 0;
    virtual void onFailedAddItem(int errorCode) = 0;
};
class iDebugReleaseAllAdventureStageListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessReleaseAllAdventureStage() = 0;
    virtual void onFailedReleaseAllAdventureStage(int errorCode) = 0;
};
// Serves two actions, update and reset. Both hand over a cTutorialState, so the method that is
// called is what tells the listener which of them has finished.
class iDebugUpdateAllTutorialListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessDebugUpdateAllTutorial(cReply<cTutorialState> state) = 0;
    virtual void onFailedDebugUpdateAllTutorial(int errorCode) = 0;
    virtual void onSuccessDebugResetAllTutorial(cReply<cTutorialState> state) = 0;
    virtual void onFailedDebugResetAllTutorial(int errorCode) = 0;
};
class iDebugDeleteDisableRankingUserListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessDeleteDisableRankingUser() = 0;
    virtual void onFailedDeleteDisableRankingUser(int errorCode) = 0;
};
// The developer actions answer without a record: the success method gets none.
class iDebugActionListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessDebugAction(cReply<cDebugResponse> response) = 0;
    virtual void onFailedDebugAction(int errorCode) = 0;
};
// The answer is a cUserUnitList, the same type that the ordinary unit list request delivers, but
// through a method of its own. A class can listen to both and keep the two lists apart.
class iRuduGetUnitInfoListener : public virtual iNetworkListenerBase {
  public:
    virtual void onSuccessGetUnitInfo(cReply<cUserUnitList> unitList) = 0;
    virtual void onFailedGetUnitInfo(int errorCode) = 0;
};

}  // namespace Braxo::Network
