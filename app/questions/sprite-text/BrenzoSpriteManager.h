#pragma once

#include <QStringList>

namespace brenzo {

struct AssetBundle;
struct Question;

// Turns the tokens in a question's texts ("XPICTURE0", "3PACKAGE1", "moneyTEN", "CROCless") into the sprite tags that
// a SpriteLabel draws, and fills in the variables X, Y, Z and W.
namespace BrenzoSpriteManager {

// A token's digit is an index into `categories`. An entry that ends in "+" always shows its first picture; one that
// ends in "*" shows another of its other pictures each time.
QString FormatQuestionText(const QString& text, const QStringList& categories, const Question& question);

// Forgets which pictures were chosen. Within a question that has the variable "sameCategories" they are kept.
void ResetForNextQuestion(bool newQuestion, const Question& question);

// The asset that holds the sprite, or "EMPTYsmall".
QString GetSpriteAssetName(const QString& spriteName);
QString GetSpritePictureName(const QString& category, int categoryNumber, bool useStandard, bool useUnique);
QString GetSpritePackageName(const QString& category, int count);

// Replaces each `oldvalue` by the tag `newvalue`, as many times as a variable letter in front of it says.
QString ReplaceString(const QString& text, const QString& oldvalue, const QString& newvalue, const Question& question);

// Gives each asset the bundle's picture of the same name as its sheet.
void DownloadedSpritesheetAssetbundle(const AssetBundle& request);

}  // namespace BrenzoSpriteManager
}  // namespace brenzo
