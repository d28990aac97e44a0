#pragma once

#include <string_view>
#include <vector>

#include "content/sets/cargo/site_models.h"

namespace wf::cargo {

class Job;

/// The corners (x, z) of the drive to one goal. It sets out from the goal before it, unless it is
/// a vehicle's first.
using Way = std::vector<Vec2>;

/// A place about a standing machine.
struct Spot {
  Vec3 position;
  float heading = 0;
};

struct Level {
  std::string_view title, goal, howToPlay;
  void (*build)(const Job&);
  std::vector<Way> ways;
  std::vector<const Goods*> goods;  ///< In the order of their delivery.
  std::vector<Vec2> roadworks;      ///< Each to one side of a road's middle.
  std::vector<Spot> spots;          ///< Where each item is taken from, and where it goes.
  float weave = 0;                  ///< How far the stones to be rolled stray from the way.
};

/// The row of a level from 1 to kLevels; throws for any other.
const Level& level(int number);

// Earthworks: earthworks.cpp.
void driveAndDig(const Job& job);
void tipAndReturn(const Job& job);
void tipAndFetchLifter(const Job& job);
void tipAndRoll(const Job& job);

// Deliveries: deliveries.cpp.
void haulByTruck(const Job& job);
void haulByLifter(const Job& job);
void haulAndStack(const Job& job);
void driveAndHoist(const Job& job);
void loadLogs(const Job& job);
void setTanks(const Job& job);

}  // namespace wf::cargo
