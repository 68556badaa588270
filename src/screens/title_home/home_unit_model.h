// A unit's 3D model in a screen, posed and turned about the vertical axis: the unit's battle model
// with its input off, on the screen's layer, faded with the screen's transitions (the gacha's
// featured unit uses it). It makes its model through the screens' one model loader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "screens/units/unit_model_loader.h"

namespace Braxo::View {
class mbViewDirection;
}

class mbUI_HomeUnitModel final : public Braxo::Component {
    BRAXO_OBJECT(mbUI_HomeUnitModel, Braxo::Component)
  public:
    static constexpr const char* HOME_POSE = Braxo::View::cUnitModelLoader::HOME_POSE;
    static constexpr const char* CHARA3DMODEL = Braxo::View::cUnitModelLoader::MODEL_NAME;
    static constexpr const char* PARENT_NAME = "Angle_offset";

    std::string LayerName;
    std::vector<Braxo::Ref<Braxo::GameObject>> m_DirectionParent;
    Braxo::Vector3 InitialPosition{0, 0, 0};
    Braxo::Vector3 InitialRotation{0, 0, 0};
    Braxo::Vector3 InitialScale{1, 1, 1};

    void SetUnit(int64_t id);
    bool IsLoadOK() const { return m_LoadOk; }
    float Rot() const { return m_rotY; }
    void setRot(float degrees);

    void onEnable() override;
    void onDisable() override;

    static void describe(Braxo::Type<mbUI_HomeUnitModel>& type);

  private:
    Braxo::Routine Load3DChara();
    Braxo::Routine UnLoad3DChara();
    void InitMotion();
    void InitPosition();

    int64_t m_UnitID = 0;
    Braxo::Ref<Braxo::GameObject> m_RotParent;  // the turned part
    std::vector<Braxo::Ref<Braxo::View::mbViewDirection>> m_Direction;
    bool m_DirectionMade = false;
    float m_rotY = 0;
    Braxo::Ref<Braxo::GameObject> m_Chara3D;
    bool m_Loading = false;
    bool m_LoadOk = false;
};
