/*
 * Serves canned or deliberately bad HTTP answers to the web tests from a port on the loopback
 * interface. The constructor listens and starts one thread that accepts; each connection then gets
 * a thread of its own, which reads the request's headers, looks up the path and answers according
 * to the route's kind. Routes are shared between the test and those threads under a mutex. The
 * loops that wait, and the sending without end, watch one stop condition, which lets the
 * destructor join the threads.
 */
#pragma once

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace vesk::testing {

// A small HTTP server on 127.0.0.1 for the tests of web pages. Each route answers with a body,
// or misbehaves: "forever" sends without end, "chunked" sends small chunks without end, "silent"
// takes the request and never answers, "stall" sends its headers and then nothing, "huge" says
// its body is 4 GB.
// It stops when destroyed, and never runs longer than a minute.
class LoopbackServer
{
  public:
    enum class Kind
    {
        Page,
        Forever,
        Silent,
        Redirect,
        Chunked,
        Stall,
        Huge
    };
    struct Route
    {
        Kind kind = Kind::Page;
        std::string body; // the page, or where a redirect leads
        std::string type = "text/html; charset=utf-8";
        // Goes out with a Page answer only; the other kinds send fixed headers.
        std::string headers; // more header lines, each ending in \r\n
    };

    LoopbackServer()
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int one = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free one, so servers running side by side don't clash.
        // getsockname below reads back which it was.
        a.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(listener_, 16);
        socklen_t len = sizeof a;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        // Last, once the port is known and the socket listens.
        thread_ = std::thread([this] { acceptLoop(); });
    }

    ~LoopbackServer()
    {
        // The order matters. The flag ends the loops, then the accepting thread is joined, and
        // after that nothing adds to connections_, so the list can be walked without a lock.
        stop_ = true;
        thread_.join();
        for (auto& t : connections_)
            t.join();
        ::close(listener_);
    }

    void route(const std::string& path, Route r)
    {
        // Connection threads may be looking up a path at this moment, since routes can be added or
        // replaced while the server runs.
        std::lock_guard lock(mutex_);
        routes_[path] = std::move(r);
    }
    void page(const std::string& path, const std::string& html) { route(path, {Kind::Page, html}); }
    std::string url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    // True once the server is being destroyed or a minute has passed, so that a test that hangs
    // doesn't keep its threads going.
    bool expired() const
    {
        return stop_ || std::chrono::steady_clock::now() - started_ > std::chrono::minutes(1);
    }

    void acceptLoop()
    {
        while (!expired()) {
            pollfd p{listener_, POLLIN, 0};
            // Waits 50 ms at most, so that a quiet socket can't keep the thread from seeing the
            // stop flag. A plain accept would block the destructor's join.
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const int fd = ::accept(listener_, nullptr, nullptr);
            if (fd >= 0)
                connections_.emplace_back([this, fd] { serve(fd); });
        }
    }

    void serve(int fd)
    {
        std::string request;
        char buffer[4096];
        // Reads up to the blank line that ends the headers; a request body isn't waited for.
        while (request.find("\r\n\r\n") == std::string::npos && !expired()) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            // Zero means that the client has closed, a negative number that reading failed.
            if (n <= 0)
                break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        const auto first = request.find(' ');
        const auto second = request.find(' ', first + 1);
        // From "GET /next.html?q=1 HTTP/1.1" this takes "/next.html?q=1". The query is part of the
        // key, so a route must be given with it.
        const std::string path =
            first == std::string::npos ? "" : request.substr(first + 1, second - first - 1);
        Route r{Kind::Page, "", ""};
        bool found = false;
        {
            std::lock_guard lock(mutex_);
            if (const auto it = routes_.find(path); it != routes_.end()) {
                // Copied, so that the lock is let go before an answer that may take a long time to
                // send.
                r = it->second;
                found = true;
            }
        }
        if (!found)
            send(fd, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        else if (r.kind == Kind::Page)
            send(fd, "HTTP/1.1 200 OK\r\nContent-Type: " + r.type + "\r\n" + r.headers + "Content-Length: " +
                         std::to_string(r.body.size()) + "\r\nConnection: close\r\n\r\n" + r.body);
        else if (r.kind == Kind::Chunked) {
            send(fd, "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nTransfer-Encoding: chunked\r\n\r\n");
            // The size line is hexadecimal: 400 is the 1024 bytes that follow. The zero chunk that
            // would end the body is never sent.
            const std::string chunk = "400\r\n" + std::string(1024, 'x') + "\r\n";
            while (!expired() && send(fd, chunk))
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } else if (r.kind == Kind::Stall || r.kind == Kind::Huge) {
            // The huge length is 2 to the 32nd, one more than 32 bits hold. A stalled answer gives
            // no length, so the client can't tell that nothing will follow.
            send(fd, "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n" +
                         std::string(r.kind == Kind::Huge ? "Content-Length: 4294967296\r\n" : "") +
                         "\r\n<html>");
            // A stalled answer skips the send and just holds the connection open; a huge one sends
            // 16 KB at a time until the client leaves.
            while (!expired() && (r.kind == Kind::Stall || send(fd, std::string(16384, 'x'))))
                std::this_thread::sleep_for(std::chrono::milliseconds(r.kind == Kind::Stall ? 20 : 0));
        } else if (r.kind == Kind::Redirect)
            send(fd, "HTTP/1.1 302 Found\r\nLocation: " + r.body +
                         "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        else if (r.kind == Kind::Forever) {
            send(fd, "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n<html><body>");
            const std::string chunk(16384, 'x');
            // Stops after 4096 pieces of 16 KB, which is 64 MB, if the client is still reading.
            for (int i = 0; i < 4096 && !expired() && send(fd, chunk); ++i) {
            }
        } else {
            // The silent kind: the connection stays open without a byte of answer.
            while (!expired())
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ::close(fd);
    }

    static bool send(int fd, const std::string& data)
    {
        std::size_t sent = 0;
        while (sent < data.size()) {
            // The system may take part of the data, hence the loop. MSG_NOSIGNAL turns a client
            // that has gone into an error here; otherwise SIGPIPE would end the whole test
            // program.
            const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }

    int listener_ = -1;
    int port_ = 0;
    // Atomic because the test's thread sets it while the server's threads read it.
    std::atomic<bool> stop_{false};
    const std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::vector<std::thread> connections_; // touched only by the accepting thread until it ends
    std::thread thread_;
};

} // namespace vesk::testing
