#pragma once

#include "tools/pack/Plan.h"

namespace pack {

/// The client reads both; the binary form loads faster.
enum class TableForm { Binary, Text };

/// Makes "<name>.zy" of tables/<name>.tsv and the fragments in tables/<name>/ (docs/tables.md).
void planTables(const fs::path& content, Plan& plan, TableForm form);

}  // namespace pack
