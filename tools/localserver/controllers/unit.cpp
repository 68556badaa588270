// The "unit" controller: the owned units and the parties. Growth comes with its own issue.
#include <set>

#include "accounts.h"
#include "router.h"
#include "server/actions/unit_actions.h"
#include "units.h"

namespace Braxo::Local {
namespace {

namespace A = Network::Actions::Unit;
using Network::cErrorCode;

constexpr int64_t kEmptySlot = -1;

int64_t partyCount(Call& call) {
    return call.tables.setting("account", "parties");
}

// A party as the client may write it: owned units, each once, the slots 0 or -1 when empty, at
// least one unit, within the user's party cost.
void checkParty(Call& call, int64_t user, const Network::cPartyInfo& party) {
    if (party.user_id != user) refuse(cErrorCode::Error_InvalidParams);
    if (party.party_no < 0 || party.party_no >= partyCount(call)) refuse(cErrorCode::Error_InvalidParams);
    std::set<int64_t> seen;
    int64_t cost = 0;
    for (int slot = 0; slot < Network::cPartyInfo::kSlotCount; ++slot) {
        int64_t unit = party.GetUnitId(slot);
        if (unit == 0 || unit == kEmptySlot) continue;
        if (!seen.insert(unit).second) refuse(cErrorCode::Error_InvalidParams);
        cost += unitData(call, user, unit).cost;
    }
    if (seen.empty()) refuse(cErrorCode::Error_InvalidParams);
    if (cost > userInfo(call, user).party_cost) refuse(cErrorCode::Error_PartyCostOver);
}

void storeParty(Call& call, int64_t user, const Network::cPartyInfo& party) {
    auto slot = [&](int index) {
        int64_t unit = party.GetUnitId(index);
        return unit == 0 ? kEmptySlot : unit;
    };
    call.store.run(
        "UPDATE parties SET member01 = ?1, member02 = ?2, member03 = ?3, member04 = ?4 "
        "WHERE user_id = ?5 AND party_no = ?6",
        {slot(0), slot(1), slot(2), slot(3), user, static_cast<int64_t>(party.party_no)});
}

}  // namespace

void addUnitActions(Router& router) {
    router.on(A::getUserUnitInfo, Access::Session, [](Call& call, const Network::cSendUnitInfo& request) {
        return unitData(call, call.user(request.user_id), request.unit_id);
    });

    router.on(A::getUserUnitList, Access::Session, [](Call& call, const Network::cUserIdParam& request) {
        Network::cUserUnitList list;
        list.unit_list = unitList(call, call.user(request.user_id));
        return list;
    });

    router.on(A::getUserAllUnitInfoList, Access::Session,
              [](Call& call, const Network::cUserIdParam& request) {
                  int64_t user = call.user(request.user_id);
                  Network::cAllUserUnitInfo all;
                  all.unit_list = unitList(call, user);
                  all.party_list = partyList(call, user);
                  return all;
              });

    router.on(A::lookNewUnit, Access::Session, [](Call& call, const Network::cSendUnitInfo& request) {
        int64_t user = call.user(request.user_id);
        if (!ownsUnit(call, user, request.unit_id)) refuse(cErrorCode::Error_UnitNotExist);
        call.store.run("UPDATE units SET is_new = 0 WHERE user_id = ?1 AND unit_id = ?2",
                       {user, request.unit_id});
    });

    router.on(A::getPartyList, Access::Session, [](Call& call, const Network::cPartyInfo& request) {
        Network::cPartyList list;
        list.party_list = partyList(call, call.user(request.user_id));
        return list;
    });

    router.on(A::getPartyInfo, Access::Session, [](Call& call, const Network::cPartyInfo& request) {
        for (const auto& party : partyList(call, call.user(request.user_id)))
            if (party.party_no == request.party_no) return party;
        refuse(cErrorCode::Error_InvalidParams);
    });

    router.on(A::setPartyUnit, Access::Session, [](Call& call, const Network::cPartyInfo& request) {
        int64_t user = call.user(request.user_id);
        checkParty(call, user, request);
        storeParty(call, user, request);
    });

    // Every party of the list is checked before any is stored.
    router.on(A::updatePartyList, Access::Session, [](Call& call, const Network::cPartyList& request) {
        int64_t user = call.user();
        if (request.party_list.empty()) refuse(cErrorCode::Error_InvalidParams);
        for (const auto& party : request.party_list) {
            call.user(party.user_id);
            checkParty(call, user, party);
        }
        for (const auto& party : request.party_list) storeParty(call, user, party);
    });
}

}  // namespace Braxo::Local
