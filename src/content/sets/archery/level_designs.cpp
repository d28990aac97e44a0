// The archer looks down from a rise, so low stands at about 10, 17 and 27 do not hide each other.
// Tall ones belong at the back or at the sides.
#include "content/sets/archery/level_designs.h"

namespace wf::archery {

// Holds the 25 hand-made levels in a table that is built on the first call and then kept, so a
// returned reference stays valid. Level 1 is entry 0, and a level outside 1 to 25 would index past
// the table. A row such as {crates, "M", -11, 11} puts one target 11 degrees to the left at
// distance 11, with one load letter per place. Some tips state facts about the loads and must
// change with them: level 25 promises thirty-nine targets, the number of its P and M letters, and
// level 22 has twenty-two P.
const LevelDesign& levelDesign(int level) {
  // clang-format off
  static const Array<LevelDesign> kDesigns{
      // The orchard.
      {"First Harvest", "Drag anywhere to aim. Hold the bow button to draw, and let go to shoot.", 0,
       {{crates, "M", -11, 11}, {barrels, "P", 4, 13}, {bales, "M", 20, 11}}},
      {"Low-Hanging Fruit", "Oranges, apples and bananas pay well and give two arrows back.", 1,
       {{bough, "PaP", -13, 19}, {cart, "MoM", 15, 16}, {stumps, "P", 1, 11}, {crates, "b", 30, 11}}},
      // The market square.
      {"Market Day", "Some targets are far away. Keep dragging while you draw to fine-tune your aim.", 0,
       {{stall, "oMa", -17, 16}, {stall, "aPb", 19, 19}, {barrels, "M", -2, 27}, {tower, "P", 7, 35}}},
      {"Special Delivery", "Aim a little ahead of a rolling wagon, or wait until it turns.", 1,
       {{wagon, "PM", -9, 15}, {wagon, "MP", 12, 24}, {stall, "PoP", -22, 26}, {barrels, "M", 24, 11}}},
      // The mill pond.
      {"Down by the Mill", "Boats drift and swings swing. Both are slowest at the ends.", 0,
       {{boat, "MP", -2, 19}, {boat, "PMP", 10, 29}, {piles, "PM", 24, 19}, {swing, "P", -25, 25},
        {crates, "MPa", -19, 10}}},
      // The barnyard.
      {"Round and Round", "Pick a spot on the wheel and let the fruit come to you.", 0,
       {{wheel, "PMPoP", -6, 23}, {bales, "PM", 19, 11}, {carousel, "PaP", -20, 13}, {cart, "MP", 15, 22}}},
      {"Helping Hands", "Hit the fruit, never the people who carry it!", 1,
       {{porters, "MP", -18, 11}, {porters, "PMP", 6, 17}, {bales, "PMa", 27, 12}, {line, "PMP", -11, 25},
        {tower, "MP", 20, 30}}},
      // The mill pond again.
      {"Sunday Stroll", "People wander through your line of fire. Be patient.", 1,
       {{table, "MP", -12, 17}, {strollers, "..", -12, 14}, {strollers, "P", 17, 12}, {boat, "MP", 13, 29},
        {piles, "PbM", -8, 31}}},
      // The oasis.
      {"Short Fuse", "One arrow in a bomb ends the level. Mind what stands beside your target.", 0,
       {{jars, "PXP", -20, 11}, {table, "MXM", 18, 12}, {wall, "PPXM", -6, 18}, {boat, "PM", 16, 28},
        {line, "PoPP", -24, 27}, {piles, "PMP", -1, 32}}},
      {"Up, Up and Away", "A burst balloon gives two arrows back, and so does the fruit beneath it.", 1,
       {{balloons, "oab", 4, 20}, {jars, "MPM", 23, 11}, {cart, "PXPP", -19, 12}, {boat, "PPM", -10, 24},
        {piles, "PMP", 8, 19}, {tower, "PM", -25, 31}, {swing, "PM", 26, 27}, {piles, "PP", 4, 34}}},
      // The bazaar.
      {"The Busy Bazaar", "Shoppers everywhere. Wait for a clear shot.", 0,
       {{stall, "PMPo", -25, 18}, {stall, "PXPM", 24, 19}, {strollers, "..", 20, 15}, {porters, "PP", -13, 11},
        {carousel, "PMPa", 7, 11}, {rack, "PPMPPP", -4, 25}, {line, "PMP", 10, 31}, {strollers, ".", -4, 20}}},
      {"Dangerous Cargo", "Red balloons carry bombs. If a bomb reaches the ground, you lose.", 1,
       {{balloons, "XbX", -2, 20}, {jars, "PMPP", -21, 11}, {table, "MPXP", 20, 11}, {wagon, "PMPP", 0, 16},
        {stall, "PPMa", -27, 22}, {wheel, "PPMPP", 25, 25}, {tower, "PMP", -12, 31}, {line, "PPMP", 8, 32}}},
      // The canyon.
      {"Long Shadows", "Look up! The hoists rest at the top and at the bottom.", 0,
       {{hoist, "PP", -19, 22}, {hoist, "PMP", 17, 27}, {tower, "PPP", -6, 33}, {barrels, "PXPP", 16, 12},
        {crates, "PMP", -17, 11}, {wagon, "PPPP", 1, 18}, {tower, "PaP", 29, 21}, {line, "PMP", 5, 37}}},
      {"Gold Rush", "Targets duck behind the fences. Have your aim ready before they rise.", 1,
       {{popUps, "PMP", -20, 15}, {popUps, "PXPP", 20, 17}, {wagon, "PPMP", 0, 10.5f}, {wagon, "PPPM", -1, 21},
        {rack, "PPPMPP", -22, 28}, {swing, "PP", 25, 29}, {tower, "PMP", -7, 35}, {line, "PPoPP", 8, 34},
        {balloons, "a", 12, 16}}},
      // The ruins.
      {"Pillars of the Past", "High and low, near and far: take them in your own order.", 0,
       {{columns, "MPMP", -24, 20}, {columns, "PMXP", 22, 22}, {columns, "PPMPP", -6, 30}, {wall, "PMPb", -16, 11},
        {jars, "PMP", 19, 11}, {carousel, "PMPPP", 1, 17}, {rampart, "PMPM", 12, 36}, {balloons, "oX", -15, 24}}},
      {"The Sun Wheels", "The last desert trial. Bombs ride along with the fruit.", 1,
       {{wheel, "PMPXPM", -17, 24}, {wheel, "MPXPMP", 17, 24}, {columns, "PMP", 0, 33}, {strollers, "P.", 0, 15},
        {jars, "PaM", -24, 11}, {wall, "PPM", 25, 12}, {swing, "PP", 32, 29}}},
      // The pine camp.
      {"First Snow", "Knock the fruit off the snowmen. They won't mind.", 0,
       {{snowmen, "MPMP", -19, 12}, {stumps, "PMP", 19, 11}, {sled, "PMP", 2, 17}, {line, "PMPP", -22, 26},
        {rack, "PMPPMP", 23, 24}, {tower, "PM", -8, 32}, {snowmen, "PMoPM", 6, 28}, {swing, "PP", -36, 20}}},
      {"The Lumber Yard", "A long day's work. Bonus fruit keeps your quiver full.", 1,
       {{stumps, "PMPP", -22, 10.5f}, {cart, "PPMa", 22, 11}, {popUps, "PMP", 0, 14}, {rack, "PPMPXPMPP", -24, 23},
        {hoist, "PMP", -9.5f, 28}, {wheel, "PMPPMP", 25, 25}, {porters, "PMP", 8, 21}, {tower, "PMP", 13, 34},
        {line, "PMP", 2.5f, 38}, {balloons, "bo", -2, 17}}},
      // The frozen lake.
      {"Thin Ice", "Only pineapples, and almost all of them are sliding.", 0,
       {{sled, "PP", -14, 11}, {sled, "PXP", 15, 16}, {sled, "PPP", -12, 22}, {sled, "PoP", 14, 28},
        {piles, "PP", 26, 10.5f}, {carousel, "PPP", -28, 24}, {tower, "PP", -2, 35}}},
      {"The Ice Fair", "Everything at once! Take your time: there is plenty of it.", 1,
       {{carousel, "PMPPM", -21, 12}, {snowmen, "PMP", 24, 11}, {sled, "PPMP", 2, 15}, {wheel, "PMPPXPMP", -3, 29},
        {stall, "PMPP", -29, 23}, {stall, "PMaPP", 24, 23}, {swing, "PM", 12, 34}, {line, "PPMPP", -15, 37},
        {strollers, "P.", 3, 21}, {tower, "PMP", 34, 30}, {balloons, "bX", 14, 20}}},
      // The village.
      {"Lantern Night", "The whole village is out. Watch who walks in front of the stalls.", 0,
       {{stall, "PPMP", -20, 20}, {strollers, "..", -19, 16}, {porters, "PPP", 20, 13}, {barrels, "PMP", -8, 10.5f},
        {line, "PPXPP", 2, 27}, {strollers, "PP", 3, 19}, {rack, "PMPPoP", 22, 27}}},
      {"Pineapple Parade", "Twenty-two pineapples, and nothing stands still for long.", 1,
       {{strollers, "PP", -17, 11}, {wagon, "PPPP", 14, 13}, {swing, "PPP", -22, 25}, {popUps, "PXPP", -3, 20},
        {wheel, "PPaPP", 21, 26}, {hoist, "PP", -7, 33}, {tower, "PPPP", 7, 36}, {balloons, "XoX", 2, 24}}},
      // The fort.
      {"At the Gates", "Clear the battlements.", 0,
       {{rampart, "PMPP", -17, 30}, {rampart, "PPXM", 17, 30}, {popUps, "PPM", -22, 17}, {barrels, "PXPM", 20, 12},
        {sled, "PPPP", 1, 19}, {tower, "PM", 0, 36}, {crates, "PbP", -10, 10.5f}, {hoist, "PMP", 32, 23},
        {line, "PP", -34, 24}}},
      {"The Powder Store", "Bombs on every shelf. A steady hand wins the day.", 1,
       {{rack, "PXPPPMXPP", -23, 19}, {rack, "PPXMPPPXP", 23, 20}, {wagon, "PXPP", 0, 11}, {carousel, "PPXPM", 1, 19},
        {rampart, "PPMP", -9, 33}, {wheel, "PMPXPP", 11, 30}, {barrels, "PaP", -28, 10.5f},
        {barrels, "PMP", 30, 11}, {balloons, "XbX", -6, 23}}},
      {"The Grand Feast", "Thirty-nine targets. Show them what you have learned!", 2,
       {{table, "PPMPP", -19, 10.5f}, {table, "PPXPP", 19, 10.5f}, {porters, "PPP", -27, 18}, {strollers, "P.", 25, 17},
        {carousel, "PPPoP", 0, 15}, {wheel, "PPPMPPPX", 0, 27}, {swing, "PP", -15, 24}, {hoist, "PPP", 14, 25},
        {rampart, "PPMPP", -26, 34}, {rampart, "PPPPP", 25, 35}, {balloons, "abX", -2, 20}}},
  };
  // clang-format on
  return kDesigns[level - 1];
}

}  // namespace wf::archery
