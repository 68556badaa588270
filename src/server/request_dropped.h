// What a sender hears when the player lets a request of its go unanswered, by cancelling the retry
// window that the request failed into. It is no outcome of the request: the listener's own methods
// hear nothing more of it. A sender that holds itself busy while its request is out (a button held
// off, a presentation waiting for the reply) puts itself back here as it was before it asked, so
// that the player can leave it or ask again.
#pragma once

#include <memory>
#include <vector>

#include "server/listener_type.h"

namespace Braxo::Network {

struct cListenerParameter;
class cHttpClient;

class iRequestDroppedListener {
  public:
    virtual ~iRequestDroppedListener() = default;
    virtual void onRequestDropped(eListenerType type) = 0;
};

// Tells the sender of a request given up, when it listens for that and is still there, that it was
// dropped.
void tellRequestDropped(const cListenerParameter& parameter);

// The player answered Cancel for these requests, and so gave up the tap that sent them. What that
// tap goes on to ask (the requests made from its touch up to the player's next touch or key) still
// goes out, so that what the screen asks to set itself right arrives when the server answers; but
// one that fails in transport is given up with the tap, its sender told, instead of opening a
// retry window of its own after the last. A request for an action given up here is its sender
// asking once more on purpose (a credit for money that has moved), and is offered again as ever.
void giveUpTap(const std::vector<std::shared_ptr<cHttpClient>>& requests);
// Whether the request is one of what a given-up tap goes on to ask, and is not offered again.
bool isOfGivenUpTap(const cHttpClient& request);
// Whether no touch or key has come since the player last answered Cancel.
bool isTapGivenUp();

}  // namespace Braxo::Network
