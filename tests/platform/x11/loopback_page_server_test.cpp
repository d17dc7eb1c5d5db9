#include "platform/x11/loopback_page_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

#include "config/temp_folder.h"

namespace tessaly {
namespace {

class LoopbackPageServerTest : public ::testing::Test {
  protected:
    LoopbackPageServerTest() {
        std::filesystem::create_directory(temp_.path() / "web");
        std::ofstream(page_) << "<html>practice</html>";
        std::ofstream(temp_.path() / "secret.txt") << "not for the browser";
        std::ofstream(temp_.path() / "web" / "other.html") << "not the page";
    }

    TempFolder temp_;
    std::filesystem::path page_ = temp_.path() / "web" / "practice.html";
};

// The text before the first CRLF; a reply with no CRLF is returned whole.
std::string StatusLine(const std::string& answer) {
    return answer.substr(0, answer.find("\r\n"));
}

TEST_F(LoopbackPageServerTest, OnlyThePageIsServed) {
    struct Case {
        const char* rule;
        std::string request;
        const char* status;
    };
    const Case cases[] = {
        {"the page", "GET /practice.html HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 200 OK"},
        {"the page with its query", "GET /practice.html?difficulty=2&seed=9 HTTP/1.1\r\n\r\n",
         "HTTP/1.1 200 OK"},
        {"the folder", "GET / HTTP/1.1\r\n\r\n", "HTTP/1.1 404 Not Found"},
        {"another file beside it", "GET /other.html HTTP/1.1\r\n\r\n", "HTTP/1.1 404 Not Found"},
        {"climbing out", "GET /../secret.txt HTTP/1.1\r\n\r\n", "HTTP/1.1 404 Not Found"},
        {"climbing out encoded", "GET /%2e%2e/secret.txt HTTP/1.1\r\n\r\n",
         "HTTP/1.1 404 Not Found"},
        {"climbing out after the name", "GET /practice.html/../../secret.txt HTTP/1.1\r\n\r\n",
         "HTTP/1.1 404 Not Found"},
        {"absolute path of the file", "GET " + page_.string() + " HTTP/1.1\r\n\r\n",
         "HTTP/1.1 404 Not Found"},
        {"another method", "POST /practice.html HTTP/1.1\r\n\r\n",
         "HTTP/1.1 405 Method Not Allowed"},
        {"not HTTP", "GET /practice.html\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"no line end", "GET /practice.html HTTP/1.1", "HTTP/1.1 400 Bad Request"},
    };
    // Every case, allowed or refused, is also checked not to leak the secret file or the other
    // page.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const std::string answer = LoopbackPageServer::Answer(c.request, page_);
        EXPECT_EQ(StatusLine(answer), c.status);
        EXPECT_EQ(answer.find("not for the browser"), std::string::npos);
        EXPECT_EQ(answer.find("not the page"), std::string::npos);
    }
    // A served page is a header block ending in a blank line, followed by the file's bytes
    // unchanged.
    EXPECT_TRUE(LoopbackPageServer::Answer("GET /practice.html HTTP/1.1\r\n\r\n", page_)
                    .ends_with("\r\n\r\n<html>practice</html>"));
    // The page is read for each request, so after removal the same request gets 404.
    std::filesystem::remove(page_);
    EXPECT_EQ(StatusLine(LoopbackPageServer::Answer("GET /practice.html HTTP/1.1\r\n\r\n", page_)),
              "HTTP/1.1 404 Not Found")
        << "a page removed since";
}

// One request over a real connection; the reply as the server sent it.
std::string Fetch(int port, const std::string& request) {
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(client);
        return {};
    }
    // MSG_NOSIGNAL makes a send on a connection the server has already closed fail with an error
    // instead of raising SIGPIPE, which would end the test program.
    send(client, request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply;
    char buffer[4096];
    for (ssize_t got; (got = recv(client, buffer, sizeof buffer, 0)) > 0;) {
        reply.append(buffer, static_cast<std::size_t>(got));
    }
    close(client);
    return reply;
}

TEST_F(LoopbackPageServerTest, ServesOnLoopbackUntilItEnds) {
    std::unique_ptr<LoopbackPageServer> server = LoopbackPageServer::Start(page_);
    ASSERT_TRUE(server);
    const int port = server->port();
    EXPECT_EQ(server->Address(), "http://127.0.0.1:" + std::to_string(port) + "/practice.html");

    EXPECT_TRUE(Fetch(port, "GET /practice.html?difficulty=0 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")
                    .ends_with("<html>practice</html>"));
    // A request line of over 9000 bytes is more than the server reads for one request, and it gets
    // 431.
    EXPECT_EQ(StatusLine(Fetch(port, "GET /" + std::string(9000, 'a') + " HTTP/1.1\r\n\r\n")),
              "HTTP/1.1 431 Request Header Fields Too Large");

    server.reset();
    // Once the server object is destroyed, the port no longer accepts connections, so Fetch
    // returns empty text.
    EXPECT_EQ(Fetch(port, "GET /practice.html HTTP/1.1\r\n\r\n"), "") << "gone with the object";
}

}  // namespace
}  // namespace tessaly
