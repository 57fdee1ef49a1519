#pragma once
#include <httplib.h>

#include <atomic>
#include <string>

#include "Endpoints.h"
#include "RateLimiter.h"
#include "ServerOptions.h"

namespace zs {

// The HTTP side: routes, limits and the connection loop. The loop is our own (a worker per
// connection, as the library does) so that each request has a deadline and a size budget and an
// idle kept-alive connection is let go; the parsing and replies stay the library's.
class WebServer : public httplib::Server {
public:
    WebServer(const ServerOptions& options, Endpoints& endpoints);

    // Binds the address; the port actually bound (a free one for port 0), or -1.
    int bindTo(const std::string& host, int port);
    // Serves until shutdown(); false when the accept loop failed.
    bool serve();
    // From any thread: stops accepting, lets the requests under way finish, closes idle connections.
    void shutdown();

private:
    bool process_and_close_socket(socket_t sock) override;
    void addRoutes();
    void handlePost(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader,
                    Reply (Endpoints::*call)(const FormFields&));

    ServerOptions options_;
    Endpoints& endpoints_;
    RateLimiter limiter_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> serveEnded_{false};
};

}  // namespace zs
