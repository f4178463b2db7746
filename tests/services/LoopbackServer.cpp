#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace servicestest {

// ---- HTTP server

LoopbackServer::LoopbackServer(Handler handler) {
    auto recorded = [this, handler](const httplib::Request& request, httplib::Response& response) {
        {
            std::lock_guard lock(mutex);
            requests.push_back(
                Seen{request.method, request.path, request.get_param_value("auth"), request.body});
        }
        handler(request, response);
    };
    server.Get(".*", recorded);
    server.Put(".*", recorded);
    port = server.bind_to_any_port("127.0.0.1");
    thread.emplace([this] { server.listen_after_bind(); });
}

LoopbackServer::~LoopbackServer() {
    // stop() is lost on a server that has not started listening yet; one that could not listen
    // has ended already.
    auto deadline = std::chrono::steady_clock::now() + testsupport::waitLimit;
    while (!server.is_running() && !thread->Ended()) {
        if (std::chrono::steady_clock::now() > deadline)
            testsupport::GiveUp("the loopback server never started listening");
        std::this_thread::yield();
    }
    server.stop();
    thread->Join("the loopback server");
}

std::vector<LoopbackServer::Seen> LoopbackServer::Requests() {
    std::lock_guard lock(mutex);
    return requests;
}

// ---- Bare sockets

namespace {

int BoundSocket(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

} // namespace

SilentPort::SilentPort() {
    socket = BoundSocket(port);
    ::listen(socket, 16); // the kernel completes the handshakes; nobody ever reads
}

SilentPort::~SilentPort() {
    ::close(socket);
}

int ClosedPort() {
    int port = 0;
    ::close(BoundSocket(port));
    return port;
}

} // namespace servicestest
