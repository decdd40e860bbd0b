#ifndef ZRN_FRAMEWORK_ZRN_PUSHDETAILWINDOW_H
#define ZRN_FRAMEWORK_ZRN_PUSHDETAILWINDOW_H

class ZRN_Window;

// Shows a detail window (an item's or a partner's) above what the player looks at: on the
// main scene's detail layer while the main scene runs, else as a plain child of the running
// scene. False, and nothing shown, for a null window or when no scene runs. Main thread only.
bool pushDetailWindow(ZRN_Window* window);

#endif
