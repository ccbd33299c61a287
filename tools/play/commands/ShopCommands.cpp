/*
 * Checks that a purchase or reward pays what its label promises, and damages saved files on
 * purpose. ExpectGain wraps another command, measuring the balance around it.
 */
#include "driver/GameDriver.h"
#include "driver/Targets.h"
#include "engine/storage/Files.h"
#include "game/economy/GameManager.h"
#include "play/Command.h"

namespace zt {

namespace {

// Labels round, and the plant goes on earning meanwhile.
constexpr double GAIN_TOLERANCE = 0.01;

// The number at the end of a label, after any sprite.
BigDouble NumberOn(const std::string& label) {
    std::string text = At(Targets::ObjectsNamed(label), 0)->GetComponent<Label>()->Text();
    // Without a '>' rfind gives npos, and adding 1 wraps it to 0, so the whole text is parsed.
    return BigDouble::Parse(text.substr(text.rfind('>') + 1));
}

void ExpectGain(const Line& line) {
    line.Game();
    auto balance = [&] { return GameManager::Instance()->GetResourceAmount(line.Enum<ZTResourceTypes>(0)); };
    // Read before the command runs, as that may change or close the label.
    BigDouble shown = NumberOn(line.Word(1));
    BigDouble before = balance();
    line.RunRest(2);
    line.Game().RunSeconds(0.2);
    BigDouble gain = balance() - before;
    // Relative: 200 shown and 201 paid differ by 0.005 and pass, but 203 does not.
    if (!(BigDouble::Abs(gain / shown - 1) < GAIN_TOLERANCE))
        throw Error(Format("it showed {0} and paid {1}", shown, gain));
}

void DamageFile(const Line& line) {
    std::string path = line.Driver().Options().dataFolder + "/" + line.Text(0);
    std::string content = Files::Read(path);
    // Keeps the first half, as if writing had been cut short: 101 bytes become 50.
    Files::Replace(path, content.substr(0, content.size() / 2));
}

const CommandSet COMMANDS{
    {"expect-gain RESOURCE LABEL COMMAND...", ExpectGain},
    {"damage-file NAME", DamageFile},
};

} // namespace

} // namespace zt
