#include "battle/skills/resurrection.h"

#include "battle/hud/ui_man.h"
#include "battle/party/healer_eigenvalue.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"

namespace Braxo::Play {

bool mbPlayerSkill043::SkillCheck() {
    auto party = mbPlayerMan::Instance();
    if (!party) return false;
    const auto& roster = party->m_PlayerInfo;
    const int onField = party->PlayIndex();
    for (size_t k = 0; k < roster.size(); ++k) {
        if (!roster[k]) continue;
        // The record of the unit on the field takes its life only when it leaves.
        const int64_t hp = static_cast<int>(k) == onField ? party->HP() : roster[k]->hP;
        if (hp == 0) return true;
    }
    if (onField < 0 || static_cast<size_t>(onField) >= roster.size() || !roster[static_cast<size_t>(onField)])
        return false;
    const cHealerEigenvalue& healer = HealerTable();
    const auto& lines = roster[static_cast<size_t>(onField)]->lines;
    if (healer.RESURRECTION_LINES_IDX < 0 ||
        static_cast<size_t>(healer.RESURRECTION_LINES_IDX) >= lines.size())
        return false;
    mbUIMan* hud = mbUIMan::Instance();
    if (!hud || hud->IsLinesActive(onField)) return false;
    hud->Lines(onField, lines[static_cast<size_t>(healer.RESURRECTION_LINES_IDX)],
               healer.RESURRECTION_LINES_WAIT);
    return false;
}

}  // namespace Braxo::Play
