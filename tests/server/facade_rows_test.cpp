// The facade's action rows against the game server's actions of the screens' groups: every
// action has an operation, and each row has its listener type and exclusive flag.
#include <gtest/gtest.h>

#include "facade_cases.h"

namespace Braxo::Network::Testing {
namespace {

TEST(FacadeTable, EveryListedActionHasAnOperationAndARowOfItsKind) {
    std::set<std::string> covered;
    for (const Case& c : cases()) {
        const std::string path = c.path;
        covered.insert(path);
        const bool exclusive = path.back() == '!';
        SCOPED_TRACE(path);
        EXPECT_EQ(std::string(c.row->controller) + "/" + std::string(c.row->action), withoutMark(path));
        EXPECT_EQ(c.row->type, c.type);
        EXPECT_EQ(c.row->exclusive, exclusive);
    }
    EXPECT_EQ(covered, kServerActions);
}

}  // namespace
}  // namespace Braxo::Network::Testing
