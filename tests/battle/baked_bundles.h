// The sample content's bundles, baked from assets/ on first use and kept open for the whole test
// program, so that each bundle is baked and opened once however many tests read it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/asset_store.h"
#include "kit_bundle.h"

namespace Braxo::Testing {

inline AssetStore& BakedStore() {
    static AssetStore store;
    return store;
}

// The bundle of that name, or none (the test fails) when it cannot be baked or opened.
inline Ref<LoadedBundle> OpenBakedBundle(const std::string& bundle) {
    static std::vector<std::pair<std::string, Ref<LoadedBundle>>> opened;
    for (auto& [name, loaded] : opened)
        if (name == bundle) return loaded;
    std::string error;
    Ref<LoadedBundle> loaded =
        BakedStore().open(Shot::bakeBundle(BRAXO_SOURCE_DIR "/assets", bundle).bytes, error);
    EXPECT_TRUE(loaded) << bundle << ": " << error;
    if (loaded) opened.emplace_back(bundle, loaded);
    return loaded;
}

}  // namespace Braxo::Testing
