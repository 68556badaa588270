/*
 * Gives battle code read-only access to the class tables, choosing on every call between the party
 * manager's table and a constant one with built-in values. Each accessor only names a member of
 * the manager; a single template makes the choice. Because the choice is made anew each time, a
 * table set on the manager later is picked up by the next call.
 */
#include "battle/party/tuning_tables.h"

#include "battle/party/bard_eigenvalue.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/healer_eigenvalue.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/knight_eigenvalue.h"
#include "battle/party/nightwalker_eigenvalue.h"
#include "battle/party/ninja_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/samurai_eigenvalue.h"
#include "battle/party/wizard_eigenvalue.h"

namespace Braxo::Play {

namespace {

// T is deduced from the member pointer, so each table type gets its own instantiation and its own
// defaults object.
template <class T>
const T& tableOr(std::shared_ptr<T> mbPlayerMan::* member) {
    // Built once, on the first call for this T, and kept until the program ends. A reference to it
    // does not go stale, whereas one into the manager's table lasts only as long as that table
    // does, so callers do better to ask again than to store it.
    static const T defaults{};
    mbPlayerMan* man = mbPlayerMan::Instance().get();
    // The second test covers a manager that exists but whose table pointer is still empty.
    if (man && man->*member) return *(man->*member);
    return defaults;
}

}  // namespace

const cEtcEigenvalue& EtcTable() {
    return tableOr(&mbPlayerMan::ETC);
}
const cGimmickEigenvalue& GimmickTable() {
    return tableOr(&mbPlayerMan::GIMMICK);
}
const cKnightEigenvalue& KnightTable() {
    return tableOr(&mbPlayerMan::KNIGHT);
}
const cHunterEigenvalue& HunterTable() {
    return tableOr(&mbPlayerMan::HUNTER);
}
const cWizardEigenvalue& WizardTable() {
    return tableOr(&mbPlayerMan::WIZARD);
}
const cHealerEigenvalue& HealerTable() {
    return tableOr(&mbPlayerMan::HEALER);
}
const cSamuraiEigenvalue& SamuraiTable() {
    return tableOr(&mbPlayerMan::SAMURAI);
}
const cNightwalkerEigenvalue& NightwalkerTable() {
    return tableOr(&mbPlayerMan::NIGHTWALKER);
}

}  // namespace Braxo::Play
