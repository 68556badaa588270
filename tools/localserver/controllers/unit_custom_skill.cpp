// The "unit" controller's custom-skill actions: a skill won in battle set into an opened slot of a
// unit (refused for a skill not waiting, 71; a slot not opened, 72; a type the unit holds in another
// slot, 73), and every skill still waiting exchanged for its runes.
#include "accounts.h"
#include "custom_skills.h"
#include "router.h"
#include "server/actions/unit_actions.h"
#include "units.h"

namespace Braxo::Local {

namespace CustomSkillActions = Network::Actions::Unit;
using Network::cErrorCode;

void addUnitCustomSkillActions(Router& router) {
    router.on(CustomSkillActions::updateUnitCustomSkill, Access::Session,
              [](Call& call, const Network::cUpdateCustomSkillInfo& request) {
                  int64_t user = call.user(request.user_id);
                  Statement waiting = call.store.prepare(
                      "SELECT skill_id FROM waiting_custom_skills WHERE id = ?1 AND user_id = ?2");
                  waiting.bind({request.id, user});
                  if (!waiting.step()) refuse(cErrorCode::Error_CustomSkillNotFound);
                  const Network::cCustomSkill skill = customSkillRecord(call, waiting.integer(0));
                  Network::cResultUpdateCustomSkill reply;
                  reply.unit = std::make_shared<Network::cUnitData>(
                      setCustomSkill(call, user, request.unit_id, request.slot, skill));
                  call.store.run("DELETE FROM waiting_custom_skills WHERE id = ?1", {request.id});
                  reply.skill_list = waitingCustomSkills(call, user);
                  return reply;
              });

    router.on(CustomSkillActions::removeUnuseCustomSkill, Access::Session,
              [](Call& call, const Network::cUserIdParam& request) {
                  int64_t user = call.user(request.user_id);
                  Network::cResultRemoveUnuseCustomSkill reply;
                  for (const auto& skill : waitingCustomSkills(call, user)) {
                      const auto& item = skill.unuse_item;
                      if (item.item_id > 0 && item.item_count > 0)
                          addItem(call, user, static_cast<int64_t>(item.item_category), item.item_id,
                                  item.item_count);
                      reply.item_list.push_back(item);
                  }
                  call.store.run("DELETE FROM waiting_custom_skills WHERE user_id = ?1", {user});
                  return reply;
              });
}

}  // namespace Braxo::Local
