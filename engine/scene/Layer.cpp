/*
 * Sizes a new layer through fitToWindow, which reads the director's window size.
 */
#include "scene/Layer.h"

namespace engine {

bool Layer::init()
{
    fitToWindow();
    return true;
}

} // namespace engine
