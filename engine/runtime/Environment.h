#pragma once

#include <QJsonValue>
#include <QString>

namespace brenzo {

// The folder for the app's own cached files. The preferences and the protected storage lie outside it.
QString PersistentDataPath();

// A value of the settings: the built-in asset with the user's file laid over it. Undefined when there is none.
QJsonValue Setting(const QString& name);

}  // namespace brenzo
