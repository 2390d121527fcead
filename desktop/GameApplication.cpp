#include "GameApplication.h"

#include "VqAppDelegate.h"
#include "VqMainUi.h"

namespace desktop {

std::unique_ptr<engine::Application> createGameApplication() { return std::make_unique<VqAppDelegate>(); }

engine::Node* currentScreenOf(engine::Node& rootLayer)
{
    if (auto* menu = dynamic_cast<VqMainUi*>(&rootLayer)) return menu->getCurrentNode();
    return nullptr;
}

} // namespace desktop
