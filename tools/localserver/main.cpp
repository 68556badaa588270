// braxo-localserver: the game server and the content server, on the loopback interface.
//   braxo-localserver --port N --data DIR [--announce FILE] [--developer] [--clock MOMENT]
// The protocol key comes from BRAXO_PROTOCOL_KEY. Prints "listening on 127.0.0.1:N" when ready
// and serves until it is interrupted or terminated.
#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "calendar.h"
#include "server.h"

namespace {

int64_t wallSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Writes the port by temporary file and rename, so that a reader never sees half of it.
bool announce(const std::filesystem::path& file, int port) {
    auto temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary);
        out << port << "\n";
        if (!out) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Stands in for the game server and the content server."};
    Braxo::Local::Options options;
    std::string data, announceFile, content = Braxo::Local::defaultContent().string(),
                                    tables = Braxo::Local::defaultTables().string();
    app.add_option("--port", options.port, "the port to listen on; 0 picks a free one")->required();
    app.add_option("--data", data, "the folder of the server's state")->required();
    app.add_option("--announce", announceFile, "a file to write the port into once listening");
    app.add_option("--content", content, "the folder of the baked served files");
    app.add_option("--tables", tables, "the folder of the server's tables");
    app.add_flag("--developer", options.developer, "answer the developer actions");
    std::string clock;
    app.add_option("--clock", clock,
                   "the local time \"YYYY-MM-DD HH:MM:SS\" that the server's clock reads as it starts; "
                   "it runs on with the wall clock from there (default: the wall clock)")
        ->check([](const std::string& text) {
            return Braxo::Local::readDateTime(text) ? std::string()
                                                    : "not a local time YYYY-MM-DD HH:MM:SS: " + text;
        });
    CLI11_PARSE(app, argc, argv);

    if (!clock.empty()) {
        const int64_t offset = *Braxo::Local::readDateTime(clock) - wallSeconds();
        options.clock = [offset] { return wallSeconds() + offset; };
    }

    const char* key = std::getenv("BRAXO_PROTOCOL_KEY");
    if (!key || std::string_view(key).size() != 16) {
        std::cerr << "braxo-localserver: BRAXO_PROTOCOL_KEY must hold the 16-character protocol key\n";
        return 2;
    }
    options.protocolKey = key;
    options.data = data;
    options.content = content;
    options.tables = tables;

    // The signals are waited for below; the server's threads must not take them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    std::string error;
    auto server = Braxo::Local::Server::start(std::move(options), error);
    if (!server) {
        std::cerr << "braxo-localserver: " << error << "\n";
        return 1;
    }
    std::cout << "listening on 127.0.0.1:" << server->port() << std::endl;
    if (!announceFile.empty() && !announce(announceFile, server->port())) {
        std::cerr << "braxo-localserver: cannot write " << announceFile << "\n";
        return 1;
    }
    int received = 0;
    sigwait(&signals, &received);
    server->stop();
    return 0;
}
