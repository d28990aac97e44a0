// The two close-ups of an errand. Each is a top-level object that takes over the screen.
#pragma once

#include "game/missions/cash_machine.h"
#include "game/missions/pay_counter.h"

namespace wf::errands {

/// Fills `view` with the cash machine. Its `controls` are left to the caller.
atmcard& buildCashMachine(Object& view);
/// Fills `view` with the market office's counter. Its `timesound` is left to the caller.
recipt& buildPayCounter(Object& view);

}  // namespace wf::errands
