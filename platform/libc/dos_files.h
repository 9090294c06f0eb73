// DOS's file calls (interrupt 21h) as the C library makes them, one copy for
// every target and both platforms: on DOS they reach DOS, on the host the
// emulated DOS, through the target's interrupt call, with the bytes and names
// passed where DOS can reach them (dos_buffer.h). Each returns 0 or DOS's
// error code (DOS_ERROR_* of pc/constants.h).
#pragma once
#include <stdint.h>

#include "pc/constants.h"

namespace dos_files {

// Access modes of open (AL of 3Dh).
constexpr uint8_t kRead = DOS_ACCESS_READ, kWrite = DOS_ACCESS_WRITE, kReadWrite = DOS_ACCESS_READ_WRITE;
// Origins of seek (AL of 42h).
constexpr uint8_t kFromStart = DOS_SEEK_SET, kFromPosition = DOS_SEEK_CURRENT, kFromEnd = DOS_SEEK_END;

// The longest name DOS takes, its terminating 0 included.
constexpr unsigned kLongestName = 128;
// Not DOS's: the library's own answer to a name too long to hand over.
constexpr uint16_t kNameTooLong = 0xFFFF;
// Nor this: no buffer to hand DOS the bytes through (pm32 without one).
constexpr uint16_t kNoBuffer = DOS_ERROR_INSUFFICIENT_MEMORY;

uint16_t open(const char* name, uint8_t access, uint16_t& handle);
uint16_t create(const char* name, uint16_t& handle);  // truncates an existing file
uint16_t close(uint16_t handle);
// Move up to `size` bytes, as many DOS calls as the buffer needs; `done` is
// how many moved. A read stops early at the end of the file (done < size, no
// error); a write that DOS takes short (a full disk) stops there too.
uint16_t read(uint16_t handle, void* data, uint32_t size, uint32_t& done);
uint16_t write(uint16_t handle, const void* data, uint32_t size, uint32_t& done);
uint16_t seek(uint16_t handle, uint8_t origin, int32_t offset, uint32_t& position);
uint16_t remove(const char* name);
uint16_t rename(const char* from, const char* to);
// 4400h: whether the handle is a device (the console) rather than a file.
bool is_device(uint16_t handle);

}  // namespace dos_files
