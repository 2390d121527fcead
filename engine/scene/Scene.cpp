/*
 * Builds scenes that take their size from the director's window size when init() runs; create()
 * deletes the scene and returns null if init() fails.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene* Scene::create()
{
    Scene* scene = new Scene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    return autoreleased(scene);
}

Scene::Scene()
{
    m_ignoreAnchorPointForPosition = true;
    m_anchorPoint = {0.5f, 0.5f};
}

bool Scene::init()
{
    setContentSize(Director::shared()->getWinSize());
    return true;
}

}   // namespace engine
