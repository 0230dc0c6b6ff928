/*
 * Wraps QString's conversions, turning their success flag into an optional, so that a failed parse
 * can't pass for a zero.
 */
#include "engine/core/NumberText.h"

#include <cmath>

namespace brenzo {

QString FormatFloat(double value) {
  constexpr int kSignificantDigits = 7;
  // Negative zero equals 0 too, so it gives "0" and not "-0".
  return value == 0 ? QString("0") : QString::number(value, 'G', kSignificantDigits);
}

std::optional<float> ParseFloat(const QString& text) {
  bool parsed = false;
  const float value = text.toFloat(&parsed);
  // toFloat accepts "nan" and "inf", hence the second test.
  return parsed && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<int> ParseInt(const QString& text) {
  bool parsed = false;
  const int value = text.toInt(&parsed);
  return parsed ? std::optional(value) : std::nullopt;
}

}  // namespace brenzo
