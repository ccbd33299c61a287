#pragma once

#include "driver/GameDriver.h"

namespace zt {

class Script;

// One line of a script, as its command sees it. A command fails by throwing.
class Line {
public:
    Line(Script& script, std::string folder, std::vector<std::string> words)
        : _script(script), _folder(std::move(folder)), _words(std::move(words)) {}

    // Launches the game if it isn't running.
    GameDriver& Game() const;
    // For commands that prepare the launch.
    GameDriver& Driver() const;

    // The arguments count from 0. Asking for one that is missing fails the line.
    bool Has(size_t index) const { return index + 1 < _words.size(); }
    // As written, quotes included.
    const std::string& Word(size_t index) const;
    // Without its quotes.
    std::string Text(size_t index) const;
    double Number(size_t index) const;
    double Number(size_t index, double fallback) const { return Has(index) ? Number(index) : fallback; }
    // From the script's own folder.
    std::string Path(size_t index) const;
    template <NamedEnum E>
    E Enum(size_t index) const {
        if (auto value = ParseEnum<E>(Text(index))) return *value;
        throw Error("unknown value " + Word(index));
    }

    Script& GetScript() const { return _script; }
    // Runs the arguments from that one on as a command.
    void RunRest(size_t index) const;
    void Include(const std::string& path) const;

private:
    Script& _script;
    std::string _folder;
    std::vector<std::string> _words;
};

struct Command {
    // The name, then the arguments: "hold TARGET SECONDS".
    std::string usage;
    void (*run)(const Line& line);
};

// A static one in any file of the program adds its commands.
struct CommandSet {
    CommandSet(std::initializer_list<Command> commands);
    static std::vector<Command>& All();
};

} // namespace zt
