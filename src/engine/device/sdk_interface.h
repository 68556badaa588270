// The publisher's SDK as the phone offers it: one interface object whose methods are called by
// name with text arguments, and whose answers come back later, between frames, as messages to a
// receiver object: a method of that object, by name, with one text argument. Nothing is returned
// from a call.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Braxo {

class PublisherSdk {
  public:
    virtual ~PublisherSdk() = default;

    // Calls one method of the interface object.
    virtual void call(std::string_view method, const std::vector<std::string>& arguments) = 0;

    // The SDK of the process, or nullptr on a platform that has none.
    static PublisherSdk* current();
    static void install(std::shared_ptr<PublisherSdk> sdk);

    // The scene object that receives the answers, found by name when an answer is delivered.
    void setReceiverName(std::string name) { m_Receiver = std::move(name); }

  protected:
    // Delivers an answer at the start of the next frame; an answer for a receiver that is not there
    // is logged and dropped.
    void answer(std::string method, std::string argument);

  private:
    std::string m_Receiver;
};

}  // namespace Braxo
