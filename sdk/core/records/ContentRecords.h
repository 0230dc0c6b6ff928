#pragma once

#include <optional>
#include <vector>

#include <QStringList>

#include "sdk/core/Record.h"

namespace brenzo {

// A language on offer.
struct LanguageFlag {
  int ID = 0;
  QString Code;
  QString Language;
  int Default = 0;
  int IsActive = 0;
  QString flagURL;
  QString VideoUrl;
  int Version = 0;

  BRENZO_FIELDS(ID, Code, Language, Default, IsActive, flagURL, VideoUrl, Version)
};

// A grade on offer.
struct GradeObject {
  int Id = 0;
  int Grade = 0;
  QString Language;
  QString LocalisedText;

  BRENZO_FIELDS(Id, Grade, Language, LocalisedText)
};

// A subject on offer.
struct SubjectObject {
  int Id = 0;
  QString SubjectName;
  QString SubjectImageUrl;
  QString Language;
  // The subject's wire text.
  QString Identifier;
  QStringList SubSubjectList;

  BRENZO_FIELDS(Id, SubjectName, SubjectImageUrl, Language, Identifier, SubSubjectList)
};

// An interest that a child can pick.
struct PlayerInterestData {
  int Id = 0;
  QString Name;
  QString PictureUrl;
  QString NameJson;
  int IsActive = 0;
  QString DisplayName;
  QString Language;
  int InterestID = 0;

  BRENZO_FIELDS(Id, Name, PictureUrl, NameJson, IsActive, DisplayName, Language, InterestID)
};

// One of the maker's games.
struct Recommendation {
  int Id = 0;
  QString GameId;
  QString GameURL;
  QString IconURL;
  int Priority = 0;
  int Version = 0;

  BRENZO_FIELDS(Id, GameId, GameURL, IconURL, Priority, Version)
};

// The running game's own entry, and the games recommended beside it.
struct GameRecommendation {
  std::optional<Recommendation> current;
  std::vector<Recommendation> recommendation;

  BRENZO_FIELDS(current, recommendation)
};

// Where a list of videos lies in the whole catalogue.
struct Page {
  QString prevUrl;
  QString nextUrl;
  int totalCount = 0;

  BRENZO_FIELDS(prevUrl, nextUrl, totalCount)
};

// A learning video, which is played in chunks.
struct Video {
  int Id = 0;
  QString VideoURL;
  QString VideoThumbnailURL;
  QString VideoTitle;
  int NoOfVideoChunks = 0;
  int VideoLength = 0;

  BRENZO_FIELDS(Id, VideoURL, VideoThumbnailURL, VideoTitle, NoOfVideoChunks, VideoLength)
};

// The learning videos for a child.
struct VideoContentDTO {
  Page page;
  std::vector<Video> video;

  BRENZO_FIELDS(page, video)
};

}  // namespace brenzo
