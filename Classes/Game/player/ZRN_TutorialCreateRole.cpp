/*
 * Leaves the scene change to the layer and does not wait.
 */
#include "player/ZRN_TutorialCreateRole.h"

#include "player/ZRN_TutorialLayerMain.h"

int ZRN_TutorialCreateRole::start(ZRN_TutorialLayerMain* layer, int)
{
    layer->enterRoleCreate();
    return TUTORIAL_WAIT_NONE;
}
