#include "finder.h"

#include <ostream>
#include <set>

#include "engine/base/text.h"
#include "engine/device/system.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_markup.h"

namespace Braxo::Drive {
namespace {

void alertTexts(const Alerts& alerts, std::vector<ShownText>& out) {
    const Alert* alert = alerts.waiting();
    if (!alert) return;
    if (!alert->title.empty()) out.push_back({alert->title, {}});
    if (!alert->message.empty()) out.push_back({alert->message, {}});
    for (const auto& button : alert->buttons) out.push_back({button, {}});
}

// The text as it reads on the screen, its rich-text tags taken out.
std::string plainText(const Text& text) {
    std::string out;
    for (const StyledChar& c : parseMarkup(text.text(), text.supportRichText())) appendUtf8(out, c.c);
    return out;
}

void componentTexts(std::vector<ShownText>& out) {
    for (auto& found : findComponents(Text::staticType())) {
        auto* text = static_cast<Text*>(found.get());
        if (!text || !text->isActiveAndEnabled()) continue;
        std::string shown = plainText(*text);
        if (!shown.empty()) out.push_back({std::move(shown), text->object()});
    }
}

// The live scenes: the loaded ones, and those of objects kept across scenes.
std::vector<Scene*> liveScenes() {
    std::vector<Scene*> scenes = Engine::current().scenes().loadedScenes();
    std::set<Scene*> seen(scenes.begin(), scenes.end());
    for (auto& component : findComponents(Component::staticType(), true)) {
        auto c = component.lock();
        if (!c || !c->object()) continue;
        Scene* scene = c->gameObject().scene();
        if (scene && seen.insert(scene).second) scenes.push_back(scene);
    }
    return scenes;
}

// The topmost camera that shows the point, or failing that the topmost that sees the layer.
std::optional<Vector2> throughCamera(const GameObject& object, std::string& why) {
    auto cameras = Camera::all();
    Vector3 world = object.transform().position();
    std::optional<Vector2> fallback;
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        Camera* camera = it->get();
        if (!camera || !camera->seesLayer(object.layer())) continue;
        Vector3 screen = camera->worldToScreenPoint(world);
        if (screen.z <= 0) continue;
        Vector2 point{screen.x, screen.y};
        if (camera->pixelRect().contains(point)) return point;
        if (!fallback) fallback = point;
    }
    if (!fallback)
        why = "no camera shows " + pathOf(object) + " (layer " + std::to_string(object.layer()) + ")";
    return fallback;
}

void printObject(std::ostream& out, const GameObject& object, int depth) {
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << object.name();
    if (!object.activeSelf()) out << " (inactive)";
    if (object.layer() != 0) out << " layer " << object.layer();
    if (!object.components().empty()) {
        out << " [";
        bool first = true;
        for (auto& component : object.components()) {
            if (component->isDestroyed()) continue;
            out << (first ? "" : ", ") << component->type().shortName();
            if (!component->enabled()) out << " (off)";
            if (auto* text = dynamic_cast<const Text*>(component.get())) out << " \"" << text->text() << "\"";
            first = false;
        }
        out << "]";
    }
    out << "\n";
    for (Transform* child : object.transform().children()) printObject(out, child->gameObject(), depth + 1);
}

}  // namespace

std::optional<Vector2> throughCanvas(const GameObject& object) {
    auto rect = object.getComponent<RectTransform>();
    Canvas* canvas = Canvas::of(object);
    if (!rect || !canvas) return std::nullopt;
    Vector3 corners[4];
    rect->worldCorners(corners);
    return canvas->worldToScreen((corners[0] + corners[2]) * 0.5f);
}

std::vector<ShownText> shownTexts(const Alerts& alerts) {
    std::vector<ShownText> out;
    componentTexts(out);
    alertTexts(alerts, out);
    return out;
}

Ref<GameObject> findObject(const Target& target, const Alerts& alerts) {
    switch (target.kind) {
        case Target::Kind::Path:
        case Target::Kind::Name:
        case Target::Kind::View:
        case Target::Kind::Window:
            return GameObject::find(target.value);
        case Target::Kind::Text:
            for (auto& shown : shownTexts(alerts))
                if (shown.text == target.value && shown.object) return shown.object;
            return {};
        case Target::Kind::Point:
        case Target::Kind::Alert:
            return {};
    }
    return {};
}

bool isPresent(const Target& target, const Alerts& alerts) {
    switch (target.kind) {
        case Target::Kind::Alert:
            return alerts.waiting() != nullptr;
        case Target::Kind::Point:
            return true;
        case Target::Kind::Text:
            for (auto& shown : shownTexts(alerts))
                if (shown.text == target.value) return true;
            return false;
        default:
            return static_cast<bool>(findObject(target, alerts));
    }
}

std::string pathOf(const GameObject& object) {
    std::string path;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        path = "/" + t->gameObject().name() + path;
    return path;
}

std::optional<Vector2> touchPoint(const Target& target, const Alerts& alerts, Vector2 screen,
                                  std::string& why) {
    if (target.kind == Target::Kind::Point) return Vector2{target.x, screen.y - target.y};
    auto object = findObject(target, alerts).lock();
    if (!object) {
        why = target.kind == Target::Kind::Text && isPresent(target, alerts)
                  ? target.describe() + " belongs to the native alert: answer it"
                  : "there is no " + target.describe();
        return std::nullopt;
    }
    if (auto point = throughCanvas(*object)) return point;
    return throughCamera(*object, why);
}

void printTree(std::ostream& out, const GameObject* from) {
    if (from) {
        printObject(out, *from, 0);
        return;
    }
    for (Scene* scene : liveScenes()) {
        out << "scene \"" << scene->name() << "\"\n";
        for (auto& root : scene->rootObjects())
            if (auto object = root.lock()) printObject(out, *object, 1);
    }
}

}  // namespace Braxo::Drive
