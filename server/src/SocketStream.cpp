/*
 * Feeds the HTTP parser from a small buffer filled by recv, with a poll before blocking reads and
 * sends. waitForRequest waits between requests and may already buffer the first bytes;
 * beginRequest must then set the deadline and budget, as read fails while the budget is 0. Writes
 * are bound by the I/O timeout alone. The class does not close the socket.
 */
#include "SocketStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

namespace zs {

namespace {

bool waitFor(int sock, short events, int ms) {
    pollfd p{sock, events, 0};
    int rc = 0;
    do {
        rc = ::poll(&p, 1, ms);
    } while (rc < 0 && errno == EINTR);
    // A hang-up or error counts as ready, so the following recv or send reports it instead of the
    // wait running out.
    return rc > 0 && (p.revents & (events | POLLHUP | POLLERR));
}

void addressOf(const sockaddr_storage& a, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (a.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(a);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (a.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(a);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

}  // namespace

SocketStream::SocketStream(int sock, int ioTimeoutMs) : sock_(sock), ioTimeoutMs_(ioTimeoutMs) {}

void SocketStream::beginRequest(Clock::time_point deadline, std::size_t maxBytes) {
    deadline_ = deadline;
    budget_ = maxBytes;
}

int SocketStream::msLeft() const {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
    if (left <= 0) return 0;
    // With 8000 ms to the deadline and an I/O timeout of 5000 this gives 5000; with 1200 left it
    // gives 1200.
    return static_cast<int>(std::min<long long>(left, ioTimeoutMs_));
}

SocketStream::Wait SocketStream::waitForRequest(int ms) {
    // The last recv may have brought the start of the next request too, and poll would not report
    // bytes already taken from the socket.
    if (hasBuffered()) return Wait::Ready;
    if (!waitFor(sock_, POLLIN, ms)) return Wait::Silent;
    return fill() ? Wait::Ready : Wait::Closed;
}

// Overwrites the buffer from the start, so it may be called just when nothing is left in it. False
// covers both an orderly close (0) and an error.
bool SocketStream::fill() {
    ssize_t n = 0;
    do {
        n = ::recv(sock_, buffer_, sizeof buffer_, 0);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) return false;
    begin_ = 0;
    end_ = static_cast<std::size_t>(n);
    return true;
}

bool SocketStream::is_readable() const { return hasBuffered() || waitFor(sock_, POLLIN, msLeft()); }

bool SocketStream::is_writable() const { return waitFor(sock_, POLLOUT, ioTimeoutMs_); }

ssize_t SocketStream::read(char* ptr, size_t size) {
    if (budget_ == 0) return -1;  // the request is larger than any this server takes
    if (!hasBuffered()) {
        const int ms = msLeft();
        if (ms <= 0 || !waitFor(sock_, POLLIN, ms) || !fill()) return -1;
    }
    // Asked for 1000 bytes with 300 buffered and a budget of 200, this returns 200, and the next
    // read fails.
    const std::size_t n = std::min({size, end_ - begin_, budget_});
    std::memcpy(ptr, buffer_ + begin_, n);
    begin_ += n;
    budget_ -= n;
    return static_cast<ssize_t>(n);
}

ssize_t SocketStream::write(const char* ptr, size_t size) {
    if (!waitFor(sock_, POLLOUT, ioTimeoutMs_)) return -1;
    ssize_t n = 0;
    do {
        // May send less than size; the caller gets the count. MSG_NOSIGNAL turns a write to a
        // closed peer into an error instead of a SIGPIPE that would end the process.
        n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    return n;
}

void SocketStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage a{};
    socklen_t len = sizeof a;
    if (::getpeername(sock_, reinterpret_cast<sockaddr*>(&a), &len) == 0) addressOf(a, ip, port);
}

void SocketStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage a{};
    socklen_t len = sizeof a;
    if (::getsockname(sock_, reinterpret_cast<sockaddr*>(&a), &len) == 0) addressOf(a, ip, port);
}

}  // namespace zs
