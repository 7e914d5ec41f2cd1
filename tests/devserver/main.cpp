// The development game server as a program of its own, for playing the
// client with no real server (./dev run starts it): the game protocol and
// the admin centre on loopback ports, answered from memory on the real
// clock, until SIGTERM or SIGINT.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "support/LoopbackSocket.h"
#include "support/devserver/DevGameServer.h"

namespace {

volatile std::sig_atomic_t stopping = 0;

void onSignal(int) { stopping = 1; }

// A port option's value: 0 (a free port) to 65535.
bool parsePort(const char* text, std::uint16_t& port) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 65535) return false;
    port = static_cast<std::uint16_t>(value);
    return true;
}

int usage(const char* why) {
    std::fprintf(stderr,
                 "devserver: %s\nusage: devserver [--port P] [--http-port Q]   (0: a free port)\n",
                 why);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint16_t port = 0, httpPort = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help") {
            std::printf(
                "usage: devserver [--port P] [--http-port Q]\n"
                "  --port P       the game protocol's WebSocket port (default 0: a free port)\n"
                "  --http-port Q  the admin centre's HTTP port (default 0: a free port)\n");
            return 0;
        }
        std::uint16_t* target = option == "--port"        ? &port
                                : option == "--http-port" ? &httpPort
                                                          : nullptr;
        if (!target) return usage(("unknown option " + option).c_str());
        if (i + 1 >= argc || !parsePort(argv[++i], *target))
            return usage(("bad value for " + option).c_str());
    }
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
    std::signal(SIGPIPE, SIG_IGN);

    engine::Director director(engine::Clock::Mode::Real);
    testsupport::DevGameServer server(director, port, httpPort);
    std::printf("devserver ws://127.0.0.1:%u %s\n", server.port(), server.adminCentre().c_str());
    std::fflush(stdout);
    std::vector<pollfd> fds;
    while (!stopping) {
        fds.clear();
        server.appendWaitSet(fds);
        testsupport::waitForSockets(fds, 20);
        director.stepFrame(director.getClock().sampleRealDelta());
    }
    return 0;
}
