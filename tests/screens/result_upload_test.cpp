// The play record's upload after the stage end: a piece the server fails to take, or that the player
// gives up in the retry window, drops the pieces after it and the result already received is shown
// all the same.
#include <memory>
#include <string>

#include "battle/runtime/stage_play_info.h"
#include "engine/animation/animator.h"
#include "screens/quests/view_result.h"
#include "server/client_fixture.h"
#include "server/global_value.h"

namespace Braxo::Testing {
namespace {

using View::cStagePlayInfo;

class ResultUpload : public ClientTest {
  protected:
    ResultUpload() {
        session().setStageId(1001001002);
        session().checkDataSize = 2;
        cStagePlayInfo::Reset();
        for (int i = 0; i < 5; ++i) cStagePlayInfo::GetCombo(cStagePlayInfo::eGetComboState::Enemy, 1);
        server().on("stage/end", [](const WireRequest&) {
            WireReply reply;
            reply.payload = R"({"stage_id":1001001002,"rank":2})";
            return reply;
        });
    }
    ~ResultUpload() override {
        cStagePlayInfo::Reset();
        session().checkDataSize = 0;
    }
    int sent(const std::string& action) {
        int n = 0;
        for (const WireRequest& request : server().received()) n += request.action == action;
        return n;
    }
};

TEST_F(ResultUpload, AFailedPieceDoesNotCostTheResult) {
    // A piece refused by the server, taken, or given up in the retry window while it was out.
    enum class ePiece { Fails, Taken, Dropped };
    for (ePiece piece : {ePiece::Fails, ePiece::Taken, ePiece::Dropped}) {
        SCOPED_TRACE(static_cast<int>(piece));
        const int users = sent("user/getUserInfo"), ends = sent("stage/end"),
                  pieces = sent("stage/sendCheckData");
        server().on("stage/sendCheckData", [piece](const WireRequest&) {
            WireReply reply;
            reply.payload = piece == ePiece::Fails ? R"({"error_code":5})" : "{}";
            reply.hold = piece == ePiece::Dropped;
            return reply;
        });
        auto result = GameObject::create("VIEW_Result")->addComponent<View::mbView_Result>();
        result->Set(30, 100, 4, GM::eResultRank::A, 12345, 0, std::nullopt, std::nullopt);
        if (piece == ePiece::Dropped) {
            ASSERT_TRUE(stepUntil([&] { return sent("stage/sendCheckData") == pieces + 1; }, 600));
            result->onRequestDropped(Network::eListenerType::SendCheckData);
        }
        // Shown: the result asks for the user record that its gauges count from.
        ASSERT_TRUE(stepUntil([&] { return sent("user/getUserInfo") == users + 1; }, 600));
        EXPECT_EQ(sent("stage/end"), ends + 1);
        // Five entries make three pieces: the first goes with the end.
        EXPECT_EQ(sent("stage/sendCheckData") - pieces, piece == ePiece::Taken ? 2 : 1);
        EXPECT_EQ(result->m_sendCheckFailed, piece != ePiece::Taken);
        server().release();
        destroyImmediate(Ref<Object>(Ref<GameObject>(&result->gameObject())));
    }
}

}  // namespace
}  // namespace Braxo::Testing
