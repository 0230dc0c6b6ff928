/*
 * Plain data holders that are filled from JSON text, with ScreenObj, HomeScreenObj and PageData as
 * the outermost records. Member names double as JSON keys, spelling and case included, so renaming
 * a member changes what is read. Each record repeats its members in BRENZO_FIELDS, and the two
 * lists have to be changed together.
 */
#pragma once

#include <vector>

#include "sdk/core/Record.h"

// The records in which the backend's older generation describes the grown-ups' pages, the home screen's games and
// the onboarding pages.
namespace brenzo {

// One T for each language.
template <class T>
struct PerLanguage {
  T en_us;
  T en_gb;
  T da;
  T sv;
  T nb;
  T es;

  // A new language needs a member and an entry here, and also an entry in HomeScreenObj, which
  // lists the languages itself.
  BRENZO_FIELDS(en_us, en_gb, da, sv, nb, es)
};

struct ScreenPage {
  QString header;
  QString body;
  QString imageurl;
  // This and the next member arrive as text, so code that calculates with them has to convert them
  // first.
  QString cooldown;
  QString minsession;
  QString btntext;
  QString onBoardingKey;
  // The number of an AllScreens member.
  int screenType = 0;

  BRENZO_FIELDS(header, body, imageurl, cooldown, minsession, btntext, onBoardingKey, screenType)
};

struct ScreensData {
  ScreenPage interrupt;
  ScreenPage learning;
  ScreenPage platform;
  ScreenPage safe;
  ScreenPage more_apps;
  ScreenPage rateme;

  BRENZO_FIELDS(interrupt, learning, platform, safe, more_apps, rateme)
};

using LangTranslation = PerLanguage<ScreensData>;

// The language comes before the page: the Danish heading of the rating page is
// languages.da.rateme.header.
struct ScreenObj {
  QString id;
  QString name;
  QString game;
  // Without the initialiser, a record made by default would hold an undefined number.
  int version = 0;
  LangTranslation languages;

  BRENZO_FIELDS(id, name, game, version, languages)
};

struct HomeScreenDetails {
  QString freeAppsText;
  QString moreAppsText;
  QString childPerformText;
  QString loggedInText;

  BRENZO_FIELDS(freeAppsText, moreAppsText, childPerformText, loggedInText)
};

struct GamesData {
  QString id;
  QString iconfilename;
  QString iconlink;
  QString gameurl;
  int priority = 0;

  BRENZO_FIELDS(id, iconfilename, iconlink, gameurl, priority)
};

struct PlatformDetail {
  QString id;
  GamesData currentGame;
  std::vector<GamesData> games;

  BRENZO_FIELDS(id, currentGame, games)
};

// Inherits the languages, so their keys lie at the top level beside id and version, whereas
// ScreenObj nests them under "languages".
struct HomeScreenObj : PerLanguage<HomeScreenDetails> {
  QString id;
  int version = 0;
  std::vector<PlatformDetail> platforms;

  BRENZO_FIELDS(id, version, en_us, en_gb, da, sv, nb, es, platforms)
};

struct ScreensDataOnBoarding {
  QString videourl;
  QString imageurl;
  QString headertext;
  std::vector<QString> bodytext;

  BRENZO_FIELDS(videourl, imageurl, headertext, bodytext)
};

using LangTranslationOnBoarding = PerLanguage<ScreensDataOnBoarding>;

struct PageDataLanguage {
  QString imageurl;
  QString text;

  BRENZO_FIELDS(imageurl, text)
};

using PageDataLanguages = PerLanguage<PageDataLanguage>;

struct PanelScreen {
  PageDataLanguages languages;
  // Both numbers start at 0, so a 0 does not tell whether the text held one.
  int interestid = 0;
  int subjectId = 0;

  BRENZO_FIELDS(languages, interestid, subjectId)
};

struct PageData {
  // The list sits inside an object under "Data", so the first panel's British text is
  // Data[0].languages.en_gb.text.
  std::vector<PanelScreen> Data;

  BRENZO_FIELDS(Data)
};

}  // namespace brenzo
