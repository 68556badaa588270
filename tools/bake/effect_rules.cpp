#include "bake/effect_rules.h"

#include <string>

#include "bake/rule_queries.h"

namespace Braxo::Bake {

namespace {

constexpr const char* SAINT = "Braxo.Play.Eff_Saint";
// The beam's capsule comes on only once its animated width has been below this and grown past it.
constexpr double SAINT_WIDTH_OFF = 0.05;
// The warning areas and mines blink at a speed they divide by.
constexpr const char* FLASHING[] = {"Braxo.Play.Eff_AttackMarkArea", "Braxo.Play.Eff_MineMapGimmick",
                                    "Braxo.Play.Eff_StealthMineMapGimmick"};

// The object a link written as a path of child names ("Laser/Width", "." itself) names below
// `from`; null for any other form of link or a name that is not there.
const Node* below(const Node& from, const std::string& path) {
    if (path == ".") return &from;
    const Node* at = &from;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string name =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (name.empty() || name == "." || name == "..") return nullptr;
        const Node* children = at->find("children");
        const Node* next = nullptr;
        if (children && children->isList())
            for (const Node& child : children->items()) {
                const Node* n = child.isMap() ? child.find("name") : nullptr;
                if (n && n->isScalar() && n->text() == name) {
                    next = &child;
                    break;
                }
            }
        if (!next) return nullptr;
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

// The x of an object's own scale: one number or a list, 1 when none is written.
double scaleX(const Node& object) {
    const Node* scale = object.find("scale");
    if (scale && scale->isList()) scale = scale->items().empty() ? nullptr : &scale->items().front();
    if (!scale || !(scale->type() == Node::Type::Int || scale->type() == Node::Type::Float)) return 1;
    return scale->asFloat();
}

void checkObject(const Node& object) {
    if (const Node* saint = componentOf(object, SAINT)) {
        const Node* link = saint->find("_colliderSeeScale");
        const Node* width = link && link->isString() ? below(object, link->asString()) : nullptr;
        if (width && scaleX(*width) >= SAINT_WIDTH_OFF)
            failAt(*saint,
                   "the beam's width (_colliderSeeScale) must start below 0.05, or its capsule never "
                   "comes on and the beam never hurts");
    }
    for (const char* cls : FLASHING)
        if (const Node* area = componentOf(object, cls))
            if (numberIn(area, "_playerHitFlashingSpeed", 1) <= 0)
                failAt(*area, std::string(cls) + ": _playerHitFlashingSpeed must be above 0");
    const Node* children = object.find("children");
    if (children && children->isList())
        for (const Node& child : children->items())
            if (child.isMap()) checkObject(child);
}

}  // namespace

void checkEffectRules(const Node& object) {
    checkObject(object);
}

}  // namespace Braxo::Bake
