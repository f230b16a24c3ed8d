// Cost of the name dictionary and the RTF reader: loading 10,000 names, loading a list of 110,900
// names (4 MB) from its file and the memory it then holds, one look-up per keystroke (found and not
// found, against a small and a large list), reading a long RTF text. Prints figures; never fails.
//   bench_names [ASSET_FOLDER]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "names/NameValueList.h"
#include "names/RtfReader.h"
#include "platform/Cp1251.h"

namespace {

using Clock = std::chrono::steady_clock;

// Distinct Cyrillic names in Windows-1251: letters of the index in base 32 after "Имя".
std::vector<std::string> Names(int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    std::string name = "\xC8\xEC\xFF";  // Имя
    for (int n = i; n > 0 || name.size() == 3; n /= 32) name += static_cast<char>(0xE0 + n % 32);
    names.push_back(name);
  }
  return names;
}

std::string Dictionary(const std::vector<std::string>& names) {
  std::string bytes;
  for (const std::string& name : names) {
    bytes += name + "=\xE7\xED\xE0\xF7\xE5\xED\xE8\xE5 \xE8\xEC\xE5\xED\xE8 " + name + "\r\n";  // значение имени
  }
  return bytes;
}

// A list as large as the program should still start quickly with: 110,900 names, 4.1 MB.
std::string LargeDictionary() {
  std::string bytes;
  for (const std::string& name : Names(110'900)) {
    bytes += name + "=\xE7\xED\xE0\xF7\xE5\xED\xE8\xE5 \xE8\xEC\xE5\xED\xE8 " + name +
             "(\xE4\xF0.)\r\n";  // значение имени …(др.)
  }
  return bytes;
}

// Bytes the heap has handed out and not taken back, mapped blocks included.
long long HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long long>(info.uordblks + info.hblkhd);
}

// A figure from /proc/self/status ("VmRSS", "VmHWM"), in KiB.
long long StatusKilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(field + ":")) return std::stoll(line.substr(field.size() + 1));
  }
  return -1;
}

// The memory a list loaded from the file holds, and the peak of the process while it loads. The
// heap first gives its free pages back, as at start-up, where nothing freed is there to reuse, so
// RSS shows the list's blocks and the load meets fresh pages.
void LoadedMemory(const std::string& path, std::size_t fileSize, std::size_t lines) {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from the present size
  const long long heapBefore = HeapInUse();
  const long long rssBefore = StatusKilobytes("VmRSS");
  auto list = std::make_unique<tiravel::NameValueList>();
  const auto start = Clock::now();
  list->LoadList(path);
  const double load = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  // What the list holds: its heap blocks, and its resident pages when its bytes are mapped apart.
  const long long rss = (StatusKilobytes("VmRSS") - rssBefore) * 1024;
  const long long held = std::max(HeapInUse() - heapBefore, rss);
  std::printf(
      "  into fresh memory: %.2f ms; held after loading: %lld bytes = file + %.1f %% (%.1f bytes a line over the "
      "file); RSS +%lld KiB, peak while loading +%lld KiB\n",
      load, held, 100.0 * (static_cast<double>(held) - static_cast<double>(fileSize)) / static_cast<double>(fileSize),
      (static_cast<double>(held) - static_cast<double>(fileSize)) / static_cast<double>(lines),
      StatusKilobytes("VmRSS") - rssBefore, StatusKilobytes("VmHWM") - rssBefore);
}

template <typename F>
double NanosecondsPerCall(int calls, F&& f) {
  const auto start = Clock::now();
  for (int i = 0; i < calls; ++i) f(i);
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / calls;
}

void LookUps(const char* label, int size) {
  const std::vector<std::string> names = Names(size);
  tiravel::NameValueList list;
  list.LoadFromBytes(Dictionary(names));
  std::vector<std::u16string> hits;
  std::vector<std::u16string> misses;
  for (int i = 0; i < 1000; ++i) {
    hits.push_back(tiravel::DecodeCp1251(names[static_cast<std::size_t>(i * 7919 % size)]));
    misses.push_back(hits.back() + u"ъ");
  }
  std::size_t found = 0;
  const double hit = NanosecondsPerCall(1'000'000, [&](int i) { found += list.LookUpValue(hits[i % 1000]).size(); });
  const double miss = NanosecondsPerCall(1'000'000, [&](int i) { found += list.LookUpValue(misses[i % 1000]).size(); });
  std::printf("%-28s hit %7.1f ns   miss %7.1f ns   (checksum %zu)\n", label, hit, miss, found);
}

std::string LongRtf(int paragraphs) {
  std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\froman\\fcharset204 Georgia;}}"
      "{\\colortbl;\\red128\\green128\\blue0;}\\uc1\n";
  for (int i = 0; i < paragraphs; ++i) {
    rtf +=
        "\\pard\\qj\\f0\\fs24 \\'c8\\'ec\\'ff {\\b \\'c0\\'ed\\'ed\\'e0} \\u1073?\\u1083?\\'e0\\'e3\\'ee"
        "\\'e4\\'e0\\'f2\\'fc, {\\i\\cf1 \\'ec\\'e8\\'eb\\'ee\\'f1\\'f2\\'fc} \\emdash  text of the paragraph.\\par\n";
  }
  return rtf + "}";
}

}  // namespace

int main(int argc, char** argv) {
  const std::string bytes = Dictionary(Names(10000));
  tiravel::NameValueList list;
  const int loads = 50;
  const double load = NanosecondsPerCall(loads, [&](int) { list.LoadFromBytes(bytes); });
  std::printf("LoadFromBytes, 10,000 names (%zu bytes): %.2f ms per load, %.0f ns per line\n", bytes.size(), load / 1e6,
              load / 10000);
  // The large list through the program's own path: LoadList from a file.
  {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("bench_names_" + std::to_string(::getpid()) + ".txt");
    std::size_t fileSize = 0;
    {
      const std::string large = LargeDictionary();
      fileSize = large.size();
      std::ofstream(path, std::ios::binary).write(large.data(), static_cast<std::streamsize>(large.size()));
    }
    try {
      std::vector<double> times;
      auto large = std::make_unique<tiravel::NameValueList>();
      for (int i = 0; i < 40; ++i) times.push_back(NanosecondsPerCall(1, [&](int) { large->LoadList(path.string()); }));
      std::sort(times.begin(), times.end());
      std::printf("LoadList, 110,900 names (%zu bytes): %.2f ms median, %.2f–%.2f ms (40 loads), %.0f ns per line\n",
                  fileSize, times[times.size() / 2] / 1e6, times.front() / 1e6, times.back() / 1e6,
                  times[times.size() / 2] / 110'900);
      large.reset();
      LoadedMemory(path.string(), fileSize, 110'900);
    } catch (const std::exception& error) {
      std::printf("LoadList, 110,900 names: %s\n", error.what());
    }
    std::filesystem::remove(path);
  }
  LookUps("LookUpValue, 100 names", 100);
  LookUps("LookUpValue, 10,000 names", 10000);
  // The shipped dictionary, from the asset folder given (the build's by default).
  const std::string shipped = std::string(argc > 1 ? argv[1] : TIRAVEL_BUILD_ASSETS) + "/имя.txt";
  try {
    tiravel::NameValueList dictionary;
    const double loadShipped = NanosecondsPerCall(50, [&](int) { dictionary.LoadList(shipped); });
    std::vector<std::u16string> keys;
    for (const std::u16string& line : dictionary.Lines()) keys.push_back(line.substr(0, line.find(u'=')));
    std::size_t found = 0;
    const double lookUp = NanosecondsPerCall(1'000'000, [&](int i) {
      found += dictionary.LookUpValue(keys[static_cast<std::size_t>(i) % keys.size()]).size();
    });
    std::printf("shipped dictionary, %zu names: LoadList %.2f ms, LookUpValue %.1f ns (checksum %zu)\n", keys.size(),
                loadShipped / 1e6, lookUp, found);
  } catch (const std::exception& error) {
    std::printf("shipped dictionary %s: %s\n", shipped.c_str(), error.what());
  }
  const std::string rtf = LongRtf(2000);
  const double parse = NanosecondsPerCall(20, [&](int) { (void)tiravel::ParseRtf(rtf); });
  std::printf("ParseRtf, %zu bytes: %.2f ms per document, %.1f MB/s\n", rtf.size(), parse / 1e6,
              rtf.size() / (parse / 1e9) / 1e6);
  return 0;
}
