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

TEST(EffectRules, WhatTheBattleCannotShow) {
    struct Case {
        std::string yaml, message;
    };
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
    };
    for (const Case& c : cases) expectVerdict(c.yaml, broken(c.yaml), c.message);
}

}  // namespace
}  // namespace Braxo::Bake
