/*
 * Switches the texts, the label font and the picture folder to one language together. Chinese uses
 * an empty preferred folder, the other languages one formatted from their code.
 */
#include "app/VqLanguageSetting.h"

#include "data/VqResourcePaths.h"
#include <cstdio>

#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Label.h"

void VqLanguageSetting::apply(VqLanguage language)
{
    VqTexts::shared()->setLanguage(language);
    engine::Label::setDefaultFontFile(fontOf(language));
    char folder[32] = "";
    if (language != VqLanguage::Chinese)
        std::snprintf(folder, sizeof folder, VqResourcePaths::kLanguagePicturesPattern, vqLanguageCode(language));
    engine::FileUtils& files = engine::FileUtils::shared();
    // With the folder unchanged the cached pictures are still right, so they are kept; texts and
    // font have been set by now.
    if (files.preferredFolder() == folder) return;
    files.setPreferredFolder(folder);
    // Pictures are cached by name: the next screen reads its own language's.
    engine::TextureCache::shared().removeAllTextures();
}

const char* VqLanguageSetting::fontOf(VqLanguage language)
{
    return language == VqLanguage::English ? VqResourcePaths::kLatinFont : VqResourcePaths::kTextFont;
}
