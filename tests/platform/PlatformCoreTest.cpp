#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "platform/AppTitle.h"
#include "platform/AssetPath.h"
#include "platform/Cp1251.h"
#include "platform/LargeBlock.h"
#include "platform/RegionFromBitmap.h"

using namespace tiravel;

namespace {

constexpr uint32_t T = 0xFF00FF;  // the transparent colour of these bitmaps
constexpr uint32_t A = 0x123456;

// The runs of 32-bit pixels, checked against the same pixels packed three bytes each (rows padded
// to four bytes, the padding filled with the first pixel's colour so that it cannot count).
std::vector<PixelRun> Runs(int w, int h, const std::vector<uint32_t>& pixels) {
  std::vector<PixelRun> runs = RegionFromBitmap(w, h, pixels.data(), w);
  const std::ptrdiff_t line = (w * 3 + 3) / 4 * 4;
  std::vector<uint8_t> packed(static_cast<std::size_t>(line * h + 1), 0xFF);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int b = 0; b < 3; ++b) packed[y * line + x * 3 + b] = static_cast<uint8_t>(pixels[y * w + x] >> (8 * b));
  EXPECT_EQ(RegionFromBitmap24(w, h, packed.data(), line), runs) << "packed 24-bit rows differ";
  return runs;
}

}  // namespace

TEST(RegionFromBitmap, SmallBitmaps) {
  EXPECT_EQ(Runs(3, 2, {T, A, T, A, A, A}), (std::vector<PixelRun>{{1, 0, 2}, {0, 1, 3}}));
  // A row ending inside the drawing reaches the right edge; a transparent pixel inside makes a hole.
  EXPECT_EQ(Runs(5, 1, {T, A, T, A, A}), (std::vector<PixelRun>{{1, 0, 2}, {3, 0, 5}}));
  // Only the colour counts: the high byte of a pixel is ignored, and near colours are not transparent.
  EXPECT_EQ(Runs(3, 1, {T, 0xAA000000 | T, T + 1}), (std::vector<PixelRun>{{2, 0, 3}}));
  EXPECT_TRUE(Runs(2, 2, {A, A, A, A}).empty());
  EXPECT_TRUE(RegionFromBitmap(0, 5, nullptr, 0).empty());
}

TEST(RegionFromBitmap, HonoursTheStride) {
  const std::vector<uint32_t> pixels = {T, A, 0, 0, A, T, 0, 0};
  EXPECT_EQ(RegionFromBitmap(2, 2, pixels.data(), 4), (std::vector<PixelRun>{{1, 0, 2}, {0, 1, 1}}));
}

TEST(ApplicationTitle, FromExecutableName) {
  EXPECT_EQ(ApplicationTitleFromFileName(u"PROG.EXE"), u"Prog");
  EXPECT_EQ(ApplicationTitleFromFileName(u"tiravel"), u"tiravel");
  EXPECT_EQ(ApplicationTitleFromFileName(u"TiRaVeL.bin.old"), u"Tiravel");
  EXPECT_EQ(ApplicationTitleFromFileName(u"ТИРАВЕЛЬ"), u"Тиравель");
}

TEST(AssetPath, FormsOfThePaths) {
  SetExecutableFolderOverride(std::string("/opt/Мои программы"));
  EXPECT_EQ(AssetPath(u"\\bin\\Заставка.bmp"), "/opt/Мои программы//bin/Заставка.bmp");
  EXPECT_EQ(AssetFolderForDialog(), "/opt/Мои программы/bin");
  EXPECT_EQ(PerNameTextPath(u"Анна "), std::optional<std::string>("/opt/Мои программы//bin/имя/Анна .txt"));
  // A name that could leave the folder of per-name texts has no text.
  for (const char16_t* name : {u"../Анна", u"a/b", u"..\\..\\x", u"/etc/passwd"}) {
    EXPECT_FALSE(PerNameTextPath(name)) << ToUtf8(name);
  }
  EXPECT_FALSE(PerNameTextPath(std::u16string(u"Ан\0на", 5)));
  SetExecutableFolderOverride(std::nullopt);
  EXPECT_EQ(ExecutableFolder().back(), '/');
}

// Blocks of every size are whole and writable to their last byte; those of a large page or more
// start on a large page (the system can then give them in large pages). Under the sanitizers a
// block given back the wrong way is a failure too.
TEST(LargeBlockAllocator, GivesWholeBlocksLargeOnesOnLargePages) {
  LargeBlockAllocator<char> allocator;
  constexpr std::size_t kPage = LargeBlockAllocator<char>::kLargePage;
  for (const std::size_t size : {std::size_t{1}, kPage - 1, kPage, kPage + 1, std::size_t{4035652}}) {
    char* block = allocator.allocate(size);
    ASSERT_NE(block, nullptr) << size;
    if (size >= kPage) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % kPage, 0u) << size;
    }
    block[0] = 'a';
    block[size - 1] = 'z';
    EXPECT_EQ(block[0], size == 1 ? 'z' : 'a');
    EXPECT_EQ(block[size - 1], 'z');
    allocator.deallocate(block, size);
  }
}
