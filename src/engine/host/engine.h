#pragma once

#include <cstdint>

namespace wf {

/// One run of the engine. Every service, the scene among them, ends with it.
class Engine {
 public:
  explicit Engine(std::uint32_t seed = 1);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Advances everything by one frame that took `realSeconds`. Drawing is the host's.
  void frame(float realSeconds);

 private:
  void runPhysics();

  double unstepped_ = 0;  ///< Game seconds that no physics step has covered yet.
};

}  // namespace wf
