#pragma once

#include <vector>

#include <QString>

namespace brenzo {

// Whole hours, with a half going to the even number.
QString TimeZoneText(int offsetFromUtcSeconds);

// The distinct ids in a list such as "3, 7,3". A piece that is no number counts as 0.
std::vector<int> ParseInterests(const QString& list);

}  // namespace brenzo
