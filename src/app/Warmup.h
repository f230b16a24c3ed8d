// Work done on a second thread while the main one shows the splash.
#pragma once

#include <thread>

namespace tiravel {

// Loads the font configuration (the system's font list and its caches), which the first text a
// window measures would otherwise load on the main thread. Nothing happens when the library
// cannot be found. The thread is joined when the object goes.
class FontConfigWarmup {
 public:
  FontConfigWarmup();
  ~FontConfigWarmup();
  FontConfigWarmup(const FontConfigWarmup&) = delete;
  FontConfigWarmup& operator=(const FontConfigWarmup&) = delete;

 private:
  std::thread thread_;
};

}  // namespace tiravel
