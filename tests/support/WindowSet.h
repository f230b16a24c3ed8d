// The six windows created as the program creates them, on a private asset folder, with every
// modal box recorded.
#pragma once

#include <memory>

#include "app/WindowSet.h"
#include "shell/Windows.h"
#include "support/AssetFixture.h"
#include "support/RecordingDialogs.h"

namespace tiravel::testing {

class WindowSet {
 public:
  // `prepare` may change the asset folder before the windows are created.
  template <class Prepare>
  explicit WindowSet(Prepare prepare, const QString& folderName = QStringLiteral("program")) : assets(folderName) {
    prepare(assets);
    CreateWindowSet();
  }
  WindowSet() : WindowSet([](AssetFixture&) {}) {}
  explicit WindowSet(const QString& folderName) : WindowSet([](AssetFixture&) {}, folderName) {}
  ~WindowSet() { DestroyWindowSet(); }

  RecordingDialogs dialogs;
  AssetFixture assets;
};

}  // namespace tiravel::testing
