#pragma once
#include <string>
#include <vector>

// The subcommands of outpost-tool. Each takes the words after its own name and returns the exit
// code; errors are one line on standard error.
using ToolArgs = std::vector<std::string>;

int runContentBuild(const ToolArgs& args);      // content build --out DIR
int runValidate(const ToolArgs& args);          // validate --resources DIR
int runTablesDump(const ToolArgs& args);        // tables dump TABLE [--resources DIR]
int runSaveDump(const ToolArgs& args);          // save dump FILE
int runSaveNew(const ToolArgs& args);           // save new FILE [--profile NAME] [--gate ID] [--resources DIR]
int runGallery(const ToolArgs& args);           // gallery --out DIR [--lang zh|en] [--game PROGRAM] [--resources DIR] [--plan FILE]
int runSaveSet(const ToolArgs& args);           // save set FILE FIELD=VALUE...
int runMapDump(const ToolArgs& args);           // map dump FILE
int runLocaleUpdate(const ToolArgs& args);      // locale update [LANGUAGE] [--content DIR]
int runBalance(const ToolArgs& args);           // balance [--out DIR] [--seeds N] [--profiles ...] [--gates ...] [--jobs N] ...
int runBalanceCampaign(const ToolArgs& args);   // balance --campaign [--out DIR] [--seeds N] [--policies ...] ...
