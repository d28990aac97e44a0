/*
 * Counts warnings and errors as it prints them, and keeps the text of the latest error.
 */
#include "engine/core/log.h"

namespace wf {

void logWarning(std::string_view message) {
  ++service<Log>().warnings;
  fmt::print(stderr, "warning: {}\n", message);
}

void logError(std::string_view message) {
  Log& log = service<Log>();
  ++log.errors;
  log.lastError = message;
  fmt::print(stderr, "error: {}\n", message);
}

}  // namespace wf
