#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zb {

struct HttpResponse {
    bool networkError = false;  // no connection, DNS, transport failure or timeout
    long status = 0;            // HTTP status when a reply arrived
    std::string body;
    std::string error;          // what went wrong, for the log
};

// Form POSTs over libcurl's multi interface. A request starts at once; poll(), called once a frame,
// completes it and runs its callback on the calling (main) thread. Failures, even immediate ones,
// are reported from poll(), never from inside post().
class HttpClient {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    using Callback = std::function<void(const HttpResponse&)>;
    using RequestId = std::uint64_t;

    struct Options {
        long connectTimeoutMs = 5000;
        long totalTimeoutMs = 15000;
        // A longer reply is cut off and reported as a network failure: no reply of the web service
        // comes near it, and a broken or hostile server must not fill the memory.
        std::size_t maxReplyBytes = 1 << 20;
        // How long a closing game waits for requests still in flight (a score just uploaded).
        long exitWaitMs = 2000;
    };

    HttpClient();
    explicit HttpClient(Options options);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    RequestId postForm(const std::string& url, const Fields& fields, Callback done);
    void poll();
    std::size_t pending() const;
    // Drops an outstanding request without calling back; false when it already finished or never was.
    bool cancel(RequestId id);
    void cancelAll();  // drops outstanding requests without calling back
    // Polls until nothing is outstanding or `maxMs` have passed, calling back as poll() does; how
    // many requests were still out when it gave up (the caller decides to drop them).
    std::size_t finishInFlight(long maxMs);
    const Options& options() const { return options_; }
    void setOptions(Options o) { options_ = o; }

    // At most the first 200 characters of a reply, for a log line.
    static std::string forLog(const std::string& reply);

    // "a=1&b=x%20y": fields URL-encoded, in order.
    static std::string encodeForm(const Fields& fields);

private:
    struct Request;
    static std::size_t collect(char* data, std::size_t size, std::size_t n, void* request);
    void finish(Request& r, HttpResponse response);
    void release(Request& r);

    Options options_;
    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Request>> requests_;
    std::vector<Request*> delivering_;  // finished in this poll, callback not yet run
    RequestId nextId_ = 0;
};

}  // namespace zb
