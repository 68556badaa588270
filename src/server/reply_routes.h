// How a finished request reaches its listener: one route a listener type, with the success step
// (read the reply, maybe store it in the session, call the listener) and the failure step (pass the
// error code on). Each group adds its routes in its add...Routes function, which lives beside the
// group's facade operations; most routes are one line of the plain forms below.
//
//   routes.record(eListenerType::GetUserStamina, &iGetStaminaInfoListener::onSuccessGetStaminaInfo,
//                 &iGetStaminaInfoListener::onFailedGetStaminaInfo);
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "server/error_code.h"
#include "server/http_client.h"
#include "server/listener.h"

namespace Braxo::Network {

struct cReplyRoute {
    std::function<void(const cListenerParameter&, cHttpClient&)> success;
    std::function<void(const cListenerParameter&, cHttpClient&, int errorCode)> failed;
};

class cReplyRoutes {
  public:
    // Every group's routes, built on first use.
    static const cReplyRoutes& all();

    const cReplyRoute* find(eListenerType type) const;
    void add(eListenerType type, cReplyRoute route);

    // The reply record reaches the success method (none when the reply had none). With
    // `recordRequired`, a reply without a record takes the failure step with code 5 instead.
    template <class Listener, class Reply>
    void record(eListenerType type, void (Listener::*onSuccess)(cReply<Reply>),
                void (Listener::*onFailed)(int), bool recordRequired = false) {
        add(type, {[onSuccess, onFailed, recordRequired](const cListenerParameter& p, cHttpClient& c) {
                       auto reply = c.GetResponse<Reply>();
                       if (!reply && recordRequired) {
                           failWith(p, onFailed, cErrorCode::Error_Unknown);
                           return;
                       }
                       if (auto* l = p.as<Listener>()) (l->*onSuccess)(reply);
                   },
                   failure(onFailed)});
    }
    // The records of an array reply reach the success method.
    template <class Listener, class Reply>
    void array(eListenerType type, void (Listener::*onSuccess)(cReplyArray<Reply>),
               void (Listener::*onFailed)(int)) {
        add(type, {[onSuccess](const cListenerParameter& p, cHttpClient& c) {
                       auto reply = c.GetResponseArray<Reply>();
                       if (auto* l = p.as<Listener>()) (l->*onSuccess)(reply);
                   },
                   failure(onFailed)});
    }
    // A reply without a record: the success method takes nothing.
    template <class Listener>
    void empty(eListenerType type, void (Listener::*onSuccess)(), void (Listener::*onFailed)(int)) {
        add(type, {[onSuccess](const cListenerParameter& p, cHttpClient&) {
                       if (auto* l = p.as<Listener>()) (l->*onSuccess)();
                   },
                   failure(onFailed)});
    }

    // The failure step that calls `onFailed` (nothing when it is null).
    template <class Listener>
    static std::function<void(const cListenerParameter&, cHttpClient&, int)> failure(
        void (Listener::*onFailed)(int)) {
        return
            [onFailed](const cListenerParameter& p, cHttpClient&, int code) { failWith(p, onFailed, code); };
    }
    template <class Listener>
    static void failWith(const cListenerParameter& p, void (Listener::*onFailed)(int), int code) {
        if (!onFailed) return;
        if (auto* l = p.as<Listener>()) (l->*onFailed)(code);
    }

  private:
    std::unordered_map<int32_t, cReplyRoute> m_Routes;
};

// The groups' routes; each group's function lives with its facade operations.
void addUserRoutes(cReplyRoutes& routes);
void addLaunchRoutes(cReplyRoutes& routes);
void addTutorialRoutes(cReplyRoutes& routes);
void addPurchaseRoutes(cReplyRoutes& routes);
void addStageRoutes(cReplyRoutes& routes);
void addPlayRoutes(cReplyRoutes& routes);
void addUnitRoutes(cReplyRoutes& routes);
void addItemRoutes(cReplyRoutes& routes);
void addAccessoryRoutes(cReplyRoutes& routes);
void addGachaRoutes(cReplyRoutes& routes);
void addEventRoutes(cReplyRoutes& routes);
void addSpriteRoutes(cReplyRoutes& routes);
void addRuneRoutes(cReplyRoutes& routes);
void addFollowerRoutes(cReplyRoutes& routes);
void addDebugRoutes(cReplyRoutes& routes);
void addRuduRoutes(cReplyRoutes& routes);
void addShopRoutes(cReplyRoutes& routes);
void addGiftRoutes(cReplyRoutes& routes);
void addHomeRoutes(cReplyRoutes& routes);
void addLoginBonusRoutes(cReplyRoutes& routes);
void addRewardRoutes(cReplyRoutes& routes);
void addChallengeRoutes(cReplyRoutes& routes);
void addSocialShareRoutes(cReplyRoutes& routes);
// Part of the user group: the account-link replies.
void addAccountLinkRoutes(cReplyRoutes& routes);

class cUserInfo;
// Stores a user record as the session's user, as the sign-in does; the other replies that carry the
// user record store it the same way.
void storeUserInfo(const cReply<cUserInfo>& info);

}  // namespace Braxo::Network
