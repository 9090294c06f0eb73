// DOS's file calls (interrupt 21h) as the C library makes them, one copy for
// every target and both platforms: on DOS they reach DOS, on the host the
// emulated DOS, through the target's interrupt call, with the bytes and names
// passed where DOS can reach them (dos_buffer.h). Each returns 0 or DOS's
// error code (DOS_ERROR_*).
#pragma once
#include <stdint.h>

namespace dos_files {

// Access modes of open (AL of 3Dh).
constexpr uint8_t kRead = 0, kWrite = 1, kReadWrite = 2;
// Origins of seek (AL of 42h).
constexpr uint8_t kFromStart = 0, kFromPosition = 1, kFromEnd = 2;

// DOS's error codes the library tells apart.
constexpr uint16_t kInvalidFunction = 0x01, kFileNotFound = 0x02, kPathNotFound = 0x03,
                   kTooManyOpenFiles = 0x04, kAccessDenied = 0x05, kInvalidHandle = 0x06,
                   kInsufficientMemory = 0x08, kInvalidAccess = 0x0C, kInvalidDrive = 0x0F,
                   kNotSameDevice = 0x11, kNoMoreFiles = 0x12, kFileExists = 0x50;
// The longest name DOS takes, its terminating 0 included.
constexpr unsigned kLongestName = 128;
// Not DOS's: the library's own answer to a name too long to hand over.
constexpr uint16_t kNameTooLong = 0xFFFF;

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
