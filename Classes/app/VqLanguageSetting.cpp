#include "app/VqLanguageSetting.h"

#include "data/VqResourcePaths.h"
#include "engine/scene/Label.h"

void VqLanguageSetting::apply(VqLanguage language)
{
    VqTexts::shared()->setLanguage(language);
    engine::Label::setDefaultFontFile(fontOf(language));
}

const char* VqLanguageSetting::fontOf(VqLanguage language)
{
    return language == VqLanguage::English ? VqResourcePaths::kLatinFont : VqResourcePaths::kTextFont;
}
