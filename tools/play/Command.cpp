/*
 * Gives a command its view of one script line: arguments by index, the game, and a way back into
 * the Script for nested commands and files. Text, Number and Path read through Word, so a missing
 * argument fails in one place.
 */
#include "play/Command.h"

#include <filesystem>

#include "play/Script.h"

namespace zt {

GameDriver& Line::Driver() const { return _script.Driver(); }

GameDriver& Line::Game() const {
    Driver().Launch();
    return Driver();
}

const std::string& Line::Word(size_t index) const {
    if (!Has(index)) throw Error("an argument is missing");
    // The command's own name is the first word: in "hold Play 2", argument 0 is Play.
    return _words[index + 1];
}

std::string Line::Text(size_t index) const {
    const std::string& word = Word(index);
    // The length check keeps a lone quote mark as it is.
    return word.size() >= 2 && word.front() == '"' && word.back() == '"' ? word.substr(1, word.size() - 2) : word;
}

double Line::Number(size_t index) const {
    if (auto number = ParseNumber<double>(Word(index))) return *number;
    throw Error(Word(index) + " is not a number");
}

// An absolute path replaces the folder, as the library's "/" does.
std::string Line::Path(size_t index) const { return std::filesystem::path(_folder) / Text(index); }

void Line::RunRest(size_t index) const {
    // Called only to throw when the argument is missing; RunWords would accept an empty list and
    // do nothing.
    Word(index);
    _script.RunWords({_words.begin() + index + 1, _words.end()}, _folder);
}

void Line::Include(const std::string& path) const { _script.RunFile(path); }

CommandSet::CommandSet(std::initializer_list<Command> commands) { All().insert(All().end(), commands); }

std::vector<Command>& CommandSet::All() {
    // Made on first use, so it exists for any static CommandSet, whichever file is initialized
    // first.
    static std::vector<Command> all;
    return all;
}

} // namespace zt
