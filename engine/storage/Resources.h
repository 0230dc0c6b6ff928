#pragma once

#include <optional>

#include <QString>
#include <QStringList>

// Read-only files that ship with the app. A resource path is a path below assets/resources without its extension,
// such as "Brenzo/Images/iconHeart". A path with a ".." in it names nothing.
namespace brenzo::Resources {

// Makes the packed resources and templates available; false when the pack is not beside the program.
bool Mount();

// The file behind a resource path, for Qt's file classes.
std::optional<QString> Find(const QString& path);
std::optional<QString> ReadText(const QString& path);
// The names of the resources in a folder, sorted.
QStringList List(const QString& folder);

// A file that the build renders, such as "sounds/buttonclick.wav".
QString RenderedFile(const QString& relativePath);

}  // namespace brenzo::Resources
