#pragma once

#include <optional>

#include <QString>

namespace brenzo {

// Numbers as text, always with "." whatever the device's locale.

// Up to seven significant digits: "33.33333", "2.5", "12", "1E+07".
QString FormatFloat(double value);
// Blanks around the number are allowed; NaN and infinities are not numbers.
std::optional<float> ParseFloat(const QString& text);
std::optional<int> ParseInt(const QString& text);

}  // namespace brenzo
