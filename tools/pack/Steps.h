#pragma once

#include "tools/pack/Plan.h"
#include "tools/pack/Tables.h"

namespace pack {

// One step per kind of source. Each adds its jobs for the sources under `content`.
void planArt(const fs::path& content, Plan& plan);
void planConfig(const fs::path& content, Plan& plan);
void planFonts(const fs::path& content, Plan& plan);
void planLayouts(const fs::path& content, Plan& plan);
void planSkeletons(const fs::path& content, Plan& plan);
void planSounds(const fs::path& content, Plan& plan);

/// Copies a file under its own name.
Job copyJob(const fs::path& file);

/// Runs every step and brings `output` up to date.
Report packContent(const fs::path& content, const fs::path& output, TableForm tables = TableForm::Binary);

}  // namespace pack
