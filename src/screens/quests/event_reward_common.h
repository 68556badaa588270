// What the event reward screens share: the message of a refused restart for the party's
// restrictions, and putting a reward screen away when the player leaves it.
#pragma once

#include <memory>
#include <string>

namespace Braxo::Network {
struct cStageResultInfo;
}

namespace Braxo::View {

struct cEventRewardCommon {
    // The key of the message for a restart the party's restrictions refused; empty for another code.
    static std::string partyRefusalKey(int code);
    // The stamina the play left comes into the user's record and the result is dropped; an open
    // window goes, and a sortie window takes the view it stood over from the stack with it.
    static void leaveRewardScreen(std::shared_ptr<Network::cStageResultInfo>& result);
};

}  // namespace Braxo::View
