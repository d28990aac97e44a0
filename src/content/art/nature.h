// Plants and stones. Each call builds a new mesh; `variant` is any number and changes the details.
#pragma once

#include "content/art/palette.h"
#include "engine/render/mesh.h"

namespace wf::art {

/// 6 high and 5 across; its crown begins 2.2 up. About 200 triangles.
MeshPtr broadleafTree(int variant = 0, Color leaves = kLeaf);
/// 4.3 high and 4 across, hung with fruit or blossom. About 280 triangles.
MeshPtr fruitTree(int variant = 0, Color fruit = kScarlet);
/// 6 high in 30 triangles, for woods in the distance.
MeshPtr distantTree(int variant = 0, Color leaves = kLeaf);
MeshPtr poplar(int variant = 0);                      ///< 9 high, 2.4 across.
MeshPtr pine(int variant = 0, bool snowy = false);    ///< 7.5 high, 4.2 across.
MeshPtr distantPine(bool snowy = false);              ///< The same in 25 triangles.
MeshPtr palm(int variant = 0);                        ///< 6.5 high, leaning 1.2 toward +x.
MeshPtr deadTree(int variant = 0);                    ///< 4 high.
MeshPtr cactus(int variant = 0);                      ///< 3 high.
MeshPtr bush(int variant = 0, Color leaves = kLeaf);  ///< 1.1 high, 2 across.
MeshPtr grassTuft(Color color = kLeaf);               ///< 0.4 high.
MeshPtr flowers(Color petals);                        ///< A clump 0.45 high.
MeshPtr sunflower();                                  ///< 1.8 high.
MeshPtr reeds();                                      ///< A clump 1.5 high.
MeshPtr lilyPad();                                    ///< 0.9 across, to lie on water.
MeshPtr stump();                                      ///< Its flat top is 0.6 up and 0.8 across.
MeshPtr fallenLog();                                  ///< 3 long in x, 0.6 high.

/// A boulder 1 high and 1.8 across, of the land's stone.
MeshPtr rock(Land land, int variant = 0);
/// A stack of strata with a flat top, `size` wide, high and deep.
MeshPtr cliff(Land land, Vec3 size, int variant = 0);
/// A hill, a mesa or a snowy peak for the skyline: about 150 across and 30 to 70 high.
MeshPtr landform(Land land, int variant = 0);

}  // namespace wf::art
