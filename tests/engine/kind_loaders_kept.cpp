// The kind loaders are one table for the whole program. Tests here put in the drawing layer's,
// sound's or one of their own; what a test put in is taken out again when it ends, so that every
// test starts from the asset store's own loaders, whatever order the tests run in.
#include <gtest/gtest.h>

#include <array>

#include "engine/assets/asset_store.h"

namespace Braxo::Testing {
namespace {

class KindLoadersKept final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        for (int kind = 0; kind < kAssetKindCount; ++kind)
            m_Kept[kind] = assetLoader(static_cast<AssetKind>(kind));
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        for (int kind = 0; kind < kAssetKindCount; ++kind)
            registerAssetLoader(static_cast<AssetKind>(kind), m_Kept[kind]);
    }

    std::array<AssetLoader, kAssetKindCount> m_Kept;
};

// The listener list owns what is added to it.
const bool kKept = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new KindLoadersKept);
    return true;
}();

}  // namespace
}  // namespace Braxo::Testing
