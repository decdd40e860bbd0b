#ifndef ZRN_PLAYER_ZRN_CLICKSOUND_H
#define ZRN_PLAYER_ZRN_CLICKSOUND_H

// The one hook every button press of the game reaches (the engine's click hook, installed at
// start-up, with the item's tag): plays the click effect, then reports the click to the
// guide unless the guide's click reporting is paused. Main thread.
void playClickSound(int tag);

#endif
