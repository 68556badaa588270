// The "tutorial" controller: one bit a tutorial step, set once it is done.
#include "router.h"
#include "server/user_actions.h"

namespace Braxo::Local {
namespace {

// Valid steps run from 0 to 26, which keeps every bit well inside an int64_t.
constexpr int64_t kTutorialSteps = 27;

// A lookup that yields no value reads as 0, meaning no step done.
Network::cTutorialState state(Call& call, int64_t user) {
    Network::cTutorialState tutorial;
    tutorial.flag =
        call.store.integer("SELECT tutorial_flag FROM users WHERE user_id = ?1", {user}).value_or(0);
    return tutorial;
}

}  // namespace

void addTutorialActions(Router& router) {
    router.on(Network::Actions::updateTutorialState, Access::Session,
              [](Call& call, const Network::cUpdateTutorialState& request) {
                  int64_t user = call.user(request.user_id);
                  auto step = static_cast<int64_t>(request.tutorial_type);
                  // This must come before the shift below, since shifting by a negative or too
                  // large step is undefined in C++.
                  if (step < 0 || step >= kTutorialSteps) refuse(Network::cErrorCode::Error_InvalidParams);
                  // OR keeps the bits already set, so repeating a step changes nothing: with flag
                  // 5, step 3 adds 8 and gives 13.
                  call.store.run("UPDATE users SET tutorial_flag = tutorial_flag | ?1 WHERE user_id = ?2",
                                 {int64_t{1} << step, user});
                  return state(call, user);
              });
    router.on(Network::Actions::getTutorialState, Access::Session,
              [](Call& call, const Network::cUserIdParam& request) {
                  return state(call, call.user(request.user_id));
              });
}

}  // namespace Braxo::Local
