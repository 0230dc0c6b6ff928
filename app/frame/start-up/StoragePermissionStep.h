#pragma once

#include <functional>

#include "engine/core/Owner.h"

namespace brenzo {

// Explains the storage permission and asks for it, on devices that can share the account with the maker's other apps.
class StoragePermissionStep : private Owner {
 public:
  // Goes on with `next` whatever the answer.
  void Run(std::function<void()> next);

 private:
  void AskPlatform();
  void OnDeniedForGood();

  std::function<void()> _next;
};

}  // namespace brenzo
