/*
 * Turns a script's target into an object, a yes or no on its presence, or a point to touch, and
 * explains in words why a target cannot be seen. Texts come from three places: text components,
 * the native alert and the developer overlay; alert texts carry no object, which is how the
 * lookups tell them apart. Visibility of canvas objects is settled in one function that checks
 * group alpha, then masks, then the screen edges, and both touching and the seen check build on
 * the rectangle it leaves. Objects outside a canvas are placed through the cameras instead.
 * Nothing is cached, so each answer holds only for the moment of the call.
 */
#include "finder.h"

#include <algorithm>
#include <ostream>
#include <set>

#include "engine/base/text.h"
#include "engine/device/system.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "engine/ui/overlay_gui.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_markup.h"

namespace Braxo::Drive {
namespace {

void alertTexts(const Alerts& alerts, std::vector<ShownText>& out) {
    const Alert* alert = alerts.waiting();
    if (!alert) return;
    // The empty object reference marks a text of the alert. findObject() passes over such texts,
    // isPresent() accepts them, and touchPoint() refuses them.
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
        // Only inactive and disabled texts are dropped here. A text may still be faded, masked or
        // off the screen, so callers test drawn() themselves.
        if (!text || !text->isActiveAndEnabled()) continue;
        std::string shown = plainText(*text);
        if (!shown.empty()) out.push_back({std::move(shown), text->object()});
    }
}

Rect screenRectOf(const RectTransform& rect, const Canvas& canvas) {
    Vector3 corners[4];
    rect.worldCorners(corners);
    Vector2 a = canvas.worldToScreen(corners[0]), b = canvas.worldToScreen(corners[2]);
    // Corners 0 and 2 are opposite each other; sorting them keeps the width and height from going
    // negative when the object is mirrored.
    return Rect::minMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

Rect overlap(Rect a, Rect b) {
    // Rectangles that do not meet give a size of zero, not a negative one: 0 to 10 against 20 to
    // 30 gives x from 20 to 20.
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect::minMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// Whether a rectangle shows inside another: some area of it, or for a rectangle without area
// (a point or a line), its centre.
bool showsIn(Rect rect, Rect within) {
    if (rect.width > 0 && rect.height > 0) return rect.overlaps(within);
    // Here the edges count as inside, so a point exactly on the border still shows.
    Vector2 c = rect.center();
    return c.x >= within.xMin() && c.x <= within.xMax() && c.y >= within.yMin() && c.y <= within.yMax();
}

// The object at or above this one whose canvas group is at alpha 0, for the report.
std::string faintGroupAbove(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const GameObject& at = t->gameObject();
        bool ignoresParents = false;
        for (auto& component : at.components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (!group || component->isDestroyed() || !group->enabled()) continue;
            if (group->alpha() <= 0) return pathOf(at);
            ignoresParents = ignoresParents || group->ignoreParentGroups();
        }
        // Tested after all components of the object, since a group that ignores its parents cuts
        // off those above it but still counts itself.
        if (ignoresParents) break;
    }
    return pathOf(object);
}

// Why a player cannot see a UI object now, or empty when it is drawn. An object is drawn when the
// canvas groups above it leave it some alpha, the masks above it leave some of it, and some of it
// lies on the screen; `shows` then gets the part that shows, in pixels from the lower left.
std::string unseenReason(const GameObject& object, Vector2 screen, Rect* shows) {
    auto* rect = object.getComponent<RectTransform>().get();
    Canvas* canvas = Canvas::of(object);
    // Empty here means "not a canvas object", not "visible", and `shows` is left untouched.
    // Callers that use the rectangle must check throughCanvas() as well.
    if (!rect || !canvas) return {};
    if (CanvasGroup::alphaOf(object) <= 0)
        return "not drawn: the canvas group of " + faintGroupAbove(object) + " is at alpha 0";
    const Rect own = screenRectOf(*rect, *canvas);
    Rect visible = own;
    // A mask clips what lies below its object, not the object itself.
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
        const GameObject& above = t->gameObject();
        auto mask = above.getComponent<Mask>();
        auto* masking = above.getComponent<RectTransform>().get();
        if (!mask || !mask->enabled() || !masking) continue;
        Rect clip = screenRectOf(*masking, *canvas);
        // Tested against what the nearer masks left. An object from 0 to 100 under masks of 0 to
        // 40 and 60 to 100 meets both, but after the first only 0 to 40 remains, which lies
        // outside the second.
        if (!showsIn(visible, clip)) return "not drawn: it lies outside the mask of " + pathOf(above);
        // A point or line has no area to cut, so it stays as it is and goes on being judged by its
        // centre.
        if (visible.width > 0 && visible.height > 0) visible = overlap(visible, clip);
    }
    const Rect whole = Rect::minMax(0, 0, screen.x, screen.y);
    if (!showsIn(visible, whole)) return "not drawn: it lies off the screen";
    if (visible.width > 0 && visible.height > 0) visible = overlap(visible, whole);
    if (shows) *shows = visible;
    return {};
}

Vector2 screenSize() {
    return {static_cast<float>(detail::screenWidth()), static_cast<float>(detail::screenHeight())};
}

bool drawn(const GameObject& object) {
    return unseenReason(object, screenSize(), nullptr).empty();
}

// The live scenes: the loaded ones, and those of objects kept across scenes.
std::vector<Scene*> liveScenes() {
    std::vector<Scene*> scenes = Engine::current().scenes().loadedScenes();
    // The set starts with the loaded scenes, so a scene is added only once however many of its
    // components turn up.
    std::set<Scene*> seen(scenes.begin(), scenes.end());
    for (auto& component : findComponents(Component::staticType(), true)) {
        auto c = component.lock();
        if (!c || !c->object()) continue;
        Scene* scene = c->gameObject().scene();
        if (scene && seen.insert(scene).second) scenes.push_back(scene);
    }
    return scenes;
}

// The point of the topmost camera that sees the object's layer and shows its position.
std::optional<Vector2> throughCamera(const GameObject& object, std::string& why) {
    auto cameras = Camera::all();
    Vector3 world = object.transform().position();
    bool seen = false;
    // Walked from the back, because the last camera is taken as the topmost.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        Camera* camera = it->get();
        if (!camera || !camera->seesLayer(object.layer())) continue;
        Vector3 screen = camera->worldToScreenPoint(world);
        // A depth of zero or less lies behind the camera, where the projected x and y mean
        // nothing.
        if (screen.z <= 0) continue;
        Vector2 point{screen.x, screen.y};
        if (camera->pixelRect().contains(point)) return point;
        // Reached when a camera sees the layer and has the object in front of it, but outside its
        // part of the screen. This picks between the two reasons below.
        seen = true;
    }
    // A touch off every camera's part of the screen reaches nothing.
    why = seen ? pathOf(object) + " is not drawn: it lies off the screen"
               : "no camera shows " + pathOf(object) + " (layer " + std::to_string(object.layer()) + ")";
    return std::nullopt;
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
            // Cleared only after a component is printed, so a destroyed one at the front leaves no
            // stray comma.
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
    // The midpoint of two opposite corners is the centre of the rectangle, wherever its pivot is.
    // It is not clipped, so it can lie off the screen.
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
            // Found by name or path alone, with no check that it is drawn; only the text search
            // below asks for that.
            return GameObject::find(target.value);
        case Target::Kind::Text:
            for (auto& shown : shownTexts(alerts)) {
                // When the same text is there twice, a hidden copy is passed over and the first
                // drawn one is returned.
                if (shown.text != target.value || !shown.object) continue;
                if (auto object = shown.object.lock(); object && drawn(*object)) return shown.object;
            }
            return {};
        case Target::Kind::Point:
        case Target::Kind::Alert:
            return {};
    }
    return {};
}

// A text of the developer tools' immediate-mode overlay, where some of it shows.
std::optional<Rect> overlayText(std::string_view text) {
    for (const auto& placed : OverlayGui::placedTexts())
        if (placed.text == text) return placed.shows;
    return std::nullopt;
}

bool isPresent(const Target& target, const Alerts& alerts) {
    switch (target.kind) {
        case Target::Kind::Alert:
            return alerts.waiting() != nullptr;
        case Target::Kind::Point:
            return true;
        case Target::Kind::Text:
            for (auto& shown : shownTexts(alerts)) {
                if (shown.text != target.value) continue;
                auto object = shown.object.lock();
                // A text without an object belongs to the alert and counts as shown. A text with
                // one counts only while it is drawn, and if none does, the overlay is asked.
                if (!object || drawn(*object)) return true;
            }
            return overlayText(target.value).has_value();
        default:
            return static_cast<bool>(findObject(target, alerts));
    }
}

std::optional<Rect> seenRect(const GameObject& object, Vector2 screen, std::string& why) {
    // Must come first: for an object without a canvas unseenReason() finds nothing wrong and never
    // fills the rectangle.
    if (!throughCanvas(object)) {
        why = pathOf(object) + " is no object of a canvas";
        return std::nullopt;
    }
    Rect shows;
    if (std::string unseen = unseenReason(object, screen, &shows); !unseen.empty()) {
        why = pathOf(object) + " is " + unseen;
        return std::nullopt;
    }
    return shows;
}

std::string pathOf(const GameObject& object) {
    std::string path;
    // Climbs from the object to its root and puts each name in front, so Button under Panel under
    // Root reads /Root/Panel/Button.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        path = "/" + t->gameObject().name() + path;
    return path;
}

std::optional<Vector2> touchPoint(const Target& target, const Alerts& alerts, Vector2 screen,
                                  std::string& why) {
    // Script points count y from the top and the result counts from the bottom: y 100 on a screen
    // 1080 high gives 980. The point is not checked against the screen.
    if (target.kind == Target::Kind::Point) return Vector2{target.x, screen.y - target.y};
    auto object = findObject(target, alerts).lock();
    // True when the waiting alert shows this very text. The overlay is then not tried, and the
    // caller is told to answer the alert instead.
    const bool ofAlert = target.kind == Target::Kind::Text && [&] {
        for (auto& shown : shownTexts(alerts))
            if (!shown.object && shown.text == target.value) return true;
        return false;
    }();
    if (!object && !ofAlert && target.kind == Target::Kind::Text)
        if (auto placed = overlayText(target.value))
            return Vector2{placed->center().x, screen.y - placed->center().y};
    if (!object) {
        why = target.kind == Target::Kind::Text && isPresent(target, alerts)
                  ? target.describe() + " belongs to the native alert: answer it"
                  : "there is no " + target.describe();
        // A text that exists but is not drawn was not found above. This names the object that
        // holds it and why it is hidden, in place of the reason just set.
        if (target.kind == Target::Kind::Text)
            for (auto& shown : shownTexts(alerts))
                if (auto unseen = shown.object.lock(); unseen && shown.text == target.value) {
                    why = target.describe() + " on " + pathOf(*unseen) + " is " +
                          unseenReason(*unseen, screen, nullptr);
                    break;
                }
        return std::nullopt;
    }
    Rect shows;
    if (std::string unseen = unseenReason(*object, screen, &shows); !unseen.empty()) {
        why = pathOf(*object) + " is " + unseen;
        return std::nullopt;
    }
    // The centre of the part that shows, not of the whole object: a button from 0 to 200 that a
    // mask cuts to 0 to 50 is touched at 25, not at 100.
    if (throughCanvas(*object)) return shows.center();
    return throughCamera(*object, why);
}

void printTree(std::ostream& out, const GameObject* from) {
    if (from) {
        printObject(out, *from, 0);
        return;
    }
    // Without a starting object each live scene gets a heading line, and its roots are printed one
    // level in.
    for (Scene* scene : liveScenes()) {
        out << "scene \"" << scene->name() << "\"\n";
        for (auto& root : scene->rootObjects())
            if (auto object = root.lock()) printObject(out, *object, 1);
    }
}

}  // namespace Braxo::Drive
