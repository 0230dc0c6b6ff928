/*
 * Reads and writes the purse and the stars straight through the preferences, with no copy kept
 * here.
 */
#include "games/bubbles/SavedGame.h"

#include <algorithm>

#include "engine/storage/Preferences.h"

namespace brenzo::bubbles::SavedGame {
namespace {

constexpr char kCoinsKey[] = "bubbles_coins";

// Keys count from 1: level 0 is stored under "bubbles_stars1".
QString StarsKey(int level) { return "bubbles_stars" + QString::number(level + 1); }

}  // namespace

int Coins() { return Prefs().GetInt(kCoinsKey); }

void AddCoins(int coins) {
  // Skips zero, because each set rewrites the preferences file.
  if (coins != 0) Prefs().SetInt(kCoinsKey, Coins() + coins);
}

bool Spend(int coins) {
  if (Coins() < coins) return false;
  AddCoins(-coins);
  return true;
}

int Stars(int level) { return Prefs().GetInt(StarsKey(level)); }

bool IsOpen(int level) { return level == 0 || Stars(level - 1) > 0; }

int RecordWin(int level, int stars) {
  // With a best of 2, a result of 3 gains 1, while a result of 1 gains 0 and leaves the best
  // alone.
  const int gained = std::max(stars - Stars(level), 0);
  if (gained > 0) Prefs().SetInt(StarsKey(level), stars);
  AddCoins(gained);
  return gained;
}

}  // namespace brenzo::bubbles::SavedGame
