/*
 * Runs small effect documents through checkEffectRules and compares the first broken rule with the
 * one expected. Each case pairs a document with its message, and an empty message means that the
 * document must pass. Two builders supply the nested documents for beams and mines, while the
 * shorter ones are written out in the table. Passing and failing cases stand side by side to pin
 * down where a limit lies.
 */
#include <gtest/gtest.h>

#include <string>

#include "bake/effect_rules.h"
#include "rule_verdict.h"

namespace Braxo::Bake {
namespace {

// The message of the first broken rule, or empty.
std::string broken(const std::string& yaml) {
    return brokenRule(yaml, "effect.yaml", [](const auto& source) { checkEffectRules(source); });
}

// A beam whose width object starts at `scale`.
std::string beam(const std::string& scale) {
    // The scale is spliced in right after the name, so it must bring its own leading comma: ",
    // scale: 0.04" gives {name: Width, scale: 0.04}. The component names the width object by its
    // path below Beam.
    return "name: Bomb\n"
           "children:\n"
           "  - name: Beam\n"
           "    components:\n"
           "      - {class: Braxo.Play.Eff_Saint, _colliderSeeScale: Laser/Width}\n"
           "    children:\n"
           "      - name: Laser\n"
           "        children:\n"
           "          - {name: Width" +
           scale + "}\n";
}

// A mine of that class, with its blast's sphere on a child.
std::string mine(const std::string& cls, const std::string& fields) {
    // The fields follow the class name directly and need a leading comma as well. The sphere sits
    // on a child, so the rule has to look below the object that holds the component.
    return "name: Mine\ncomponents:\n  - {class: Braxo.Play." + cls + fields +
           "}\nchildren:\n  - name: Blast\n    components:\n      - {class: Braxo.SphereCollider}\n";
}

TEST(EffectRules, WhatTheBattleCannotShow) {
    struct Case {
        std::string yaml, message;
    };
    // The limit itself is refused: 0.04 passes and 0.05 does not. A scale may be a single number
    // or a list, and [0, 1, 1] passes on its first part although the others are 1.
    const Case cases[] = {
        {beam(", scale: [0, 1, 1]"), ""},
        {beam(", scale: 0.04"), ""},
        {beam(", scale: [0.05, 1, 1]"), "must start below 0.05"},
        {beam(""), "must start below 0.05"},  // an unwritten scale is 1
        {"name: Area\ncomponents:\n  - {class: Braxo.Play.Eff_AttackMarkArea}\n", ""},
        {"name: Area\ncomponents:\n  - {class: Braxo.Play.Eff_AttackMarkArea, _playerHitFlashingSpeed: "
         "0.1}\n",
         ""},
        {"name: Mine\nchildren:\n  - name: Sign\n    components:\n"
         "      - {class: Braxo.Play.Eff_MineMapGimmick, _playerHitFlashingSpeed: 0}\n",
         "must be above 0"},
        {mine("Eff_MineMapGimmick", ""), ""},
        {mine("Eff_StealthMineMapGimmick", ", _explotionScale: 0"), "_explotionScale must be above 0"},
        {"name: Mine\ncomponents:\n  - {class: Braxo.Play.Eff_MineMapGimmick}\n", "no sphere collider"},
        {"name: Field\ncomponents:\n  - {class: Braxo.Play.Eff_SlowField, _object: Look, _collider: .}\n",
         ""},
        {"name: Field\ncomponents:\n  - {class: Braxo.Play.Eff_SlowField, _object: Look}\n",
         "_collider is not linked"},
        {"name: Shield\ncomponents:\n  - {class: Braxo.Play.Eff_EnemyBarrier}\n", "_radiusObj is not linked"},
        {"name: Swirl\ncomponents:\n  - {class: Braxo.Play.Eff_Vortex, _effObject: \"\"}\n",
         "_effObject is not linked"},
    };
    for (const Case& c : cases) expectVerdict(c.yaml, broken(c.yaml), c.message);
}

}  // namespace
}  // namespace Braxo::Bake
