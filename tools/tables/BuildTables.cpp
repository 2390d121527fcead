#include "content/ContentSteps.h"

bool buildTables(const ContentPaths&)
{
    return true;
}
