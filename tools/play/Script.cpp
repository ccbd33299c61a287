/*
 * Reads scripts and runs their commands: RunFile opens the source, RunLines splits each line into
 * words, and RunWords finds the command and calls it with a Line. Commands can call back into
 * RunFile and RunWords through that Line, so scripts nest, and an error gains a file and line at
 * each level on its way out.
 */
#include "play/Script.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "play/Command.h"

namespace zt {
namespace {

// Files open within each other; the seventeenth is refused.
constexpr int DEEPEST_INCLUDE = 16;

// Words keep their quotes, and a "#" that begins a word begins a comment.
std::vector<std::string> SplitWords(const std::string& text) {
    // The last element is the word being built, so there must always be one to append to.
    std::vector<std::string> words(1);
    bool quoted = false;
    for (char c : text) {
        if (c == '#' && words.back().empty()) break;
        if (c == '"') quoted = !quoted;
        // A closing quote has already ended the quoting but is no space, so it is kept: `say "a b"
        // # x` gives say and "a b".
        if (quoted || !std::isspace(static_cast<unsigned char>(c))) {
            words.back() += c;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (quoted) throw Error("a closing quote is missing");
    // Space at the end, a comment or an empty line leaves an unused word behind.
    if (words.back().empty()) words.pop_back();
    return words;
}

} // namespace

void Script::RunFile(const std::string& path) {
    // Standard input has no folder, so paths in it are relative to the working directory.
    if (path == "-") return RunLines(std::cin, path);
    std::ifstream file(path);
    if (!file) throw Error("cannot read " + path);
    if (++_depth > DEEPEST_INCLUDE) throw Error("scripts include each other in a circle");
    RunLines(file, path);
    --_depth;
}

void Script::RunLines(std::istream& lines, const std::string& path) {
    std::string text;
    for (int number = 1; std::getline(lines, text); ++number) {
        try {
            RunWords(SplitWords(text), std::filesystem::path(path).parent_path());
            // Inside the try, so that a failed check is reported with this line. It runs after
            // blank lines too, and again for an including line once the included file is done.
            if (AfterEachLine && _driver.IsRunning()) AfterEachLine();
        } catch (...) {
            throw Error(Format("{0}:{1}: {2}\n{3}", path, number, Trim(text), Error::Current().Message()));
        }
    }
}

void Script::RunWords(const std::vector<std::string>& words, const std::string& folder) {
    if (words.empty()) return;
    // The first word of the usage text is the command's name, so changing that word renames the
    // command.
    auto* command =
        FindIf(CommandSet::All(), [&](const Command& c) { return Split(c.usage, " ").front() == words[0]; });
    if (!command) throw Error("unknown command; --help lists them");
    command->run(Line(*this, folder, words));
}

} // namespace zt
