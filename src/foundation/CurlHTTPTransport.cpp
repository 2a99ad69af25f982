/*
 * Performs one blocking HTTP exchange per call on a pooled libcurl handle. The request becomes
 * curl options; while the transfer runs, callbacks gather headers and body into a local record,
 * enforce the size cap and watch for cancellation. Afterwards curl's result code is turned into a
 * response or an exception. Simultaneous sends share only the pool, which a mutex guards, since
 * each has its own handle and record. The transport must outlive the sends running on it.
 */
#include "foundation/CurlHTTPTransport.h"

#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include <curl/curl.h>

#include "foundation/HTTPTransportError.h"
#include "foundation/OperationCancelled.h"
#include "foundation/UnicodeWhitespace.h"

namespace orvane {

namespace {

// curl needs its global set-up before any handle exists, and call_once keeps it to a single run
// when several transports are created at once.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What one exchange collects from curl's callbacks.
struct Exchange {
    std::size_t maxBodyBytes = 0;
    std::stop_token cancellation;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    bool bodyTooLarge = false;
};

std::size_t collectBody(char* data, std::size_t size, std::size_t count, void* context) {
    auto& exchange = *static_cast<Exchange*>(context);
    const std::size_t length = size * count;
    // A body of exactly the cap passes: with a cap of 10, 8 bytes held and 3 more arriving make 11
    // and stop the transfer. Counting here also covers replies that declare no length.
    if (exchange.body.size() + length > exchange.maxBodyBytes) {
        exchange.bodyTooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    exchange.body.append(data, length);
    return length;
}

// curl calls this once per header line. Splitting at the first colon keeps later colons in the
// value; the closing blank line has none and is skipped. Repeated names stay separate entries.
std::size_t collectHeader(char* data, std::size_t size, std::size_t count, void* context) {
    auto& exchange = *static_cast<Exchange*>(context);
    const std::size_t length = size * count;
    const std::string_view line(data, length);
    if (line.starts_with("HTTP/")) {
        exchange.headers.clear();  // only the last response's headers count
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        exchange.headers.emplace_back(std::string(line.substr(0, colon)),
                                      std::string(whitespace::trim(line.substr(colon + 1))));
    }
    return length;
}

// A non-zero result makes curl abort, which send reports as OperationCancelled.
int checkCancellation(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Exchange*>(context)->cancellation.stop_requested() ? 1 : 0;
}

struct HeaderList {
    curl_slist* list = nullptr;
    ~HeaderList() { curl_slist_free_all(list); }
};

}  // namespace

class CurlHTTPTransport::HandlePool {
public:
    ~HandlePool() {
        for (CURL* handle : idle_) {
            curl_easy_cleanup(handle);
        }
    }

    // A handle leaves the list while in use, so no two threads share one. The pool grows to the
    // highest number of simultaneous sends.
    CURL* acquire() {
        {
            std::lock_guard lock(mutex_);
            if (!idle_.empty()) {
                CURL* handle = idle_.back();
                idle_.pop_back();
                curl_easy_reset(handle);  // keeps the handle's open connections
                return handle;
            }
        }
        return curl_easy_init();
    }

    void release(CURL* handle) {
        std::lock_guard lock(mutex_);
        idle_.push_back(handle);
    }

private:
    std::mutex mutex_;
    std::vector<CURL*> idle_;
};

CurlHTTPTransport::CurlHTTPTransport(std::size_t maxBodyBytes)
    : maxBodyBytes_(maxBodyBytes), handles_(std::make_unique<HandlePool>()) {
    initialiseCurlOnce();
}

// Defined here because destroying the unique_ptr needs the complete HandlePool.
CurlHTTPTransport::~CurlHTTPTransport() = default;

HTTPTransportResponse CurlHTTPTransport::send(const HTTPRequest& request) {
    if (request.cancellation.stop_requested()) {
        throw OperationCancelled();
    }
    CURL* handle = handles_->acquire();
    if (handle == nullptr) {
        throw HTTPTransportError::loadingFailed("The network library could not start a request.");
    }
    // Returns the handle on every way out, exceptions included. The next acquire resets it, which
    // clears the options pointing at this call's locals.
    struct Lease {
        HandlePool& pool;
        CURL* handle;
        ~Lease() { pool.release(handle); }
    } lease{*handles_, handle};

    Exchange exchange;
    exchange.maxBodyBytes = maxBodyBytes_;
    exchange.cancellation = request.cancellation;
    HeaderList headers;
    for (const auto& [name, value] : request.headerFields) {
        headers.list = curl_slist_append(headers.list, (name + ": " + value).c_str());
    }

    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    // Without this, curl may use signals for timeouts, which does not suit a multi-threaded
    // program.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    if (request.method != "GET") {
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.list);
    // Refuses a reply by its declared length before the body arrives; collectBody catches the
    // rest.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes_));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &exchange);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, collectHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &exchange);
    // Progress reporting is off by default, and checkCancellation would then not be called.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, checkCancellation);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &exchange);

    const CURLcode code = curl_easy_perform(handle);
    // Checked first: stopping in collectBody gives a write error, which the switch would report as
    // a general loading failure.
    if (exchange.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        throw HTTPTransportError::bodyTooLarge();
    }
    switch (code) {
        case CURLE_OK:
            break;
        case CURLE_OPERATION_TIMEDOUT:
            throw HTTPTransportError::timedOut();
        case CURLE_ABORTED_BY_CALLBACK:
            throw OperationCancelled();
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_UNSUPPORTED_PROTOCOL:
            throw HTTPTransportError::nonHTTPResponse();
        default:
            // curl's generic text only: its detailed message may quote the URL.
            throw HTTPTransportError::loadingFailed(curl_easy_strerror(code));
    }
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // curl gives 0 when it received no HTTP status.
    if (status <= 0) {
        throw HTTPTransportError::nonHTTPResponse();
    }
    return HTTPTransportResponse(std::move(exchange.body), static_cast<int>(status), exchange.headers);
}

}  // namespace orvane
