#pragma once

namespace brenzo {

// Counts one visit, and tells whether the advert is to show on it: the backend switches it on, limits its showings in
// a day and has it wait some visits between two. Settings and counters are in the preferences.
bool CountVisitForAdvert();

}  // namespace brenzo
