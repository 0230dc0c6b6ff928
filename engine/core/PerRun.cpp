#include "engine/core/PerRun.h"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace brenzo::detail {
namespace {

std::recursive_mutex mutex;
std::unordered_map<std::type_index, std::shared_ptr<void>> objects;
std::vector<std::type_index> creationOrder;

}  // namespace

void* PerRunObject(std::type_index type, std::shared_ptr<void> (*create)()) {
  const std::lock_guard lock(mutex);
  if (const auto found = objects.find(type); found != objects.end()) return found->second.get();
  const auto object = create();
  objects.emplace(type, object);
  creationOrder.push_back(type);
  return object.get();
}

void DestroyPerRunObjects() {
  // Each dies outside the lock and while the older ones stand: its destructor may use them, or join a thread that does.
  while (true) {
    std::shared_ptr<void> newest;
    const std::lock_guard lock(mutex);
    if (creationOrder.empty()) return;
    newest = std::move(objects.extract(creationOrder.back()).mapped());
    creationOrder.pop_back();
  }
}

}  // namespace brenzo::detail
