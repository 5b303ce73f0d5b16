#pragma once

// Marks what a native host may link to. Everything else in the library is hidden.
#define MELQUIN_EXPORT __attribute__((visibility("default")))
