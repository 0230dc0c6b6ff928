#pragma once

#include <functional>

#include <QVariant>

#include "engine/core/Owner.h"

namespace brenzo {

// Connects a signal that is known only by name, as a template's are, to a handler for as long as `life` lasts.
// False when the sender has no such signal.
bool RelaySignal(QObject* sender, const char* signal, Lifetime life, std::function<void(const QVariantList&)> handler);

}  // namespace brenzo
