#pragma once
#include <filesystem>
#include <string>

#include "gallery/GalleryPlan.h"

namespace gallery {

// The index page: one part a run under its title, each shot as a picture with its caption,
// linking the full-size screenshot that sits beside the page.
std::string indexPage(const Plan& plan);
bool writeIndexPage(const Plan& plan, const std::filesystem::path& file);

// Every shot of the plan (read from `dir`) at a third of its size on one picture, in plan order,
// each under its name: the whole game in one look.
bool writeOverview(const Plan& plan, const std::filesystem::path& dir, const std::filesystem::path& file);

}   // namespace gallery
