// The "rudu" controller of the developer's test room: the full records of a test party, each unit
// at the level, skill level, over-limit count and special spec that the room asks for.
#include "router.h"
#include "server/actions/tool_actions.h"
#include "units.h"

namespace Braxo::Local {

void addRuduActions(Router& router) {
    router.on(Network::Actions::Rudu::getRuduPartyInfo, Access::Developer,
              [](Call& call, const Network::cUserUnitList& request) {
                  (void)call.user();
                  Network::cUserUnitList reply;
                  for (const auto& asked : request.unit_list)
                      reply.unit_list.push_back(previewUnit(call.master, asked));
                  return reply;
              });
}

}  // namespace Braxo::Local
