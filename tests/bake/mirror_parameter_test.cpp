// "-$name": a parameter's number negated, so that a template can place mirrored pairs from one value.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "bake/documents.h"
#include "bake/error.h"

namespace Braxo::Bake {
namespace {

namespace fs = std::filesystem;

// Resolves a small template with one argument and looks at the positions of the mirrored pair,
// with no bundle baked.
class MirrorParameter : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/braxo-mirror-test-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        m_Root = pattern;
        write("pair.yaml", R"(kind: template
params:
  x: ~
object:
  name: Pair
  children:
    - {name: Left, position: [-$x, 0, 0]}
    - {name: Right, position: [$x, 0, 0]}
)");
    }
    void TearDown() override { fs::remove_all(m_Root); }
    void write(const std::string& file, const std::string& text) { std::ofstream(m_Root / file) << text; }
    Node resolve(const std::string& value) {
        DocumentLibrary library(m_Root);
        Node args = Node::map({"row.tsv", 2});
        args.set("x", Node::scalar(value, {"row.tsv", 2}));
        return resolveDocument(library, "pair", args, {"row.tsv", 2}).body;
    }
    // Returns a reference into the body, which must outlive its use. Child 0 is Left, with the
    // negated value, and child 1 is Right.
    static const Node& x(const Node& body, int child) {
        return body.find("children")->items()[child].find("position")->items()[0];
    }

    fs::path m_Root;
};

TEST_F(MirrorParameter, NegatesWholeAndDecimalNumbers) {
    Node body = resolve("0.25");
    EXPECT_EQ(x(body, 0).type(), Node::Type::Float);
    EXPECT_DOUBLE_EQ(x(body, 0).asFloat(), -0.25);
    EXPECT_DOUBLE_EQ(x(body, 1).asFloat(), 0.25);
    body = resolve("3");
    // Negating keeps the type: a whole number stays an Int and doesn't turn into a Float.
    EXPECT_EQ(x(body, 0).type(), Node::Type::Int);
    EXPECT_EQ(x(body, 0).asInt(), -3);
    // A negative value turns positive and isn't given a second minus sign. The temporary body
    // lives until the end of the statement, long enough for the reference into it.
    EXPECT_DOUBLE_EQ(x(resolve("-2"), 0).asFloat(), 2);
}

TEST_F(MirrorParameter, AValueThatIsNoNumberIsAnErrorWhereItIsUsed) {
    try {
        resolve("wide");
        ADD_FAILURE() << "a text was negated";
    } catch (const SourceError& e) {
        EXPECT_EQ(e.file(), "pair.yaml");
        EXPECT_EQ(e.line(), 7);
        EXPECT_NE(std::string(e.what()).find("-$x"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace Braxo::Bake
