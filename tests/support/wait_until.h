#pragma once
// Polling for something another process does, bounded in time.
#include <chrono>
#include <thread>

namespace tavix_test {

// Polls a condition for up to timeoutMs; true once it holds.
template <typename Condition>
bool waitUntil(Condition condition, int timeoutMs = 5000,
               std::chrono::milliseconds every = std::chrono::milliseconds(20)) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(every);
  }
  return true;
}

}  // namespace tavix_test
