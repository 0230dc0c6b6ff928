#include <dlfcn.h>
#include <link.h>

#include <QGuiApplication>
#include <gmock/gmock.h>

#include "engine/storage/Resources.h"
#include "tests/support/driver/Offscreen.h"

namespace {

// A real window's GL driver is unloaded at exit, before the leak checker looks, which would then take what the
// driver's own globals still hold for leaked. Loaded once more for good, the driver stays mapped.
void KeepGlDriversLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void*) {
        if (QByteArray(library->dlpi_name).endsWith("_dri.so")) dlopen(library->dlpi_name, RTLD_NOW | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  brenzo::PreferOffscreen();
  const QGuiApplication application(argc, argv);
  brenzo::Resources::Mount();
  const int result = RUN_ALL_TESTS();
  KeepGlDriversLoaded();
  return result;
}
