// The listener side of a request: the common base of every listener interface, and the listener
// parameter that a request carries to the dispatcher.
//
// A listener interface is named after its action ("iUserInfoListener"), derives virtually from
// iNetworkListenerBase, and has a success method taking the reply record (or nothing, or one field of
// it) and a failure method taking the error code. A reply record that did not arrive is passed as an
// empty pointer. A class may implement several interfaces.
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/reflect/object.h"
#include "server/listener_type.h"

namespace Braxo::Network {

class iNetworkListenerBase {
  public:
    virtual ~iNetworkListenerBase() = default;
};

// The record a success method receives: shared, so that the session may keep the same record; empty
// when the reply carried none.
template <class T>
using cReply = std::shared_ptr<T>;
// The records of an array reply; empty when the reply carried none (an empty array included).
template <class T>
using cReplyArray = std::shared_ptr<std::vector<T>>;

// A request's listener is kept alive until the request has been answered, so a screen that goes
// away meanwhile still hears of its reply. The listener may be absent.
struct cListenerParameter {
    eListenerType m_ListenerType = eListenerType::None;
    std::shared_ptr<iNetworkListenerBase> m_Listener;

    cListenerParameter() = default;
    cListenerParameter(eListenerType type, std::shared_ptr<iNetworkListenerBase> listener)
        : m_ListenerType(type), m_Listener(std::move(listener)) {}

    // The listener as one of its interfaces, or nullptr.
    template <class Listener>
    Listener* as() const {
        return dynamic_cast<Listener*>(m_Listener.get());
    }
};

// Holds a listener given by pointer: an engine object (a component, say) is held through its own
// ownership, so that it stays in memory while its request lives; any other listener is not owned
// and must outlive its requests (the process-wide models are).
inline std::shared_ptr<iNetworkListenerBase> holdListener(iNetworkListenerBase* listener) {
    if (!listener) return nullptr;
    if (auto* object = dynamic_cast<Object*>(listener)) {
        if (auto owner = object->weak_from_this().lock()) return {owner, listener};
    }
    return {std::shared_ptr<void>(), listener};
}

}  // namespace Braxo::Network
