#include "WebServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <thread>

#include "SocketStream.h"

namespace zs {

namespace {

// Set by a handler that answers before the request body was read: the connection cannot carry
// another request after that, so the loop closes it once the reply is out.
thread_local bool closeAfterReply = false;

void closeConnection(httplib::Response& res) {
    res.set_header("Connection", "close");
    closeAfterReply = true;
}

void logRefusal(const httplib::Request& req, int status, const std::string& text) {
    // The text names the field and the rule, never the value.
    std::string line = text;
    while (!line.empty() && line.back() == '\n') line.pop_back();
    std::fprintf(stderr, "zorvik-server: %d %s %s from %s: %s\n", status, req.method.c_str(), req.path.c_str(),
                 req.remote_addr.c_str(), line.c_str());
}

const char* textFor(int status) {
    switch (status) {
        case 400: return "refused: malformed request\n";
        case 404: return "refused: no such path\n";
        case 405: return "refused: use POST\n";
        case 408: return "refused: the request took too long\n";
        case 413: return "refused: the request is too large\n";
        case 414: return "refused: the address is too long\n";
        case 415: return "refused: send the fields as application/x-www-form-urlencoded\n";
        case 429: return "refused: too many requests, slow down\n";
        case 431: return "refused: the headers are too large\n";
        default: return status >= 500 ? "refused: the server could not answer\n" : "refused\n";
    }
}

}  // namespace

WebServer::WebServer(const ServerOptions& options, Endpoints& endpoints)
    : options_(options), endpoints_(endpoints), limiter_(options.ratePerSecond, options.rateBurst) {
    const std::size_t threads = options_.threads;
    new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    set_payload_max_length(options_.maxBodyBytes);
    set_keep_alive_max_count(options_.keepAliveMax);
    set_tcp_nodelay(true);
    addRoutes();
}

void WebServer::addRoutes() {
    set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        if (!limiter_.allow(req.remote_addr)) {
            res.status = 429;
            res.set_header("Retry-After", "1");
            res.set_content(textFor(429), "text/plain; charset=utf-8");
            closeConnection(res);
            return HandlerResponse::Handled;
        }
        std::size_t headerBytes = req.method.size() + req.target.size() + req.version.size() + 4;
        for (const auto& [k, v] : req.headers) headerBytes += k.size() + v.size() + 4;
        if (headerBytes > options_.maxHeaderBytes) {
            res.status = 431;
            res.set_content(textFor(431), "text/plain; charset=utf-8");
            logRefusal(req, 431, textFor(431));
            closeConnection(res);
            return HandlerResponse::Handled;
        }
        return HandlerResponse::Unhandled;
    });
    for (const auto& route : {std::pair{Endpoints::kSaveData, &Endpoints::saveData},
                              std::pair{Endpoints::kGetData, &Endpoints::getData},
                              std::pair{Endpoints::kPushScore, &Endpoints::pushScore},
                              std::pair{Endpoints::kListTop, &Endpoints::listTop}}) {
        // Not a structured binding: clang 14 (the sanitizer build) cannot capture one.
        const auto& path = route.first;
        const auto call = route.second;
        Post(path, [this, call](const httplib::Request& req, httplib::Response& res,
                                const httplib::ContentReader& reader) { handlePost(req, res, reader, call); });
        Get(path, [](const httplib::Request&, httplib::Response& res) {
            res.status = 405;
            res.set_header("Allow", "POST");
        });
    }
    // Errors the library answers by itself (no route, a request it cannot parse or that is too
    // large) get a short text; one whose body was not read ends the connection.
    set_error_handler([](const httplib::Request& req, httplib::Response& res) {
        if (!res.body.empty()) return;
        res.set_content(textFor(res.status), "text/plain; charset=utf-8");
        if (res.status != 404 && res.status != 405) {
            logRefusal(req, res.status, textFor(res.status));
            closeConnection(res);
        }
    });
    set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
        std::string what = "unknown error";
        try {
            if (ep) std::rethrow_exception(ep);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        std::fprintf(stderr, "zorvik-server: %s %s failed: %s\n", req.method.c_str(), req.path.c_str(), what.c_str());
        res.status = 503;
        res.set_content("refused: the store is unavailable, try again later\n", "text/plain; charset=utf-8");
    });
}

void WebServer::handlePost(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader,
                           Reply (Endpoints::*call)(const FormFields&)) {
    const auto answer = [&](const Reply& r) {
        res.status = r.status;
        res.set_content(r.text, r.contentType);
        if (r.status >= 400) logRefusal(req, r.status, r.text);
    };
    const std::string type = req.get_header_value("Content-Type");
    if (type.rfind("application/x-www-form-urlencoded", 0) != 0) {
        answer(Reply{415, textFor(415)});
        closeConnection(res);
        return;
    }
    std::string body;
    bool tooLarge = false;
    const bool complete = reader([&](const char* data, std::size_t n) {
        if (body.size() + n > options_.maxBodyBytes) {
            tooLarge = true;
            return false;
        }
        body.append(data, n);
        return true;
    });
    if (tooLarge) {
        answer(Reply{413, textFor(413)});
        closeConnection(res);
        return;
    }
    if (!complete) {
        answer(Reply{400, "refused: the body did not arrive whole\n"});
        closeConnection(res);
        return;
    }
    const auto fields = parseForm(body);
    if (!fields) {
        answer(Reply{400, "refused: the body is not a well-formed form\n"});
        return;
    }
    answer((endpoints_.*call)(*fields));
}

int WebServer::bindTo(const std::string& host, int port) {
    int bound = -1;
    if (port == 0) {
        bound = bind_to_any_port(host);
    } else if (bind_to_port(host, port)) {
        bound = port;
    }
    // The library listens with a backlog of 5; a burst of clients connecting at once needs more.
    if (bound > 0) ::listen(svr_sock_, 1024);
    return bound;
}

bool WebServer::serve() {
    const bool ok = listen_after_bind();
    serveEnded_ = true;
    return ok;
}

void WebServer::shutdown() {
    stopping_ = true;
    // The library ignores a stop that comes before its accept loop runs: a signal right after the
    // "listening on" line would otherwise be lost.
    while (!is_running() && !serveEnded_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    stop();
}

bool WebServer::process_and_close_socket(socket_t sock) {
    SocketStream stream(sock, options_.ioTimeoutMs);
    // The whole request must fit: the longest headers plus the largest body, escaped, plus slack.
    const std::size_t budget = options_.maxHeaderBytes + options_.maxBodyBytes + 16 * 1024;
    bool ok = true;
    for (std::size_t served = 0; served < options_.keepAliveMax && !stopping_; ++served) {
        // Idle between requests: look up every so often so a shutdown does not wait for silence.
        auto wait = SocketStream::Wait::Silent;
        for (int waited = 0; waited < options_.idleTimeoutMs && !stopping_ && wait == SocketStream::Wait::Silent;
             waited += 100) {
            wait = stream.waitForRequest(std::min(100, options_.idleTimeoutMs - waited));
        }
        if (wait != SocketStream::Wait::Ready) break;
        stream.beginRequest(SocketStream::Clock::now() + std::chrono::milliseconds(options_.requestTimeoutMs), budget);
        closeAfterReply = false;
        bool closed = false;
        const bool last = served + 1 >= options_.keepAliveMax || stopping_;
        ok = process_request(stream, last, closed, nullptr);
        if (!ok || closed || closeAfterReply) break;
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
}

}  // namespace zs
