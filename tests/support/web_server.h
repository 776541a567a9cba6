// A real HTTP server on the loopback address, which gives every request the same bytes. It runs on a thread of its own.
#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace engine {

class WebServer {
public:
    // `response` is sent as it stands. An empty one is never sent, and the connection stays open.
    explicit WebServer(std::string response);
    ~WebServer();

    static std::string Ok(const std::string& body);

    std::string Address() const;
    int RequestCount() const { return requestCount_; }

private:
    void Serve(const std::string& response);

    int socket_;
    int port_ = 0;
    std::atomic<int> requestCount_ = 0;
    std::thread thread_;
};

}  // namespace engine
