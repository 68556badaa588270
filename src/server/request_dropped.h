// What a sender hears when the player lets a request of its go unanswered, by cancelling the retry
// window that the request failed into. It is no outcome of the request: the listener's own methods
// hear nothing more of it. A sender that holds itself busy while its request is out (a button held
// off, a presentation waiting for the reply) puts itself back here as it was before it asked, so
// that the player can leave it or ask again.
#pragma once

#include "server/listener_type.h"

namespace Braxo::Network {

struct cListenerParameter;

class iRequestDroppedListener {
  public:
    virtual ~iRequestDroppedListener() = default;
    virtual void onRequestDropped(eListenerType type) = 0;
};

// Tells the sender of a request given up, when it listens for that and is still there, that it was
// dropped.
void tellRequestDropped(const cListenerParameter& parameter);

}  // namespace Braxo::Network
