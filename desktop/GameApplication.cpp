#include "GameApplication.h"

#include "app/VqAppDelegate.h"
#include "app/VqNodeContainer.h"

namespace desktop {

std::unique_ptr<engine::Application> createGameApplication() { return std::make_unique<VqAppDelegate>(); }

engine::Node* currentScreenOf(engine::Node& rootLayer)
{
    if (auto* container = dynamic_cast<VqNodeContainer*>(&rootLayer)) return container->getCurrentNode();
    return nullptr;
}

} // namespace desktop
