#pragma once

#include <memory>
#include <typeindex>

namespace brenzo {
namespace detail {
void* PerRunObject(std::type_index type, std::shared_ptr<void> (*create)());
void DestroyPerRunObjects();
}  // namespace detail

// The one T of this run of the app, made on first use (from any thread) and destroyed with the Runtime.
// Class-wide state lives here and not in static variables, so that a test can restart the app inside one process.
template <class T>
T& PerRun() {
  return *static_cast<T*>(detail::PerRunObject(typeid(T), [] { return std::shared_ptr<void>(std::make_shared<T>()); }));
}

}  // namespace brenzo
