#pragma once

#include <QString>

namespace brenzo {

// A reply as it may be logged: the values of members that are named like secrets are masked.
QString WithoutSecrets(const QString& replyText);

}  // namespace brenzo
