// Handler targets written from the top of a scene: "/Board" is the root named Board.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "bake/bake.h"
#include "bake/error.h"

namespace Braxo {
namespace {

namespace fs = std::filesystem;

// Each test gets a directory of its own, with the assets to bake and room for the output, and it
// is removed afterwards.
class HandlerTarget : public ::testing::Test {
  protected:
    void SetUp() override {
        // A writable array, because mkdtemp puts the name it chose in place of the X's.
        char pattern[] = "/tmp/braxo-handler-test-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        m_Root = pattern;
        fs::create_directories(m_Root / "assets");
    }
    void TearDown() override { fs::remove_all(m_Root); }
    void bakeScene(const std::string& target) {
        // The stream is a temporary that closes at the end of this statement, so the scene is
        // fully on disk before the bake reads it. Each call overwrites the last scene.
        std::ofstream(m_Root / "assets/menu.yaml") << "kind: scene\nbundle: menu\nobjects:\n"
                                                      "  - name: Board\n"
                                                      "    children: [{name: Said}]\n"
                                                      "  - name: Canvas\n"
                                                      "    children:\n"
                                                      "      - name: Ok\n"
                                                      "        components:\n"
                                                      "          - class: Braxo.Button\n"
                                                      "            onClick: {method: Press, target: \""
                                                   << target << "\"}\n";
        Bake::bake({m_Root / "assets", m_Root / "out", std::nullopt});
    }
    fs::path m_Root;
};

TEST_F(HandlerTarget, APathFromTheTopNamesARootOfTheScene) {
    EXPECT_NO_THROW(bakeScene("/Board"));
    EXPECT_NO_THROW(bakeScene("/Board/Said"));
    EXPECT_NO_THROW(bakeScene("/Canvas/Ok"));
    // No such root, a real root without that child, and an object that exists but lies under
    // Canvas: a path from the top does not search deeper for a name.
    for (const char* wrong : {"/Nobody", "/Board/Ghost", "/Ok"}) {
        SCOPED_TRACE(wrong);
        try {
            bakeScene(wrong);
            ADD_FAILURE() << "a target that is not there went through";
        } catch (const Bake::SourceError& e) {
            EXPECT_EQ(e.file(), "menu.yaml");
            EXPECT_EQ(e.line(), 11);
        }
    }
}

}  // namespace
}  // namespace Braxo
