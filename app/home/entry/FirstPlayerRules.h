#pragma once

#include <vector>

#include <QString>

namespace brenzo {

// The distinct ids in a list such as "3, 7,3". A piece that is no number counts as 0.
std::vector<int> ParseInterests(const QString& list);

}  // namespace brenzo
