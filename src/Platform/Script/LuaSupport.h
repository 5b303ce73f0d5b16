#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct lua_State;

// Script support over Lua 5.1. Nothing in the game starts it. Every function gives kLuaOk, one of the codes below or
// the interpreter's own error code.

struct _LuaSupport {
    lua_State* state = nullptr;
};

enum LuaResult { kLuaOk = 0, kLuaFailed = 1, kLuaCannotStart = 4, kLuaMissingArgument = 5 };

using LuaValue = std::variant<bool, int, double, std::string>;

int LSInitLua(_LuaSupport* ls);
int LSCloseLua(_LuaSupport* ls);
int LSAddSearchPath(_LuaSupport* ls, const char* dir);

int LSDoString(_LuaSupport* ls, const char* text);
int LSLoadFile(_LuaSupport* ls, const char* path);
// Goes on after a file that fails. Names containing ".lang" are skipped.
int LSLoadDirectory(_LuaSupport* ls, const char* dir);
int LSRunLoadedFiles(_LuaSupport* ls);
// Runs the scripts that "script_lists.slk" names. Neither the list nor a script is ever taken from a download.
int LSLoadAllFile(_LuaSupport* ls);

// The format has a letter per argument, then ">" and a letter per result: b bool, d or i int, f double, s text.
int LSExecuteLuaFunction(_LuaSupport* ls, const char* name, std::string_view format,
                         const std::vector<LuaValue>& arguments, std::vector<LuaValue>& results);
