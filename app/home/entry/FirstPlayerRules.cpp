#include "app/home/entry/FirstPlayerRules.h"

#include <algorithm>
#include <cmath>

#include <QStringList>

#include "engine/core/NumberText.h"

namespace brenzo {

QString TimeZoneText(int offsetFromUtcSeconds) {
  constexpr double kSecondsPerHour = 3600;
  return QString::number(std::lrint(offsetFromUtcSeconds / kSecondsPerHour));
}

std::vector<int> ParseInterests(const QString& list) {
  std::vector<int> ids;
  for (const QString& piece : list.split(',')) {
    const int id = ParseInt(piece).value_or(0);
    if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
  }
  return ids;
}

}  // namespace brenzo
