#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "sdk/core/Json.h"

namespace brenzo {

class BrenzoVisualHintGrid;
struct Question;

// The grids on a panel; each is there for as long as its lifetime says.
using BuiltGrids = std::vector<std::pair<Lifetime, BrenzoVisualHintGrid*>>;

// Builds a question's picture from a visual-hint template (see README.md in this folder).
//
// Create it on the object that holds "QuestionPanel/QuestionVisualPanel/VisualHintTarget/VisualHintPanel". That panel
// is an empty item whose size is valid while it is hidden and stays as it is under a picture. Boards and mirror grids
// want it square.
class BrenzoVisualHintCreator : public Component {
 public:
  static constexpr QRgb kStdColorgridField = 0xFF87C9F7;
  static constexpr QRgb kHighlightColorgridField = 0xFF3880E6;

  explicit BrenzoVisualHintCreator(Node questionPanelRoot) : Component(std::move(questionPanelRoot)) {}

  // Adds the template's objects to the panel; the template may change the question's variables. A faulty template is
  // logged, and what was built before the fault stays.
  void SetupQuestionVisual(const JsonValue& questionHash, Question& question);
  void ResetPanel();
  Node GetVisualHintPanel();
  // The grid of that name on the panel, or null. It lasts until the panel is reset.
  BrenzoVisualHintGrid* FindGrid(const QString& name) const;

  static void SetColorgridFieldColor(const Picture& img, const QColor& col) { img.SetTint(col); }
  // The resource behind a template's sprite name; empty for an unknown one.
  static QString GetSprite(const QString& input);
  // An empty name makes the picture transparent.
  static void SetImageSprite(const QString& spritename, const Picture& img);
  static Qt::Alignment GetContainerAlignment(const QString& input);
  static Qt::Orientation GetContainerAxis(const QString& input);
  static void ChangeCanvasMatch(bool isActive);
  // The localised word for shape 1 to 17.
  static QString ChangeText(int a);

  // These read one value of a template, and throw TemplateError for one of the wrong form.
  static float GetValue(const JsonValue& input, const Question& question);
  static float GetValueWithIndex(const JsonValue& input, const Question& question, int index);
  static QString GetStringValue(const JsonValue& input, const Question& question);
  static QString GetText(const JsonValue& input, const Question& question);

 private:
  void OnStart() override;
  // `step` names the part of the template that is being read, for the log.
  void Build(const JsonValue& questionHash, Question& question, QString& step);

  Node _visualHintPanel;
  BuiltGrids _grids;
};

}  // namespace brenzo
