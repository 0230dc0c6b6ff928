#pragma once

#include <functional>
#include <ostream>

#include "tests/journeys/faults/FaultJourney.h"

namespace brenzo {

inline constexpr char kPassword[] = "secret-horse-1";
inline constexpr char kChild[] = "Mia";

// What an errand has to work with.
struct Household {
  Driver& ui;
  backend::LocalBackend& server;
  QString email;
};

// One of the app's main journeys, in a form that can be run again and again.
struct Errand {
  enum class Account { None, SignedOut, SignedIn };

  const char* name;
  Account account = Account::SignedIn;
  const char* subject = "math";
  // From the launch to where the errand begins. Without it, start-up is part of the errand.
  std::function<void(const Household&)> approach;
  std::function<void(const Household&)> run;
};

inline void PrintTo(const Errand& errand, std::ostream* out) { *out << errand.name; }

std::vector<Errand> Errands();

// Runs errands, each time for a new family on a wiped device.
class ErrandJourney : public FaultJourney {
 protected:
  // Leaves the app not running.
  Household MoveIn(const Errand& errand);

 private:
  int _households = 0;
};

}  // namespace brenzo
