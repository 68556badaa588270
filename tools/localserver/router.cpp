/*
 * Keeps routes by controller and action pair, with the bare action names in a set beside them, and
 * fills request records from JSON.
 */
#include "router.h"

namespace Braxo::Local {

void Router::add(std::string_view controller, std::string_view action, Route route) {
    // Adding a pair again replaces its route.
    m_Routes[{std::string(controller), std::string(action)}] = std::move(route);
    m_Actions.emplace(action);
}

const Router::Route* Router::find(std::string_view controller, std::string_view action) const {
    auto it = m_Routes.find(std::pair{std::string(controller), std::string(action)});
    return it == m_Routes.end() ? nullptr : &it->second;
}

bool Router::knowsAction(std::string_view action) const {
    return m_Actions.contains(action);
}

void Router::readRequest(const Json& param, const TypeInfo& type, void* record) {
    if (param.isNull()) return;
    std::string error;
    // A true result is not enough: text left in error refuses the request too.
    if (!param.isObject() || !readRecord(param, type, record, &error) || !error.empty())
        refuse(Network::cErrorCode::Error_InvalidParams);
}

}  // namespace Braxo::Local
