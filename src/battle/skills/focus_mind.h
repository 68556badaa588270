// Focus-mind dome: the samurai's first skill slot raises a dome over the unit's attack range that
// follows the unit, hits what lies inside it at a fixed interval and hums while it lasts; while the
// skill is on, the unit's own iai slashes are larger and stronger. After its time the dome plays its
// end and goes, and the skill with it.
#pragma once

#include <vector>

#include "battle/skills/wind_blades.h"
#include "core/sound/se_id.h"
#include "engine/base/math.h"

namespace Braxo {
class AudioSource;
}

namespace Braxo::Play {

// One sphere of the dome's collision shape: its centre in the dome's local frame and its radius.
struct sDomeSphere {
    Vector3 center;
    float radius;
};
// The chain of circles inscribed in the ellipse of half axes rx (across) and rz (along): one at the
// centre, pairs inside at every `step` along the long axis, and a pair at its ends. A step of 0 or
// less adds no inner pairs.
std::vector<sDomeSphere> DomeSpheres(float rx, float rz, float step);

class mbPlayerSkill100 final : public mbPlayerSkillSamurai {
    BRAXO_OBJECT(mbPlayerSkill100, mbPlayerSkillSamurai)
  public:
    static constexpr int BULLET_LAUNCH_BASE_ID = 114;

    Ref<AudioSource> m_AudioSource;
    Ref<GameObject> m_DomeObj;

    Routine LaunchAction() override;
    // Plays `se` once after `wait` seconds (on the next frame for a wait of 0 or less).
    Routine SeAction(Sys::eSeId se, float wait);
    void onDestroy() override;
    static void describe(Type<mbPlayerSkill100>& type);
};

}  // namespace Braxo::Play
