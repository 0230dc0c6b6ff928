/*
 * Turns a comma-separated text into ids, in the order of their first appearance.
 */
#include "app/home/entry/FirstPlayerRules.h"

#include <algorithm>

#include <QStringList>

#include "engine/core/NumberText.h"

namespace brenzo {

std::vector<int> ParseInterests(const QString& list) {
  std::vector<int> ids;
  for (const QString& piece : list.split(',')) {
    const int id = ParseInt(piece).value_or(0);
    // "4,x,4,y" gives 4 and 0.
    if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
  }
  return ids;
}

}  // namespace brenzo
