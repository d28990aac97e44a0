// Asks whether a web page answers. A routine waits for the outcome on the main thread:
//
//   const ProbeRequest request = webProbe().send(address);
//   while (!request.done()) co_await nextFrame();
#pragma once

#include <atomic>
#include <future>
#include <string_view>
#include <vector>

#include "engine/core/service.h"

namespace wf {

/// A request on its way. Dropping it never waits.
class ProbeRequest {
 public:
  explicit ProbeRequest(std::shared_future<std::size_t> bytes) : bytes_(std::move(bytes)) {}

  bool done() const;
  /// How much of the page came before the probe was satisfied; 0 until done and on any failure.
  std::size_t bytesReceived() const { return done() ? bytes_.get() : 0; }

 private:
  std::shared_future<std::size_t> bytes_;
};

/// Sends each request on a thread of its own, and calls off those under way when it ends.
class WebProbe {
 public:
  ~WebProbe() { calledOff_ = true; }

  bool reachNetwork = false;  ///< Only the real game turns this on; otherwise nothing answers.
  float timeoutSeconds = 5;

  ProbeRequest send(std::string_view address);

 private:
  std::atomic<bool> calledOff_ = false;
  std::vector<ProbeRequest> underWay_;
};

inline WebProbe& webProbe() { return service<WebProbe>(); }

}  // namespace wf
