// One HTTP GET request, which its caller owns and polls. No call waits for the network. Only http and https are
// spoken, certificates are verified, and size and time are bounded.
#pragma once

#include <memory>
#include <string>

namespace engine {

struct HttpLimits {
    size_t bytes = 1 << 20;
    float seconds = 30;
};

class HttpRequest {
public:
    explicit HttpRequest(const std::string& address, HttpLimits limits = {});
    ~HttpRequest();

    // Moves the transfer on; true once it has ended, well or badly.
    bool Poll();
    // Empty when all went well. A status of 400 or more is an error.
    const std::string& Error() const;
    const std::string& Body() const;

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer_;
};

}  // namespace engine
