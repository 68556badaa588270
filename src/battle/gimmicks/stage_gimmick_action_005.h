// Darkness (stage gimmick 5): darkens the screen but for a soft hole of light around the unit and up to
// eight more around burning bonfires, which fade in and out as they come and go.
#pragma once

#include <array>

#include "battle/gimmicks/stage_gimmick_action_base.h"

namespace Braxo {
class Material;
}

namespace Braxo::Play {

class mbStageGimmickAction005 : public mbStageGimmickActionBase {
    BRAXO_OBJECT(mbStageGimmickAction005, mbStageGimmickActionBase)
  public:
    static constexpr float FADE_SPEED = 10;
    static constexpr int OBJ_ID = DARKNESS_ID;
    static constexpr int HOLE_MAX = 8;
    static constexpr const char* HOLE_SIZE = "_HoleSize";
    static constexpr const char* BLUR_THICK = "_BlurThick";
    static constexpr const char* HOLE_POS = "_HolePos";

    std::vector<float> m_HoleSize{0.4f, 0.5f};  // hole radius: plain, with the party's darkness spec
    std::vector<float> m_BlurThick{0.3f, 0.3f};
    std::vector<bool> m_Clear;
    std::vector<bool> m_Dirty;
    std::vector<Ref<GameObject>> m_HoleObj;

    void SetParams(const std::vector<float>& vals) override;
    void onStart() override;

    Routine UpdateAction();

    static void describe(Type<mbStageGimmickAction005>& type);

  private:
    void SetHole(Material& material, int i, Vector4 value);
    std::array<bool, HOLE_MAX> m_Held{};  // the hole holds a bonfire (it may have gone since)
    std::array<Vector4, HOLE_MAX> m_HoleValue{};
};

}  // namespace Braxo::Play
