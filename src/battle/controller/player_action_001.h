// The turning controller: the unit's body turns toward the way it moves, faces front while some
// skills and bombs run, and faces backward for a moment after it comes onto the field.
#pragma once

#include "battle/controller/player_action_base.h"

namespace Braxo::Play {

class mbPlayerAction001 : public mbPlayerActionBase {
    BRAXO_OBJECT(mbPlayerAction001, mbPlayerActionBase)
  public:
    float MAX_ROT_SPEED = 10;
    bool m_Moved = false;

    // One turn step of every enabled rotator; a bomb turn is twice as fast, in unscaled time.
    void UpdateAngle(bool bomb);
    void ForceUpdateAngle() { UpdateAngle(true); }
    void CalculatePlayerAngle();

    static void describe(Type<mbPlayerAction001>& type);

  protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace Braxo::Play
