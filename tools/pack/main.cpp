/*
 * Reads the two folders and the table form from the command line, runs the packing and reports the
 * outcome. The exit code is 1 when the report holds errors or an exception arrives here.
 */
#include "tools/pack/Steps.h"

#include <CLI/CLI.hpp>
#include <iostream>

int main(int argc, char** argv) {
    try {
        CLI::App app("Turns the content sources into the files that the game reads.", "melquin-pack");
        std::string content;
        std::string output;
        app.add_option("content", content, "Folder of the sources")->required()->check(CLI::ExistingDirectory);
        app.add_option("output", output, "Folder to bring up to date")->required();
        bool textTables = false;
        app.add_flag("--text-tables", textTables, "Write the tables in text form instead of binary");
        // Returns from main by itself on a bad command line and after --help.
        CLI11_PARSE(app, argc, argv);

        const pack::Report report =
            pack::packContent(content, output, textTables ? pack::TableForm::Text : pack::TableForm::Binary);
        for (const std::string& error : report.errors) std::cerr << error << '\n';
        if (!report.errors.empty()) return 1;
        // A run that neither made nor removed anything prints nothing.
        if (report.made + report.removed > 0)
            std::cout << "content: " << report.made << " made, " << report.kept << " kept, " << report.removed
                      << " removed\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "melquin-pack: " << error.what() << '\n';
        return 1;
    }
}
