#include "content/ContentSteps.h"

bool buildLayouts(const ContentPaths&)
{
    return true;
}
