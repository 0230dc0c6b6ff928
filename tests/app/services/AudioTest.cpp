/*
 * Checks what the audio manager announces and what actually plays. The fixture keeps two lists:
 * PlaySoundEvent fills announced and AudioSource::Played fills played, so a sound can appear in
 * one and not in the other. Where a test needs a valid clip, it borrows one of the app's own
 * effect files.
 */
#include <set>

#include "app/frame/BrenzoUI.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "app/services/audio/SoundBase.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "sdk/manager/SdkCache.h"
#include "sdk/storage/AssetBundle.h"
#include "tests/support/headless/RuntimeTest.h"

namespace brenzo {
namespace {

using testing::ElementsAre;

class AudioTest : public RuntimeTest {
 protected:
  AudioTest() {
    Cache().currLang.language = "en_us";
    AudioSource::Played.Subscribe(&listener, [this](const QString& name) { played.append(name); });
    Audio().PlaySoundEvent.Subscribe(&listener, [this](const QString& name) { announced.append(name); });
  }

  static QByteArray Wav(const QString& key = "bar") {
    return Files::Read(Resources::RenderedFile("sounds/" + key + ".wav")).value();
  }

  Owner listener;
  QStringList played;
  QStringList announced;
};

TEST_F(AudioTest, EachOfTheTwentyEffectsHasASoundOfItsOwn) {
  const QStringList keys = QString(
                               "buttonclick answer_right answer_wrong subquestion coin_collect highscore_win "
                               "commandclick matrix hittingwall loosinglife refreshbutton deletebutton "
                               "tutorialbutton playbutton revive shop compulsory generalError textbox bar")
                               .split(' ');
  std::set<QByteArray> files;
  for (const QString& key : keys) {
    Audio().Play(key);
    // The files are compared by content, so two keys with the same sound would leave fewer than 20
    // entries.
    files.insert(Wav(key));
  }
  EXPECT_EQ(played, keys);
  EXPECT_EQ(files.size(), 20U);
}

TEST_F(AudioTest, AnUnknownKeyIsOnlyAnnouncedAndTheSwitchSilencesAll) {
  // Keys are case-sensitive, so this one is announced but has no sound. With PlaySound off even
  // the announcement is missing.
  Audio().Play("ButtonClick");
  Audio().PlaySound = false;
  Audio().Play("buttonclick");
  Audio().PlayVoiceOverSound();
  EXPECT_THAT(announced, ElementsAre("ButtonClick"));
  EXPECT_TRUE(played.isEmpty());
}

TEST_F(AudioTest, ABundleReplacesTheBuiltInVoiceOvers) {
  Audio().PlayVoiceOverSound();
  // The language is appended to count to find count_en_us, while Letter_A is used as given. The
  // third entry isn't a sound, so picture doesn't play and ends up in the log.
  Audio().DownloadedSoundsAssetbundle({{{"count_en_us", Wav()}, {"Letter_A", Wav()}, {"picture_en_us", "PNG"}}});
  Audio().PlayVoiceOverSound();
  EXPECT_TRUE(Audio().SoundNotFound);
  Audio().PlayVoiceOverSound("count", "s", "q", "o", "1");
  EXPECT_FALSE(Audio().SoundNotFound);
  Audio().PlayVoiceOver("Letter_A");
  Audio().PlayVoiceOverSound("picture", "s", "q", "o", "1");

  EXPECT_THAT(played, ElementsAre("get_a_grownup_en_us", "count_en_us", "Letter_A"));
  EXPECT_TRUE(log.Contains("failed to find voice audio: picture"));
}

TEST_F(AudioTest, TheHostGamesMusicIsMutedWhileTheLearningInterfaceIsOn) {
  SoundBase::Instance().Music();
  for (const bool isLearning : {false, true}) {
    LearningUI().Toggle(isLearning);
    EXPECT_EQ(SoundBase::Instance().IsMusicOn(), !isLearning);
    // The default of -1 can't be mistaken for either saved value, so a preference that was not
    // written fails the test.
    EXPECT_EQ(Prefs().GetFloat("Music", -1), isLearning ? 0 : 1);
  }
}

TEST_F(AudioTest, ALimitedSoundStartsOnceInAFrameAndAOneTimeClipWaitsItsTurn) {
  const AudioClip clip = AudioClip::FromWav("pop", Wav("revive")).value();
  for (int frame = 0; frame < 2; ++frame) {
    SoundBase::Instance().PlayLimitSound(clip);
    SoundBase::Instance().PlayLimitSound(clip);
    Audio().PlayOneTime(clip);
    clock.Step();
  }
  // The limited sound plays once in each of the two frames and the one-time clip once in total: 2
  // + 1 = 3 out of six requests.
  EXPECT_EQ(played.size(), 3);
}

}  // namespace
}  // namespace brenzo
