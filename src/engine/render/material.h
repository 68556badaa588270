// Materials: a shader and the values of its named properties ("_Color", "_MainTex", "_RimPower"...).
// A renderer's own copy is made when game code asks for the renderer's material; a material set as
// shared stays shared by everyone who uses it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/type.h"
#include "engine/render/property_id.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Braxo {

class Material final : public Object {
    BRAXO_OBJECT(Material, Object)
  public:
    Material() = default;
    ~Material() override;

    // A material of that shader with the shader's defaults; with no shader, "Braxo/Unlit".
    static std::shared_ptr<Material> create(Ref<Shader> shader = {});
    static std::shared_ptr<Material> create(std::string_view shaderName);
    // A copy with every property value, shader, queue and name of `other`.
    static std::shared_ptr<Material> copy(const Material& other);

    const Ref<Shader>& shader() const { return m_Shader; }
    // Keeps every value set so far; properties of the new shader that were never set show its
    // defaults.
    void setShader(Ref<Shader> shader);
    // The queue of the shader unless one was set (-1 returns to the shader's).
    int renderQueue() const;
    void setRenderQueue(int queue) { m_Queue = queue; }

    // Whether the shader declares the property; a value set under any other name does not count.
    bool hasProperty(PropertyId name) const;

    Color color(PropertyId name = MaterialProperty::Color) const;
    void setColor(PropertyId name, Color value);
    void setColor(Color value) { setColor(MaterialProperty::Color, value); }
    float getFloat(PropertyId name) const;
    void setFloat(PropertyId name, float value);
    Vector4 vector(PropertyId name) const;
    void setVector(PropertyId name, Vector4 value);
    // The texture of a property, or none when unset (drawing then uses the shader's default).
    Ref<Texture> texture(PropertyId name = MaterialProperty::MainTex) const;
    void setTexture(PropertyId name, const Ref<Texture>& texture);
    void setTexture(const Ref<Texture>& texture) { setTexture(MaterialProperty::MainTex, texture); }
    Vector2 textureScale(PropertyId name = MaterialProperty::MainTex) const;
    void setTextureScale(PropertyId name, Vector2 scale);
    Vector2 textureOffset(PropertyId name = MaterialProperty::MainTex) const;
    void setTextureOffset(PropertyId name, Vector2 offset);

    // Takes every property value of `other` that this material's shader declares (all of them when
    // `all`), keeping its own shader.
    void copyPropertiesFrom(const Material& other, bool all = false);

    struct PropertyValue {
        std::string name;
        PropertyId id;  // of the name
        PropertyKind kind = PropertyKind::Float;
        Vector4 value;  // a texture's scale (x, y) and offset (z, w)
        std::shared_ptr<Texture> texture;
    };
    // Values set on this material, in the order first set.
    const std::vector<PropertyValue>& values() const { return m_Values; }
    // A value set here, or none.
    const PropertyValue* value(PropertyId name) const;

    // The storage of a value, made as the first set of that kind would make it (with the shader's
    // default), for code that writes the same values every frame. Writing {r, g, b, a} there is
    // setColor, {v, 0, 0, 0} is setFloat. Its address is good while `watchedChanges` has not moved
    // since, once the material is watched.
    Vector4& valueStorage(PropertyId name, PropertyKind kind) { return slot(name, kind).value; }
    // Marks the material as one whose values' addresses are kept: from then on its changes count
    // in `watchedChanges`. A copy is not watched.
    void watch() { m_Watched = true; }
    // Moves whenever a watched material adds a value (its storage may move), takes another shader or
    // is freed. A material destroyed and still held is drawn by no one and reached by no handle, so
    // writes into it change nothing seen.
    static uint64_t watchedChanges();

    static void describe(Type<Material>&) {}

  private:
    // The place of a value set here in m_Values, or -1.
    int find(PropertyId name) const;
    PropertyValue& slot(PropertyId name, PropertyKind kind);
    Vector4 read(PropertyId name, Vector4 fallback) const;

    Ref<Shader> m_Shader;
    int m_Queue = -1;
    std::vector<PropertyValue> m_Values;
    // Where the values of the engine's own properties sit in m_Values, -1 where none is set: drawing
    // reads them for every thing it draws, and a look straight at the value is one memory read
    // instead of a walk through all of them.
    std::array<int16_t, PropertyId::kKnown> m_KnownAt{-1, -1, -1, -1, -1, -1};
    bool m_Watched = false;
};

}  // namespace Braxo
