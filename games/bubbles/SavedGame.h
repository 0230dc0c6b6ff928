#pragma once

// The purse and the stars. They are kept in the preferences, once for the device.
namespace brenzo::bubbles::SavedGame {

int Coins();
void AddCoins(int coins);
// False, and nothing is taken, when the purse holds too few.
bool Spend(int coins);

// Levels count from 0. One that was never won has no star.
int Stars(int level);
bool IsOpen(int level);
// Keeps the best result and pays a coin for each star beyond the best so far. Returns the coins paid.
int RecordWin(int level, int stars);

}  // namespace brenzo::bubbles::SavedGame
