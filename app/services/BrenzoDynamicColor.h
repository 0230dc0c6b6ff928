#pragma once

#include <QColor>

// Colours that arrive among the server-driven texts.
namespace brenzo::BrenzoDynamicColor {

// Reads RGB, RGBA, RRGGBB or RRGGBBAA, without a "#". Anything else is transparent black.
QColor GetColor(const QString& text);

}  // namespace brenzo::BrenzoDynamicColor
