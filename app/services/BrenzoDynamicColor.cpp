/*
 * Turns hex digits into a colour: checks the form, doubles the digits of the short forms, then
 * decodes two digits per channel.
 */
#include "app/services/BrenzoDynamicColor.h"

#include <QRegularExpression>

namespace brenzo {

QColor BrenzoDynamicColor::GetColor(const QString& text) {
  static const QRegularExpression kHtmlColor(R"(\A(?:[[:xdigit:]]{3,4}|[[:xdigit:]]{6}|[[:xdigit:]]{8})\z)");
  if (!kHtmlColor.match(text).hasMatch()) return {0, 0, 0, 0};

  constexpr int kShortFormDigits = 4;
  QByteArray digits;
  for (const char digit : text.toLatin1()) digits.append(text.size() <= kShortFormDigits ? 2 : 1, digit);
  // The added "ff" is the alpha of a text that has none: "1af" becomes "11aaffff", which is
  // opaque. After eight digits it is a fifth byte that is not read.
  const QByteArray channels = QByteArray::fromHex(digits + "ff");
  const auto channel = [&](int index) { return static_cast<unsigned char>(channels[index]); };
  return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace brenzo
