// A game server that runs in a process of its own, outside the driver: the game is pointed at its
// address with its protocol key, and nothing else of it is in the driver's hands. The commands that
// make a server misbehave, move its clock or read its accounts fail with that reason.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "local_server.h"

namespace Braxo::Drive {

class OutsideServer final : public LocalServer {
  public:
    OutsideServer(std::string address, std::string key)
        : m_Address(std::move(address)), m_Key(std::move(key)) {}

    std::map<std::string, std::string> gameSettings() const override {
        return {{"game_server", m_Address},
                {"game_server_review", m_Address},
                {"content_server", m_Address},
                {"protocol_key", m_Key}};
    }
    bool inject(const FaultRule&, std::string& error) override {
        error = refusal();
        return false;
    }
    void setDown(bool) override { throw std::runtime_error(refusal()); }
    int heldRequests() const override { return 0; }
    void advanceClock(int64_t) override { throw std::runtime_error(refusal()); }
    void setTimeOfDay(int) override { throw std::runtime_error(refusal()); }
    void holdClock(bool) override { throw std::runtime_error(refusal()); }
    void setDay(int, int, int) override { throw std::runtime_error(refusal()); }
    std::string ledger() override { throw std::runtime_error(refusal()); }

  private:
    static std::string refusal() { return "the game server runs outside the driver"; }

    std::string m_Address;
    std::string m_Key;
};

// A factory that hands out the outside server, wherever the driver would start one.
inline LocalServerFactory outsideServerFactory(std::string address, std::string key) {
    return [address, key](const std::filesystem::path&, std::string&) -> std::unique_ptr<LocalServer> {
        return std::make_unique<OutsideServer>(address, key);
    };
}

}  // namespace Braxo::Drive
