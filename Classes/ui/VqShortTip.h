#pragma once

// A short tip: a picture over the middle of the running scene that stays a moment, fades and
// removes itself. It takes no touch, so the screen under it stays usable; a newer tip replaces it.
// The scene owns it; nothing happens without a running scene.
namespace engine {
class Scene;
}
constexpr int kVqShortTipTag = 7301;
void vqShowShortTip(const char* picture);
void vqShowShortTip(const char* picture, engine::Scene* scene);   // over a scene about to run
