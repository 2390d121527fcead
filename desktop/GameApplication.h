#pragma once
#include <memory>

namespace engine {
class Application;
class Node;
}

namespace desktop {

// The seam between the host and what it runs: the application the host launches, and how the
// host reads which screen a root layer is showing (for the exit line). Null when the root shows
// no separate screens.
std::unique_ptr<engine::Application> createGameApplication();
engine::Node* currentScreenOf(engine::Node& rootLayer);

} // namespace desktop
