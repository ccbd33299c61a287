#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace zt {

class GameDriver;

// Runs scripts line by line. A failure is thrown with its file and line number in front.
class Script {
public:
    explicit Script(GameDriver& driver) : _driver(driver) {}

    // "-" is the standard input.
    void RunFile(const std::string& path);
    void RunWords(const std::vector<std::string>& words, const std::string& folder);
    GameDriver& Driver() const { return _driver; }
    // Runs after each line that leaves the game running, included lines too. It fails the line by throwing.
    std::function<void()> AfterEachLine;

private:
    void RunLines(std::istream& lines, const std::string& path);

    GameDriver& _driver;
    int _depth = 0;
};

} // namespace zt
