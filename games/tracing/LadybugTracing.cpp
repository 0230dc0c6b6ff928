/*
 * Builds the tracing game's menu, album and game scenes and wires the buttons that lead between
 * them. A tap on a menu button sets the current type and opens the album. OpenGameScreen then
 * looks up the selected index in the current list and hands that template to the game screen. The
 * way back to the album clears the shape first, while the home buttons leave through the current
 * visit, if there is one.
 */
#include "games/tracing/LadybugTracing.h"

#include "app/home/effects/RotatingBackground.h"
#include "app/preschool/BrenzoQuestionsToddler.h"
#include "app/preschool/BrenzoRewardSystemToddler.h"
#include "app/preschool/decorations/Decorations.h"
#include "app/preschool/menu/BrenzoToddlerSubSubject.h"
#include "app/preschool/menu/MascotController.h"
#include "app/preschool/menu/MenuController.h"
#include "app/preschool/menu/SceneTypeController.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "games/tracing/rules/Shape.h"
#include "games/tracing/screens/GameScreen.h"

namespace brenzo::tracing {
namespace {

constexpr QPointF kButterflyStart{-1300, 250};
// A figure of eight about the middle of the menu.
constexpr Route kLeftLoop{{{{0, 0}, {-620, 800}, {-620, -800}, {0, 0}}}};
// The left loop mirrored in x. Both begin and end at the origin, so one can follow the other
// without a jump.
constexpr Route kRightLoop{{{{0, 0}, {620, 800}, {620, -800}, {0, 0}}}};

// The main menu passes null, so nothing runs first and BackToTheGameBtnClick gets true. The album
// and the game screen pass a step of their own, which runs before the call with false.
void GoHome(void (BrenzoRewardSystemToddler::*screensOwnStep)()) {
  auto* visit = BrenzoRewardSystemToddler::Current();
  if (!visit) return;
  if (screensOwnStep) (visit->*screensOwnStep)();
  visit->BackToTheGameBtnClick(!screensOwnStep);
}

}  // namespace

LadybugTracing::LadybugTracing(const Node& parent)
    : Component("games/tracing/LadybugTracing.qml", parent),
      _sceneType(Create<SceneTypeController>(Root(), Frame().IsPortraitMode())) {
  // The lists are filled before the album's MenuController is given this object, so they are
  // complete whenever it reads them.
  letterTemplates = letterMenuTemplates = Shape::Letters();
  for (const QString& number : Shape::Numbers()) numbers.push_back({number, number});

  const TracingScene menu = LoadScene("MainMenu");
  const TracingScene album = LoadScene("Album");
  const TracingScene game = LoadScene("GameScreen");
  _scenes = Create<TracingSceneManager>(Root(), menu, album, game);
  SetUpMainMenu(menu);
  Create<MenuController>(album.Find("Shapes"), *this);
  _gameScreen = Create<GameScreen>(game);

  OnTap(menu, "HomeButton", [] { GoHome(nullptr); });
  OnTap(album, "HomeButton", [] { GoHome(&BrenzoRewardSystemToddler::HomeBtnClickFromLevelScreen); });
  OnTap(game, "HomeButton", [] { GoHome(&BrenzoRewardSystemToddler::HomeBtnClick); });
  OnTap(album, "BackButton", [this] { BackToMainMenu(); });
  OnTap(game, "BackButton", [this] { BackToAlbum(); });
}

void LadybugTracing::OpenGameScreen() {
  // The index may be out of range, and then the present scene stays open. With 26 entries, 0 to 25
  // pass, while -1 and 26 do not.
  if (selectedShapeId < 0 || selectedShapeId >= std::ssize(CurrentList())) return;
  _scenes->OpenGameScene();
  _gameScreen->SetUpShape(CurrentList()[selectedShapeId].tracingTemplate, currentType);
}

void LadybugTracing::DestroyCurrentShape() { _gameScreen->DestroyCurrentShape(); }

void LadybugTracing::ResetProgress() { _gameScreen->ResetProgress(); }

// Relies on _sceneType, which the constructor creates in its initialiser list, before its body
// loads the first scene.
TracingScene LadybugTracing::LoadScene(const QString& name) const {
  return Node::Load<TracingScene>("games/tracing/screens/" + name + ".qml", Root(),
                                  {{"sceneName", _sceneType->GetScene(name)}});
}

void LadybugTracing::SetUpMainMenu(const Node& menu) {
  leftTransform = menu.Find("LeftAnchor");
  rightTransform = menu.Find("RightAnchor");
  toddlerSubSubjects = {
      AddAlbumButton(menu.Find<Button>("LettersButton"), BrenzoQuestionsToddler::kLetters, ShapeType::Letters),
      AddAlbumButton(menu.Find<Button>("NumbersButton"), BrenzoQuestionsToddler::kNumbers, ShapeType::Numbers)};
  Create<preschool::MascotController>(menu);
  Create<Pim::RotatingBackground>(menu.Find("Rays"));
  Create<ButterflyTween>(menu.Find("Butterfly"), kButterflyStart);
  Create<Follow>(menu.Find("Wanderer"), std::vector{kLeftLoop, kRightLoop});
}

BrenzoToddlerSubSubject* LadybugTracing::AddAlbumButton(const Button& button, const QString& name, ShapeType type) {
  auto* subSubject = Create<BrenzoToddlerSubSubject>(button, name);
  Create<ButtonScaleEffect>(button);
  // OnTap finds a button by name, so the button is passed as its parent and its own name. That way
  // it gets the same click sound as the others. The subject's own handler runs before the album
  // opens.
  OnTap(button.Parent(), button.Name(), [this, subSubject, type] {
    subSubject->OnSubSubjectBtnClick();
    OpenAlbum(type);
  });
  return subSubject;
}

void LadybugTracing::OnTap(const Node& scene, const QString& button, std::function<void()> action) {
  // The action is moved into the handler, which outlives this call. The sound comes first,
  // whatever the action goes on to do.
  scene.Find<Button>(button).OnClick(this, [action = std::move(action)] {
    Audio().Play("buttonclick");
    action();
  });
}

void LadybugTracing::OpenAlbum(ShapeType type) {
  if (auto* visit = BrenzoRewardSystemToddler::Current()) visit->HandleAllOtherCanvases();
  // Kept for later: OpenGameScreen passes it to the game screen, where it decides between the
  // letter's reward and the number's.
  currentType = type;
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::LearningScreen);
  Analytics().LogBrenzoEvent(type == ShapeType::Letters ? EventName::Preschool_letter_clicked
                                                        : EventName::Preschool_number_clicked);
  _scenes->OpenAlbumScene();
}

void LadybugTracing::BackToMainMenu() {
  _scenes->OpenMainMenu();
  // Goes by the frame's sub-subject and not by currentType. Whatever isn't letters is logged as
  // numbers.
  Analytics().LogBrenzoEvent(Frame().ToddlerSubSubject == BrenzoQuestionsToddler::kLetters
                                 ? EventName::PreschoolLetterSelectScr_Back_Btn_Clk
                                 : EventName::PreschoolNumSelScreen_Back_Btn_Clk);
}

void LadybugTracing::BackToAlbum() {
  // Must come before the reset. It empties the game screen's character, so the reset finds no
  // shape to lay out; the other way round, a new board would be built only to be destroyed.
  DestroyCurrentShape();
  // This also calls off a return to the host game.
  ResetProgress();
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::PrechoolTracingScreen);
  Analytics().LogBrenzoEvent(EventName::PreschoolLearnScreen_CharTrace_Back_Clk);
  _scenes->OpenAlbumScene();
}

}  // namespace brenzo::tracing
