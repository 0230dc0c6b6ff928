#pragma once

#include "sdk/core/Record.h"

namespace brenzo {

// Whether the service is up, and the message to show in each language when it is not.
struct ServerStatus {
  QString serverstatus;
  QString en_us;
  QString en_gb;
  QString nl;
  QString da;
  QString nb;
  QString sv;
  QString es;

  BRENZO_FIELDS(serverstatus, en_us, en_gb, nl, da, nb, sv, es)
};

// The backend's configuration. A switch is on only when it is exactly 1.
struct BrenzoGlobalConfig {
  int CompulsoryFrequency = 0;
  int NumConsWrongAns = 0;
  int PlayerCount = 0;
  int ReviveFrequency = 0;
  int Timer = 0;
  int DefaultPlayerCreate = 0;
  int Tallyo = 0;
  int iosAttributionEnable = 0;
  int VantorDynamicLinkApiEnable = 0;

  BRENZO_FIELDS(CompulsoryFrequency, NumConsWrongAns, PlayerCount, ReviveFrequency, Timer, DefaultPlayerCreate, Tallyo,
                iosAttributionEnable, VantorDynamicLinkApiEnable)
};

// Whether an update of the app is required, or suggested.
struct ForcedUpdateObj {
  bool forceUpdate = false;
  bool showWarning = false;

  BRENZO_FIELDS(forceUpdate, showWarning)
};

// The backend's language code for the device's locale.
struct CurrentLanguage {
  QString language;

  BRENZO_FIELDS(language)
};

// Names the splash video.
struct SplashVideoObject {
  int ID = 0;
  QString VideoURL;
  QString Language;
  int GameID = 0;
  int Version = 0;

  BRENZO_FIELDS(ID, VideoURL, Language, GameID, Version)
};

// Names the voice-over bundle.
struct AssetBundleDTO {
  int Id = 0;
  QString FileURL;
  QString Orientation;
  QString EventType;
  QString OSType;
  int Version = 0;
  QString Language;
  int Grade = 0;
  QString Subject;

  BRENZO_FIELDS(Id, FileURL, Orientation, EventType, OSType, Version, Language, Grade, Subject)
};

}  // namespace brenzo
