// Resurrection: the healer brings one fallen member of the party, chosen at random, back with a
// share of its life. It plays as a short cut-scene in which the battle stands still: time stops, the
// screen dims, the revive cameras come on and the unit is drawn on a layer of its own, while the
// unit, the cast and the skill's effects go on in unscaled time. The cast is that of the party
// heals.
#pragma once

#include <array>
#include <cstdint>

#include "battle/skills/party_heal.h"

namespace Braxo::Play {

class Eff_CameraDimFade;

class mbPlayerSkill043 final : public mbPlayerSkillPartyHeal {
    BRAXO_OBJECT(mbPlayerSkill043, mbPlayerSkillPartyHeal)
  public:
    static constexpr int LAUNCH_BASE_ID2 = 86;        // the effect on the revived unit's icon
    static constexpr float STAFF_EFFECT_TIME = 4.1f;  // seconds the staff effect is driven
    static constexpr float REVIVAL_LINE_TIME = 4;     // seconds the revived unit's line shows

    // True while some member of the party has fallen; otherwise the unit on the field says its
    // refusal line (unless a line of its is showing) and the skill may not start.
    static bool SkillCheck();
    // Whether the member at roster index i has fallen: the life of its record is exactly 0.
    static bool Fallen(int i);
    // The life a revival gives a member of maximum life `boostLife`: `percent` of it, raised by the
    // skill power of the unit on the field and held to the whole life, then the party-heal passive
    // of the unit on the field on top, uncapped.
    static int64_t ReviveLife(int64_t boostLife, float percent);

    Routine LaunchAction() override;
    // Keeps the unit turned forward in unscaled time.
    Routine RotateAction();

    static void describe(Type<mbPlayerSkill043>&) {}

  protected:
    sTimes Times() const override;
    void FirstFrame() override;
    // A cut-scene cut short (the battle's field goes while it runs) still gives time back.
    void onDestroy() override;

  private:
    // Counts `t` seconds down on unscaled time, standing still while the HUD is paused.
    static Routine PauseAwareWait(float t);
    void Freeze();
    void RestoreScene();
    void Unfreeze();

    bool m_Frozen = false;
    Ref<GameObject> m_Unit;
    Ref<Eff_CameraDimFade> m_Dim;
    std::array<Ref<GameObject>, 2> m_ReviveCameras;
};

}  // namespace Braxo::Play
