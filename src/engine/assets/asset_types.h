// The assets the engine reads from bundles by itself. A template loads as its root GameObject (in
// no scene, so nothing in it runs); the other kinds are these, unless another layer registered a
// loader of its own for the kind.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/manifest.h"
#include "engine/assets/sprite_sheet.h"
#include "engine/base/json.h"
#include "engine/reflect/type.h"

namespace Braxo {

class GameObject;

// The bytes of an entry, and the same bytes as text: tables, texts, shader sources, and any kind
// that has no loader of its own.
class TextAsset final : public Object {
    BRAXO_OBJECT(TextAsset, Object)
  public:
    TextAsset() = default;
    explicit TextAsset(std::vector<std::uint8_t> bytes) : m_Bytes(std::move(bytes)) {}

    const std::vector<std::uint8_t>& bytes() const { return m_Bytes; }
    std::string_view text() const { return {reinterpret_cast<const char*>(m_Bytes.data()), m_Bytes.size()}; }

    static void describe(Type<TextAsset>&) {}

  private:
    std::vector<std::uint8_t> m_Bytes;
};

// A JSON document: a data record of the sources ({"kind": "data", "data": {...}}, whose "class"
// names the reflected record it is read into) or plain JSON. A class that is an engine object
// (not a record) loads as that object itself instead.
class DataAsset final : public Object {
    BRAXO_OBJECT(DataAsset, Object)
  public:
    DataAsset() = default;
    DataAsset(Json json, const TypeInfo* recordType, std::shared_ptr<void> record)
        : m_Json(std::move(json)), m_Type(recordType), m_Record(std::move(record)) {}

    const TypeInfo* recordType() const { return m_Type; }
    // The record, when it is a T (or derives from one); shared, so it outlives the asset.
    template <class T>
    std::shared_ptr<T> record() const {
        if (!m_Type || !m_Type->isA(typeOf<T>())) return nullptr;
        return std::static_pointer_cast<T>(m_Record);
    }

    static void describe(Type<DataAsset>&) {}

  private:
    Json m_Json;
    const TypeInfo* m_Type = nullptr;
    std::shared_ptr<void> m_Record;
};

// The sprites of an atlas as data, and its texture when a texture loader is registered.
class SpriteSheetAsset final : public Object {
    BRAXO_OBJECT(SpriteSheetAsset, Object)
  public:
    SpriteSheetAsset() = default;
    SpriteSheetAsset(SpriteSheet sheet, std::shared_ptr<Object> texture)
        : m_Sheet(std::move(sheet)), m_Texture(std::move(texture)) {}

    const SpriteSheet& sheet() const { return m_Sheet; }
    Ref<Object> texture() const { return m_Texture; }

    static void describe(Type<SpriteSheetAsset>&) {}

  private:
    SpriteSheet m_Sheet;
    std::shared_ptr<Object> m_Texture;  // kept while the sheet is
};

// The bundle manifest carried by the manifest bundle.
class ManifestAsset final : public Object {
    BRAXO_OBJECT(ManifestAsset, Object)
  public:
    ManifestAsset() = default;
    explicit ManifestAsset(Manifest manifest) : m_Manifest(std::move(manifest)) {}

    const Manifest& manifest() const { return m_Manifest; }

    static void describe(Type<ManifestAsset>&) {}

  private:
    Manifest m_Manifest;
};

// A scene's root objects, held as templates under one holder; loading the scene puts copies of
// them in it.
// Makes the content classes (the assets above, loaded bundles, handler bindings) known to creation
// by class name and to the class schema.
void registerAssetTypes();

class SceneAsset final : public Object {
    BRAXO_OBJECT(SceneAsset, Object)
  public:
    SceneAsset() = default;
    explicit SceneAsset(std::shared_ptr<GameObject> holder) : m_Holder(std::move(holder)) {}

    const std::shared_ptr<GameObject>& holder() const { return m_Holder; }
    std::vector<Ref<GameObject>> roots() const;

    static void describe(Type<SceneAsset>&) {}

  private:
    std::shared_ptr<GameObject> m_Holder;
};

}  // namespace Braxo
