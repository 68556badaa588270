/*
 * Rewrites JSON as content writes it into the plain shape a record is read from, guided by the
 * reflected type of each field. adaptRecord passes a copy of each known top-level member to
 * Adapter::value, which turns number lists and colour strings into objects with named members, and
 * handlers into binding records or event calls, recursing through records, lists and optional
 * fields. Errors and found handlers gather in one AdaptedRecord that the Adapter refers to; an
 * error does not stop the walk, so one pass can report several.
 */
#include "engine/assets/content_json.h"

#include "engine/base/text.h"

namespace Braxo::detail {

namespace {

// Refers to the caller's result, so it must not outlive it. The path given to the methods names
// the place for messages, as in 'waves[2].color'.
struct Adapter {
    AdaptedRecord& out;

    void fields(const TypeInfo& type, Json& object, const std::string& path);
    void value(const FieldType& type, Json& value, const std::string& path);
    HandlerBinding binding(const Json& written, const std::string& path);
    Json handler(const Json& written, const std::string& path);
    Json eventCalls(const Json& written, const TypeInfo& callType, const std::string& path);
};

bool isHandler(const Json& v) {
    return v.isObject() && v.contains("method");
}

// One item without a method disqualifies the whole list, and an empty list does not count either;
// such values are then treated as ordinary fields.
bool isHandlerList(const Json& v) {
    if (!v.isArray() || v.size() == 0) return false;
    for (const Json& item : v.elements())
        if (!isHandler(item)) return false;
    return true;
}

// An event record lists its calls in a field "calls" whose records have a "target" link and a
// "method"; the type of those records, or none.
const TypeInfo* eventCallType(const TypeInfo& type) {
    const FieldInfo* calls = type.field("calls");
    if (!calls || calls->type->kind != FieldKind::List || calls->type->element->kind != FieldKind::Record)
        return nullptr;
    const TypeInfo* call = calls->type->element->target();
    const FieldInfo* target = call->field("target");
    const FieldInfo* method = call->field("method");
    if (!target || target->type->kind != FieldKind::Link || !method ||
        method->type->kind != FieldKind::String)
        return nullptr;
    return call;
}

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
    // Values are rewritten in place. A key the type lacks stays untouched and is not reported
    // here; only the top level, in adaptRecord, collects unknown fields.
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
                // Color32 channels are scaled by 255 and rounded: 0.5 becomes 127.5, and adding
                // 0.5 before the cast gives 128. Color keeps the float.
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
            // Objects already have named members and pass unchanged. A short list sets just the
            // leading ones: [1, 2] for a Vector3 becomes {x: 1, y: 2} with no z.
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
            // The handler forms are tried before fields(), which would take 'method' and 'args'
            // for plain members. An event written out with 'calls' and no 'method' matches neither
            // test and is walked as a record.
            if (type.target() == &typeOf<HandlerBinding>() && isHandler(v)) {
                v = handler(v, path);
                return;
            }
            if (const TypeInfo* call = eventCallType(*type.target());
                call && (isHandler(v) || isHandlerList(v))) {
                v = eventCalls(v, *call, path);
                return;
            }
            fields(*type.target(), v, path);
            return;
        case FieldKind::Shared:
            fields(*type.target(), v, path);
            return;
        case FieldKind::Optional:
            // A null goes to the inner type as well and comes back unchanged, since no case there
            // rewrites null.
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

// Serves both handler and eventCalls. The binding is added to out.handlers even when an error was
// reported for it.
HandlerBinding Adapter::binding(const Json& written, const std::string& path) {
    HandlerBinding binding;
    binding.method = written["method"].asString();
    if (const Json* target = written.find("target"); target && target->isString())
        binding.target = target->asString();
    if (const Json* args = written.find("args")) {
        if (args->isArray()) {
            // A longer list is an error, yet its first element is still taken. The argument is
            // kept as JSON text, so a string keeps its quotes; an empty list or null leaves it
            // unset.
            if (args->size() > 1) out.errors.push_back(path + ": a handler takes one argument at most");
            if (args->size() > 0) binding.argument = args->elements().front().dump();
        } else if (!args->isNull()) {
            binding.argument = args->dump();
        }
    }
    if (binding.method.empty()) out.errors.push_back(path + ": a handler needs a method");
    out.handlers.push_back(binding);
    return binding;
}

Json Adapter::handler(const Json& written, const std::string& path) {
    HandlerBinding b = binding(written, path);
    // The argument stays JSON text in this form, whereas eventCalls parses it into a typed field.
    Json record = Json::object();
    record.set("target", b.target);
    record.set("method", b.method);
    record.set("argument", b.argument);
    return record;
}

// Each handler becomes one call of the event. Its target is written for the link resolver as the
// object's path and the method, so that it links to the component that has the method; its
// argument picks the argument kind by the enumeration's names ("Int", "Float", "String", "Bool")
// and sets the matching "intArgument" (and so on) field.
Json Adapter::eventCalls(const Json& written, const TypeInfo& callType, const std::string& path) {
    Json calls = Json::array();
    // Lets a lone handler and a list share the loop. The reference below may point at this array,
    // so it has to live as long as the loop.
    const Json::Array single{written};
    const Json::Array& handlers = written.isArray() ? written.elements() : single;
    for (size_t i = 0; i < handlers.size(); ++i) {
        std::string at = written.isArray() ? path + "[" + std::to_string(i) + "]" : path;
        HandlerBinding b = binding(handlers[i], at);
        Json target = Json::object();
        target.set("path", b.target);
        target.set("method", b.method);
        Json call = Json::object();
        call.set("target", std::move(target));
        call.set("method", b.method);
        if (!b.argument.empty()) {
            // Parsing the dumped text gives the value back with its type, so a quoted 5 is still a
            // string.
            Json argument = Json::parse(b.argument).value;
            // `{object: PATH}` passes an object of the template, or the component of it that the
            // method takes, found from the event's own object as a target is.
            if (argument.isObject()) {
                const Json* object = argument.find("object");
                if (argument.size() == 1 && object && object->isString() &&
                    callType.field("objectArgument")) {
                    call.set("argument", "Object");
                    call.set("objectArgument", object->asString());
                } else {
                    out.errors.push_back(at + ": an object argument is written {object: PATH}, not " +
                                         b.argument);
                }
                // An object argument ends here, past the kind matching below. After an error the
                // call is still added, without its argument.
                calls.push(std::move(call));
                continue;
            }
            // Integers are tested before numbers at large, so 3 is an Int and 3.5 a Float. A list
            // or null matches none and is reported below.
            const char* kind = argument.isBool()      ? "Bool"
                               : argument.isInteger() ? "Int"
                               : argument.isNumber()  ? "Float"
                               : argument.isString()  ? "String"
                                                      : nullptr;
            // Lowers the first letter and adds the suffix: 'Int' gives 'i' + 'nt' + 'Argument',
            // the field 'intArgument'.
            std::string field =
                kind ? std::string(1, char(kind[0] - 'A' + 'a')) + (kind + 1) + "Argument" : "";
            const FieldInfo* argumentKind = callType.field("argument");
            if (!kind || !callType.field(field) || !argumentKind ||
                argumentKind->type->kind != FieldKind::Enum) {
                out.errors.push_back(at + ": this event takes no argument like " + b.argument);
            } else {
                call.set("argument", kind);
                call.set(field, std::move(argument));
            }
        }
        calls.push(std::move(call));
    }
    Json event = Json::object();
    event.set("calls", std::move(calls));
    return event;
}

}  // namespace

// Skipped keys are neither copied nor reported; unknown ones are listed and left out, so the
// resulting JSON holds only fields the type has. Input that is not an object gives an empty object
// and one error.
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
        // The input is const and value() rewrites in place, so it works on a copy. The copy is
        // stored even when value() reported an error.
        Json v = member;
        adapter.value(*field->type, v, key);
        out.json.set(key, std::move(v));
    }
    return out;
}

}  // namespace Braxo::detail
