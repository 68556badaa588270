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
// The mines scale their body by the inverse of the blast's size, and burst through the first sphere
// collider at or below them.
constexpr const char* MINES[] = {"Braxo.Play.Eff_MineMapGimmick", "Braxo.Play.Eff_StealthMineMapGimmick"};
// Links without which a gimmick's effect shows nothing: the slow field sizes its look and sphere only
// when it has both, an enemy shield's body is where its effects and hit sphere go, and the vortex
// spawns copies of its swirl.
struct RequiredLink {
    const char* cls;
    const char* link;
    const char* why;
};
constexpr RequiredLink REQUIRED[] = {
    {"Braxo.Play.Eff_SlowField", "_object", "the field's look is never sized"},
    {"Braxo.Play.Eff_SlowField", "_collider", "the field's sphere is never sized"},
    {"Braxo.Play.Eff_EnemyBarrier", "_radiusObj", "the shield has no body to turn and hit"},
    {"Braxo.Play.Eff_Vortex", "_effObject", "the vortex has no swirl to send out"},
};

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

// Whether the object or one below it carries a sphere collider.
bool hasSphere(const Node& object) {
    if (componentOf(object, "Braxo.SphereCollider")) return true;
    const Node* children = object.find("children");
    if (children && children->isList())
        for (const Node& child : children->items())
            if (child.isMap() && hasSphere(child)) return true;
    return false;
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
    for (const char* cls : MINES)
        if (const Node* mine = componentOf(object, cls)) {
            if (numberIn(mine, "_explotionScale", 1) <= 0)
                failAt(*mine, std::string(cls) + ": _explotionScale must be above 0");
            if (!hasSphere(object))
                failAt(*mine, std::string(cls) + ": no sphere collider at or below it for the blast");
        }
    for (const RequiredLink& rule : REQUIRED)
        if (const Node* effect = componentOf(object, rule.cls)) {
            const Node* link = effect->find(rule.link);
            if (!link || !link->isString() || link->asString().empty())
                failAt(*effect, std::string(rule.cls) + ": " + rule.link + " is not linked, so " + rule.why);
        }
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
