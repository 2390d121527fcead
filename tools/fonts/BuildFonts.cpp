#include "content/ContentSteps.h"

bool buildFonts(const ContentPaths&)
{
    return true;
}
