#pragma once

#include <iosfwd>

namespace drive {

class Driver;

extern const char* const kScriptHelp;

/// Plays one command a line, skipping empty lines and those that begin with '#'. At the first command that fails or
/// makes the game log an error, throws a Failure that names the line.
void playScript(Driver& driver, std::istream& script, std::ostream& output);

}  // namespace drive
