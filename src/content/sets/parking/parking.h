/*
 * Gives the parking set's level count and its scene builder.
 */
#pragma once

namespace wf::parking {

inline constexpr int kLevels = 10;

void buildGameplay();

}  // namespace wf::parking
