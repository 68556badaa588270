#include "engine/assets/content_json.h"

#include "engine/base/text.h"

namespace Braxo::detail {

namespace {

struct Adapter {
    AdaptedRecord& out;

    void fields(const TypeInfo& type, Json& object, const std::string& path);
    void value(const FieldType& type, Json& value, const std::string& path);
    Json handler(const Json& written, const std::string& path);
};

// The member names of a group of numbers, in the order content lists them.
std::vector<const char*> groupNames(FieldKind kind) {
    switch (kind) {
        case FieldKind::Vector2:
            return {"x", "y"};
        case FieldKind::Vector3:
            return {"x", "y", "z"};
        case FieldKind::Vector4:
        case FieldKind::Quaternion:
            return {"x", "y", "z", "w"};
        case FieldKind::Color:
        case FieldKind::Color32:
            return {"r", "g", "b", "a"};
        case FieldKind::Rect:
            return {"x", "y", "width", "height"};
        default:
            return {};
    }
}

void Adapter::fields(const TypeInfo& type, Json& object, const std::string& path) {
    if (!object.isObject()) return;  // readRecord says what is wrong
    for (auto& [key, member] : object.members()) {
        const FieldInfo* field = type.field(key);
        if (field) value(*field->type, member, path.empty() ? key : path + "." + key);
    }
}

void Adapter::value(const FieldType& type, Json& v, const std::string& path) {
    switch (type.kind) {
        case FieldKind::Vector2:
        case FieldKind::Vector3:
        case FieldKind::Vector4:
        case FieldKind::Quaternion:
        case FieldKind::Color:
        case FieldKind::Color32:
        case FieldKind::Rect: {
            if (v.isString() && (type.kind == FieldKind::Color || type.kind == FieldKind::Color32)) {
                std::optional<Color> c = parseHtmlColor(v.asString());
                if (!c) {
                    out.errors.push_back(path + ": '" + v.asString() + "' is not a colour");
                    return;
                }
                float scale = type.kind == FieldKind::Color32 ? 255.0f : 1.0f;
                Json object = Json::object();
                float parts[] = {c->r, c->g, c->b, c->a};
                const char* names[] = {"r", "g", "b", "a"};
                for (int i = 0; i < 4; ++i) {
                    float x = parts[i] * scale;
                    if (type.kind == FieldKind::Color32)
                        object.set(names[i], static_cast<int64_t>(x + 0.5f));
                    else
                        object.set(names[i], x);
                }
                v = std::move(object);
                return;
            }
            if (!v.isArray()) return;
            std::vector<const char*> names = groupNames(type.kind);
            if (v.size() > names.size()) {
                out.errors.push_back(path + ": at most " + std::to_string(names.size()) + " numbers");
                return;
            }
            Json object = Json::object();
            for (size_t i = 0; i < v.size(); ++i) object.set(names[i], v[i]);
            v = std::move(object);
            return;
        }
        case FieldKind::Record:
            if (type.target() == &typeOf<HandlerBinding>() && v.isObject() && v.contains("method")) {
                v = handler(v, path);
                return;
            }
            fields(*type.target(), v, path);
            return;
        case FieldKind::Shared:
            fields(*type.target(), v, path);
            return;
        case FieldKind::Optional:
            value(*type.element, v, path);
            return;
        case FieldKind::List:
            if (v.isArray())
                for (size_t i = 0; i < v.size(); ++i)
                    value(*type.element, v.elements()[i], path + "[" + std::to_string(i) + "]");
            return;
        default:
            return;
    }
}

Json Adapter::handler(const Json& written, const std::string& path) {
    HandlerBinding binding;
    binding.method = written["method"].asString();
    if (const Json* target = written.find("target"); target && target->isString())
        binding.target = target->asString();
    if (const Json* args = written.find("args")) {
        if (args->isArray()) {
            if (args->size() > 1) out.errors.push_back(path + ": a handler takes one argument at most");
            if (args->size() > 0) binding.argument = args->elements().front().dump();
        } else if (!args->isNull()) {
            binding.argument = args->dump();
        }
    }
    if (binding.method.empty()) out.errors.push_back(path + ": a handler needs a method");
    out.handlers.push_back(binding);
    Json record = Json::object();
    record.set("target", binding.target);
    record.set("method", binding.method);
    record.set("argument", binding.argument);
    return record;
}

}  // namespace

AdaptedRecord adaptRecord(const TypeInfo& type, const Json& written,
                          std::initializer_list<std::string_view> skip) {
    AdaptedRecord out;
    out.json = Json::object();
    if (!written.isObject()) {
        out.errors.push_back("expected an object");
        return out;
    }
    Adapter adapter{out};
    for (const auto& [key, member] : written.members()) {
        if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
        const FieldInfo* field = type.field(key);
        if (!field) {
            out.unknownFields.push_back(key);
            continue;
        }
        Json v = member;
        adapter.value(*field->type, v, key);
        out.json.set(key, std::move(v));
    }
    return out;
}

}  // namespace Braxo::detail
