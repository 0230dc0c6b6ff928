#include "sdk/core/Redaction.h"

#include <QRegularExpression>

namespace brenzo {

QString WithoutSecrets(const QString& replyText) {
  // Works on the text and not on parsed JSON, so that a truncated reply is masked too.
  static const QRegularExpression kSecretMember(
      R"re(("\w*(?:pass|token|otp|code|secret)\w*"\s*:\s*)(?:"(?:[^"\\]++|\\.)*+"?|\d+))re",
      QRegularExpression::CaseInsensitiveOption);
  return QString(replyText).replace(kSecretMember, R"(\1"***")");
}

}  // namespace brenzo
