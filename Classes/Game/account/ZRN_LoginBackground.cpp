#include "account/ZRN_LoginBackground.h"

#include "scene/Scene.h"

engine::Scene* ZRN_LoginBackground::scene()
{
    engine::Scene* scene = engine::Scene::create();
    if (ZRN_LoginBackground* window = create())
        scene->addChild(window, 0, kWindowTag);
    return scene;
}

ZRN_LoginBackground::ZRN_LoginBackground()
{
    m_szResPath = "res/login_layer_background.ccbi";
}

ZRN_LoginBackground::~ZRN_LoginBackground() = default;
