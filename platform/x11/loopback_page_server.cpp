/*
 * Serves one HTML file over HTTP on a loopback port the system picks. Start binds and listens; the
 * constructor then runs Serve on a thread, which polls the listener and accepts one connection at
 * a time for AnswerConnection. AnswerConnection reads the request head within a time and size
 * limit and sends what the static Answer builds. The destructor sets stopping_, which both loops
 * check, joins the thread, and only then closes the listener, so the thread never polls a closed
 * descriptor.
 */
#include "platform/x11/loopback_page_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

namespace tessaly {
namespace {

// Upper bound on the request head; a longer one gets a 431 answer instead of being read further.
constexpr std::size_t kMaxRequest = 8192;
constexpr int kReadLimitMs = 5000;
constexpr int kAcceptPollMs = 100;  // how soon the serving thread sees the stop

std::string Response(std::string_view status, std::string_view type, std::string_view body) {
    std::string text = "HTTP/1.1 ";
    text += status;
    text += "\r\nContent-Type: ";
    text += type;
    text += "\r\nContent-Length: " + std::to_string(body.size());
    // Every answer closes the connection, and Content-Length is the body's byte count, so the
    // client knows where the body ends without chunking.
    text += "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n";
    text += body;
    return text;
}

std::string NotFound() {
    return Response("404 Not Found", "text/plain", "not found\n");
}

void SendAll(int connection, std::string_view data) {
    while (!data.empty()) {
        // MSG_NOSIGNAL keeps a client that already hung up from raising SIGPIPE in this process. A
        // failed or zero send ends the attempt; otherwise the sent bytes are dropped from the
        // front and the rest is retried.
        const ssize_t sent = send(connection, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return;
        }
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
}

}  // namespace

std::unique_ptr<LoopbackPageServer> LoopbackPageServer::Start(const std::filesystem::path& page) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0) {
        return nullptr;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // any free port
    // getsockname writes the kernel's chosen port back into address, which is why length starts at
    // the full size of address.
    socklen_t length = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 8) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(listener);
        return nullptr;
    }
    return std::unique_ptr<LoopbackPageServer>(
        new LoopbackPageServer(listener, ntohs(address.sin_port), page));
}

LoopbackPageServer::LoopbackPageServer(int listener, int port, std::filesystem::path page)
    : listener_(listener), port_(port), page_(std::move(page)) {
    thread_ = std::thread([this] { Serve(); });
}

LoopbackPageServer::~LoopbackPageServer() {
    stopping_ = true;
    thread_.join();
    close(listener_);
}

std::string LoopbackPageServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + page_.filename().string();
}

std::string LoopbackPageServer::Answer(std::string_view request,
                                       const std::filesystem::path& page) {
    const std::size_t lineEnd = request.find("\r\n");
    if (lineEnd == std::string_view::npos) {
        return Response("400 Bad Request", "text/plain", "bad request\n");
    }
    std::istringstream line{std::string(request.substr(0, lineEnd))};
    std::string method, target, version;
    line >> method >> target >> version;
    // Reading with >> leaves version empty when the request line has fewer than three words, so
    // such a line fails here too.
    if (!version.starts_with("HTTP/1.")) {
        return Response("400 Bad Request", "text/plain", "bad request\n");
    }
    if (method != "GET") {
        return Response("405 Method Not Allowed", "text/plain", "GET only\n");
    }
    // The query (difficulty, seed) is the page's business; the path must name the page exactly.
    const std::string path = target.substr(0, target.find('?'));
    // Only the page's own file name is served: for a page at /x/game.html, "/game.html?seed=4"
    // passes, while "/" or "/other.html" gets 404.
    if (path != "/" + page.filename().string()) {
        return NotFound();
    }
    std::ifstream file(page, std::ios::binary);
    if (!file) {
        return NotFound();
    }
    std::ostringstream body;
    body << file.rdbuf();
    return Response("200 OK", "text/html; charset=utf-8", body.str());
}

void LoopbackPageServer::Serve() {
    while (!stopping_) {
        pollfd ready{.fd = listener_, .events = POLLIN, .revents = 0};
        if (poll(&ready, 1, kAcceptPollMs) <= 0) {
            continue;
        }
        const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            continue;
        }
        AnswerConnection(connection);
        close(connection);
    }
}

void LoopbackPageServer::AnswerConnection(int connection) const {
    // Only the request line and headers matter: read until their end, within the limits.
    std::string request;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kReadLimitMs);
    char buffer[1024];
    // The deadline covers the whole head, so a client sending one byte at a time is still cut off
    // after kReadLimitMs. Each poll waits at most 200 ms, so a stop is seen soon.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || stopping_) {
            return;
        }
        pollfd ready{.fd = connection, .events = POLLIN, .revents = 0};
        if (poll(&ready, 1, static_cast<int>(std::min<long long>(left.count(), 200))) <= 0) {
            continue;
        }
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) {
            return;
        }
        request.append(buffer, static_cast<std::size_t>(got));
        if (request.size() > kMaxRequest) {
            SendAll(connection, Response("431 Request Header Fields Too Large", "text/plain",
                                         "request too large\n"));
            return;
        }
    }
    SendAll(connection, Answer(request, page_));
}

}  // namespace tessaly
