// The single-wave bombs UncleanAnnihilator (002) and DemonicMelody (013): one wave bullet of bomb
// base 1 from the unit's right weapon. The two differ only in their class name.
#pragma once

#include <string_view>

#include "battle/controller/player_bomb_base.h"

namespace Braxo::Play {

class mbEntryMan;

class mbSingleWaveBomb : public mbPlayerBombBase {
    BRAXO_OBJECT(mbSingleWaveBomb, mbPlayerBombBase)
  public:
    static constexpr int BULLET_LAUNCH_BASE_ID = 1;
    static constexpr float OUT_VAL_Z_PLUS = 46;
    static constexpr float OUT_VAL_Z_MINUS = -20;
    static constexpr std::string_view DAMAGE_INTERVAL = "DamageInterval";

    Ref<mbEntryMan> m_entrymanager;
    Ref<mbBulletMan> m_bulletManager;
    float m_BombTime = 0;

    static void describe(Type<mbSingleWaveBomb>& type);

  protected:
    void onStart() override;
};

class mbPlayerBomb002 final : public mbSingleWaveBomb {
    BRAXO_OBJECT(mbPlayerBomb002, mbSingleWaveBomb)
  public:
    static void describe(Type<mbPlayerBomb002>&) {}
};

class mbPlayerBomb013 final : public mbSingleWaveBomb {
    BRAXO_OBJECT(mbPlayerBomb013, mbSingleWaveBomb)
  public:
    static void describe(Type<mbPlayerBomb013>&) {}
};

}  // namespace Braxo::Play
