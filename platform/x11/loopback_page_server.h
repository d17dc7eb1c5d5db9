#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace tessaly {

// Serves one file (the practice game's page, which holds everything it needs) over HTTP on the
// loopback interface, so that a browser which cannot open files outside its confinement (the
// Snap and Flatpak Chromium) can show it. Bounded on purpose: bound to 127.0.0.1 only, answers
// GET of the one page's name and nothing else (no folder listing, no other file, no path to
// climb out of), one request per connection, a request of at most a few kilobytes read within a
// few seconds. It serves until this object ends: the program keeps it while it runs and would
// show the page. The file is read at each request, so a rebuilt page is served as it now is.
class LoopbackPageServer {
  public:
    // Nothing when no loopback port can be opened.
    static std::unique_ptr<LoopbackPageServer> Start(const std::filesystem::path& page);
    ~LoopbackPageServer();
    LoopbackPageServer(const LoopbackPageServer&) = delete;
    LoopbackPageServer& operator=(const LoopbackPageServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:PORT/NAME"
    std::string Address() const;

    // The answer to one request's text, status line to body; exposed for the tests of what is
    // and is not served.
    static std::string Answer(std::string_view request, const std::filesystem::path& page);

  private:
    LoopbackPageServer(int listener, int port, std::filesystem::path page);
    void Serve();
    void AnswerConnection(int connection) const;

    int listener_;
    int port_;
    std::filesystem::path page_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace tessaly
