// Memory for blocks of some megabytes that are filled once, as soon as they are had (a large name
// list read from its file). Each fresh page costs the system a fault of its own when first
// touched, which for a 4 MB block takes longer than reading the file; such a block is therefore
// asked for in whole 2 MiB pages, where the system has them, so that filling it meets a fault
// per 2 MiB instead of one per 4 KiB. Smaller blocks come from the usual heap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <sys/mman.h>

namespace tiravel {

template <class T>
struct LargeBlockAllocator {
  using value_type = T;
  static constexpr std::size_t kLargePage = std::size_t{2} << 20;

  LargeBlockAllocator() = default;
  template <class U>
  LargeBlockAllocator(const LargeBlockAllocator<U>&) {}

  T* allocate(std::size_t count) {
    const std::size_t bytes = count * sizeof(T);
    if (bytes < kLargePage) return static_cast<T*>(::operator new(bytes));
    // Mapped with room to align, then the rest given back, so the block takes no more than its
    // whole large pages.
    const std::size_t rounded = Rounded(bytes);
    void* const mapped =
        ::mmap(nullptr, rounded + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = Rounded(start);
    if (aligned > start) ::munmap(mapped, aligned - start);
    ::munmap(reinterpret_cast<void*>(aligned + rounded), start + kLargePage - aligned);
    ::madvise(reinterpret_cast<void*>(aligned), rounded, MADV_HUGEPAGE);  // a wish: without large pages nothing changes
    return reinterpret_cast<T*>(aligned);
  }
  void deallocate(T* block, std::size_t count) {
    const std::size_t bytes = count * sizeof(T);
    if (bytes < kLargePage) {
      ::operator delete(block);
    } else {
      ::munmap(block, Rounded(bytes));
    }
  }
  static std::size_t Rounded(std::size_t bytes) { return (bytes + kLargePage - 1) / kLargePage * kLargePage; }
  template <class U>
  bool operator==(const LargeBlockAllocator<U>&) const {
    return true;
  }
};

}  // namespace tiravel
