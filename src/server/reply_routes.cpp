/*
 * Builds the table that leads from a listener type to its success and failure steps. The first
 * call of all() has the groups fill a local table, which is then kept as a constant that find()
 * searches.
 */
#include "server/reply_routes.h"

namespace Braxo::Network {

const cReplyRoutes& cReplyRoutes::all() {
    // Built once, even when threads race for the first call. A group's add function must not call
    // all() itself, since the static is still being initialised then.
    static const cReplyRoutes routes = [] {
        cReplyRoutes table;
        addUserRoutes(table);
        addLaunchRoutes(table);
        addTutorialRoutes(table);
        addPurchaseRoutes(table);
        addSocialShareRoutes(table);
        addStageRoutes(table);
        addPlayRoutes(table);
        addUnitRoutes(table);
        addItemRoutes(table);
        addAccessoryRoutes(table);
        addGachaRoutes(table);
        addEventRoutes(table);
        addSpriteRoutes(table);
        addRuneRoutes(table);
        addFollowerRoutes(table);
        addDebugRoutes(table);
        addRuduRoutes(table);
        addShopRoutes(table);
        addGiftRoutes(table);
        addHomeRoutes(table);
        addLoginBonusRoutes(table);
        addRewardRoutes(table);
        addChallengeRoutes(table);
        return table;
    }();
    return routes;
}

const cReplyRoute* cReplyRoutes::find(eListenerType type) const {
    auto it = m_Routes.find(static_cast<int32_t>(type));
    return it == m_Routes.end() ? nullptr : &it->second;
}

void cReplyRoutes::add(eListenerType type, cReplyRoute route) {
    // A second route for the same type replaces the first, so the later group in all() would win.
    m_Routes[static_cast<int32_t>(type)] = std::move(route);
}

}  // namespace Braxo::Network
