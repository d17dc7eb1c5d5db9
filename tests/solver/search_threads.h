#pragma once

// Thread starts for the engine in tests: real threads that may be held at their start, so a
// test can change the board while a search is surely under way, or no thread at all, as when
// the system has none left to give.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

#include "solver/engine.h"

namespace tessaly::solver_test {

class SearchThreads {
  public:
    ~SearchThreads() { Release(); }

    ThreadStarter Starter() {
        return [this](std::function<void()> work) {
            if (refuse_) {
                throw std::system_error(
                    std::make_error_code(std::errc::resource_unavailable_try_again));
            }
            return std::jthread([this, work = std::move(work)] {
                {
                    std::unique_lock lock(mutex_);
                    released_.wait(lock, [this] { return !held_; });
                }
                work();
            });
        };
    }

    void Hold() {
        const std::lock_guard lock(mutex_);
        held_ = true;
    }
    void Release() {
        {
            const std::lock_guard lock(mutex_);
            held_ = false;
        }
        released_.notify_all();
    }
    void Refuse(bool refuse) { refuse_ = refuse; }

  private:
    std::mutex mutex_;
    std::condition_variable released_;
    bool held_ = false;
    bool refuse_ = false;
};

}  // namespace tessaly::solver_test
