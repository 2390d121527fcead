#include "GameApplication.h"

#include "Showcase.h"
#include "VqMainUi.h"

namespace desktop {

// The engine showcase runs until the game's own launch (VqAppDelegate) is switched in here.
std::unique_ptr<engine::Application> createGameApplication() { return std::make_unique<ShowcaseApplication>(); }

engine::Node* currentScreenOf(engine::Node& rootLayer)
{
    if (auto* menu = dynamic_cast<VqMainUi*>(&rootLayer)) return menu->getCurrentNode();
    return nullptr;
}

} // namespace desktop
