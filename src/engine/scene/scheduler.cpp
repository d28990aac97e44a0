/*
 * Keeps delayed calls and routines as tasks in one list, and resumes those whose time has come. A
 * task ends when its call has run, its routine finishes or throws a SceneError, or its owner is
 * gone; routines also end when stopped or when their object is inactive.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/object.h"

namespace wf {

void Scheduler::Task::waitFor(Wait wait) {
  const GameTime& time = gameTime();
  frame = time.frame;
  realTime = wait.realTime;
  due = (realTime ? time.realNow : time.now) + wait.seconds;
}

bool Scheduler::Task::isDue() const {
  const GameTime& time = gameTime();
  // With due at 0.3, a clock at 0.299995 already counts.
  return time.frame > frame && (realTime ? time.realNow : time.now) + kTimeTolerance >= due;
}

bool Scheduler::Task::isCancelled() const {
  if (!owner) return true;
  return routine && (epoch != owner->routineEpoch_ || !owner->object().activeInScene());
}

bool Scheduler::Task::resume() {
  bool waiting = false;
  owner->guarded([&] {
    if (!routine) return call();
    Wait wait;
    waiting = routine->advance(wait);
    waitFor(wait);
  });
  return waiting && !isCancelled();
}

void Scheduler::addCall(Component& owner, float seconds, std::function<void()> call) {
  tasks_.emplace_back(Task{.owner = owner, .call = std::move(call)}).waitFor(afterSeconds(seconds));
}

void Scheduler::addRoutine(Component& owner, Routine routine) {
  Task task{.owner = owner, .routine = std::move(routine), .epoch = owner.routineEpoch_};
  // The first step runs at once; only a routine that is still waiting afterwards is stored.
  if (task.resume()) tasks_.push_back(std::move(task));
}

void Scheduler::runDue() {
  // List iterators survive insertion, so a step may add tasks while this loop runs.
  for (auto task = tasks_.begin(); task != tasks_.end();) {
    const bool over = task->isCancelled() || (task->isDue() && !task->resume());
    task = over ? tasks_.erase(task) : std::next(task);
  }
}

}  // namespace wf
