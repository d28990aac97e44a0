/*
 * A link is checked, then recorded, and reaches SDL only if reachDesktop is on.
 */
#include "engine/services/links.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace wf {
namespace {

constexpr std::array<std::string_view, 3> kSchemes{"http://", "https://", "market://"};

bool isSafe(std::string_view url) {
  return std::ranges::any_of(kSchemes, [&](auto scheme) { return url.starts_with(scheme); }) &&
         std::ranges::all_of(url, [](char c) { return c > ' ' && c <= '~'; });
}

}  // namespace

void openLink(std::string_view url) {
  if (!isSafe(url)) return logWarning(fmt::format("refused to open the link {:?}", url));
  // Recorded even when nothing is opened; the copy also gives SDL a terminated string.
  const std::string& link = links().opened.emplace_back(url);
  if (links().reachDesktop && SDL_OpenURL(link.c_str()) != 0) {
    logWarning(fmt::format("cannot open {}: {}", link, SDL_GetError()));
  }
}

}  // namespace wf
