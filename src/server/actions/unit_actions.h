// Action rows of the unit, item and accessory actions.
#pragma once

#include "server/action.h"
#include "server/records/accessory_records.h"
#include "server/records/growth_records.h"
#include "server/records/unit_records.h"
#include "server/records/unit_requests.h"

namespace Braxo::Network::Actions {

using T = eListenerType;

namespace Unit {
// A row's first template argument is the record that goes out, the second the record the reply is
// read as. The braces hold a group string, an action string and the listener type under which the
// answer is handled. The strings are compared with nothing at build time, so a typing error in one
// shows only when the action is used.
inline constexpr cAction<cSendUnitInfo, cUnitData> getUserUnitInfo{"unit", "getUserUnitInfo",
                                                                   T::GetUserUnitInfo};
inline constexpr cAction<cUserIdParam, cUserUnitList> getUserUnitList{"unit", "getUserUnitList",
                                                                      T::GetUserUnitList};
inline constexpr cAction<cAddUnitParam, cUnitData> addUnit{"unit", "addUnit", T::AddUnit};
// There is no second template argument, so no reply record is named. onSuccessSetPartyUnit()
// accordingly takes no argument, and the same pairing holds for the other one-argument rows here.
inline constexpr cAction<cPartyInfo> setPartyUnit{"unit", "setPartyUnit", T::SetPartyUnit};
// The same record type serves both directions: a cPartyInfo goes out as the question and another
// comes back as the answer.
inline constexpr cAction<cPartyInfo, cPartyInfo> getPartyInfo{"unit", "getPartyInfo", T::GetPartyInfo};
// The action string says updatePartyList while the listener type says SetPartyList, so a search
// for one name doesn't find the other.
inline constexpr cAction<cPartyList> updatePartyList{"unit", "updatePartyList", T::SetPartyList};
inline constexpr cAction<cPartyInfo, cPartyList> getPartyList{"unit", "getPartyList", T::GetPartyList};
// This row, overLimit, rarityUp and gradeUp share both record types. Only the action string and
// the listener type tell them apart, so a mix-up between them still compiles.
inline constexpr cAction<cSendUnitInfo, cUnitData> strengthComposition{"unit", "strengthComposition",
                                                                       T::StrengthCompsition};
inline constexpr cAction<cSendUnitInfo, cUnitData> overLimit{"unit", "overLimit", T::OverLimit};
inline constexpr cAction<cSendUnitInfo, cUnitData> rarityUp{"unit", "rarityUp", T::RarityUp};
inline constexpr cAction<cSendUnitInfo, cUnitData> gradeUp{"unit", "gradeUp", T::GradeUp};
inline constexpr cAction<cSendUnitInfo> lookNewUnit{"unit", "lookNewUnit", T::LookNewUnit};
inline constexpr cAction<cUnitAddExpParam, cUnitAddExpInfo> addExp{"unit", "addExp", T::AddExp};
inline constexpr cAction<cSendUnitInfo, cOverLimitParam> getOverLimitParam{"unit", "getOverLimitParam",
                                                                           T::GetOverLimitParam};
// Three spellings meet here: the constant says State, the action string says Param and the
// enumerator says Patam. The enumerator has to be written as eListenerType declares it.
inline constexpr cAction<cSendUnitInfo, cRarityUpParam> getRarityUpState{"unit", "getRarityUpParam",
                                                                         T::GetRarityUpPatam};
inline constexpr cAction<cSendUnitInfo, cGradeUpParam> getGradeUpParam{"unit", "getGradeUpParam",
                                                                       T::GetGradeUpPatam};
inline constexpr cAction<cUserIdParam> recalculateUnitParam{"unit", "recalculateUnitParam",
                                                            T::RecalculateUnitParam};
inline constexpr cAction<cSendUnitInfo, cOverLimitCostList> getOverLimitItem{"unit", "getOverLimitItem",
                                                                             T::GetOverLimitItem};
// The constant and the enumerator carry Unit in their names, the action string does not. Renaming
// the constant must leave the string as it is.
inline constexpr cAction<cUpdateCustomSkillInfo, cResultUpdateCustomSkill> updateUnitCustomSkill{
    "unit", "updateCustomSkill", T::UpdateUnitCustomSkill};
inline constexpr cAction<cUserIdParam, cResultRemoveUnuseCustomSkill> removeUnuseCustomSkill{
    "unit", "removeUnuseCustomSkill", T::RemoveUnuseCustomSkill};
inline constexpr cAction<cUserIdParam, cAllUserUnitInfo> getUserAllUnitInfoList{
    "unit", "getUserAllUnitInfoList", T::GetUserAllUnitInfoList};
}  // namespace Unit

namespace Item {
inline constexpr cAction<cUserIdParam, cItemInfoList> getUserItemList{"item", "getUserItemList",
                                                                      T::GetUserItemList};
// The constant is shorter than its action string, getUnitExpTicketList, which is also the name
// used by the listener type and the listener methods.
inline constexpr cAction<cSendUnitInfo, cUnitExpTicketList> getExpTicketList{"item", "getUnitExpTicketList",
                                                                             T::GetUnitExpTicketList};
// The reply uses the same record as getAccessoryInfoList and getAbleEquipList, so a change to
// cAbleEquipAccessoryList touches all three rows.
inline constexpr cAction<cUserIdParam, cAbleEquipAccessoryList> getUnitComposeAccessoryList{
    "item", "getUnitComposeAccessoryList", T::GetUnitComposeAccessoryList};
inline constexpr cAction<cChangeUnitAccessoryParam> composeUnitAccessory{"item", "composeUnitAccessory",
                                                                         T::ComposeUnitAccessory};
}  // namespace Item

namespace Accessory {
// This row and getUnitAccessory have the same strings, listener type and reply type. They differ
// only in the request record, here cUserIdParam and there cSendUnitInfo, so both answers look
// alike to a listener.
inline constexpr cAction<cUserIdParam, cArrayOf<cAccessoryStatus>> getAccessory{"accessory", "get_list",
                                                                                T::GetAccessory};
inline constexpr cAction<cSendUnitInfo, cArrayOf<cAccessoryStatus>> getUnitAccessory{"accessory", "get_list",
                                                                                     T::GetAccessory};
inline constexpr cAction<cAccessoryParam, cArrayOf<cAccessoryStatus>> addAccessory{"accessory", "add",
                                                                                   T::AddAccessory};
inline constexpr cAction<cAccessoryComposeParam, cArrayOf<cAccessoryStatus>> composeAccessory{
    "accessory", "compose", T::ComposeAccessory};
// The three equip rows have different action strings but one listener type, EquipAccessory. The
// type alone therefore can't tell a listener whether equip, material_equip or gem_equip was
// answered.
inline constexpr cAction<cAccessoryParam, cArrayOf<cAccessoryStatus>> equipAccessory{"accessory", "equip",
                                                                                     T::EquipAccessory};
inline constexpr cAction<cAccessoryParam, cArrayOf<cAccessoryStatus>> materialEquipAccessory{
    "accessory", "material_equip", T::EquipAccessory};
inline constexpr cAction<cAccessoryParam, cArrayOf<cAccessoryStatus>> gemEquipAccessory{
    "accessory", "gem_equip", T::EquipAccessory};
inline constexpr cAction<cAccessoryParam, cArrayOf<cAccessoryStatus>> debug{"accessory", "debug",
                                                                            T::DebugAccessory};
// The strings and the request record equal those of the debug row, but the reply is read as one
// cAccessoryEffect instead of an array of cAccessoryStatus. The separate listener type keeps the
// two readings apart.
inline constexpr cAction<cAccessoryParam, cAccessoryEffect> debugEffect{"accessory", "debug",
                                                                        T::DebugAccessoryEffect};
inline constexpr cAction<cUserIdParam, cAbleEquipAccessoryList> getAccessoryInfoList{
    "accessory", "getAccessoryList", T::GetAccessoryInfoList};
inline constexpr cAction<cChangeUnitAccessoryParam, cAbleEquipAccessoryList> getAbleEquipList{
    "accessory", "getAbleEquipList", T::GetAbleEquipList};
// Adding, changing and removing share the action string changeUnitAccessory and the request
// record. The listener type is the only part of the row that differs, and it decides which pair of
// listener methods fits the answer.
inline constexpr cAction<cChangeUnitAccessoryParam> addUnitAccessory{"accessory", "changeUnitAccessory",
                                                                     T::AddUnitAccessory};
inline constexpr cAction<cChangeUnitAccessoryParam> changeUnitAccessory{"accessory", "changeUnitAccessory",
                                                                        T::ChangeUnitAccessory};
inline constexpr cAction<cChangeUnitAccessoryParam> removeUnitAccessory{"accessory", "changeUnitAccessory",
                                                                        T::RemoveUnitAccessory};
// Unlike add, change and remove, a swap has an action string of its own, though it sends the same
// record type.
inline constexpr cAction<cChangeUnitAccessoryParam> swapUnitAccessory{"accessory", "swapUnitAccessory",
                                                                      T::SwapUnitAccessory};
}  // namespace Accessory

}  // namespace Braxo::Network::Actions
