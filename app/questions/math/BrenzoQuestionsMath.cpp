/*
 * Presents one math question at a time and owns the input that takes its answer. ShowQuestion
 * clears the former question, loads a template where the style needs one, shows the texts and has
 * SetupQuestion choose an input, or skips the question when none can be made. The input's buttons
 * lead back to this panel, and its changes are written into the shown text. Reset clears the
 * question and, unless the wrong-answer limit has already done so, asks the rewards for the next
 * one.
 */
#include "app/questions/math/BrenzoQuestionsMath.h"

#include <nlohmann/json.hpp>

#include "app/frame/account/SdkGameManager.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/questions/hints/BrenzoVisualHintCreator.h"
#include "app/questions/hints/BrenzoVisualHintGrid.h"
#include "app/questions/math/BrenzoRewardSystemMath.h"
#include "app/questions/math/inputs/BrenzoQuestionSlider.h"
#include "app/questions/math/inputs/ChoiceInput.h"
#include "app/questions/math/inputs/GridInputs.h"
#include "app/questions/math/inputs/NumberPadInput.h"
#include "app/questions/sprite-text/BrenzoSpriteManager.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "app/services/localisation/BrenzoLocalisation.h"
#include "engine/core/NumberText.h"
#include "engine/storage/Resources.h"
#include "sdk/core/BrenzoError.h"
#include "sdk/core/records/Question.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {
namespace {

constexpr double kSettleSeconds = 0.1;
// This grade is itself included.
constexpr int kLastGradeReadTo = 2;
constexpr double kQuarterTurn = 90;

}  // namespace

BrenzoQuestionsMath::BrenzoQuestionsMath(const Node& parent)
    : BrenzoQuestionsBase("app/questions/math/BrenzoQuestionsMath.qml", parent) {}

// Defined here because the header only declares AnswerInput, and destroying the unique_ptr needs
// the complete type.
BrenzoQuestionsMath::~BrenzoQuestionsMath() = default;

void BrenzoQuestionsMath::OnCreate() {
  BrenzoQuestionsBase::OnCreate();
  _rewards = Create<BrenzoRewardSystemMath>(Find<Node>("RewardPanel"));
  _soundButton.OnClick(this, &BrenzoQuestionsMath::PlayQuestionSound);
  _infoPanel.CancelButton().OnClick(this, &BrenzoQuestionsMath::CancelButtonPressed);
  _cancelPanel.Find<Button>("CloseButton").OnClick(this, &BrenzoQuestionsMath::CancelButtonPressed);
  // `_rewards` has to be created before this line, which hands its pointer to the button.
  _cancelPanel.Find<Button>("GiveUpButton").OnClick(_rewards, &BrenzoRewardSystemMath::ConfirmCancelButton);
}

Routine BrenzoQuestionsMath::ShowQuestion(bool showLoadScreen) {
  using enum QuestionStyleType;
  // A copy of the shared pointer keeps the question alive across the waits below, even if
  // CurrentQuestion changes meanwhile.
  const std::shared_ptr<Question> question = CurrentQuestion;
  ClearQuestion();
  _reachedLimit = false;
  _subtopicQuestionStyle = QuestionStyle::GetQuestionStyleType(Sdk().QuestionStyle());
  _infoPanel.ShowSeries(*_rewards);

  if (_subtopicQuestionStyle == Integrated) PrepareTemplate(*question);
  // A Picture question with fewer than two entries in `sqList` is handled as an integrated one.
  // Grid questions load a template whatever their style, because MakeGridInput builds the grid
  // from `_questionHash`.
  const bool integrated =
      _subtopicQuestionStyle == Integrated || (_subtopicQuestionStyle == Picture && question->sqList.size() < 2);
  if (integrated || MathRules::IsGrid(*question)) {
    *_questionHash = LoadTemplate(question->tag, question->VHName);
    if (showLoadScreen) co_await Seconds(kSettleSeconds);
  }

  // The texts come before the input, since FindQuestionMark, called from SetupQuestion, searches
  // the stored texts for the place of the answer.
  ShowTexts(*question);
  SetupQuestion(*question);
  // No input means that the question cannot be answered. FaultOf supplies the reason if it finds
  // one; otherwise the grid is what failed.
  if (!_input) co_return SkipQuestion(MathRules::FaultOf(*question).value_or("its grid cannot be built"));
  QuestionPanel.Show();

  const bool readAloud = Sdk().GetCurrentPlayerGrade() <= kLastGradeReadTo || Account().IsPreschoolGradeSelected();
  _soundButton.SetVisible(readAloud);
  if (readAloud) PlayQuestionSound();

  // The working screen goes away only once the question is set up behind it, with a short pause on
  // either side.
  if (showLoadScreen) {
    co_await Seconds(kSettleSeconds);
    WorkingScreen().ToggleWorkingScreen(false);
    co_await Seconds(kSettleSeconds);
  }
  co_await EndOfFrame();
  // Comes last, so that the loading and the pauses above are over before the times restart.
  RestartAnswerTimes();
}

// Checks that the setup template exists but does not load it; ShowQuestion does that afterwards.
// An empty path and a path without a resource are both reported, with different details.
void BrenzoQuestionsMath::PrepareTemplate(const Question& question) {
  const QString path = TemplatePath({question.tag, "setup", question.VHName});
  if (!path.isEmpty() && Resources::Find(path)) return;
  const QString details = "qHash hashtable is null. loadTemplateString" + (path.isEmpty() ? " is empty." : ": " + path);
  Log::Error(details);
  BrenzoError::ThrowBrenzoError("The question's setup template is missing.", details, true);
}

Routine BrenzoQuestionsMath::LoadVisualHintTemplate() {
  co_await EndOfFrame();
  // CurrentQuestion is tested after the wait because it may have been cleared during that frame.
  // The tag "height", in any letter case, leaves `_questionHash` as it is.
  if (CurrentQuestion && CurrentQuestion->tag.toLower() != "height")
    *_questionHash = LoadTemplate(CurrentQuestion->tag, CurrentQuestion->VHName);
}

void BrenzoQuestionsMath::ShowTexts(const Question& question) {
  using namespace BrenzoSpriteManager;
  ResetForNextQuestion(true, question);
  _shownText = FormatQuestionText(question.text, question.categoryIdQuestion, question);
  // Styles other than Standalone get an empty text here, which also makes FindQuestionMark fall
  // back on the question text.
  _shownQText = _subtopicQuestionStyle == QuestionStyleType::Standalone
                    ? FormatQuestionText(question.qText, question.categoryIdVh, question)
                    : QString();
  _questionText.SetText(_shownText);
  _qtext.SetText(_shownQText);
  ShowClockHand(QuestionPanel.Find<SpriteLabel>("RotationText1"), "rotationOne", question);
  ShowClockHand(QuestionPanel.Find<SpriteLabel>("RotationText2"), "rotationTwo", question);
}

// A hand needs two variables, such as `rotationOne` for the angle and `rotationOneImage` for the
// picture; without either the label is emptied. The angle's sign is turned, so "90" sets a
// rotation of -90.
void BrenzoQuestionsMath::ShowClockHand(const SpriteLabel& label, const QString& key, const Question& question) const {
  const QString* angle = question.varVals.Find(key);
  const QString* image = question.varVals.Find(key + "Image");
  if (!angle || !image) return label.SetText({});
  if (const std::optional<int> degrees = ParseInt(*angle)) {
    label.SetRotation(-static_cast<double>(*degrees));
    label.SetText(SpriteLabel::Tag("largeClocksheet1", *image));
  }
}

// Makes exactly one of the two visual panels visible, then picks the input. The buttons and the
// question mark are connected only after the input is known to exist, as they are attached to it.
void BrenzoQuestionsMath::SetupQuestion(Question& questionToAnswer) {
  const bool isGrid = MathRules::IsGrid(questionToAnswer);
  QuestionPanel.Find("VisualHintTarget").SetVisible(isGrid);
  QuestionPanel.Find("StandaloneVisualPanel").SetVisible(!isGrid);
  _input = isGrid ? MakeGridInput(questionToAnswer) : MakeInput(questionToAnswer);
  if (!_input) return;
  _input->Confirm.OnClick(_input.get(), [this] { AnswerQuestionAlternative(); });
  _input->Next.OnClick(_input.get(), [this] { AlternativeNext(); });
  FindQuestionMark(questionToAnswer);
}

// Puts the answer where the question mark stands. The second text is preferred; the question text
// serves only if it holds both a "?" and the value of the variable X.
void BrenzoQuestionsMath::FindQuestionMark(const Question& question) {
  const QString* x = question.varVals.Find("X");
  const bool inQText = _shownQText.contains('?');
  if (!inQText && !(_shownText.contains('?') && x && _shownText.contains(*x))) return;
  // The label is rebuilt from a copy of the first text on each change. With "3 + ? = 15", typing 1
  // and then 12 gives "3 + 1 = 15" and "3 + 12 = 15"; replacing in the label's current text would
  // find no "?" the second time.
  _input->Changed.Subscribe(this, [label = inQText ? _qtext : _questionText, text = inQText ? _shownQText : _shownText](
                                      const QString& answer) { label.SetText(QString(text).replace("?", answer)); });
}

std::unique_ptr<AnswerInput> BrenzoQuestionsMath::MakeInput(const Question& question) const {
  using namespace MathRules;
  // Has to come first: SliderRange and RightNumber are dereferenced below without a test, so
  // FaultOf must refuse a question for which the chosen input would find them empty.
  if (FaultOf(question)) return nullptr;
  switch (AnswerTypeOf(question)) {
    case AnswerType::Slider:
      return std::make_unique<BrenzoQuestionSlider>(QuestionPanel.Find("Bar"), *SliderRange(question),
                                                    *RightNumber(question));
    case AnswerType::InputField:
      return std::make_unique<NumberPadInput>(QuestionPanel.Find("Textbox"), *RightNumber(question),
                                              CharacterLimit(Sdk().GetCurrentPlayerGrade()));
    case AnswerType::MultiChoice:
      break;
  }
  // Reached for MultiChoice, whose case leaves the switch.
  return std::make_unique<ChoiceInput>(QuestionPanel.Find("MultiplechoiceDone"), question);
}

// Returns null whenever the grid cannot be answered: no template, another style, no matching grid
// in the visual, or question data that does not fit its cells.
std::unique_ptr<AnswerInput> BrenzoQuestionsMath::MakeGridInput(Question& question) const {
  const bool isColorGrid = _subtopicQuestionStyle == QuestionStyleType::Colorgrid;
  if (_questionHash->is_null() || (!isColorGrid && _subtopicQuestionStyle != QuestionStyleType::Gridbuttons))
    return nullptr;
  // The visual must be built before FindGrid, which looks up the grid by name, and the input then
  // works on that grid's own cells.
  VisualHintCreator->SetupQuestionVisual(*_questionHash, question);
  const BrenzoVisualHintGrid* grid = VisualHintCreator->FindGrid(isColorGrid ? "colorgrid" : "gridbuttons");
  if (!grid) return nullptr;
  const int cellCount = static_cast<int>(grid->cells.size());
  const Node panel = QuestionPanel.Find("GridAnswer");

  if (!isColorGrid) {
    // Each cell needs an option, and the right answer must be among the cells: 9 cells with 8
    // options are refused, while 12 options pass if the answer lies below 9.
    if (cellCount > question.options.size() || !MathRules::AnswerLiesBelow(question, cellCount)) return nullptr;
    return std::make_unique<GridButtonsInput>(panel, grid->cells, question);
  }
  const std::optional<MirrorPuzzle> puzzle = MirrorPuzzle::Read(question, cellCount);
  if (!puzzle) return nullptr;
  // Left until the puzzle has been read, so a refused question does not alter the hint panel.
  KeepChosenMirrorLine(question);
  return std::make_unique<ColorGridInput>(panel, grid->cells, *puzzle);
}

// Does nothing unless the variable "show" is "1". Of the two lines one is hidden, and for
// "horizontal" the remaining one is also turned.
void BrenzoQuestionsMath::KeepChosenMirrorLine(const Question& question) const {
  if (question.varVals.Value("show") != "1") return;
  const Node hints = VisualHintCreator->GetVisualHintPanel();
  const Node horizontal = hints.TryFind("Horizontal");
  const QString mirror = question.varVals.Value("mirror");
  if (mirror == "vertical") horizontal.Hide();
  if (mirror == "horizontal") {
    hints.TryFind("Vertical").Hide();
    // The turn is added to the present rotation, so this may run only once for each visual built;
    // a second run would turn the line by another 90.
    horizontal.SetRotation(horizontal.Rotation() + kQuarterTurn);
  }
}

void BrenzoQuestionsMath::PlayQuestionSound() {
  if (!CurrentQuestion) return;
  const Question& question = *CurrentQuestion;
  // Sent before the audio is looked at, so a question without audio is reported too.
  BrenzoRewardSystem::SendEvent(EventName::QuestionSoundBtn_Clk, question);
  if (question.audio.isEmpty()) return;
  Audio().PlayVoiceOverSound(question.audio, question.subtopicId, question.id, question.operation,
                             QString::number(question.sublevel));
  // Hides the button for this question only, as ShowQuestion sets its visibility anew.
  if (Audio().SoundNotFound) _soundButton.Hide();
}

void BrenzoQuestionsMath::LocalisePanel() const {
  BrenzoLocalisation::Instance().LocaliseUIPanel({_cancelPanel.Bubble()}, LocalisePanelTypes::QuestionFlow);
}

Routine BrenzoQuestionsMath::Reset() {
  // Read before the wait, because the next question's ShowQuestion sets the flag back to false. If
  // the limit has already asked for the next question, going on here as well would ask twice.
  const bool handsBack = !_reachedLimit;
  co_await EndOfFrame();
  ClearQuestion();
  if (handsBack) _rewards->GoToNextQuestion();
}

// Called at the start of ShowQuestion as well as from Reset, so it has to work when there is no
// input; resetting an empty pointer does nothing.
void BrenzoQuestionsMath::ClearQuestion() {
  _input.reset();
  _cancelPanel.Hide();
  _startCancelTimer = false;
  BrenzoQuestionsBase::ClearQuestion();
}

}  // namespace brenzo
