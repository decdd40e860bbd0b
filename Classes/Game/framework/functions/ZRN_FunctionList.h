#pragma once

#include <vector>

class ZRN_Function;

// What the composition root gives the function manager: the game's controllers in table
// order, the window shown when the player gains a level, and who hears of an entered
// function. Declared here for the manager,
// defined in framework/app/ZRN_FunctionList.cpp, the one place that names every subsystem's
// controller.
class ZRN_FunctionList
{
public:
    using Factory = ZRN_Function* (*)();

    // One entry of the list: a new T.
    template <class T>
    static ZRN_Function* make()
    {
        return new T();
    }

    // Every controller's factory, in registration order.
    static const std::vector<Factory>& factories();
    // Pushes the level-up window onto the main scene, when it is running.
    static void showLevelUpWindow();
    // After a function was entered: the bottom bar marks its button.
    static void onFunctionEntered(int type);
};
