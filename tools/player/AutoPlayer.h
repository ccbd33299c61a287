#pragma once

#include "player/Journal.h"

namespace zt {

class GameDriver;
class LocationAsset;

// Plays the game through the operations behind its buttons, with no granted cash, adverts or store purchases.
// Everything throws when the game fails, or a balance is negative, infinite or not a number.
class AutoPlayer {
public:
    // The step at which the run after the first prestige has earned as much as the one before it.
    static constexpr char CAUGHT_UP[] = "second run has caught up";
    static constexpr int VISITS_A_DAY = 3;
    static constexpr double VISIT_SECONDS = 600;

    // The game must have booted.
    explicit AutoPlayer(GameDriver& game) : _game(game) {}

    // In one sitting and one place, until the time is up or that step is reached.
    void Play(double seconds, const std::string& untilStep = {});
    // Three short visits, and a night with the game closed. Unless it stays, a visit takes in up to three locations.
    void PlayDay(bool stays);
    // Whether or not the map would offer it.
    void TravelTo(LocationAsset& destination);

    Journal& GetJournal() { return _journal; }

private:
    void Act();
    void Shop();
    void ConsiderPrestige();
    void NoteProgress();
    void Run(double seconds);
    void Visit();
    // The open locations other than the first, those longest unvisited in front.
    std::vector<Ref<LocationAsset>> Destinations() const;

    GameDriver& _game;
    Journal _journal;
    int _day = 0;
    int _actions = 0;
    double _arrival = 0;
    // By location ID.
    OrderedMap<int, double> _lastVisits;
    // As prestige points.
    BigDouble _firstRunEarnings;
};

} // namespace zt
