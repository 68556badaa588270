// Action rows of the sprite, rune, follower, developer and editor-tool actions. The editor's unit look-up is
// spelt "getUnitInfoLIst".
#pragma once

#include "server/action.h"
#include "server/records/shop_records.h"
#include "server/records/sprite_records.h"
#include "server/records/stage_play_records.h"
#include "server/records/unit_requests.h"
#include "server/user_records.h"

namespace Braxo::Network::Actions {

using T = eListenerType;

namespace Sprite {
// A row ties a request record and, where one is named, a reply record to a group string, an action
// string and a listener type. Because the rows are inline constexpr, several sources can include
// this header and still share one object per row. The first template argument is the record a call
// has to supply, here a unit together with its user.
inline constexpr cAction<cSendUnitInfo, cExpSpriteComposeInfo> getExpSpriteComposeInfo{
    "sprite", "getExpSpriteComposeInfo", T::GetExpSpriteComposeInfo};
// Takes and answers the same record types as addSkillExpSpriteCompose below, so the compiler
// cannot notice if the two rows are mixed up. Only the action string and the listener type keep
// them apart.
inline constexpr cAction<cSpriteComposeParam, cUnitAddExpInfo> addExpSpriteCompose{
    "sprite", "addExpSpriteCompose", T::AddExpSpriteCompose};
// The constant and its action string leave out "Exp", while the listener type has it. Search for
// the enumerator, not the constant, to find where the reply goes.
inline constexpr cAction<cSendUnitInfo, cSkillExpSpriteComposeInfo> getSkillSpriteComposeInfo{
    "sprite", "getSkillSpriteComposeInfo", T::GetSkillExpSpriteComposeInfo};
inline constexpr cAction<cSpriteComposeParam, cUnitAddExpInfo> addSkillExpSpriteCompose{
    "sprite", "addSkillExpSpriteCompose", T::AddSkillExpSpriteCompose};
inline constexpr cAction<cSendUnitInfo, cSlotSpriteComposeInfo> getSlotSpriteComposeInfo{
    "sprite", "getSlotSpriteComposeInfo", T::GetSlotSpriteComposeInfo};
// No reply record is named here, which agrees with onSuccessExtendSlotSpriteCompose taking no
// argument.
inline constexpr cAction<cSpriteComposeParam> extendSlotSpriteCompose{"sprite", "extendSlotSpriteCompose",
                                                                      T::ExtendSlotSpriteCompose};
}  // namespace Sprite

namespace Rune {
inline constexpr cAction<cUserIdParam, cRuneComposeList> getRuneComposeList{"rune", "getRuneComposeList",
                                                                            T::GetRuneComposeList};
inline constexpr cAction<cItemInfoLightness, cRuneComposeInfo> composeRune{"rune", "composeRune",
                                                                           T::ComposeRune};
}  // namespace Rune

namespace Follower {
// The action string is "getList" and the listener type GetFollower, so neither follows from the
// constant's name. Renaming the constant leaves the string as it is. The rows of this group all
// answer with cFollowerInfoList, the detail look-up included.
inline constexpr cAction<cUserIdParam, cFollowerInfoList> getFollowerList{"follower", "getList",
                                                                          T::GetFollower};
inline constexpr cAction<cGetFollowerParam, cFollowerInfoList> addFollower{"follower", "add", T::AddFollower};
inline constexpr cAction<cFollowerComposeParam, cFollowerInfoList> addFollowerExp{"follower", "addExp",
                                                                                  T::AddFollowerExp};
inline constexpr cAction<cFollowerParam, cFollowerInfoList> setFollower{"follower", "setFollower",
                                                                        T::SetFollower};
inline constexpr cAction<cFollowerParam, cFollowerInfoList> getFollowerDetail{"follower", "getFollowerDetail",
                                                                              T::GetFollowerDetail};
}  // namespace Follower

namespace Debug {
inline constexpr cAction<cGemInfo> addGem{"debug", "addGem", T::AddGem};
inline constexpr cAction<cCoinInfo> addCoin{"debug", "addCoin", T::AddCoin};
inline constexpr cAction<cDebugSetUserLevelParameter, cUserInfo> setUserLevel{"debug", "setUserLevel",
                                                                              T::Debug_SetUserLevel};
inline constexpr cAction<cDebugAddItem> addItem{"debug", "addItem", T::Debug_AddItem};
inline constexpr cAction<cUserIdParam> releaseAllAdventureStage{"debug", "releaseAllAdventureStage",
                                                                T::Debug_ReleaseAllAdventureStage};
inline constexpr cAction<cUserIdParam, cTutorialState> updateAllTutorialState{
    "debug", "updateAllTutorialState", T::Debug_UpdateAllTutorialState};
inline constexpr cAction<cUserIdParam, cTutorialState> resetAllTutorialState{"debug", "resetAllTutorialState",
                                                                             T::Debug_ResetAllTutorialState};
inline constexpr cAction<cRequestParamBase> deleteDisableRankingUser{"debug", "deleteDisableRankingUser",
                                                                     T::Debug_DeleteDisableRankingUser};
// This row and the two after it, resetUserRankingInfo and addEventPoint, share
// T::Debug_DebugAction. Reply routes are registered per listener type, so the three answers take
// one route although their request records differ.
inline constexpr cAction<cSendUnitInfo> debugDeleteUnit{"debug", "debugDeleteUnit", T::Debug_DebugAction};
inline constexpr cAction<cStartStageParameter> resetUserRankingInfo{"debug", "resetUserRankingInfo",
                                                                    T::Debug_DebugAction};
inline constexpr cAction<cExchangeParam> addEventPoint{"debug", "addEventPoint", T::Debug_DebugAction};
inline constexpr cAction<cDebugSetUnitParam> setUnitParam{"debug", "setUnitParam", T::Debug_SetUnitParam};
inline constexpr cAction<cDebugLogMessage> logMessage{"debug", "logMessage", T::Debug_LogMessage};
// Uses T::AddUnit, the listener type whose route addUnitRoutes registers for iAddUnitListener. A
// reply to this developer action therefore goes through onSuccessAddUnit, and a change to that
// route affects both.
inline constexpr cAction<cDebugAddUnitListParam, cUnitData> addUnitList{"debug", "addUnitList", T::AddUnit};
}  // namespace Debug

namespace Rudu {
// The same record type travels both ways: a cUserUnitList is sent as the question and another one
// comes back as the answer.
inline constexpr cAction<cUserUnitList, cUserUnitList> getRuduPartyInfo{"rudu", "getUnitInfoLIst",
                                                                        T::RuduGetUnitInfo};
inline constexpr cAction<cGetStageInfoParameter, cStartStageResponse> getTestStageInfo{
    "rudu", "getTestStageInfo", T::RuduGetTestStageInfo};
}  // namespace Rudu

}  // namespace Braxo::Network::Actions
