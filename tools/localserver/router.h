// The actions this server answers, each bound to an action row shared with the client: the row
// fixes the controller, the action and the record types both ways, so that the server reads the
// very request record the client wrote and writes the reply record the client reads.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "call.h"
#include "engine/base/json.h"
#include "engine/reflect/record.h"
#include "server/action.h"

namespace Braxo::Local {

enum class Access {
    Session,    // needs the session that the sign-in gave
    Open,       // launch check, account look-up, link, sign-in and transfer
    Developer,  // needs a session, and a server started for development
    Tool,       // a server started for development; no session: the action reads no account
};

class Router {
  public:
    struct Route {
        Access access = Access::Session;
        // Reads the request record, runs the handler and writes the reply payload.
        std::function<std::string(Call&, const Json& param)> run;
    };

    template <class Request, class Reply, class Handler>
    void on(const Network::cAction<Request, Reply>& row, Access access, Handler handler) {
        add(row.controller, row.action, {access, [handler](Call& call, const Json& param) {
                                             Request request;
                                             readRequest(param, typeOf<Request>(), &request);
                                             return writeReply<Reply>(handler(call, std::as_const(request)));
                                         }});
    }
    template <class Request, class Handler>
    void on(const Network::cAction<Request, Network::cNoReply>& row, Access access, Handler handler) {
        add(row.controller, row.action, {access, [handler](Call& call, const Json& param) {
                                             Request request;
                                             readRequest(param, typeOf<Request>(), &request);
                                             handler(call, std::as_const(request));
                                             return std::string();
                                         }});
    }

    const Route* find(std::string_view controller, std::string_view action) const;
    // Whether some controller has an action of this name.
    bool knowsAction(std::string_view action) const;

  private:
    void add(std::string_view controller, std::string_view action, Route route);
    // Refuses a request whose members have the wrong shape.
    static void readRequest(const Json& param, const TypeInfo& type, void* record);

    template <class Reply, class Value>
    static std::string writeReply(const Value& value) {
        if constexpr (requires { typename Reply::Element; }) {
            std::string text = "[";
            for (size_t i = 0; i < value.size(); ++i) {
                if (i) text += ",";
                text += toJson(value[i]).dump();
            }
            return text + "]";
        } else {
            return toJson(value).dump();
        }
    }

    std::map<std::pair<std::string, std::string>, Route, std::less<>> m_Routes;
    std::set<std::string, std::less<>> m_Actions;
};

// Every controller adds its actions; one file a controller.
void addLaunchActions(Router& router);
void addUserActions(Router& router);
void addLinkActions(Router& router);
void addTutorialActions(Router& router);
void addUnitActions(Router& router);
void addUnitCustomSkillActions(Router& router);
void addItemActions(Router& router);
void addPurchaseActions(Router& router);
void addStageActions(Router& router);
void addEventFloorActions(Router& router);
void addEventActions(Router& router);
void addDebugActions(Router& router);
void addHomeActions(Router& router);
void addRuduActions(Router& router);
void addManageActions(Router& router);
void addRuneActions(Router& router);
void addSpriteActions(Router& router);
void addAccessoryActions(Router& router);
void addGiftActions(Router& router);
void addGachaActions(Router& router);
void addShopActions(Router& router);
void addExchangeActions(Router& router);
void addChallengeActions(Router& router);
void addRankingActions(Router& router);

inline void addAllActions(Router& router) {
    addLaunchActions(router);
    addUserActions(router);
    addLinkActions(router);
    addTutorialActions(router);
    addUnitActions(router);
    addUnitCustomSkillActions(router);
    addItemActions(router);
    addRuneActions(router);
    addSpriteActions(router);
    addAccessoryActions(router);
    addPurchaseActions(router);
    addStageActions(router);
    addEventFloorActions(router);
    addEventActions(router);
    addDebugActions(router);
    addHomeActions(router);
    addGiftActions(router);
    addChallengeActions(router);
    addRankingActions(router);
    addGachaActions(router);
    addShopActions(router);
    addExchangeActions(router);
    addRuduActions(router);
    addManageActions(router);
}

}  // namespace Braxo::Local
