#pragma once

#include "engine/scene/Component.h"

namespace brenzo {

class FlagIcon;
struct Failure;

// The language picker: a dialog with a flag for each of the backend's languages. Choosing one changes only the flag
// that its host shows.
class BrenzoLangFlags : public Component {
 public:
  // The dialog fills `parent` and starts hidden. `currentFlag` keeps its own picture until a flag has been loaded.
  BrenzoLangFlags(const Node& parent, Picture currentFlag);
  ~BrenzoLangFlags() override;

  // For the host's button: FetchData the first time, ShowFlags afterwards.
  void Open();
  // Fetches the languages and then shows the dialog, with the busy overlay up until every flag has arrived.
  void FetchData();
  void ShowFlags();
  void SaveBtn();
  void HandleParentObj(bool show);

 private:
  void StartNow();
  void OnSUccess(const QString& reply);
  void Onfail(const Failure& failure);
  void InstantiateGO();
  void AddIcon(int id);
  void DisableWorkingScreen();
  void HoldOverlay(bool hold);
  void ShowAsCurrent(const FlagIcon& icon) const;

  Picture _currentFlag;
  std::vector<FlagIcon*> _cachedIcons;
  int _picturesAwaited = 0;
  bool _holdsOverlay = false;
};

}  // namespace brenzo
