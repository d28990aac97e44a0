#pragma once

#include <string>

#include "drive/driver.h"

namespace wf {

/// Carries out one line of the driver's language and answers with one line of JSON.
std::string answer(Driver& driver, const std::string& line);

}  // namespace wf
