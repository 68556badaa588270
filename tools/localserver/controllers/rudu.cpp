// The "rudu" controller of the developers' stage editor: the full records of a test party, each
// unit at the level, skill level, over-limit count and special spec that the editor asks for, and
// a stage's data for a test battle. The editor scenes sign in to no account, so these actions
// need no session; they answer only on a server started for development, and read no account.
#include "router.h"
#include "server/actions/tool_actions.h"
#include "units.h"

namespace Braxo::Local {

Network::cStartStageResponse testStageReply(Call& call, int64_t stageId);

void addRuduActions(Router& router) {
    router.on(Network::Actions::Rudu::getRuduPartyInfo, Access::Tool,
              [](Call& call, const Network::cUserUnitList& request) {
                  Network::cUserUnitList reply;
                  for (const auto& asked : request.unit_list)
                      reply.unit_list.push_back(previewUnit(call.master, asked));
                  return reply;
              });
    router.on(Network::Actions::Rudu::getTestStageInfo, Access::Tool,
              [](Call& call, const Network::cGetStageInfoParameter& request) {
                  return testStageReply(call, request.stage_id);
              });
}

}  // namespace Braxo::Local
