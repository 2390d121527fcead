#pragma once

namespace engine {
class Label;
}

// Lays the speech-bubble picture behind a label, once, and stretches it sideways to the label's
// text, so that the line reads as speech; being the label's child it shows and hides with it.
void vqFitSpeechBubble(engine::Label* line);
