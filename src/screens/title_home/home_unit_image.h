// A unit's large picture in a screen (home, gacha, unit detail, event selection): the picture
// template from the unit's picture bundle under one or two position holders, the parts that fit
// the screen kind, an optional half-transparent shadow, and, on the home screen, the unit's
// element effect behind and in front of it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class Camera;
class ParticleSystem;
class Picture;
}  // namespace Braxo

namespace Braxo::View {
class mbViewDirectionEffectInterlock;
}

class mbUI_HomeUnitImage final : public Braxo::Component {
    BRAXO_OBJECT(mbUI_HomeUnitImage, Braxo::Component)
  public:
    enum class ePosMode { None = 0, Home = 1, Unit = 2, Gacha = 3 };

    static constexpr const char* WHITE_SPRITE = "Assets/Resources/UI/Home/White";
    static constexpr const char* EFFECT_BACK = "Assets/ABResources/Game/Effect/UnitElement/ElementEffect";
    static constexpr const char* EFFECT_FRONT =
        "Assets/ABResources/Game/Effect/UnitElement/ElementEffect_Front";

    Braxo::Ref<Braxo::GameObject> m_PosObj;
    Braxo::Ref<Braxo::GameObject> m_PosObj2;
    ePosMode m_PosMode = ePosMode::Home;
    std::vector<Braxo::Color> ElementColor =
        std::vector<Braxo::Color>(7, Braxo::Color{0, 0, 0, 128.0f / 255.0f});

    void setUnit(int64_t id, bool shadow);
    bool IsLoadOK() const { return m_LoadOK; }
    bool IsLoading() const { return !m_LoadOK; }
    int64_t UnitID() const { return m_UnitID; }
    void resetUnit(bool OnlyDisable);
    void startElementEffect(Braxo::View::mbViewDirectionEffectInterlock* vd, bool force);
    void stopElementEffect();
    std::vector<Braxo::Ref<Braxo::ParticleSystem>> getElementEffect() const;
    const std::vector<Braxo::Ref<Braxo::GameObject>>& Images() const { return *m_ImageObjectList; }

    void onEnable() override;
    void onDisable() override;

    static void describe(Braxo::Type<mbUI_HomeUnitImage>& type);

  private:
    const std::vector<Braxo::Ref<Braxo::GameObject>>& PosList();
    Braxo::Routine LoadPrefab();
    void AddImage(const Braxo::GameObject& source);
    void correctMaterial();
    void showImage(bool sw);
    void ApplyShadow();
    void UnloadPrefab();

    std::vector<Braxo::Ref<Braxo::GameObject>> m_PosList;
    bool m_PosListMade = false;
    int64_t m_UnitID = 0;
    bool m_LoadOK = false;
    bool m_Shadow = true;
    std::shared_ptr<std::vector<Braxo::Ref<Braxo::GameObject>>> m_ImageObjectList =
        std::make_shared<std::vector<Braxo::Ref<Braxo::GameObject>>>();
    std::vector<Braxo::Ref<Braxo::Picture>> m_ShadowList;
    Braxo::Ref<Braxo::GameObject> m_effsrc;
    bool m_Loading = false;
};

// One element effect of the home unit: the effect of the unit's element, drawn by its own camera
// between the background and the unit (back) or between the unit and the interface (front).
class mbUI_HomeUnitEffect final : public Braxo::Component {
    BRAXO_OBJECT(mbUI_HomeUnitEffect, Braxo::Component)
  public:
    static constexpr const char* BACKLAYER = "Enemy";
    static constexpr const char* FRONTLAYER = "EnemyBullet";
    static constexpr const char* BCam = "Camera-BGCanvas";
    static constexpr const char* UCam = "Camera-HomeUnit";
    static constexpr const char* FCam = "Camera-UICanvas";

    bool IsFront = false;
    Braxo::Ref<Braxo::Camera> Cam;
    std::vector<Braxo::Ref<Braxo::GameObject>> Effect;  // index = element - 1

    int64_t UnitID() const { return m_UnitID; }
    void setUnitID(int64_t id) {
        m_UnitID = id;
        setup();
    }
    int Element() const { return m_Element; }
    void setup();
    Braxo::Routine Stop();
    void disableAll();
    void setCam();

    void onStart() override;
    void onEnable() override;

    static void describe(Braxo::Type<mbUI_HomeUnitEffect>& type);

  private:
    Braxo::Routine setEffect(int64_t unitId);

    int64_t m_UnitID = 0;
    int m_Element = 0;
    static Braxo::Ref<Braxo::Camera> UICam, BGCam, UNCam;
};

BRAXO_ENUM(mbUI_HomeUnitImage::ePosMode, None, Home, Unit, Gacha)
