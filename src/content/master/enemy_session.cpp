// The enemy and boss parameters of the current play: the session's play settings, and whether the
// coin support item goes into it.
#include "content/master/enemy_data.h"

namespace Braxo::GM {

namespace {

std::function<cSessionPlay()>& sessionPlaySource() {
    static std::function<cSessionPlay()> source;
    return source;
}

cSessionPlay sessionPlay() {
    const auto& source = sessionPlaySource();
    return source ? source() : cSessionPlay{};
}

}  // namespace

void setSessionPlaySource(std::function<cSessionPlay()> source) {
    sessionPlaySource() = std::move(source);
}

bool hasSessionPlaySource() {
    return static_cast<bool>(sessionPlaySource());
}

cEnemyParam::cEnemyParam(eEnemyId enemy, int lv) {
    cSessionPlay play = sessionPlay();
    *this = cEnemyParam(enemy, lv, play.settings, play.coinSupport);
}

cBossParam::cBossParam(eBossId boss, int lv) {
    cSessionPlay play = sessionPlay();
    *this = cBossParam(boss, lv, play.settings, play.coinSupport);
}

}  // namespace Braxo::GM
