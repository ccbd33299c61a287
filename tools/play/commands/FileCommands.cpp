/*
 * Script commands that delete, copy and compare files in the game's data folder. They use Driver()
 * and not Game(), so they don't launch the game and can prepare its files before it starts.
 */
#include "engine/storage/Files.h"
#include "play/Command.h"

namespace zt {
namespace {

std::string PathOf(const Line& line, size_t index) {
    return line.Driver().Options().dataFolder + "/" + line.Text(index);
}

void ExpectSameFile(const Line& line) {
    std::string first = PathOf(line, 0), second = PathOf(line, 1);
    // Tested before reading, so that two missing files don't pass as equal.
    if (!Files::Exists(first) || !Files::Exists(second)) throw Error("one of them is missing");
    if (Files::Read(first) != Files::Read(second)) throw Error("they differ");
}

const CommandSet COMMANDS{
    {"delete-file NAME", [](const Line& line) { Files::Delete(PathOf(line, 0)); }},
    {"copy-file NAME COPY", [](const Line& line) { Files::Copy(PathOf(line, 0), PathOf(line, 1)); }},
    {"expect-same-file NAME OTHER", ExpectSameFile},
    {"expect-no-file NAME",
     [](const Line& line) {
         if (Files::Exists(PathOf(line, 0))) throw Error("it is there");
     }},
};

} // namespace
} // namespace zt
