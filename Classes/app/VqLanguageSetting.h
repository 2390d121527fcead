#pragma once
#include "data/VqTexts.h"

// The player's language put to work: the texts' catalogue, the font the labels draw with, and the
// folder of pictures with words that the resource lookup tries first. A screen built after the
// change speaks the new language; one already built keeps its texts.
class VqLanguageSetting {
public:
    static void apply(VqLanguage language);
    static VqLanguage current() { return VqTexts::shared()->language(); }
    static const char* fontOf(VqLanguage language);   // the labels' TTF
};
