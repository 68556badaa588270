// How a document that extends another lays its tree over the base's: named objects merge by name,
// and a list that cannot be matched item by item replaces the base's.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "bake/documents.h"

namespace Braxo::Bake {
namespace {

namespace fs = std::filesystem;

class ExtendsMerge : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/braxo-merge-test-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        m_Root = pattern;
        write("base.yaml", R"(kind: template
object:
  name: Base
  children:
    - {name: Title, position: [0, 1, 0]}
    - {name: Body}
)");
        write("mark.yaml", "kind: template\nobject:\n  name: Mark\n");
    }
    void TearDown() override { fs::remove_all(m_Root); }
    void write(const std::string& file, const std::string& text) { std::ofstream(m_Root / file) << text; }
    std::vector<std::string> childNames(const std::string& children) {
        write("over.yaml", "kind: template\nextends: base\nobject:\n  children:\n" + children);
        DocumentLibrary library(m_Root);
        Node body = resolveDocument(library, "over", Node(), {"test", 1}).body;
        std::vector<std::string> names;
        for (const Node& child : body.find("children")->items()) names.push_back(child.find("name")->text());
        return names;
    }

    fs::path m_Root;
};

TEST_F(ExtendsMerge, NamedChildrenMergeByNameAndOthersReplaceTheList) {
    EXPECT_EQ(childNames("    - {name: Body, position: [0, 2, 0]}\n    - {name: Footer}\n"),
              (std::vector<std::string>{"Title", "Body", "Footer"}));
    // A placed template without a name of its own cannot be matched: the list is the document's.
    EXPECT_EQ(childNames("    - {name: Footer}\n    - template: mark\n"),
              (std::vector<std::string>{"Footer", "Mark"}));
    EXPECT_EQ(childNames("    - template: mark\n"), (std::vector<std::string>{"Mark"}));
}

}  // namespace
}  // namespace Braxo::Bake
