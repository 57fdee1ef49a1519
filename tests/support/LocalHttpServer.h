#pragma once
#include <httplib.h>

#include <string>
#include <thread>

namespace zbtest {

// A real HTTP server on 127.0.0.1 for tests: register handlers on `server`, then start().
class LocalHttpServer {
public:
    httplib::Server server;

    ~LocalHttpServer() { stop(); }
    // Binds a free port and serves from a thread; returns false when no port could be bound.
    bool start();
    void stop();
    int port() const { return port_; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string url(const std::string& path) const { return base() + path; }

private:
    std::thread thread_;
    int port_ = -1;
};

// A port on 127.0.0.1 that nothing listens on: bound once, then released.
int unusedLoopbackPort();

}  // namespace zbtest
