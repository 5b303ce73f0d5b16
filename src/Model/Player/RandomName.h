#pragma once

#include <string>

// A role name made of two parts of the table "player_name".
std::string GetRandomName();
