/*
 * Reads and writes whole files, makes folders and checks file names. Write fills a draft beside
 * the target and then renames it over the target, so a failure on the way leaves the old file as
 * it was.
 */
#include "engine/storage/Files.h"

#include <algorithm>
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include "engine/core/Log.h"

namespace brenzo::Files {
namespace {

constexpr QFile::Permissions kOwnerOnlyFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

}  // namespace

std::optional<QByteArray> Read(const QString& path) {
  QFile file(path);
  // An empty file gives an empty array, not nullopt.
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

bool Write(const QString& path, const QByteArray& content, Access access) {
  // Not QSaveFile: that waits for the disk, and preferences are written in the middle of frames.
  const QDir folder = QFileInfo(path).absoluteDir();
  // In the target's own folder, since a rename replaces a file in one step only within one file
  // system.
  QTemporaryFile draft(folder.filePath(".draft-XXXXXX"));
  QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
  if (access == Access::Usual) permissions |= QFile::ReadGroup | QFile::ReadOther;
  // The order matters: the content is flushed and the permissions set before the draft takes the
  // target's name. The first step that fails stops the rest. QFile::rename would not do here, as
  // it refuses to replace an existing file.
  const bool written = MakeFolder(folder.path(), access) && draft.open() && draft.write(content) == content.size() &&
                       draft.flush() && draft.setPermissions(permissions) &&
                       std::rename(QFile::encodeName(draft.fileName()), QFile::encodeName(path)) == 0;
  // A draft that did not become the target is removed.
  draft.setAutoRemove(!written);
  if (!written) Log::Error("Could not write " + path);
  return written;
}

bool MakeFolder(const QString& path, Access access) {
  const QFileInfo folder(path);
  if (access == Access::Usual) return QDir().mkpath(folder.absoluteFilePath());
  // Closed from the start, so that nobody can look in before the permissions are set.
  if (!folder.isDir() && QDir().mkpath(folder.absolutePath()))
    QDir().mkdir(folder.absoluteFilePath(), kOwnerOnlyFolder);
  return QFileInfo(path).isDir() && QFile::setPermissions(folder.absoluteFilePath(), kOwnerOnlyFolder);
}

void SetAside(const QString& path) {
  const QString aside = path + ".damaged";
  // QFile::rename does not overwrite, so an earlier damaged file makes way and only the latest is
  // kept.
  QFile::remove(aside);
  QFile::rename(path, aside);
  Log::Warning("Could not read " + path + "; it is set aside as " + aside);
}

bool IsPlainName(const QString& name) {
  // Counted in UTF-8 bytes, not characters: 128 times "é" is 256 bytes and is refused.
  constexpr int kLongestNameBytes = 255;
  const auto isForbidden = [](QChar c) {
    return c == '/' || c == '\\' || c == ':' || c.category() == QChar::Other_Control;
  };
  return !name.isEmpty() && name != "." && name != ".." && name.toUtf8().size() <= kLongestNameBytes &&
         std::ranges::none_of(name, isForbidden);
}

}  // namespace brenzo::Files
