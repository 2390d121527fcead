#pragma once

namespace engine {
class Node;
}

// Mix-in of a screen or dialog that answers the back key (Esc on the desktop) the way its return
// button does: a dialog closes, a screen goes back to where its return button leads.
class VqBackKeyHandler {
public:
    virtual ~VqBackKeyHandler() = default;
    virtual void onBackKeyEvent() = 0;
};

// The back key within a scene's root layer: it goes to the handler on top, the one drawn last among
// the visible nodes of `root`'s tree (`root` included) that answer it, so that the dialog in front
// closes before the screen beneath goes back. Answers whether any handler took it.
bool vqDeliverBackKey(engine::Node* root);
