#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace wf {

/// What has been written to standard error in this run. Main thread only.
struct Log {
  bool verbose = false;  ///< Debug lines are written too.
  int warnings = 0;
  int errors = 0;
  std::string lastError;
};

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
  if (service<Log>().verbose)
    fmt::print(stderr, "{}\n", fmt::vformat(format, fmt::make_format_args(args...)));
}

void logWarning(std::string_view message);
void logError(std::string_view message);

}  // namespace wf
