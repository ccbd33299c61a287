#pragma once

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

private:
    void RunLines(std::istream& lines, const std::string& path);

    GameDriver& _driver;
    int _depth = 0;
};

} // namespace zt
