/*
 * Sends form POSTs through libcurl without blocking and hands each outcome to a callback. postForm
 * builds a Request, adds it to the shared multi handle and queues it in requests_. poll drives the
 * transfers, moves finished requests out of requests_, frees their curl handles and only then runs
 * the callbacks; requests that failed to start take the same path. delivering_ lets cancel and
 * cancelAll reach requests that are finished but still waiting for their callback.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

namespace zb {

namespace {
struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};
// The function-local static runs curl's global set-up once, on first use, and its clean-up at
// program exit.
void ensureCurl() { static CurlGlobal global; }

}  // namespace

// curl holds raw pointers to this object and its body, so it lives behind a unique_ptr: its
// address stays put while requests_ grows, and it must outlive the easy handle.
struct HttpClient::Request {
    RequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::string reply;
    std::size_t maxReply = 0;
    bool tooLong = false;
    Callback done;
    bool failedAtStart = false;
    std::string startError;
    bool complete = false;
    HttpResponse response;
};

// Returning less than was given makes curl stop the transfer with a write error.
std::size_t HttpClient::collect(char* data, std::size_t size, std::size_t n, void* request) {
    auto& r = *static_cast<Request*>(request);
    const std::size_t bytes = size * n;
    // The reply never exceeds maxReply, so the subtraction cannot wrap. With a limit of 100 and 90
    // held, 10 more bytes fit and 11 stop the transfer.
    if (bytes > r.maxReply - r.reply.size()) {
        r.tooLong = true;
        return 0;
    }
    r.reply.append(data, bytes);
    return bytes;
}

HttpClient::HttpClient() : HttpClient(Options{}) {}

HttpClient::HttpClient(Options options) : options_(options) {
    ensureCurl();
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Easy handles must leave the multi handle before it is cleaned up.
    cancelAll();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::string HttpClient::forLog(const std::string& reply) {
    constexpr std::size_t kShown = 200;
    if (reply.size() <= kShown) return reply;
    // A 250-byte reply gives its first 200 bytes and then "... (250 bytes)".
    return reply.substr(0, kShown) + "... (" + std::to_string(reply.size()) + " bytes)";
}

std::string HttpClient::encodeForm(const Fields& fields) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) out += '&';
        for (int part = 0; part < 2; ++part) {
            const std::string& s = part == 0 ? fields[i].first : fields[i].second;
            // Unsigned, so that bytes from 0x80 up still give hex indexes of 0 to 15. A space,
            // 0x20, becomes %20.
            for (unsigned char c : s) {
                if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '_' || c == '.' || c == '~') {
                    out += static_cast<char>(c);
                } else {
                    out += '%';
                    out += hex[c >> 4];
                    out += hex[c & 15];
                }
            }
            if (part == 0) out += '=';
        }
    }
    return out;
}

HttpClient::RequestId HttpClient::postForm(const std::string& url, const Fields& fields, Callback done) {
    auto r = std::make_unique<Request>();
    r->id = ++nextId_;
    r->done = std::move(done);
    r->body = encodeForm(fields);
    r->easy = curl_easy_init();
    auto* multi = static_cast<CURLM*>(multi_);
    if (!r->easy || !multi || url.empty()) {
        // Only recorded here; the next poll reports it, so the caller has the id before the
        // callback runs.
        r->failedAtStart = true;
        r->startError = url.empty() ? "no address" : "cannot start a request";
    } else {
        CURL* e = r->easy;
        // An empty Expect header stops curl from sending "Expect: 100-continue" and waiting for
        // the server before a larger body.
        r->headers = curl_slist_append(nullptr, "Expect:");
        r->headers = curl_slist_append(r->headers, "Content-Type: application/x-www-form-urlencoded");
        curl_easy_setopt(e, CURLOPT_URL, url.c_str());
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // curl keeps this pointer and does not copy the text, so body must not change until the
        // handle is released.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, r->body.c_str());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r->body.size()));
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, r->headers);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, options_.totalTimeoutMs);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, collect);
        // Copied per request, so a later setOptions does not change the limit of one under way.
        r->maxReply = options_.maxReplyBytes;
        curl_easy_setopt(e, CURLOPT_WRITEDATA, r.get());
        curl_easy_setopt(e, CURLOPT_PRIVATE, r.get());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        if (curl_multi_add_handle(multi, e) != CURLM_OK) {
            r->failedAtStart = true;
            r->startError = "cannot queue the request";
        }
    }
    RequestId id = r->id;
    requests_.push_back(std::move(r));
    return id;
}

void HttpClient::finish(Request& r, HttpResponse response) {
    r.complete = true;
    r.response = std::move(response);
}

void HttpClient::poll() {
    auto* multi = static_cast<CURLM*>(multi_);
    if (multi) {
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Request* r = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &r);
            if (!r) continue;
            HttpResponse resp;
            if (msg->data.result == CURLE_OK) {
                curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &resp.status);
                resp.body = std::move(r->reply);
            } else {
                resp.networkError = true;
                // A reply over the limit reaches curl as a bare write error, so the real cause is
                // named here.
                resp.error = r->tooLong ? "the reply is longer than " + std::to_string(r->maxReply) + " bytes"
                                        : curl_easy_strerror(msg->data.result);
                r->reply.clear();
                r->reply.shrink_to_fit();
            }
            finish(*r, std::move(resp));
        }
    }
    for (auto& r : requests_) {
        if (r->failedAtStart && !r->complete) {
            HttpResponse resp;
            resp.networkError = true;
            resp.error = r->startError;
            finish(*r, std::move(resp));
        }
    }
    // Detach finished requests before calling back: a callback may start new requests.
    std::vector<std::unique_ptr<Request>> done;
    for (auto it = requests_.begin(); it != requests_.end();) {
        if ((*it)->complete) {
            done.push_back(std::move(*it));
            it = requests_.erase(it);
        } else {
            ++it;
        }
    }
    // Free every handle before the first callback runs, so one that throws leaks nothing.
    for (auto& r : done) release(*r);
    // Until its turn comes, a finished request can still be cancelled: an earlier callback may tear
    // down the object a later one reports to (a scene change, say). Nested polls stack their own.
    struct Delivery {
        std::vector<Request*>& list;
        std::size_t base;
        // Runs before done is destroyed, even when a callback throws, so delivering_ keeps no
        // pointers to freed requests. If an outer poll has 2 entries and a nested one adds 1, the
        // nested base is 2 and the list shrinks back to 2.
        ~Delivery() { list.resize(base); }
    } delivery{delivering_, delivering_.size()};
    for (auto& r : done) delivering_.push_back(r.get());
    for (auto& r : done) {
        // Moved out first: the callback may cancel its own request, which must not destroy it mid-call.
        Callback cb = std::move(r->done);
        // A moved-from function has no guaranteed state, and cancel relies on null to see that
        // this request's turn has come; cancelling it from its own callback returns false.
        r->done = nullptr;
        if (cb) cb(r->response);
    }
}

void HttpClient::release(Request& r) {
    auto* multi = static_cast<CURLM*>(multi_);
    if (r.easy) {
        // A request that failed at start is not in the multi handle, so there is nothing to
        // remove.
        if (multi && !r.failedAtStart) curl_multi_remove_handle(multi, r.easy);
        curl_easy_cleanup(r.easy);
        r.easy = nullptr;
    }
    if (r.headers) curl_slist_free_all(r.headers);
    r.headers = nullptr;
}

std::size_t HttpClient::pending() const { return requests_.size(); }

bool HttpClient::cancel(RequestId id) {
    auto it = std::find_if(requests_.begin(), requests_.end(), [id](auto& r) { return r->id == id; });
    if (it == requests_.end()) {
        // The request has left requests_, but its callback may still be waiting. Clearing done
        // silences it, while poll keeps owning the object.
        for (Request* r : delivering_) {
            if (r->id == id && r->done) {
                r->done = nullptr;
                return true;
            }
        }
        return false;
    }
    release(**it);
    requests_.erase(it);
    return true;
}

std::size_t HttpClient::finishInFlight(long maxMs) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(0L, maxMs));
    auto* multi = static_cast<CURLM*>(multi_);
    for (;;) {
        // Polled before the time check, so even a maxMs of 0 or less delivers what is ready.
        poll();
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (requests_.empty() || left <= 0 || !multi) break;
        // Sleeps until a socket is ready rather than spinning; short slices keep the deadline.
        curl_multi_poll(multi, nullptr, 0, static_cast<int>(std::min<long long>(left, 50)), nullptr);
    }
    return requests_.size();
}

void HttpClient::cancelAll() {
    for (auto& r : requests_) release(*r);
    requests_.clear();
    // poll still owns these and may be iterating over them, so only their callbacks are cleared.
    for (Request* r : delivering_) r->done = nullptr;
}

}  // namespace zb
