#pragma once

#include <optional>

#include <QString>

namespace brenzo {

// The backend's configuration and its word on updates. Numbers are 0 and flags false until the reply has come.
class ConfigurationQueries {
 public:
  int CompulsaryQuestFrequency() const;
  int ReviveQuestFrequency() const;
  int ConsecutiveWrongAns() const;
  int MaxPlayerCount() const;
  int Timer() const;
  bool CanCreateDefaultPlayer() const;
  bool CanEnabledIOSAttribution() const;
  bool CanEnableTallyo() const;
  bool CanEnableVantorDynamicLink() const;

  bool IsForceUpdate() const;
  bool IsShowWarning() const;
  std::optional<QString> ResetPassSuccessMsg() const;
};

}  // namespace brenzo
