// Every sound of the game. Asking for one is cheap: its samples are made when it is first heard.
#pragma once

#include "engine/audio/audio_source.h"

namespace wf::sounds {

// Archery.
SoundPtr draw();    ///< The bow creaks as it bends.
SoundPtr twang();   ///< The string is loosed.
SoundPtr whoosh();  ///< Something flies past.
SoundPtr thud();    ///< An arrow sticks, or a load is set down.
SoundPtr splat();   ///< Fruit bursts.
SoundPtr pop();     ///< A balloon bursts.
SoundPtr blast();
SoundPtr yelp();  ///< A person is hit.

// Interface.
SoundPtr button();
SoundPtr coin();
SoundPtr tick();  ///< A tick and a tock in exactly one second, so that it can loop as a clock.
SoundPtr beep();  ///< A key of a keypad.
SoundPtr win();
SoundPtr lose();

// Vehicles and weapons.
SoundPtr engine();      ///< A loop at idle; a pitch of about 2.5 is full speed.
SoundPtr hydraulics();  ///< A loop.
SoundPtr gun();
SoundPtr missile();
SoundPtr crash();
SoundPtr splash();

SoundPtr music();  ///< A loop.

}  // namespace wf::sounds
