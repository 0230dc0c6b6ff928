#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

namespace brenzo::Files {

enum class Access { Usual, OwnerOnly };

std::optional<QByteArray> Read(const QString& path);
// Creates the folder if need be (as MakeFolder does) and replaces the file in one step: nobody ever sees half of it.
// Logs a failure.
bool Write(const QString& path, const QByteArray& content, Access access = Access::Usual);
// Creates the folder and any missing ones above it. OwnerOnly lets nobody but the owner list or enter the folder
// itself, also when it was there before; the folders above it are made as usual.
bool MakeFolder(const QString& path, Access access = Access::Usual);
// Renames a file that cannot be understood to "<name>.damaged", and logs that.
void SetAside(const QString& path);
// Whether a name from outside is safe as one file's name: it cannot reach out of the folder that it is joined to.
bool IsPlainName(const QString& name);

}  // namespace brenzo::Files
