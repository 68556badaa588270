#include "battle/hud/tuning.h"

#include "battle/party/etc_eigenvalue.h"
#include "battle/party/healer_eigenvalue.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/knight_eigenvalue.h"
#include "battle/party/nightwalker_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/wizard_eigenvalue.h"

namespace Braxo::Play::hud {

namespace {

template <class T, class Get>
const T& tableOr(Get get) {
    static const T defaults{};
    if (auto player = mbPlayerMan::Instance())
        if (const auto& table = get(*player)) return *table;
    return defaults;
}

}  // namespace

const cEtcEigenvalue& etcTable() {
    return tableOr<cEtcEigenvalue>([](const mbPlayerMan& p) -> const auto& { return p.etc(); });
}
const cHunterEigenvalue& hunterTable() {
    return tableOr<cHunterEigenvalue>([](const mbPlayerMan& p) -> const auto& { return p.hunter(); });
}
const cKnightEigenvalue& knightTable() {
    return tableOr<cKnightEigenvalue>([](const mbPlayerMan& p) -> const auto& { return p.knight(); });
}
const cWizardEigenvalue& wizardTable() {
    return tableOr<cWizardEigenvalue>([](const mbPlayerMan& p) -> const auto& { return p.wizard(); });
}
const cHealerEigenvalue& healerTable() {
    return tableOr<cHealerEigenvalue>([](const mbPlayerMan& p) -> const auto& { return p.healer(); });
}
const cNightwalkerEigenvalue& nightwalkerTable() {
    return tableOr<cNightwalkerEigenvalue>(
        [](const mbPlayerMan& p) -> const auto& { return p.nightwalker(); });
}

}  // namespace Braxo::Play::hud
