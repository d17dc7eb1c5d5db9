#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>

namespace tessaly {

// Holds each search thread at its start until the loop goes idle, so that whether a search has
// ended when the play cycle first polls it no longer depends on how fast the machine runs it:
// it never has, and the cycle always waits for it. Two sessions with the same seed then make
// the same reads at the same virtual times.
class SearchGate {
  public:
    // The search threads' starter, for the engine. Called on the user-interface thread.
    static std::function<std::jthread(std::function<void()>)> Starter(
        std::shared_ptr<SearchGate> gate) {
        return [gate = std::move(gate)](std::function<void()> work) {
            const std::uint64_t ticket = gate->Issue();
            return std::jthread([gate, ticket, work = std::move(work)] {
                gate->Wait(ticket);
                work();
            });
        };
    }

    // Lets every search started so far run.
    void ReleaseStarted() {
        const std::lock_guard lock(mutex_);
        released_ = issued_;
        opened_.notify_all();
    }
    // Lets every search run, from now on too; before the threads are joined for good.
    void ReleaseAll() {
        const std::lock_guard lock(mutex_);
        released_ = std::numeric_limits<std::uint64_t>::max();
        opened_.notify_all();
    }

  private:
    std::uint64_t Issue() {
        const std::lock_guard lock(mutex_);
        return issued_++;
    }
    void Wait(std::uint64_t ticket) {
        std::unique_lock lock(mutex_);
        opened_.wait(lock, [&] { return ticket < released_; });
    }

    std::mutex mutex_;
    std::condition_variable opened_;
    std::uint64_t issued_ = 0;
    std::uint64_t released_ = 0;
};

}  // namespace tessaly
