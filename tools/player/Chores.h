#pragma once

namespace zt {

class GameDriver;
class Journal;

// What the automatic player does without weighing it against anything else.
namespace Chores {

// One hand, on the strongest crank that no muscle is turning.
void Crank();
// Keeps the muscles going, or fills the stock for an absence, and shares out the deliveries.
void BuyJuice(bool isLeaving);
void CollectVials();
// Knows every answer.
void PlayTrivia(GameDriver& game, Journal& journal);
// Spawns by hand while that is cheap, and picks up what drops.
void WorkTheFactory(Journal& journal);
// Makes whatever it can of what it doesn't own, and dresses everyone here.
void CraftAndEquip(Journal& journal);
void CloseMenus();

} // namespace Chores

} // namespace zt
