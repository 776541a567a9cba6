/*
 * Runs one curl transfer on a multi handle of its own, so that each poll does what work is ready
 * and returns. The constructor sets up the request, `Poll` drives it, and curl hands the incoming
 * bytes to `Receive` during those polls. Error and body gather in the heap-held `Transfer`, whose
 * address curl keeps.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

namespace engine {

struct HttpRequest::Transfer {
    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // A body of exactly `maxBytes` still fits. Taking fewer bytes than were offered makes curl
        // abort the transfer; what came before stays in `body`.
        if (transfer.body.size() + count > transfer.maxBytes) {
            transfer.error = "The response is too large";
            return 0;
        }
        transfer.body.append(bytes, count);
        return count;
    }

    CURLM* multi = curl_multi_init();
    CURL* easy = curl_easy_init();
    size_t maxBytes = 0;
    std::string body;
    std::string error;
    bool isDone = false;
};

HttpRequest::HttpRequest(const std::string& address, HttpLimits limits) : transfer_(std::make_unique<Transfer>()) {
    constexpr long kMaxRedirects = 5;
    transfer_->maxBytes = limits.bytes;
    CURL* easy = transfer_->easy;
    curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    // Covers the whole transfer, redirects included: 1.5 seconds becomes 1500. Curl reads 0 as no
    // limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(limits.seconds * 1000));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up would wait for a name look-up that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer_.get());
    curl_multi_add_handle(transfer_->multi, easy);
}

HttpRequest::~HttpRequest() {
    // The easy handle has to leave the multi handle before either is cleaned up.
    curl_multi_remove_handle(transfer_->multi, transfer_->easy);
    curl_easy_cleanup(transfer_->easy);
    curl_multi_cleanup(transfer_->multi);
}

bool HttpRequest::Poll() {
    Transfer& transfer = *transfer_;
    if (transfer.isDone) return true;

    int running = 0;
    if (const CURLMcode code = curl_multi_perform(transfer.multi, &running); code != CURLM_OK) {
        transfer.error = curl_multi_strerror(code);
    } else if (running > 0) {
        // An error text that `Receive` has set skips the branch below, so curl's general write
        // error doesn't replace it.
        return false;
    } else if (transfer.error.empty()) {
        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(transfer.multi, &queued);
        const CURLcode result = message ? message->data.result : CURLE_FAILED_INIT;
        if (result != CURLE_OK) transfer.error = curl_easy_strerror(result);
    }
    // Curl hands out its closing message once. Later polls return early, or they would find none
    // and report a failure.
    transfer.isDone = true;
    return true;
}

const std::string& HttpRequest::Error() const {
    return transfer_->error;
}

const std::string& HttpRequest::Body() const {
    return transfer_->body;
}

}  // namespace engine
