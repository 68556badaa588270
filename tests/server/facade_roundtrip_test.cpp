// Every facade operation of the screens' groups through the real request client against the small
// wire server: it posts to its controller and action, and the reply comes back through its listener
// type's route to the method the table names.
#include <gtest/gtest.h>

#include "client_fixture.h"
#include "facade_cases.h"

namespace Braxo::Network::Testing {
namespace {

class FacadeRoundTrip : public Braxo::Testing::ClientTest {};

TEST_F(FacadeRoundTrip, EachOperationPostsItsActionAndReachesItsListenerMethod) {
    auto listener = std::make_shared<RecordingListener>();
    for (const Case& c : cases()) {
        const std::string path = withoutMark(c.path);
        SCOPED_TRACE(path + " -> " + c.heard);
        const std::string payload = c.payload;
        server().on(path, [payload](const Braxo::Testing::WireRequest&) {
            Braxo::Testing::WireReply reply;
            reply.payload = payload;
            return reply;
        });
        const size_t before = server().received().size();
        listener->calls.clear();
        c.call(listener.get());
        ASSERT_TRUE(stepUntil([&] {
            return server().received().size() > before && cHttpClient::requestingCount() == 0 &&
                   cHttpClient::queuedCount() == 0;
        }));
        EXPECT_EQ(server().received().back().action, path);
        if (std::string(c.heard).empty()) {
            EXPECT_TRUE(listener->calls.empty());
        } else {
            ASSERT_EQ(listener->calls.size(), 1u);
            EXPECT_EQ(listener->calls[0].method, c.heard);
        }
    }
}

}  // namespace
}  // namespace Braxo::Network::Testing
