/*
 * Runs the preschool reward pieces in a scene and reads the outcome from node properties such as
 * petalsShown, unrolled and mouth, or from the pieces' own state. The pieces hang below the
 * fixture's holder node, which is also where the tests look up the banner and the flower. Counting
 * voices are observed through the audio manager's event.
 */
#include "app/preschool/decorations/Demonstrations.h"
#include "app/preschool/menu/MascotController.h"
#include "app/preschool/rewards/AlphabetObjectManager.h"
#include "app/preschool/rewards/FlowerManager.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "engine/scene/Layers.h"
#include "tests/support/scene/SceneTest.h"

namespace brenzo {
namespace {

class RewardPiecesTest : public SceneTest {
 protected:
  Node holder = LayerNode(Layer::HostGame);
};

TEST_F(RewardPiecesTest, TheFlowerGrowsAsManyPetalsAsItCan) {
  Owner listener;
  QStringList voices;
  Audio().PlaySoundEvent.Subscribe(&listener, [&](const QString& name) { voices.append(name); });
  auto* flower = Create<FlowerManager>(holder);
  struct Count {
    int number;
    int petals;
    QString lastCountingVoice;
  };
  // Zero still shows one petal and 21 stops at 20. The last voice trails the number by one: 3 ends
  // on 02, 12 on 11 and 21 on 20.
  for (const Count& count : {Count{0, 1, ""}, Count{3, 3, "Number_count_02"}, Count{12, 12, "Number_count_11"},
                             Count{21, 20, "Number_count_20"}}) {
    voices = {""};
    flower->ResetPetals();
    flower->StartCount(count.number);
    ui.Wait(count.number + 3);
    EXPECT_EQ(flower->Root().Get("petalsShown").toInt(), count.petals);
    // With no counting voice the filtered list is empty and the index is -1; value() then returns
    // a default string, where operator[] would be out of range.
    EXPECT_EQ(voices.filter("Number_count").value(voices.filter("Number_count").size() - 1), count.lastCountingVoice);
  }
}

TEST_F(RewardPiecesTest, APictureNameStaysInItsFolder) {
  EXPECT_EQ(AlphabetObjectManager::PictureNamed("apple"), "PreschoolObjImages/apple");
  // Besides unknown names, a name with a path in it is refused, with either kind of slash and even
  // if it leads back to a known picture, as ./apple does.
  for (const char* name : {"", "unicorn", "../Art/coin", "./apple", "..\\Art\\coin"}) {
    EXPECT_EQ(AlphabetObjectManager::PictureNamed(name), "") << name;
  }
}

TEST_F(RewardPiecesTest, TheMascotPlaysEachStateAndBringsItsBannerBackIn) {
  auto* mascot = Create<preschool::MascotAnimationController>(holder, 0);
  ui.Step();
  EXPECT_EQ(mascot->CurrentState(), "Its_Learning_time");
  for (const char* state :
       {"Toe_Tapping", "Thumbs_Up", "Celebration_Jump", "Jump_in_beforTask", "Try_again", "Dance"}) {
    mascot->SetCharecterState(state);
    EXPECT_EQ(mascot->CurrentAnimation(), state);
  }
  const Node banner = holder.Find("MascotBanner");
  for (const QString number : {"1", "2", "3", "4"}) {
    mascot->SetCharecterState("Banner_out_" + number);
    ui.Wait(1);
    EXPECT_TRUE(banner.Get("unrolled").toBool());
    KeepShot(ui, "preschool-banner-" + number);
    // Rolling in starts without a further call, so the test polls for the matching Banner_in_ clip
    // before it reads unrolled again.
    EXPECT_TRUE(ui.Until([&] { return mascot->CurrentAnimation() == "Banner_in_" + number; }));
    EXPECT_FALSE(banner.Get("unrolled").toBool());
  }
  mascot->SetCharecterState("Somersault");
  EXPECT_EQ(mascot->CurrentAnimation(), "Idle");
}

TEST_F(RewardPiecesTest, TheDemonstrationsPlayByThemselves) {
  const Node pieces = Node::Load("tests/app/preschool/Demonstrations.qml", holder);
  const auto word = pieces.Find<Label>("Word");
  const auto picture = pieces.Find<Picture>("Letter");
  Create<TextController>(word);
  Create<AlphabetObject>(picture, QStringList{"PreschoolObjImages/apple", "PreschoolObjImages/ball"});
  Create<LetterEyes>(holder);
  Create<Main>(holder);
  const Node mouth = Create<LetterMouth>(holder)->Root();
  ui.Wait(15);
  ui.PressKey(Qt::Key_O);

  EXPECT_EQ(word.Text(), "banana");
  EXPECT_EQ(picture.Source(), "PreschoolObjImages/ball");
  EXPECT_EQ(holder.Find("Flower").Get("petalsShown").toInt(), 12);
  EXPECT_EQ(mouth.Get("mouth").toInt(), 6);
}

}  // namespace
}  // namespace brenzo
