/*
 * Turns changes in enablement and activity into lifecycle hooks. refresh() works out whether the
 * component should be live, compares that with the stored state, and calls a hook only on a
 * difference. Delayed calls and routines are handed to the Scheduler, which compares routineEpoch_
 * to drop stopped routines.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace wf {

std::string detail::typeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string_view text = name ? name.get() : type.name();
  return std::string(text.starts_with("wf::") ? text.substr(4) : text);
}

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  refresh();
}

void Component::callLater(float seconds, std::function<void()> call) {
  service<Scheduler>().addCall(*this, seconds, std::move(call));
}

void Component::run(Routine routine) { service<Scheduler>().addRoutine(*this, std::move(routine)); }

void Component::stopRoutines() { ++routineEpoch_; }

void Component::refresh() {
  if (!settled_) return;
  // The flag is set before the hook, so a refresh() from inside onWake cannot wake it twice.
  if (!awake_ && object_->activeInScene()) {
    awake_ = true;
    guarded([this] { onWake(); });
  }
  // Read after onWake, so a component that disables itself there gets no onEnable.
  const bool live = awake_ && enabled_ && object_->activeInScene();
  if (live == live_) return;
  live_ = live;
  if (live && !started_) world().scheduleStart(*this);
  guarded([&] { live ? onEnable() : onDisable(); });
}

void Component::report(const SceneError& error) const {
  logError(fmt::format("{} on \"{}\" {}", detail::typeName(typeid(*this)), object_->name(),
                       error.what()));
}

}  // namespace wf
