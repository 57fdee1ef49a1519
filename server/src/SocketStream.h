#pragma once
#include <httplib.h>

#include <chrono>
#include <cstddef>

namespace zs {

// One client connection as the HTTP parser reads it. Unlike a bare socket it holds each request to
// a deadline and a byte budget, so a client that trickles a byte every few seconds, or never stops
// sending headers, loses its connection instead of keeping a worker forever.
class SocketStream : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;
    SocketStream(int sock, int ioTimeoutMs);

    // Starts the clock and the byte budget for the next request on this connection.
    void beginRequest(Clock::time_point deadline, std::size_t maxBytes);
    enum class Wait { Ready, Silent, Closed };
    // Waits up to `ms` for the first byte of a next request.
    Wait waitForRequest(int ms);
    bool hasBuffered() const { return begin_ < end_; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return sock_; }

private:
    int msLeft() const;
    bool fill();

    int sock_;
    int ioTimeoutMs_;
    Clock::time_point deadline_;
    std::size_t budget_ = 0;
    char buffer_[4096];
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

}  // namespace zs
