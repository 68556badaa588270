// The base of the thirteen bomb components: how long a bomb keeps the unit busy, how long ago it
// began, and the actions and helpers the bombs share.
#pragma once

#include <functional>

#include "content/gm_enums.h"
#include "engine/scene/component.h"

namespace Braxo {
class AudioSource;
}

namespace Braxo::Play {

class mbBulletMan;
class mbPlayerMan;
class mbSkillInfo;

using eBombId = GM::eBombId;

class mbPlayerBombBase : public Component {
    BRAXO_OBJECT(mbPlayerBombBase, Component)
  public:
    float m_BombBusyCount = 0;
    int m_AttackIndex = 0;  // an eAttackType; the bomb start sets BOMB
    Ref<GameObject> m_TargetObj;
    float m_Age = 0;

    // Ends every bullet of the enemy-bullet layer, without effects.
    void vanishEnemyBullet();
    // One bomb hit on every living target on screen.
    void executeDamage();

    static void describe(Type<mbPlayerBombBase>& type);

  protected:
    void onUpdate() override;
    // The shared per-frame step: counts the busy time down and the age up.
    void updateBase();

    // Position k of the unit's bombParam, 0 when the list is shorter.
    float bombParam(int k) const;
    int bombParamCount() const;
    // The merged index of bomb base k.
    int bombBase(int k) const;
    // Invincibility with the cause BOMB and the barrier, both for t seconds.
    void makeUnitInvincible(float t) const;
    bool unitHasInfo() const;
    // The skill info of a bomb object, added when it has none, with the roster index and BOMB.
    static Ref<mbSkillInfo> claimSkillInfo(GameObject& object, int playerIndex);
    Ref<GameObject> layerContainer(int layer) const;
    int playIndex() const;
    GM::eElement unitElement() const;
    // Launches every `interval` seconds with sub-frame start offsets while `active` holds at the
    // start of a firing cycle.
    Routine fireAtInterval(float interval, std::function<bool()> active,
                           std::function<void(float waitStart)> launch);
    // Frame-time waits that end early when `stop` holds.
    static void stopLoop(Ref<AudioSource>& source);
    void removeSelf();
};

}  // namespace Braxo::Play
