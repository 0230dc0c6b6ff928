/*
 * Turns question text with tokens into label text with picture tags, and remembers which pictures
 * the current question has drawn. FormatQuestionText expands packages, then pictures, then fixed
 * tokens, and fills in the variable letters last, because the earlier steps still read a letter
 * before a token as a count. The choices live in per-run storage, so ResetForNextQuestion has to
 * run between questions for new pictures to be drawn.
 */
#include "app/questions/sprite-text/BrenzoSpriteManager.h"

#include <QHash>

#include "app/questions/sprite-text/SpriteAssets.h"
#include "app/questions/sprite-text/SpriteLabel.h"
#include "app/questions/sprite-text/SpriteNames.h"
#include "app/questions/sprite-text/TaggedText.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "sdk/core/records/Question.h"
#include "sdk/manager/BrenzoDLLManager.h"
#include "sdk/storage/AssetBundle.h"

namespace brenzo::BrenzoSpriteManager {
namespace {

using namespace SpriteNames;

constexpr QStringView kVariableLetters = u"XYZW";
constexpr int kLastCrocodileGrade = 2;
constexpr int kMostDraws = 25;
// More than any label can show; it keeps a wild variable from filling the memory.
constexpr int kMostCopies = 200;

// The pictures chosen for the question on screen. A key is a category and its index in the question's list.
struct Choices {
  QHash<QString, QString> usedSprites;
  QHash<QString, QList<int>> usedCategories;
  QHash<QString, QList<int>> usedSpritesUnique;
};

// How many pictures each category has.
struct CategoryCounts {
  CategoryCounts() {
    for (const SpriteAsset& asset : SpriteAssets()) {
      for (const Sprite& sprite : asset.sprites) {
        // Adds 1 for each sprite whose name starts with the category. Pictures are later drawn by
        // a number up to this count, so a category's numbering must start at 1 and have no gaps.
        for (const char* category : kCategories) counts[category] += sprite.name.startsWith(category);
      }
    }
  }

  QHash<QString, int> counts;
};

QString TagOf(const QString& sprite) { return SpriteLabel::Tag(GetSpriteAssetName(sprite), sprite); }

std::optional<int> Digit(const QString& text) {
  // The range is tested first because digitValue also accepts the digits of other scripts.
  return text.size() == 1 && text[0] >= '0' && text[0] <= '9' ? std::optional(text[0].digitValue()) : std::nullopt;
}

// The character after a token is an index into the categories.
std::optional<int> TakeIndex(QString& after) {
  const auto index = Digit(after.left(1));
  // The character goes even when it is no digit. At the end of the text there is nothing to remove
  // and no index results.
  after.remove(0, 1);
  return index;
}

// The marks may come in any number and order: "apple*" and "apple+*" both give "apple".
QString WithoutMarks(QString entry) {
  while (entry.endsWith('*') || entry.endsWith('+')) entry.chop(1);
  return entry;
}

// The count of a package: a variable's letter, or up to two digits.
int TakeCount(QString& before, const Question& question) {
  // Consumes the count from the end of the text before the token. For "12" it takes the 2, then
  // the 1, and returns 12; for "a5" it takes only the 5. A variable with a whole number goes
  // before a digit, and anything else gives 0 but is still removed.
  const auto variable = ParseInt(question.varVals.Value(before.right(1)));
  const auto ones = Digit(before.right(1));
  before.chop(1);
  if (variable || !ones) return variable.value_or(0);
  const int tens = Digit(before.right(1)).value_or(0);
  if (tens > 0) before.chop(1);
  return tens * 10 + *ones;
}

// A variable's letter in front of a token says how often to show it.
QString Repeated(const QString& tag, QString& before, const Question& question) {
  // With X = 3, an "X" before the token is used up and the tag appears three times. A letter
  // without a value stays in the text beside a single tag. A value that is no whole number shows
  // the tag once, and 0 shows none.
  if (before.isEmpty() || !kVariableLetters.contains(before.back())) return tag;
  const QString* value = question.varVals.Find(before.right(1));
  if (!value) return tag;
  before.chop(1);
  return tag.repeated(std::min(ParseInt(*value).value_or(1), kMostCopies));
}

void ExpandPackages(TaggedText& text, const QStringList& categories, const Question& question) {
  text.Expand("PACKAGE", [&](QString& before, QString& after) {
    const auto index = TakeIndex(after);
    if (!index || before.isEmpty()) {
      // The package becomes a blank, and the character in front goes too so that it doesn't show
      // as a stray count.
      before.chop(1);
      return TagOf(EMPTY_SMALL_SPRITE);
    }
    // Taken before the index is checked, so the count leaves the text even if the category doesn't
    // exist.
    const int count = TakeCount(before, question);
    if (*index >= categories.size()) return TagOf(EMPTY_SMALL_SPRITE);
    return TagOf(GetSpritePackageName(WithoutMarks(categories[*index]), count));
  });
}

void ExpandPictures(TaggedText& text, const QStringList& categories, const Question& question) {
  text.Expand("PICTURE", [&](QString& before, QString& after) {
    QString sprite = EMPTY_SMALL_SPRITE;
    const auto index = TakeIndex(after);
    if (index && *index < categories.size()) {
      const QString& entry = categories[*index];
      // The flags depend on the entry's last character alone, so at most one of them is set: '+'
      // for the standard picture, '*' for unique ones.
      sprite = GetSpritePictureName(WithoutMarks(entry), *index, entry.endsWith('+'), entry.endsWith('*'));
    } else if (index) {
      Log::Error(QString("category: ") + (categories.isEmpty() ? "False" : "True"));
    }
    return Repeated(TagOf(sprite), before, question);
  });
}

void ExpandCounted(TaggedText& text, const QString& token, const QString& tag, const Question& question) {
  text.Expand(token, [&](QString& before, QString&) { return Repeated(tag, before, question); });
}

void ExpandFixedTokens(TaggedText& text, const Question& question) {
  if (Sdk().GetCurrentPlayerGrade() > kLastCrocodileGrade) {
    text.Replace(CROC_LESS_SPRITE, "<");
    text.Replace(CROC_HIGHER_SPRITE, ">");
  }
  // A variable letter can repeat a money picture. The plain sprites leave such a letter in the
  // text for the final replacement.
  for (const char* sprite : kMoneySprites) ExpandCounted(text, QString("money") + sprite, TagOf(sprite), question);
  for (const char* sprite : kPlainSprites) text.Expand(sprite, [sprite](QString&, QString&) { return TagOf(sprite); });
}

// Avoids the numbers that were shown, as long as there are others.
int DrawNumber(int lowest, int count, QList<int>& shown) {
  // With lowest 2 and count 5 there are four numbers, 2 to 5, so a repeat is drawn again only
  // while at most three have been shown. After 25 draws the last number stands, even if it is a
  // repeat, so the loop always ends.
  int number = Random::Range(lowest, count + 1);
  for (int draws = 1; draws < kMostDraws && shown.size() <= count - lowest && shown.contains(number); ++draws) {
    number = Random::Range(lowest, count + 1);
  }
  shown.append(number);
  return number;
}

}  // namespace

QString FormatQuestionText(const QString& text, const QStringList& categories, const Question& question) {
  TaggedText tagged(text);
  ExpandPackages(tagged, categories, question);
  ExpandPictures(tagged, categories, question);
  ExpandFixedTokens(tagged, question);
  // Letters that served as counts are gone by now. The rest take their values, so "X + 2" with X =
  // 3 becomes "3 + 2".
  for (const QChar letter : kVariableLetters) {
    if (const QString* value = question.varVals.Find(letter)) tagged.Replace(letter, *value);
  }
  return tagged.Joined();
}

void ResetForNextQuestion(bool newQuestion, const Question& question) {
  auto& choices = PerRun<Choices>();
  // Unique pictures are forgotten on every call. The other choices survive only if the question
  // isn't new and has a "sameCategories" variable.
  choices.usedSpritesUnique.clear();
  if (newQuestion || !question.varVals.Contains("sameCategories")) choices = {};
}

QString GetSpriteAssetName(const QString& spriteName) {
  for (const SpriteAsset& asset : SpriteAssets()) {
    if (asset.Find(spriteName)) return asset.name;
  }
  return DEFAULT_SPRITE_ASSET;
}

QString GetSpritePictureName(const QString& category, int categoryNumber, bool useStandard, bool useUnique) {
  if (useStandard) return category + '1';
  const int count = PerRun<CategoryCounts>().counts.value(category);
  // An unknown category counts 0 as well and gets the blank, so DrawNumber is never asked to pick
  // from nothing.
  if (count == 0) return EMPTY_SMALL_SPRITE;

  auto& choices = PerRun<Choices>();
  const QString key = category + QString::number(categoryNumber);
  if (useUnique) {
    // Unique pictures leave out the first, unless it is the only one: a blank would leave nothing to count.
    return category + QString::number(DrawNumber(std::min(2, count), count, choices.usedSpritesUnique[key]));
  }
  // The first use of a key draws a picture and later ones reuse it. The numbers shown are kept per
  // category without the index, so two entries of one category get different pictures while there
  // are enough.
  if (!choices.usedSprites.contains(key)) {
    choices.usedSprites[key] = category + QString::number(DrawNumber(1, count, choices.usedCategories[category]));
  }
  return choices.usedSprites[key];
}

QString GetSpritePackageName(const QString& category, int count) { return category + QString::number(count); }

QString ReplaceString(const QString& text, const QString& oldvalue, const QString& newvalue, const Question& question) {
  TaggedText tagged(text);
  // A variable letter before oldvalue repeats newvalue: with X = 2, replacing "coin" by "c" turns
  // "Xcoin" into "cc".
  ExpandCounted(tagged, oldvalue, newvalue, question);
  return tagged.Joined();
}

void DownloadedSpritesheetAssetbundle(const AssetBundle& request) {
  for (const BundleAsset& download : request.allAssets) {
    Log::Info("Sprite image downloaded: " + download.name);
    const QImage sheet = QImage::fromData(download.content);
    SpriteAsset* asset = FindSpriteAsset(download.name);
    // A download that matches no known asset, or doesn't decode as an image, is skipped and
    // replaces no sheet.
    if (asset && !sheet.isNull()) asset->SetSheet(sheet);
  }
}

}  // namespace brenzo::BrenzoSpriteManager
