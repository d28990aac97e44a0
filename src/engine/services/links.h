#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"

namespace wf {

/// The links that the game has asked for in this run.
struct Links {
  bool reachDesktop = false;  ///< They are really opened; only the real game turns this on.
  std::vector<std::string> opened;
};

inline Links& links() { return service<Links>(); }

/// Opens an http, https or market link. Anything else is refused with a warning.
void openLink(std::string_view url);

}  // namespace wf
