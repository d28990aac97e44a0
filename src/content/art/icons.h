// The icons of the 2D layer. To add one, declare it here and paint it with icons::painted or
// icons::glyph (icon_painting.h); a set's own icons can live in the set's folder.
#pragma once

#include "engine/widgets/art.h"

namespace wf::icons {

// Things, in colour: icons.cpp.
ArtPtr melon();
ArtPtr pineapple();
ArtPtr orange();
ArtPtr apple();
ArtPtr banana();
ArtPtr balloon();
ArtPtr bomb();
ArtPtr person();
ArtPtr arrow();
ArtPtr bow();
ArtPtr target();
ArtPtr coin();
ArtPtr clock();
ArtPtr lock();
ArtPtr star();
ArtPtr trophy();
ArtPtr heart();
ArtPtr brokenHeart();
ArtPtr flag();
ArtPtr crate();
ArtPtr fuel();
ArtPtr missile();
ArtPtr parking();
ArtPtr car();
ArtPtr truck();
ArtPtr ship();
ArtPtr bicycle();
ArtPtr iceCream();

// White signs for buttons: glyphs.cpp.
ArtPtr pause();
ArtPtr play();
ArtPtr replay();
ArtPtr home();
ArtPtr next();  ///< Points right.
ArtPtr back();  ///< Points left.
ArtPtr up();
ArtPtr down();
ArtPtr leave();  ///< An arrow with a shaft, for going back a screen.
ArtPtr tick();
ArtPtr cross();
ArtPtr plus();
ArtPtr power();
ArtPtr shield();
ArtPtr grid();
ArtPtr crosshair();

}  // namespace wf::icons
