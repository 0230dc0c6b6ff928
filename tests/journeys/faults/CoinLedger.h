#pragma once

#include <map>

#include <QString>

#include "engine/core/Owner.h"

namespace brenzo {

// Keeps the host game's books beside it, from the events that the learning layer raises.
class CoinLedger : private Owner {
 public:
  CoinLedger();

  // Takes the purse as it is now for right.
  void Open();
  // Throws when the purse has changed by anything but rewards, new stars and bought shots.
  void Check();
  int Payments() const { return _payments; }

 private:
  void OnReward(const QString& id, float coins);

  // The purse without the coins that stars have paid.
  int _expected = 0;
  int _payments = 0;
  // Right answers that no reward has paid for yet, by series.
  std::map<QString, int> _unpaid;
};

}  // namespace brenzo
