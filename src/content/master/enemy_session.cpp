// The enemy and boss parameters of the current play: the session's play settings, and whether the
// coin support item goes into it.
#include "content/master/enemy_data.h"
#include "server/global_value.h"

namespace Braxo::GM {

namespace {

struct SessionPlay {
    cSettingPlayData settings;
    bool coinSupport = false;
};

SessionPlay sessionPlay() {
    SessionPlay out;
    Sys::cGlobalValue& session = Sys::cGlobalValue::instance();
    if (auto settings = session.settingPlayData()) out.settings = *settings;
    out.coinSupport = session.isUseSupportItem01();
    return out;
}

}  // namespace

cEnemyParam::cEnemyParam(eEnemyId enemy, int lv) {
    SessionPlay play = sessionPlay();
    *this = cEnemyParam(enemy, lv, play.settings, play.coinSupport);
}

cBossParam::cBossParam(eBossId boss, int lv) {
    SessionPlay play = sessionPlay();
    *this = cBossParam(boss, lv, play.settings, play.coinSupport);
}

}  // namespace Braxo::GM
