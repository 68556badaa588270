/*
 * Plans the bake for one named bundle, builds the planned items in order and writes them into one
 * block of bytes, with a digest made from the recipes rather than from those bytes.
 */
#include "kit_bundle.h"

#include <algorithm>
#include <stdexcept>

#include "bake/bundle_writer.h"
#include "bake/md5.h"
#include "bake/plan.h"

namespace Braxo::Shot {

BakedBundle bakeBundle(const std::filesystem::path& assets, const std::string& bundle) {
    Bake::Plan plan = Bake::makePlan(Bake::Sources(assets), nullptr, &bundle);
    auto found = plan.bundles.find(bundle);
    if (found == plan.bundles.end()) throw std::runtime_error("nothing goes into a bundle '" + bundle + "'");
    const Bake::BundlePlan& recipe = found->second;
    std::vector<std::string> recipes;
    std::vector<Bake::BundleItem> items;
    for (const Bake::PlannedItem& item : recipe.items) {
        recipes.push_back(item.recipe);
        for (Bake::BundleItem& made : item.build()) items.push_back(std::move(made));
    }
    // Sorted so that the digest does not depend on the order of the plan, while the items keep
    // that order in the bundle.
    std::sort(recipes.begin(), recipes.end());
    std::string all = bundle;
    for (const std::string& r : recipes) all += "\n" + r;
    return {Bake::writeBundle(bundle, recipe.depends, std::move(items)), Bake::md5Hex(all)};
}

}  // namespace Braxo::Shot
