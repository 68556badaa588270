// The endless-floor event's actions of the "event" controller: the tower as the user stands in it,
// and every checkpoint's reward. An event that is over, or none open, is refused as not found.
#include "endless.h"
#include "router.h"
#include "server/actions/event_actions.h"

namespace Braxo::Local {

void addEventFloorActions(Router& router) {
    namespace A = Network::Actions::Event;
    using Network::cErrorCode;

    router.on(A::getInfiniteEventInfo, Access::Session,
              [](Call& call, const Network::cGetEventInfo& request) {
                  const int64_t user = call.user(request.user_id);
                  auto tower = towerOf(call, request.event_id);
                  if (!tower || !tower->term.openAt(call.now)) refuse(cErrorCode::Error_StageNotFound);
                  return towerInfo(call, user, *tower);
              });

    // Asked with no event (-1): the open event's rewards.
    router.on(A::getInfiniteTryAllRewards, Access::Session,
              [](Call& call, const Network::cGetEventInfo& request) {
                  call.user(request.user_id);
                  auto tower = towerOf(call, request.event_id > 0 ? request.event_id : 0);
                  if (!tower) refuse(cErrorCode::Error_StageNotFound);
                  return towerRewards(call, *tower);
              });
}

}  // namespace Braxo::Local
