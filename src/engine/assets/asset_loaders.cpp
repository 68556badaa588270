// The loaders of the kinds the engine reads by itself: texts, data records, sprite sheets and the
// manifest. Templates and scenes are in template_loader.cpp.
#include "engine/assets/asset_types.h"
#include "engine/assets/content_json.h"
#include "engine/assets/handler_binding.h"
#include "engine/assets/loaders.h"
#include "engine/reflect/record.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace Braxo {

// The roots are the direct children of the holder's transform, given as handles in child order.
// With no holder the list is empty.
std::vector<Ref<GameObject>> SceneAsset::roots() const {
    std::vector<Ref<GameObject>> out;
    if (!m_Holder) return out;
    for (Transform* root : m_Holder->transform().children())
        out.push_back(Ref<GameObject>(&root->gameObject()));
    return out;
}

void registerAssetTypes() {
    registerType<HandlerBinding>();
    registerType<LoadedBundle>();
    registerType<TextAsset>();
    registerType<DataAsset>();
    registerType<SpriteSheetAsset>();
    registerType<ManifestAsset>();
    registerType<SceneAsset>();
}

namespace detail {

namespace {

// A view of the caller's bytes, not a copy, so it must not outlive them.
std::string_view textOf(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// {"kind": "data", "data": {...}} -> the inner value; anything else is the body itself.
const Json& bodyOf(const Json& document) {
    // The size check makes the wrapper exact: {"kind": "clip", "clip": {...}} gives the inner
    // value, while a document with a third key, or one whose kind names no key of its own, comes
    // back whole. The result points into `document`, which has to stay alive while it is used.
    if (document.isObject() && document.size() == 2)
        if (const Json* kind = document.find("kind"); kind && kind->isString())
            if (const Json* body = document.find(kind->asString())) return *body;
    return document;
}

// Links in a data record name other assets of the bundle.
LinkResolver assetLinks(AssetLoadContext& context) {
    // Captures the context by reference, so it can serve only while that load is running. A value
    // that is not a string, or an empty one, gives no link without an error; a name that fails to
    // load is logged by the context.
    return [&context](const FieldInfo&, const Json& written) -> Ref<Object> {
        if (!written.isString() || written.asString().empty()) return {};
        return context.load(written.asString());
    };
}

AdaptedRecord adapt(const TypeInfo& type, const Json& body, AssetLoadContext& context) {
    AdaptedRecord adapted = adaptRecord(type, body, {"class"});
    // Neither an unknown field nor a value that did not fit stops the load: each is logged and the
    // adapted record is still used.
    for (const std::string& field : adapted.unknownFields)
        context.error("class '" + type.name() + "' has no field '" + field + "'");
    for (const std::string& error : adapted.errors) context.error(error);
    return adapted;
}

// Gives none only when the type cannot create an object. An error while reading fields is logged,
// AfterRead is then skipped, and the object is returned with what was read.
std::shared_ptr<Object> readObject(const Json& body, const TypeInfo& type, AssetLoadContext& context) {
    std::shared_ptr<Object> object = type.createObject();
    if (!object) {
        context.error("class '" + type.name() + "' cannot be made by name");
        return nullptr;
    }
    AdaptedRecord adapted = adapt(type, body, context);
    std::string error;
    // readRecord takes an untyped address, so dynamic_cast<void*> supplies the start of the whole
    // object; the address of its Object base may differ under multiple inheritance.
    readRecord(adapted.json, type, dynamic_cast<void*>(object.get()), &error, assetLinks(context));
    // A class may work out what follows from its fields once they are read.
    if (const MethodInfo* after = type.method("AfterRead");
        error.empty() && after && after->parameters.empty())
        after->invoke(dynamic_cast<void*>(object.get()), {});
    if (!error.empty()) context.error(error);
    return object;
}

}  // namespace

// Copies the bytes as they are and checks no format, which is why sounds, fonts and shaders can
// share it with texts.
std::shared_ptr<Object> loadTextAsset(std::span<const std::uint8_t> bytes, AssetLoadContext&) {
    return makeObject<TextAsset>(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// The "class" field decides the result. Without one, or with an unknown or scene class, the asset
// keeps the plain JSON and has no record; an object class becomes the asset itself; any other
// class gives a DataAsset with both the JSON and a filled record. None comes back for bytes that
// are not JSON or an object class that cannot be created.
std::shared_ptr<Object> loadDataAsset(std::span<const std::uint8_t> bytes, AssetLoadContext& context) {
    Json::ParseResult parsed = Json::parse(textOf(bytes));
    if (!parsed.ok()) {
        context.error("not JSON: " + parsed.error);
        return nullptr;
    }
    // A copy, because bodyOf returns a reference into `parsed` and the body is later moved into
    // the asset.
    Json body = bodyOf(parsed.value);
    const Json* className = body.isObject() ? body.find("class") : nullptr;
    if (!className || !className->isString()) return makeObject<DataAsset>(std::move(body), nullptr, nullptr);

    const TypeInfo* type = TypeInfo::find(className->asString());
    if (!type) {
        context.error("unknown class '" + className->asString() + "'");
        return makeObject<DataAsset>(std::move(body), nullptr, nullptr);
    }
    if (type->isA(typeOf<Component>()) || type->isA(typeOf<GameObject>())) {
        context.error("'" + type->name() + "' is a scene class, not a data class");
        return makeObject<DataAsset>(std::move(body), nullptr, nullptr);
    }
    // An engine object class: the asset is that object itself.
    if (type->isObject()) return readObject(body, *type, context);

    AdaptedRecord adapted = adapt(*type, body, context);
    std::shared_ptr<void> record = type->createRecord();
    if (!record) {
        context.error("class '" + type->name() + "' cannot be made by name");
        return makeObject<DataAsset>(std::move(body), nullptr, nullptr);
    }
    std::string error;
    // A read error is logged and the record is kept, so one bad field does not cost the whole
    // asset.
    readRecord(adapted.json, *type, record.get(), &error);
    if (!error.empty()) context.error(error);
    return makeObject<DataAsset>(std::move(body), type, std::move(record));
}

std::shared_ptr<Object> loadSpriteSheet(std::span<const std::uint8_t> bytes, AssetLoadContext& context) {
    std::string error;
    std::optional<SpriteSheet> sheet = SpriteSheet::parse(bytes, error);
    if (!sheet) {
        context.error(error);
        return nullptr;
    }
    std::shared_ptr<Object> texture;
    // The texture is optional. While no texture loader is registered the sheet is made without one
    // and no error is logged; a texture that fails to load is logged by the context, and the sheet
    // is still made.
    if (hasAssetLoader(AssetKind::Texture) && !sheet->texture.empty())
        texture = context.load(sheet->texture).lock();
    return makeObject<SpriteSheetAsset>(std::move(*sheet), std::move(texture));
}

std::shared_ptr<Object> loadManifest(std::span<const std::uint8_t> bytes, AssetLoadContext& context) {
    std::string error;
    std::optional<Manifest> manifest = Manifest::parse(bytes, error);
    if (!manifest) {
        context.error(error);
        return nullptr;
    }
    return makeObject<ManifestAsset>(std::move(*manifest));
}

// Fills every slot but Texture, which stays an empty function: hasAssetLoader answers false for it
// until registerAssetLoader supplies one.
std::array<AssetLoader, kAssetKindCount> defaultAssetLoaders() {
    std::array<AssetLoader, kAssetKindCount> table;
    auto set = [&](AssetKind kind, AssetLoader loader) {
        table[static_cast<size_t>(kind)] = std::move(loader);
    };
    for (AssetKind kind : {AssetKind::Raw, AssetKind::Table, AssetKind::Text, AssetKind::Audio,
                           AssetKind::Shader, AssetKind::Font})
        set(kind, loadTextAsset);
    for (AssetKind kind : {AssetKind::Clip, AssetKind::Particles, AssetKind::Data}) set(kind, loadDataAsset);
    set(AssetKind::SpriteAtlas, loadSpriteSheet);
    set(AssetKind::Manifest, loadManifest);
    set(AssetKind::Template, loadTemplate);
    set(AssetKind::Scene, loadScene);
    return table;
}

}  // namespace detail

// The caller fixes the type here, so a "class" field in the document does not choose it, unlike in
// loadDataAsset.
std::shared_ptr<Object> loadObjectRecord(std::span<const std::uint8_t> bytes, AssetLoadContext& context,
                                         const TypeInfo& type) {
    Json::ParseResult parsed = Json::parse(detail::textOf(bytes));
    if (!parsed.ok()) {
        context.error("not JSON: " + parsed.error);
        return nullptr;
    }
    return detail::readObject(detail::bodyOf(parsed.value), type, context);
}

}  // namespace Braxo
