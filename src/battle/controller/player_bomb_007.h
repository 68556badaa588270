// The carpet bomb: beam lines from the unit's staff run up the screen, then an explosion hits every
// living target on a beat.
#pragma once

#include <memory>
#include <vector>

#include "battle/controller/player_bomb_base.h"

namespace Braxo {
class Material;
}

namespace Braxo::Play {

class mbEntryMan;

class mbPlayerBomb007 : public mbPlayerBombBase {
    BRAXO_OBJECT(mbPlayerBomb007, mbPlayerBombBase)
  public:
    static constexpr int BOMB_ID = 6;
    // The z range a line runs through, from OUT_VAL_Z_MINUS up to this value.
    static constexpr float OUT_VAL_Z_PLUS = 46;
    static constexpr float OUT_VAL_Z_MINUS = -20;

    Ref<GameObject> m_bombObj;
    Ref<mbEntryMan> m_entrymanager;
    Ref<mbBulletMan> m_bulletManager;
    float m_RunLineTime = 0;
    float m_LineDistance = 0;
    float m_LineDelayTime = 0;
    int m_LineNum = 0;
    float m_LineFadeTime = 0;
    // Shortens the wait for the lines, so that the burst can begin before the slowest one is done.
    float m_RunQuickOffsetTime = 0;
    float m_BombTime = 0;
    int m_BombNum = 0;
    float m_BombDelayTime = 0;
    float m_DamageInterval = 0;
    // One slot per line, as in m_groundLineTrans; a slot stays null if the bomb object lacks that
    // effect.
    std::vector<Ref<GameObject>> m_staffLineTrans;
    std::vector<Ref<GameObject>> m_groundLineTrans;
    Ref<GameObject> m_bombEffectObj;
    Ref<GameObject> m_staffEffectObj;
    // Where the beams start; its position is read every frame, so they follow it.
    Ref<GameObject> m_effectAttachTrans;
    std::vector<Ref<Material>> m_instanceMaterials;

    Routine skillAction();
    // Runs once per line, side by side with the others, and destroys that line's effects at its
    // end.
    Routine runLine(int i);

    static void describe(Type<mbPlayerBomb007>& type);

  protected:
    void onStart() override;
    void onDestroy() override;
};

}  // namespace Braxo::Play
