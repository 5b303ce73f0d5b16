/*
 * Runs a text script against the driver. playScript splits each line into a command word and the
 * rest, play picks the driver call, and parse reads the numbers and names that it needs. Logged
 * errors are collected after each command, so that they are blamed on the line that has just run.
 */
#include "tools/drive/Script.h"

#include "tools/drive/Driver.h"

#include <sstream>

namespace drive {

const char* const kScriptHelp = R"(Commands, one a line on standard input (points are pixels of a screenshot):
  wait CLASS            until a screen of that class is showing and takes touches
  gone CLASS            until none is showing
  see TEXT              until that text is on the screen
  tap CLASS TAG [N]     a touch at that widget's centre, in the Nth instance from the top left
  tap "TEXT"            a touch at that text
  tap X Y
  hold X Y SECONDS
  drag X1 Y1 X2 Y2
  field CLASS [N]       gives the keyboard to a screen's Nth edit box from the top left
  type TEXT             into the focused edit box, then return
  back                  the back key
  run SECONDS
  tree                  prints the visible screens with their tags and texts
  shot FILE.png)";

namespace {

/// Reads all of the text as these values.
template <class... Values>
bool parse(const std::string& text, Values&... values) {
    // Anything left over makes the parse fail, so a command gets exactly the values it names: for
    // two numbers "12 30" passes and "12 30 4" does not.
    std::istringstream stream(text);
    std::string surplus;
    return (stream >> ... >> values) && !(stream >> surplus);
}

bool playTap(Driver& driver, const std::string& arguments) {
    std::string className;
    int tag = 0;
    size_t nth = 0;
    // Numbers are tried first, because "5 7" would also pass as a class called 5 with tag 7.
    if (float x = 0, y = 0; parse(arguments, x, y)) {
        driver.tap(x, y);
    } else if (arguments.size() > 2 && arguments.front() == '"' && arguments.back() == '"') {
        // More than two characters are needed, so an empty pair of quotes is refused.
        driver.tapText(arguments.substr(1, arguments.size() - 2));
    } else if (parse(arguments, className, tag) || parse(arguments, className, tag, nth)) {
        // nth stays 0 in the form without it. The form with it fails the first parse on its
        // surplus word and is read again from the start.
        driver.tap(className, tag, nth);
    } else {
        return false;
    }
    return true;
}

/// False when the command is not understood.
bool play(Driver& driver, const std::string& command, const std::string& arguments, std::ostream& output) {
    std::string name;
    size_t nth = 0;
    float x = 0, y = 0, toX = 0, toY = 0, seconds = 0;
    if (command == "tap") return playTap(driver, arguments);
    if (command == "wait" && parse(arguments, name)) {
        driver.wait(name);
    } else if (command == "gone" && parse(arguments, name)) {
        driver.waitGone(name);
    } else if (command == "see" && !arguments.empty()) {
        driver.waitText(arguments);
    } else if (command == "hold" && parse(arguments, x, y, seconds)) {
        driver.hold(x, y, seconds);
    } else if (command == "drag" && parse(arguments, x, y, toX, toY)) {
        driver.drag(x, y, toX, toY);
    } else if (command == "field" && (parse(arguments, name) || parse(arguments, name, nth))) {
        driver.tapField(name, nth);
    } else if (command == "type") {
        driver.type(arguments);
    } else if (command == "back" && arguments.empty()) {
        driver.back();
    } else if (command == "run" && parse(arguments, seconds) && seconds >= 0) {
        driver.run(seconds);
    } else if (command == "tree" && arguments.empty()) {
        output << driver.tree() << std::flush;
    } else if (command == "shot" && !arguments.empty()) {
        driver.saveScreenshot(arguments);
    } else {
        // Also reached by a known command whose arguments do not fit.
        return false;
    }
    return true;
}

}  // namespace

void playScript(Driver& driver, std::istream& script, std::ostream& output) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        // On a blank line nothing is found, and npos + 1 wraps to 0, so the whole line is erased.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        std::istringstream words(line);
        std::string command, arguments;
        if (!(words >> command) || command.front() == '#') continue;
        // Skips the blanks after the command and keeps those inside the text, which see and type
        // take as it stands.
        std::getline(words >> std::ws, arguments);
        try {
            if (!play(driver, command, arguments, output))
                throw Failure(std::string("not understood.\n") + kScriptHelp);
            if (const auto errors = driver.takeErrors(); !errors.empty())
                throw Failure("the game logged: " + errors[0]);
        } catch (const Failure& failure) {
            // What is typed may be a password.
            throw Failure("line " + std::to_string(number) + " (" + (command == "type" ? command : line) +
                          "): " + failure.what());
        }
    }
}

}  // namespace drive
