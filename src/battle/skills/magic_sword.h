// The magic swords: MagicSword opens a two-bladed sword on the unit that makes one sweeping swing,
// cutting what its blades cross and stopping enemy bullets while they are out, then closes.
// MagicSword2 swings several of them, each with its own delay, place, direction, size, swing time and
// power from the unit's values; the single sword is the same sword with no delay, no offset, no turn
// and power 1.
#pragma once

#include <vector>

#include "battle/skills/player_skill_base.h"
#include "content/gm_enums.h"
#include "engine/base/math.h"

namespace Braxo::Play {

class mbBulletMan;
class mbPlayerActionBase;

// One sword of a use.
struct sMagicSword {
    float scale = 1;     // blade size factor
    float speed = 1;     // swing rate: the swing lasts 1 / max(rate, 0.01) seconds
    Vector3 pos;         // world offset from the unit's body collider
    float angle = 0;     // yaw, degrees
    float waitTime = 0;  // delay before the sword comes out
    float pow = 1;       // power of the sword's bullet
};

// The steps the sword skills share.
namespace MagicSwordKit {
// Ends every sword of launch base `k` still on the field.
void RemoveSwords(int k);
// The sword's set-up after its launch: its turn, its world offset, the container's own shield and
// the sword's power on its first bullet, the skill's tag, and the blade size and swing time.
void SetUpSword(const Ref<GameObject>& sword, const sMagicSword& s);
// The swords of MagicSword2's unit values: element 0 the count, cut toward zero and kept within
// what the list holds, then seven values a sword.
std::vector<sMagicSword> SwordsOf(std::span<const float> values);
}  // namespace MagicSwordKit

// What both sword skills run: the cast effect, the sword launch and the sounds that follow the
// first sword.
class mbPlayerSkillMagicSword : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkillMagicSword, mbPlayerSkillBase)
  public:
    static constexpr int SKILL_ID = 27;
    static constexpr float LIFE_TIME = 2;
    static constexpr int BULLET_LAUNCH_BASE_ID = 29;

    Ref<mbPlayerActionBase> m_ActionBase;
    Ref<mbBulletMan> m_BulletMan;

    Routine SkillAction();
    // The open, swing and close sounds, the close one on the frame the first sword's swing is over.
    Routine SeAction();
    static void describe(Type<mbPlayerSkillMagicSword>& type);

  protected:
    // The busy time and cool-down of a use.
    struct sTimes {
        float waitShot, coolDownTime;
    };
    // The start both run: the swords of an earlier use go, then, with the unit controller, the
    // skill icon and the bullet manager all there, the cast and staff effects, the sounds, the
    // class's own swords and the busy time and cool-down.
    void FirstFrame() override;
    // Sends out the class's swords; the busy time and cool-down of the use.
    virtual sTimes LaunchSwords() = 0;
    // The first sword, none while it is not out.
    virtual Ref<GameObject> FirstSword() const = 0;
    // Rewrites the shared launch base with the hit interval and launches one sword on the unit's
    // body collider as it is now, set up; none when nothing came.
    Ref<GameObject> LaunchSword(const sMagicSword& s, float damageInterval);
};

class mbPlayerSkill024 final : public mbPlayerSkillMagicSword {
    BRAXO_OBJECT(mbPlayerSkill024, mbPlayerSkillMagicSword)
  public:
    Ref<GameObject> m_SwordObj;

    static void describe(Type<mbPlayerSkill024>& type);

  protected:
    sTimes LaunchSwords() override;
    Ref<GameObject> FirstSword() const override { return m_SwordObj; }
};

class mbPlayerSkill058 final : public mbPlayerSkillMagicSword {
    BRAXO_OBJECT(mbPlayerSkill058, mbPlayerSkillMagicSword)
  public:
    static constexpr int PARAM_NUM = 7;

    int m_SwordNum = 0;
    std::vector<Ref<GameObject>> m_SwordObj;

    // Launches sword `idx` after its delay.
    Routine SwordAction(int idx, float scale, float speed, Vector3 pos, float angle, float waitTime,
                        float pow);
    static void describe(Type<mbPlayerSkill058>& type);

  protected:
    sTimes LaunchSwords() override;
    Ref<GameObject> FirstSword() const override { return m_SwordObj.empty() ? nullptr : m_SwordObj.front(); }
};

}  // namespace Braxo::Play
