/*
 * Serves one canned response from a background thread, one connection after another, until the
 * destructor ends the loop. The constructor is already listening when it returns, so a client can
 * connect at once.
 */
#include "support/web_server.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace engine {

WebServer::WebServer(std::string response) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "127.0.0.1", true);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port was left at zero, so the system picks a free one and getsockname writes it back
    // into the address.
    if (bind(socket_, generic, size) || listen(socket_, 4) || getsockname(socket_, generic, &size)) {
        throw std::runtime_error("cannot listen on the loopback address");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread(&WebServer::Serve, this, std::move(response));
}

WebServer::~WebServer() {
    // The shutdown makes the blocked accept fail, which ends the thread. The socket is closed only
    // after the join, so its number cannot be reused while the thread still needs it.
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    close(socket_);
}

std::string WebServer::Ok(const std::string& body) {
    return fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
}

std::string WebServer::Address() const {
    return fmt::format("http://127.0.0.1:{}/document", port_);
}

void WebServer::Serve(const std::string& response) {
    std::vector<int> keptWaiting;
    for (int client; (client = accept(socket_, nullptr, nullptr)) >= 0;) {
        char request[4096];
        // Counted before the answer goes out, so a client that has its answer is already included.
        if (recv(client, request, sizeof request, 0) > 0) ++requestCount_;
        if (response.empty()) {
            keptWaiting.push_back(client);
            continue;
        }
        send(client, response.data(), response.size(), MSG_NOSIGNAL);
        close(client);
    }
    for (const int client : keptWaiting) close(client);
}

}  // namespace engine
