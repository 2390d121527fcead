#include "content/ContentSteps.h"

bool buildArt(const ContentPaths&)
{
    return true;
}
