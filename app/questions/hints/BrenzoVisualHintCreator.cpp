/*
 * Builds a question's visual hint from its decoded template and offers the lookups for pictures,
 * layout, texts and numbers. SetupQuestionVisual hands the template to Build, which works through
 * its swap, vars and objects sections in that order, so that the variables are in place before the
 * first object. The grids made on the way are kept in _grids, where FindGrid looks them up until
 * ResetPanel clears the list along with the panel.
 */
#include "app/questions/hints/BrenzoVisualHintCreator.h"

#include <QHash>
#include <nlohmann/json.hpp>

#include "app/frame/account/SdkGameManager.h"
#include "app/questions/hints/BrenzoVisualHintGrid.h"
#include "app/questions/hints/BrenzoVisualHintManager.h"
#include "app/questions/hints/HintBuilder.h"
#include "app/questions/hints/rules/BrenzoParser.h"
#include "app/questions/hints/rules/TemplateEntry.h"
#include "app/questions/hints/rules/TemplateVariables.h"
#include "app/services/AppSession.h"
#include "app/services/localisation/BrenzoLocalisation.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Layers.h"
#include "sdk/core/records/Question.h"

namespace brenzo {

using namespace TemplateValue;

void BrenzoVisualHintCreator::OnStart() { BrenzoVisualHintManager::Register(*this); }

Node BrenzoVisualHintCreator::GetVisualHintPanel() {
  if (!_visualHintPanel)
    _visualHintPanel = Find<Node>("QuestionPanel/QuestionVisualPanel/VisualHintTarget/VisualHintPanel");
  return _visualHintPanel;
}

// Build keeps step up to date through the reference, so the log tells where a template failed:
// "objects[2]" is the third object. Objects built before the error stay on the panel. A "height"
// question, in upper or lower case, gets no visual from here.
void BrenzoVisualHintCreator::SetupQuestionVisual(const JsonValue& questionHash, Question& question) {
  if (question.tag.toLower() == "height") return;
  QString step = "swap";
  try {
    Build(questionHash, question, step);
  } catch (const TemplateError& error) {
    Log::Error(QString("%1. stacktrace: %2 of the template \"%3\"").arg(error.what(), step, question.VHName));
  }
}

void BrenzoVisualHintCreator::Build(const JsonValue& questionHash, Question& question, QString& step) {
  const HintBuilder::Setting setting{GetVisualHintPanel(), Session().isPortraitMode,
                                     Account().SubjectType() == SubjectType::Math};
  TemplateVariables variables(question);
  if (AsTable(questionHash).contains("swap")) variables.Swap(questionHash["swap"]);
  // The panel's facts are set after the swap and before the vars section, so they are already
  // there when its definitions run.
  variables.Provide("portrait", setting.portrait ? "1" : "0");
  variables.Provide("pheight", FormatFloat(setting.panel.Size().height()));
  variables.Provide("pwidth", FormatFloat(setting.panel.Size().width()));

  step = "vars";
  if (questionHash.contains("vars")) {
    // A template without "vars" goes on to its objects, but an explicit null ends the build before
    // any object is made.
    if (questionHash["vars"].is_null()) return;
    for (const JsonValue& table : AsList(questionHash["vars"])) variables.Define(table);
  }

  step = "objects";
  HintBuilder builder(setting, question, _grids);
  for (int index = 0; const JsonValue& table : AsList(Required(questionHash, "objects"))) {
    step = QString("objects[%1]").arg(index++);
    const TemplateEntry entry(table, question);
    // An entry whose condition fails is neither built nor allowed to set a value, though it still
    // counts in the index that the log shows.
    if (!entry.ConditionHolds()) continue;
    builder.Build(entry);
    // Runs after the object is built, so the new value can affect later entries but not this one.
    // The order of the objects in a template therefore matters.
    if (entry.Has("setval")) variables.SetValue(entry.Raw("setval"));
  }
  variables.CleanUp();
}

void BrenzoVisualHintCreator::ResetPanel() {
  _visualHintPanel.DestroyChildren();
  _grids.clear();
}

BrenzoVisualHintGrid* BrenzoVisualHintCreator::FindGrid(const QString& name) const {
  for (const auto& [life, grid] : _grids) {
    // A grid can be destroyed while its entry is still listed, so its life is checked before the
    // pointer is used. If two living grids share a name, the first in the list is returned.
    if (life.IsAlive() && grid->Root().Name() == name) return grid;
  }
  return nullptr;
}

// "checkpoint" gives "Brenzo/VisualHints/Images/checkpoint", and an unknown name gives an empty
// string. Names must match in case. Several names share a picture: obstacle3 shows the same one as
// obstacle2.
QString BrenzoVisualHintCreator::GetSprite(const QString& input) {
  static const QHash<QString, QString> kSprites{
      {"grid21left", "GridSquareImages/Grid BW-2x1-L"},
      {"grid21right", "GridSquareImages/Grid BW-2x1-R"},
      {"grid22topLeft", "GridSquareImages/Grid BW-2x2-TL"},
      {"grid22topRight", "GridSquareImages/Grid BW-2x2-TR"},
      {"grid22botLeft", "GridSquareImages/Grid BW-2x2-BL"},
      {"grid22botRight", "GridSquareImages/Grid BW-2x2-BR"},
      {"grid33topCorner", "GridSquareImages/Grid BW-3x3-TC"},
      {"grid33botCorner", "GridSquareImages/Grid BW-3x3-BC"},
      {"grid33midSide", "GridSquareImages/Grid BW-3x3-Side"},
      {"grid33midMid", "GridSquareImages/Grid BW-3x3-Mid"},
      {"grid_square", "Images/grid_square"},
      {"grid_path", "Images/grid_path"},
      {"checkpoint", "Images/checkpoint"},
      {"movechar", "Images/movechar"},
      {"hcharacter4", "Images/CodingPlayer"},
      {"mirrorline", "Images/verticalMirror"},
      {"obstacle1", "Images/CodeObsacle01"},
      {"hobstacle1", "Images/CodeObsacle01"},
      {"obstacle2", "Images/CodeObsacle02"},
      {"hobstacle2", "Images/CodeObsacle02"},
      {"obstacle3", "Images/CodeObsacle02"},
      {"hobstacle3", "Images/CodeObsacle02"},
  };
  return kSprites.contains(input) ? "Brenzo/VisualHints/" + kSprites[input] : QString();
}

void BrenzoVisualHintCreator::SetImageSprite(const QString& spritename, const Picture& img) {
  if (spritename.isEmpty()) {
    // A fully transparent tint makes the picture invisible, while its node stays where it is.
    img.SetTint(QColor::fromRgbF(1, 1, 1, 0));
  } else {
    img.SetSource(GetSprite(spritename));
  }
}

// A named side is centred along the other axis. Any other input means the top left corner, for
// which GetContainerAxis gives a vertical container.
Qt::Alignment BrenzoVisualHintCreator::GetContainerAlignment(const QString& input) {
  if (input == "top") return Qt::AlignTop | Qt::AlignHCenter;
  if (input == "right") return Qt::AlignVCenter | Qt::AlignRight;
  if (input == "bottom") return Qt::AlignBottom | Qt::AlignHCenter;
  if (input == "left") return Qt::AlignVCenter | Qt::AlignLeft;
  return Qt::AlignTop | Qt::AlignLeft;
}

Qt::Orientation BrenzoVisualHintCreator::GetContainerAxis(const QString& input) {
  return input == "right" || input == "left" ? Qt::Horizontal : Qt::Vertical;
}

void BrenzoVisualHintCreator::ChangeCanvasMatch(bool isActive) {
  constexpr double kUsualMatch = 0.6;
  LearningCanvas().SetMatch(isActive ? 0 : kUsualMatch);
}

QString BrenzoVisualHintCreator::ChangeText(int a) {
  static const QStringList kShapes{"Circle",        "Triangle",      "Square",  "Rectangle", "Trapezium",
                                   "Parallelogram", "Pentagon",      "Hexagon", "Octagon",   "Nonagon",
                                   "Decagon",       "Cylinder",      "Cone",    "Cube",      "Rectangular-prism",
                                   "Sphere",        "Square-pyramid"};
  // The number counts from 1: 1 is "Circle" and 17 is "Square-pyramid". Numbers outside that
  // range, such as 0 or 18, pass an empty name on, since value() does not fail on a bad index.
  // Widening before the subtraction keeps even the smallest int from overflowing.
  return BrenzoLocalisation::Instance().ChangeGeometryQuestionText(kShapes.value(qsizetype{a} - 1));
}

float BrenzoVisualHintCreator::GetValue(const JsonValue& input, const Question& question) {
  return GetValueWithIndex(input, question, 0);
}

// A plain number is returned as it is and the index is ignored; it matters only for input that the
// parser has to work out.
float BrenzoVisualHintCreator::GetValueWithIndex(const JsonValue& input, const Question& question, int index) {
  return input.is_number() ? input.get<float>() : BrenzoParser::GetFloatFromHashtable(input, question, index);
}

// A plain number gives an empty string here, whereas GetText writes it out as text.
QString BrenzoVisualHintCreator::GetStringValue(const JsonValue& input, const Question& question) {
  if (input.is_string()) return AsText(input);
  return input.is_number() ? QString() : BrenzoParser::GetStringFromHashtable(input, question, 0);
}

// Strings pass through unchanged. Everything else is first worked out as a number, so a table
// yields the text of its value.
QString BrenzoVisualHintCreator::GetText(const JsonValue& input, const Question& question) {
  return input.is_string() ? AsText(input) : FormatFloat(GetValue(input, question));
}

}  // namespace brenzo
