/*
 * Runs Lua scripts in the state that a _LuaSupport holds and calls their global functions with
 * typed values. Loading a text or file also runs it at once; a failure is logged, its message
 * popped, and a status returned. LSInitLua has to come first, and LSCloseLua clears the state,
 * after which the other calls return kLuaMissingArgument.
 */
#include "Platform/Script/LuaSupport.h"

#include <algorithm>
#include <filesystem>
#include <lua.hpp>
#include <optional>

#include "Common/Engine.h"
#include "Data/Tables/TxtReader.h"
#include "Platform/Update/PackageFiles.h"
#include "Services/Files.h"

namespace fs = std::filesystem;

namespace {

bool Given(const void* argument, const char* name) {
    if (!argument) logWarning("check failed: %s", name);
    return argument != nullptr;
}

bool Started(const _LuaSupport* ls) {
    return Given(ls ? ls->state : nullptr, "ls");
}

// Prints and pops the message that a failure has left on the stack.
int Reported(lua_State* state, int status) {
    if (status != kLuaOk) {
        // An error value need not be text: a script may raise a table, for which lua_tostring
        // gives null.
        const char* message = lua_tostring(state, -1);
        logWarning("%s", message ? message : "the script failed");
        // Popped only after logging, because the message text belongs to the value on the stack.
        lua_pop(state, 1);
    }
    return status;
}

int RunLoaded(lua_State* state, int loadStatus) {
    // A failed load leaves a message on the stack instead of a chunk, so it must be reported and
    // not called.
    return Reported(state, loadStatus != kLuaOk ? loadStatus : lua_pcall(state, 0, 0, 0));
}

// Takes the new entry as a value, so that no directory name is ever read as code.
int AppendToPath(lua_State* state) {
    // Points at a string in LSAddSearchPath, which outlives this protected call.
    const auto* entry = static_cast<const std::string*>(lua_touserdata(state, 1));
    lua_getglobal(state, "package");
    lua_getfield(state, -1, "path");
    lua_pushlstring(state, entry->data(), entry->size());
    // The stack holds package, the old path and the entry; joining the top two leaves package at
    // -2 for the assignment.
    lua_concat(state, 2);
    lua_setfield(state, -2, "path");
    return 0;
}

template <class T>
const T* As(const LuaValue& value) {
    return std::get_if<T>(&value);
}

// The letter and the held type must agree, with no conversion between numbers: an int given for
// 'f' is refused.
bool Push(lua_State* state, char letter, const LuaValue& value) {
    if (letter == 'b' && As<bool>(value))
        lua_pushboolean(state, *As<bool>(value));
    else if ((letter == 'd' || letter == 'i') && As<int>(value))
        lua_pushinteger(state, *As<int>(value));
    else if (letter == 'f' && As<double>(value))
        lua_pushnumber(state, *As<double>(value));
    else if (letter == 's' && As<std::string>(value))
        lua_pushstring(state, As<std::string>(value)->c_str());
    else
        return false;
    return true;
}

// Looser than Push, since Lua's own tests accept numbers and numeric strings for each other: the
// string "12" read as 'd' gives 12. Text is copied, as the stack value is dropped later.
std::optional<LuaValue> Read(lua_State* state, char letter, int index) {
    if (letter == 'b' && lua_isboolean(state, index)) return lua_toboolean(state, index) != 0;
    if ((letter == 'd' || letter == 'i') && lua_isnumber(state, index))
        return static_cast<int>(lua_tointeger(state, index));
    if (letter == 'f' && lua_isnumber(state, index)) return lua_tonumber(state, index);
    if (letter == 's' && lua_isstring(state, index)) return std::string(lua_tostring(state, index));
    return {};
}

int Call(lua_State* state, const char* name, std::string_view inputs, std::string_view outputs,
         const std::vector<LuaValue>& arguments, std::vector<LuaValue>& results) {
    // Reserves room for the function, its inputs and its outputs: "ds>b" needs four slots.
    if (!lua_checkstack(state, static_cast<int>(inputs.size() + outputs.size()) + 1)) return LUA_ERRMEM;
    // The function takes this slot, and lua_pcall puts the first result in its place. With 3
    // values on the stack, results start at 4.
    const int firstResult = lua_gettop(state) + 1;
    lua_getglobal(state, name);
    for (size_t index = 0; index < inputs.size(); ++index) {
        // A missing argument fails like one of the wrong type, while arguments beyond the format
        // are ignored. What was already pushed is cleared by LSExecuteLuaFunction.
        if (index < arguments.size() && Push(state, inputs[index], arguments[index])) continue;
        logWarning("call lua '%s', unexpected input %c", name, inputs[index]);
        return kLuaFailed;
    }
    // Lua pads missing results with nil, which Read refuses for each letter, and drops extra ones.
    if (const int status = lua_pcall(state, static_cast<int>(inputs.size()), static_cast<int>(outputs.size()), 0))
        return Reported(state, status);

    for (const char letter : outputs) {
        if (std::string_view("bdifs").find(letter) == std::string_view::npos) {
            logWarning("call lua '%s', unexpected output! (%c)", name, letter);
            return kLuaFailed;
        }
        // The count of results read so far serves as the offset, so the vector must be empty on
        // entry.
        const auto result = Read(state, letter, firstResult + static_cast<int>(results.size()));
        if (!result) {
            logWarning("call lua '%s', return value dismatch! (%c)", name, letter);
            return kLuaFailed;
        }
        results.push_back(*result);
    }
    return kLuaOk;
}

// The search paths without those that updates write to.
Files ShippedFiles() {
    // Works on a copy, so the shared instance keeps its search paths.
    Files files = Files::instance();
    std::vector<std::string> paths = files.searchPaths();
    std::erase_if(paths, [&files](const std::string& path) { return path.starts_with(files.writableDirectory()); });
    files.setSearchPaths(std::move(paths));
    return files;
}

}  // namespace

int LSInitLua(_LuaSupport* ls) {
    if (!Given(ls, "ls")) return kLuaMissingArgument;
    ls->state = luaL_newstate();
    if (!ls->state) {
        logWarning("init lua failed!");
        return kLuaCannotStart;
    }
    luaL_openlibs(ls->state);
    return kLuaOk;
}

int LSCloseLua(_LuaSupport* ls) {
    if (!Started(ls)) return kLuaMissingArgument;
    // The state is set to null as it is closed, so a second close is refused by Started.
    lua_close(std::exchange(ls->state, nullptr));
    return kLuaOk;
}

int LSAddSearchPath(_LuaSupport* ls, const char* dir) {
    if (!Started(ls) || !Given(dir, "dir")) return kLuaMissingArgument;
    // Both "scripts" and "scripts/" give ";scripts/?.lua". It goes to the end of package.path, so
    // require tries the earlier entries first.
    std::string entry = std::string(";") + dir;
    entry += entry.ends_with('/') || entry.ends_with('\\') ? "?.lua" : "/?.lua";
    // The path is changed in a protected call, because an error raised outside one, such as lack
    // of memory, would end the program.
    return Reported(ls->state, lua_cpcall(ls->state, AppendToPath, &entry)) == kLuaOk ? kLuaOk : kLuaFailed;
}

int LSDoString(_LuaSupport* ls, const char* text) {
    if (!Started(ls) || !Given(text, "text")) return kLuaMissingArgument;
    return RunLoaded(ls->state, luaL_loadstring(ls->state, text));
}

int LSLoadFile(_LuaSupport* ls, const char* path) {
    if (!Started(ls) || !Given(path, "path")) return kLuaMissingArgument;
    return RunLoaded(ls->state, luaL_loadfile(ls->state, path));
}

int LSLoadDirectory(_LuaSupport* ls, const char* dir) {
    if (!Started(ls) || !Given(dir, "dir")) return kLuaMissingArgument;
    std::error_code error;
    std::vector<fs::path> entries(fs::directory_iterator(dir, error), {});
    if (error) return LUA_ERRFILE;
    // Directory iteration has no set order; sorting makes scripts load in the same order on each
    // device.
    std::sort(entries.begin(), entries.end());
    for (const fs::path& entry : entries) {
        if (entry.filename().string().find(".lang") != std::string::npos) continue;
        // Subdirectories are loaded by recursion. A failed entry is only logged and the rest go
        // on, so kLuaOk does not mean that each script ran.
        const int status = (fs::is_directory(entry, error) ? LSLoadDirectory : LSLoadFile)(ls, entry.c_str());
        if (status != kLuaOk) logWarning("load '%s' failed! (%d)", entry.c_str(), status);
    }
    return kLuaOk;
}

int LSRunLoadedFiles(_LuaSupport* ls) {
    if (!Started(ls)) return kLuaMissingArgument;
    // Runs from the top of the stack down, so the chunk pushed last goes first. Each run takes one
    // value off, whether it succeeds or fails, which ends the loop.
    while (lua_gettop(ls->state) > 0)
        if (const int status = RunLoaded(ls->state, kLuaOk)) return status;
    return kLuaOk;
}

int LSLoadAllFile(_LuaSupport* ls) {
    if (!Started(ls)) return kLuaMissingArgument;
    // Both the list and its scripts are looked up in these paths, so copies in the writable
    // directory are not used.
    const Files files = ShippedFiles();
    CTxtReader list;
    if (!list.OpenFromTXT("script_lists.slk", [&files](const std::string& name) { return files.read(name); }))
        return LUA_ERRFILE;

    // The name is the last column, after any id.
    const int column = list.GetColumnCount() - 1;
    if (list.Search_Posistion_FieldType(column) != CTxtReader::kString) return LUA_ERRFILE;
    for (int row = 0; row < list.GetRowCount(); ++row) {
        const char* name = list.GetText(*list.Search_Posistion(row, column));
        // A name that is not a contained path is treated like a missing file. Either one stops the
        // loading, with the scripts before it already run.
        const std::string path = IsContainedPath(name) ? files.find(name) : "";
        if (const int status = path.empty() ? LUA_ERRFILE : LSLoadFile(ls, path.c_str())) return status;
    }
    return kLuaOk;
}

int LSExecuteLuaFunction(_LuaSupport* ls, const char* name, std::string_view format,
                         const std::vector<LuaValue>& arguments, std::vector<LuaValue>& results) {
    if (!Started(ls) || !Given(name, "name")) return kLuaMissingArgument;
    // "ds>b" means two inputs and one output. Without '>' the whole format is inputs and no result
    // is read.
    const size_t arrow = format.find('>');
    const std::string_view outputs = arrow == format.npos ? "" : format.substr(arrow + 1);
    results.clear();
    const int top = lua_gettop(ls->state);
    const int status = Call(ls->state, name, format.substr(0, arrow), outputs, arguments, results);
    // Restores the height from before the call however Call ended, so leftover arguments and
    // results do not pile up.
    lua_settop(ls->state, top);
    return status;
}
