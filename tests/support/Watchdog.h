// Ends the test program with a failure when a step does not finish in time: a test of a
// fault that hangs (a layout that never ends) must fail, not stall the suite.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace zuv {

// How long a step may take before it counts as hung. Generous: the suite runs in parallel,
// often beside a build, and a loaded machine is many times slower than an idle one; the limit
// only turns a hang into a failure.
inline constexpr std::chrono::seconds kHangLimit{600};
inline constexpr int kHangLimitMs = static_cast<int>(kHangLimit.count()) * 1000;

class TWatchdog {
 public:
  TWatchdog(std::chrono::seconds limit, std::string what)
      : thread_([this, limit, what = std::move(what)] {
          std::unique_lock<std::mutex> lock(mutex_);
          if (!done_cv_.wait_for(lock, limit, [this] { return done_; })) {
            std::fprintf(stderr, "watchdog: %s did not finish in %lld s\n", what.c_str(),
                         static_cast<long long>(limit.count()));
            std::fflush(stderr);
            std::_Exit(1);
          }
        }) {}
  ~TWatchdog() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    done_cv_.notify_one();
    thread_.join();
  }
  TWatchdog(const TWatchdog&) = delete;
  TWatchdog& operator=(const TWatchdog&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable done_cv_;
  bool done_ = false;
  std::thread thread_;  // last: it starts once the rest is set up
};

}  // namespace zuv
