// The base of every action-skill component. A skill sits on the unit's parent object (the PLAYER
// layer object); the unit's skill action sets its icon and attack index and calls Launch before its
// first frame. On that frame the class does its own work (FirstFrame) and ends with the base's
// (BaseFirstFrame); every frame it runs PerFrame, which for most classes is the base's busy
// count-down and self-removal (BasePerFrame). How long a component lives follows its class's TypeA
// and TypeB marks in the skill rows.
#pragma once

#include "engine/scene/component.h"

namespace Braxo::Play {

class mbUISkillIcon;

class mbPlayerSkillBase : public Component {
    BRAXO_OBJECT(mbPlayerSkillBase, Component)
  public:
    static constexpr float NO_ICON_REMOVE_TIME = 3;  // seconds a component without icon may stay

    Ref<mbUISkillIcon> m_SkillIcon;  // the HUD icon whose gauge the skill drives
    float m_SkillBusyCount = 0;      // seconds the skill still counts as busy
    int m_AttackIndex = 0;           // an eAttackType: the kind of its hits
    int EFFECT_LAUNCH_BASE_ID = 28;  // launch base of the staff effect
    bool m_SkillTypeA = false;       // stays while its icon exists
    bool m_SkillTypeB = false;       // goes at once without an icon

    // Fires a component that is already there (and a new one right after it is added); the base
    // does nothing.
    virtual void Launch() {}

    // The staff effect on the unit's weapon bone, or none without bullet manager, unit or action
    // component; it goes 5 s later.
    Ref<GameObject> createStaffEffect();

    void onStart() override { FirstFrame(); }
    void onUpdate() override { PerFrame(); }

    static void describe(Type<mbPlayerSkillBase>& type);

  protected:
    // The class's own first-frame work; it runs BaseFirstFrame itself (last, or not at all where its
    // body says so). The plain base only runs BaseFirstFrame.
    virtual void FirstFrame() { BaseFirstFrame(); }
    // The class's per-frame work; most classes keep the base's.
    virtual void PerFrame() { BasePerFrame(); }

    // Marks TypeA and TypeB by the exact class.
    void BaseFirstFrame();
    // Busy count-down; removal on recharge or without icon.
    void BasePerFrame();
    // Busy time, empty gauge and refill speed from a wait and a cool-down (seconds).
    void StandardSetUp(float waitShot, float coolDownTime);
    // The same from the class's tuning pair (the skill row's table and prefix).
    void StandardSetUp();
    // One use of a skill that stays on the unit and is fired again and again: the set-up from the
    // wait and cool-down, then the busy time runs out (it ends at 0 however the count fell meanwhile).
    Routine BusyFor(float waitShot, float coolDownTime);
    // The busy and cool-down pair of the skill row of this class; false when it has none.
    bool SkillTimes(float& waitShot, float& coolDownTime) const;
};

}  // namespace Braxo::Play
