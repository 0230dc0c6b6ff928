/*
 * Turns the level resource into levels, one for each entry of its JSON array.
 */
#include "games/bubbles/rules/Level.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>

#include "engine/storage/Resources.h"

namespace brenzo::bubbles {

std::vector<Level> ReadLevels() {
  std::vector<Level> levels;
  const QString text = Resources::ReadText("Bubbles/levels").value_or("");
  // Text that is not a JSON array yields no levels; a missing "shots" reads as 0.
  for (const QJsonValue entry : QJsonDocument::fromJson(text.toUtf8()).array()) {
    levels.push_back(
        {entry["scenery"].toString(), entry["shots"].toInt(), Board(entry["rows"].toVariant().toStringList())});
  }
  return levels;
}

}  // namespace brenzo::bubbles
