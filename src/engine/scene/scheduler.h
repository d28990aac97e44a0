#pragma once

#include <functional>
#include <list>
#include <optional>

#include "engine/scene/component.h"

namespace wf {

/// Holds the delayed calls and waiting routines of all components, in the order they were made.
class Scheduler {
 public:
  void addCall(Component& owner, float seconds, std::function<void()> call);
  void addRoutine(Component& owner, Routine routine);

  /// Runs what has come due. Nothing runs in the frame in which it began to wait.
  void runDue();

 private:
  struct Task {
    Ref<Component> owner;
    std::function<void()> call;
    std::optional<Routine> routine;
    unsigned epoch = 0;
    long frame = 0;
    double due = 0;
    bool realTime = false;

    void waitFor(Wait wait);
    bool isDue() const;
    bool isCancelled() const;
    bool resume();  ///< False when the task is over.
  };

  std::list<Task> tasks_;
};

}  // namespace wf
