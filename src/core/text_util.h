// Small shared services: full-width and half-width characters, the device token and a few
// conversions, rich-text wrappers, copies of templates and deep searches by name.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class Material;
class Shader;
}  // namespace Braxo

namespace Braxo::Common {

// One entry of the width table: a full-width range and the half-width range it maps to. A
// single-character entry maps one character to a whole text (ｶﾞ for ガ).
struct cConvList {
    std::u32string small, large, castSmall, castLarge;
    cConvList(std::u32string small, std::u32string castSmall, std::u32string large = {},
              std::u32string castLarge = {});
    bool isContainRange(char32_t c, bool toFull) const;
    std::u32string getStr(char32_t c, bool toFull) const;
};

class cStringConverter {
  public:
    static const std::vector<cConvList>& ConvList();
    static std::string ConvertToHalfWidth(std::string_view text);
    static std::string ConvertToFullWidth(std::string_view text);
    static std::u32string getConvertChar(char32_t c, bool toFull);
};

}  // namespace Braxo::Common

namespace Braxo::Sys {

class Helper {
  public:
    static constexpr std::string_view UUID_TOKEN = "UUID_Token";
    static constexpr TimeSpan CST{0, 8, 0, 0};

    static bool HasUUIDToken();
    // The stored token, or a new one made and stored. The token is an account-link credential, so
    // the log lines name the event and never the token.
    static std::string GetUUIDToken();
    static void SetUUIDToken(std::string_view token);
    static void GenerateNewUUIDToken();
    // "Android-" and a new random version-4 UUID.
    static std::string GenerateNewUUID();
    static DateTime GetCSTNow();
    static std::map<std::string, int64_t> MakeResultStageInfoDictionary(int64_t stageId);
    static bool ShouldSendRuvoSDKLog(const std::map<std::string, int64_t>& info);
    static Rect ConvertRectOnWideScreen(Rect rect, std::string_view name);
    static float GetRelativeValueOnWideScreen(float value);
    static Vector3 GetRelativeVector3OnWideScreen(Vector3 value);
    // The application's own shader of the same name, else the one given: bundled materials then
    // draw with the shaders built for this device.
    static Ref<Shader> InterceptAndAttachResourceShader(const Ref<Shader>& shader);
    static const Ref<Material>& InterceptMaterialAndAttachResourceShader(const Ref<Material>& material);
    static const std::vector<Ref<Material>>& InterceptMaterialArrayAndAttachResourceShader(
        const std::vector<Ref<Material>>& materials);
};

class cPrefabUtil {
  public:
    // A copy named like the template, under `parent` at its local placement, active as asked;
    // none, with an error line, for no template.
    static Ref<GameObject> Create(const GameObject* prefab, GameObject* parent, bool active);
    // The template from the built-in resources.
    static Ref<GameObject> Create(std::string_view resourcePath, GameObject* parent, bool active);
};

class sFindDeep {
  public:
    // Depth first, the object itself first; inactive objects only when asked.
    static Ref<GameObject> FindDeep(GameObject& object, std::string_view name, bool includeInactive);
};

class cComponentExtensions {
  public:
    // FindDeep from the component's object.
    static Ref<GameObject> FindDeep(Component& component, std::string_view name, bool includeInactive) {
        return sFindDeep::FindDeep(component.gameObject(), name, includeInactive);
    }
};

}  // namespace Braxo::Sys

namespace Braxo::Extension {

class cStringExtension {
  public:
    static std::string Color(std::string_view text, std::string_view colour) { return _color(text, colour); }
    static std::string _color(std::string_view text, std::string_view colour);
    static std::string Blue(std::string_view text) { return _color(text, "blue"); }
    static std::string Red(std::string_view text) { return _color(text, "red"); }
    static std::string Magenta(std::string_view text) { return _color(text, "magenta"); }
    static std::string Green(std::string_view text) { return _color(text, "green"); }
    static std::string Syan(std::string_view text) { return _color(text, "syan"); }
    static std::string Yellow(std::string_view text) { return _color(text, "yellow"); }
    static std::string Size(std::string_view text, int size);
    static std::string Bold(std::string_view text);
    static std::string Italic(std::string_view text);
};

}  // namespace Braxo::Extension

namespace Braxo::Velk {

// The base component of the in-house library, with its object's transform at hand.
class aMb : public Component {
    BRAXO_OBJECT(aMb, Component)
  public:
    static void describe(Type<aMb>&) {}
};

}  // namespace Braxo::Velk
