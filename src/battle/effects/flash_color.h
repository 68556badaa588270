// Colour flashes of one renderer's materials: mbFlashColor blinks or follows a curve toward set
// colours and removes itself when done; mbColors captures, once per object, the base colours that
// every flash returns to.
#pragma once

#include <string>
#include <vector>

#include "battle/party/tuning_curve.h"
#include "engine/base/math.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Braxo {
class Renderer;
}

namespace Braxo::Play {

class mbColors final : public Component {
    BRAXO_OBJECT(mbColors, Component)
  public:
    std::string m_ColorProperty1 = "_Color";
    std::string m_ColorProperty2 = "_RimColor";
    std::string m_ColorProperty3 = "_FlashColor";
    std::vector<Color> m_Colors1, m_Colors2, m_Colors3;  // per material of the object's renderer

    bool Captured() const { return m_Captured; }
    // Moves whenever any object's base colours go: flashes keep copies of them, and colours once
    // captured stay as they are.
    static uint64_t Changes() { return s_Changes; }

    void onStart() override;
    void onDestroy() override;
    static void describe(Type<mbColors>& type);

  private:
    bool m_Captured = false;
    static inline uint64_t s_Changes = 0;
};

class mbFlashColor final : public Component {
    BRAXO_OBJECT(mbFlashColor, Component)
  public:
    std::string m_ColorProperty1 = "_Color";
    std::string m_ColorProperty2 = "_RimColor";
    std::string m_ColorProperty3 = "_FlashColor";
    std::string m_Property4 = "_FlashPower";
    Color m_Color1 = Color::red();
    Color m_Color2 = Color::red();
    Color m_Color3 = Color::red();  // its alpha also scales property 4
    float m_LifeTime = 0.5f;        // seconds
    float m_BlinkCycle = 0.1f;      // seconds of one rise and fall
    bool m_UseColor1 = false;
    bool m_UseColor2 = false;
    bool m_UseColor3 = false;
    bool m_UseCurve = false;
    cTuningCurve m_Curve{{0, 0}, {0.3f, 1}, {1, 0}};
    bool m_RedAction = false;
    bool m_UnscaledTime = false;
    float m_SkipTime = 0;
    Ref<mbColors> m_Colors;
    // The renderers it colours, when battle code flashes a whole body with one component (see
    // FlashRenderers); none: the renderer of its own object.
    std::vector<Ref<Renderer>> m_Targets;

    // Sets every material toward the flash colours by strength r (0 to 1).
    void Apply(float r);

    void onStart() override;
    static void describe(Type<mbFlashColor>& type);

    // Strength of a blink at phase fraction x of a rising or a falling half-cycle.
    static float BlinkStrength(float x, bool rising);

    // The flash that battle code gives every renderer of a body.
    struct cSetting {
        Color color = Color::red();  // all three colours
        bool use1 = false, use2 = false, use3 = false;
        float lifeTime = 0.5f;
        float blinkCycle = 0.1f;
        bool redAction = false;
        // Whether one flash may colour them all (see FlashRenderers); false gives each object its
        // own, for callers that later look for or replace the flash of one part.
        bool shared = true;
    };
    // Flashes every renderer below `root` (itself included) whose object is not named "Shadow", each
    // as a flash of its own object would. When `shared` allows and they all start alike (every
    // object active, with materials, and none or all of them with captured base colours), one
    // flash on `root` colours them all, stepped once a frame instead of once a part; otherwise
    // each object gets its own.
    static void FlashRenderers(GameObject& root, const cSetting& setting);
    // Whether the first renderer below `root` already flashes: a flash of its own object, or one
    // on it or above it (up to `root`) that colours it.
    static bool FirstRendererFlashes(const GameObject& root);

  private:
    Routine BlinkAction();
    Routine CurveAction();
    float Step() const;
    void End();

    // Whether every target's base colours are captured (a gone target counts as done).
    bool ColorsCaptured() const;
    // Works out again what a step writes (m_Writes) from the materials, their shaders and the base
    // colours, for the property names and colours in use.
    void Resolve(const PropertyId (&ids)[4]);
    bool Resolved(const PropertyId (&ids)[4]) const;

    std::vector<Ref<Material>> m_Materials;
    // Per material: the base colours it returns to, and its slot among them.
    std::vector<std::pair<Ref<mbColors>, size_t>> m_Bases;
    PropertyId m_Ids[4];  // of the four property names
    // What a step writes, material after material in the order of m_Materials, and within one its
    // colours 1 to 3 and then its power, as setting them one by one would: each the place of a
    // value in its material's storage, with the base colour that a colour starts from. A step then
    // reads only this and its own fields. Made at the first step, and again once a watched material
    // or the base colours may have changed (see Material::watchedChanges, mbColors::Changes) or
    // the flash's property names or colours in use are others.
    struct Write {
        Vector4* to;
        Color base;
        int what;  // 0 to 2: colour 1 to 3 from `base`; 3: the power
    };
    std::vector<Write> m_Writes;
    struct Basis {
        bool made = false;
        uint64_t materials = 0, bases = 0;
        PropertyId ids[4];
        bool use[3] = {};
    } m_Basis;
};

}  // namespace Braxo::Play
