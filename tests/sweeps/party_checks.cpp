// The party beaten: `check party-falls [SECONDS] [into-fire]` lets the battle play, the unit standing
// where it came in (or, with into-fire, dragged by a finger into the nearest enemy bullets), and
// watches the party fall: each unit's life runs out in turn, the next unit takes the field after
// each, and once the last has fallen the battle offers its continue.
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "battle/runtime/test_main.h"
#include "sweep_battle.h"

namespace Braxo::Sweep {

namespace {

using eStatus = Play::mbTestMain::eStatus;

int64_t lifeOf(const Play::mbPlayerMan& party, size_t k) {
    const auto& info = party.m_PlayerInfo[k];
    if (!info) return 0;
    return static_cast<int>(k) == party.PlayIndex() ? party.HP() : info->hP;
}

void partyFallsCheck(const Drive::BattleHost& host, const Words& words) {
    const float limit = words.empty() ? 300 : std::stof(words[0]);
    Field field(host);
    field.waitForPlay();
    if (words.size() > 1 && words[1] == "into-fire") field.intoFire();
    auto party = Play::mbPlayerMan::Instance();
    expect(static_cast<bool>(party), "no party");
    const size_t units = party->m_PlayerInfo.size();
    expect(units >= 2, "the party has a single unit");
    std::vector<int> fellAt(units, -1);
    std::vector<int> order;
    for (int f = 0; f < static_cast<int>(limit * 120); ++f) {
        field.step();
        auto* main = Play::mbTestMain::Instance();
        expect(main != nullptr, "the battle went");
        int fallenNow = 0;
        for (size_t k = 0; k < units; ++k) {
            if (fellAt[k] >= 0 || lifeOf(*party, k) > 0) continue;
            fellAt[k] = f;
            order.push_back(static_cast<int>(k));
            ++fallenNow;
        }
        expect(fallenNow <= 1, "two units fell in one frame");
        if (main->m_status == eStatus::UIContinue) {
            expect(order.size() == units,
                   format("the continue came with {0} of {1} units fallen", order.size(), units));
            // One after another: the unit on the field fell first, then each that took its place.
            for (size_t i = 1; i < order.size(); ++i)
                expect(fellAt[static_cast<size_t>(order[i])] > fellAt[static_cast<size_t>(order[i - 1])],
                       "two units fell together");
            return;
        }
        expect(main->m_status == eStatus::Play || main->m_status == eStatus::Lose,
               format("the battle ended otherwise (status {0})", static_cast<int>(main->m_status)));
    }
    const Vector3 at = Field::unit().value_or(Vector3());
    fail("the party was not beaten in {0} s ({1} of {2} units fell; the unit at {3}, {4} with {5} HP)", limit,
         order.size(), units, at.x, at.z, party->HP());
}

}  // namespace

void addPartyChecks(Checks& checks) {
    checks["party-falls"] = partyFallsCheck;
}

}  // namespace Braxo::Sweep
