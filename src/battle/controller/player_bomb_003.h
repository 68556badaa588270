// The area-damage bombs: GhoulsScareOff (003), a screen-wide effect that clears the enemy bullets
// and hits every living target on a beat, and CrazyShuriken (005), an effect riding on the unit
// that hits on a beat with a loop sound.
#pragma once

#include "battle/controller/player_bomb_base.h"

namespace Braxo::Play {

class mbEntryMan;

class mbPlayerBomb003 : public mbPlayerBombBase {
    BRAXO_OBJECT(mbPlayerBomb003, mbPlayerBombBase)
  public:
    static constexpr int BOMB_ID = 2;
    static constexpr float OUT_VAL_Z_PLUS = 46;
    static constexpr float OUT_VAL_Z_MINUS = -20;

    Ref<GameObject> m_bombObj;
    Ref<mbEntryMan> m_entrymanager;
    Ref<mbBulletMan> m_bulletManager;
    int m_LineNum = 0;
    float m_LineFadeTime = 0;
    int m_BombNum = 0;
    float m_BombDelayTime = 0;
    float m_BombTime = 0;
    float m_DamageInterval = 0;

    Routine skillAction();

    static void describe(Type<mbPlayerBomb003>& type);

  protected:
    void onStart() override;
};

class mbPlayerBomb005 : public mbPlayerBombBase {
    BRAXO_OBJECT(mbPlayerBomb005, mbPlayerBombBase)
  public:
    static constexpr int BOMB_ID = 4;
    static constexpr float OUT_VAL_Z_PLUS = 46;
    static constexpr float OUT_VAL_Z_MINUS = -20;

    Ref<GameObject> m_bombObj;
    Ref<mbEntryMan> m_entrymanager;
    Ref<mbBulletMan> m_bulletManager;
    int m_LineNum = 0;
    float m_LineFadeTime = 0;
    int m_BombNum = 0;
    float m_BombDelayTime = 0;
    float m_BombTime = 0;
    float m_DamageInterval = 0;
    Ref<AudioSource> m_AudioSource;

    Routine seAction();
    Routine moveAction(Ref<GameObject> unitObject);
    Routine skillAction();

    static void describe(Type<mbPlayerBomb005>& type);

  protected:
    void onStart() override;
    void onDestroy() override;
};

}  // namespace Braxo::Play
