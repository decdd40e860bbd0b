/*
 * Runs fitToWindow when a scene is initialised and always reports success.
 */
#include "scene/Scene.h"

namespace engine {

bool Scene::init()
{
    fitToWindow();
    return true;
}

} // namespace engine
