/*
 * Registers the packed resources with Qt and finds files in them by trying extensions below one
 * root. Mount has to come before Find, ReadText and List can see the pack.
 */
#include "engine/storage/Resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QResource>

#include "engine/storage/Files.h"

namespace brenzo::Resources {
namespace {

constexpr char kRoot[] = ":/assets/resources/";

}  // namespace

bool Mount() {
  // The static registers the pack once; later calls repeat the first result, even a false one.
  static const bool mounted = QResource::registerResource(RenderedFile("resources.rcc"));
  return mounted;
}

std::optional<QString> Find(const QString& path) {
  if (path.isEmpty() || path.contains("..")) return std::nullopt;
  // The order settles shared names: an .svg wins over a .png.
  for (const char* extension : {".svg", ".json", ".png", ".txt"}) {
    if (const QString file = kRoot + path + extension; QFile::exists(file)) return file;
  }
  return std::nullopt;
}

std::optional<QString> ReadText(const QString& path) {
  const auto content = Files::Read(Find(path).value_or(""));
  return content ? std::optional(QString::fromUtf8(*content)) : std::nullopt;
}

QStringList List(const QString& folder) {
  QStringList names;
  for (const QFileInfo& file : QDir(kRoot + folder).entryInfoList(QDir::Files, QDir::Name)) {
    // Drops only the last extension, so "a.b.png" gives "a.b", which Find can complete again.
    names.append(file.completeBaseName());
  }
  return names;
}

QString RenderedFile(const QString& relativePath) {
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/brenzo/" + relativePath);
}

}  // namespace brenzo::Resources
