// tessaly-practice-page-probe <devtools port> <expected title> <seconds> <screenshot.png>
//                             <width> <height>:
// waits, within the given seconds, until the page of a headless Chromium started with
// --remote-debugging-port shows the expected title, then saves a screenshot of its viewport,
// which is made width x height first (the browser's own viewport is its window less its
// frame).
// The title is set once the page's module runs, and on the first start of a new machine that
// can take a while; a test that looked after a fixed time budget read the title of a page whose
// module had not run yet. Prints the last title seen; exit status 0 once the title was seen and
// the screenshot saved, 1 otherwise.
//
// A minimal client of the DevTools protocol: one HTTP request for the page's socket address,
// then a WebSocket (text frames only, client frames masked) carrying Runtime.evaluate and
// Page.captureScreenshot. Loopback only.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

class Socket {
  public:
    explicit Socket(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        if (fd_ < 0) {
            return;
        }
        timeval timeout{5, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(std::exchange(fd_, -1));
        }
    }
    ~Socket() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    bool IsOpen() const { return fd_ >= 0; }

    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) {
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    // Exactly `count` bytes, or nothing on an error, a timeout or the end of the stream.
    std::optional<std::string> Receive(std::size_t count) {
        std::string bytes;
        while (bytes.size() < count) {
            const std::size_t take = std::min(pending_.size(), count - bytes.size());
            bytes.append(pending_, 0, take);
            pending_.erase(0, take);
            if (bytes.size() == count || !Fill()) {
                break;
            }
        }
        if (bytes.size() < count) {
            return std::nullopt;
        }
        return bytes;
    }

    // The bytes up to and including the first occurrence of `end`.
    std::optional<std::string> ReceiveUntil(std::string_view end) {
        for (;;) {
            if (const std::size_t at = pending_.find(end); at != std::string::npos) {
                std::string head = pending_.substr(0, at + end.size());
                pending_.erase(0, at + end.size());
                return head;
            }
            if (!Fill()) {
                return std::nullopt;
            }
        }
    }

  private:
    bool Fill() {
        std::array<char, 65536> buffer;
        const ssize_t got = ::recv(fd_, buffer.data(), buffer.size(), 0);
        if (got <= 0) {
            return false;
        }
        pending_.append(buffer.data(), static_cast<std::size_t>(got));
        return true;
    }

    int fd_;
    std::string pending_;
};

void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// The text of a JSON string value after `"key":"`, as UTF-8. Enough for a title and a base64
// picture: \uXXXX escapes of the basic plane, \" and \\ are decoded, others kept as they
// stand.
std::optional<std::string> StringField(std::string_view json, std::string_view key) {
    const std::string opening = "\"" + std::string(key) + "\":\"";
    std::size_t at = json.find(opening);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    std::string value;
    for (at += opening.size(); at < json.size(); ++at) {
        if (json[at] == '"') {
            return value;
        }
        if (json[at] == '\\' && at + 5 < json.size() && json[at + 1] == 'u') {
            const auto code =
                std::strtoul(std::string(json.substr(at + 2, 4)).c_str(), nullptr, 16);
            AppendUtf8(value, static_cast<std::uint32_t>(code));
            at += 5;
            continue;
        }
        if (json[at] == '\\' && at + 1 < json.size() &&
            (json[at + 1] == '"' || json[at + 1] == '\\')) {
            ++at;
        }
        value.push_back(json[at]);
    }
    return std::nullopt;
}

// The page target's socket path ("/devtools/page/<id>").
std::optional<std::string> PageSocketPath(int port) {
    Socket http(port);
    // The browser answers HTTP/1.1 only, and keeps the connection open: the body is as long
    // as its header says.
    if (!http.IsOpen() ||
        !http.Send("GET /json/list HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n")) {
        return std::nullopt;
    }
    const std::optional<std::string> head = http.ReceiveUntil("\r\n\r\n");
    const std::size_t lengthAt = head ? head->find("Content-Length:") : std::string::npos;
    if (lengthAt == std::string::npos) {
        return std::nullopt;
    }
    const auto length = std::strtoul(head->c_str() + lengthAt + 15, nullptr, 10);
    const std::optional<std::string> body = http.Receive(length);
    if (!body) {
        return std::nullopt;
    }
    const std::string& reply = *body;
    const std::size_t page = reply.find("\"type\": \"page\"");
    if (page == std::string::npos) {
        return std::nullopt;
    }
    // The fields of one target are in one object; look from its opening brace.
    const std::size_t object = reply.rfind('{', page);
    const std::string_view target(reply.data() + object, reply.size() - object);
    std::string compact;
    for (const char c : target) {
        if (c != ' ' && c != '\n') {
            compact.push_back(c);
        }
    }
    const std::optional<std::string> url = StringField(compact, "webSocketDebuggerUrl");
    if (!url) {
        return std::nullopt;
    }
    const std::size_t path = url->find("/devtools/");
    if (path == std::string::npos) {
        return std::nullopt;
    }
    return url->substr(path);
}

class DevToolsPage {
  public:
    DevToolsPage(int port, const std::string& path) : socket_(port) {
        open_ =
            socket_.IsOpen() &&
            socket_.Send("GET " + path +
                         " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                         "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                         "Sec-WebSocket-Version: 13\r\n\r\n");
        if (open_) {
            const std::optional<std::string> head = socket_.ReceiveUntil("\r\n\r\n");
            open_ = head && head->find(" 101 ") != std::string::npos;
        }
    }

    bool IsOpen() const { return open_; }

    // The reply to one command, or nothing when the connection failed.
    std::optional<std::string> Call(const std::string& method, const std::string& params) {
        const int id = ++lastId_;
        if (!SendText("{\"id\":" + std::to_string(id) + ",\"method\":\"" + method +
                      "\",\"params\":" + params + "}")) {
            return std::nullopt;
        }
        const std::string idField = "\"id\":" + std::to_string(id) + ",";
        for (;;) {
            std::optional<std::string> message = ReceiveMessage();
            if (!message) {
                return std::nullopt;
            }
            if (message->starts_with("{" + idField)) {
                return message;
            }
        }
    }

  private:
    bool SendText(std::string_view text) {
        std::string frame;
        frame.push_back(static_cast<char>(0x81));
        const std::size_t size = text.size();
        if (size < 126) {
            frame.push_back(static_cast<char>(0x80 | size));
        } else if (size < 65536) {
            frame.push_back(static_cast<char>(0x80 | 126));
            frame.push_back(static_cast<char>(size >> 8));
            frame.push_back(static_cast<char>(size & 0xFF));
        } else {
            return false;
        }
        const std::array<char, 4> mask = {0x12, 0x34, 0x56, 0x78};
        frame.append(mask.data(), mask.size());
        for (std::size_t i = 0; i < size; ++i) {
            frame.push_back(static_cast<char>(text[i] ^ mask[i % 4]));
        }
        return socket_.Send(frame);
    }

    // One whole text message, its fragments joined; control frames are passed over.
    std::optional<std::string> ReceiveMessage() {
        std::string message;
        for (;;) {
            const std::optional<std::string> head = socket_.Receive(2);
            if (!head) {
                return std::nullopt;
            }
            const auto first = static_cast<unsigned char>((*head)[0]);
            const auto second = static_cast<unsigned char>((*head)[1]);
            std::uint64_t size = second & 0x7F;
            const std::size_t extra = size == 126 ? 2 : size == 127 ? 8 : 0;
            if (extra > 0) {
                const std::optional<std::string> length = socket_.Receive(extra);
                if (!length) {
                    return std::nullopt;
                }
                size = 0;
                for (const char c : *length) {
                    size = (size << 8) | static_cast<unsigned char>(c);
                }
            }
            if (size > (std::uint64_t{64} << 20)) {
                return std::nullopt;
            }
            const std::optional<std::string> payload =
                socket_.Receive(static_cast<std::size_t>(size));
            if (!payload) {
                return std::nullopt;
            }
            const int opcode = first & 0x0F;
            if (opcode == 0x8) {
                return std::nullopt;  // closed
            }
            if (opcode == 0x1 || opcode == 0x0) {
                message += *payload;
                if ((first & 0x80) != 0) {
                    return message;
                }
            }
        }
    }

    Socket socket_;
    bool open_ = false;
    int lastId_ = 0;
};

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
        int value = -1;
        if (c >= 'A' && c <= 'Z') {
            value = c - 'A';
        } else if (c >= 'a' && c <= 'z') {
            value = c - 'a' + 26;
        } else if (c >= '0' && c <= '9') {
            value = c - '0' + 52;
        } else if (c == '+') {
            value = 62;
        } else if (c == '/') {
            value = 63;
        } else if (c == '=') {
            break;
        } else {
            return std::nullopt;
        }
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes.push_back(static_cast<char>((bits >> count) & 0xFF));
        }
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::cerr << "usage: " << argv[0]
                  << " <devtools port> <expected title> <seconds> <screenshot.png> <width>"
                     " <height>\n";
        return 2;
    }
    const std::string viewport = R"({"width":)" + std::string(argv[5]) + R"(,"height":)" +
                                 std::string(argv[6]) + R"(,"deviceScaleFactor":1,"mobile":false})";
    const int port = std::atoi(argv[1]);
    const std::string expected = argv[2];
    const auto deadline = Clock::now() + std::chrono::seconds(std::atoi(argv[3]));
    const std::string screenshot = argv[4];

    std::string lastTitle = "(none)";
    while (Clock::now() < deadline) {
        const std::optional<std::string> path = PageSocketPath(port);
        if (!path) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            continue;
        }
        DevToolsPage page(port, *path);
        if (page.IsOpen() && !page.Call("Emulation.setDeviceMetricsOverride", viewport)) {
            continue;
        }
        while (page.IsOpen() && Clock::now() < deadline) {
            // The title comes with the module's start; the screenshot must also wait for the
            // first frame it draws, which marks the canvas.
            const std::optional<std::string> reply = page.Call(
                "Runtime.evaluate",
                R"({"expression":"(document.querySelector('canvas') || {dataset: {}}).dataset.renderMs === undefined ? '(not drawn yet) ' + document.title : document.title"})");
            if (!reply) {
                break;
            }
            lastTitle = StringField(*reply, "value").value_or("(none)");
            if (lastTitle != expected) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                continue;
            }
            std::cout << "title: " << lastTitle << "\n";
            const std::optional<std::string> shot =
                page.Call("Page.captureScreenshot", R"({"format":"png"})");
            const std::optional<std::string> data =
                shot ? StringField(*shot, "data") : std::nullopt;
            const std::optional<std::string> png = data ? DecodeBase64(*data) : std::nullopt;
            if (!png) {
                std::cerr << "no screenshot from the browser\n";
                return 1;
            }
            std::ofstream(screenshot, std::ios::binary) << *png;
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    std::cout << "title: " << lastTitle << "\n";
    std::cerr << "the title \"" << expected << "\" did not appear within " << argv[3] << " s\n";
    return 1;
}
