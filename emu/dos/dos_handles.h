// A program's table of DOS file handles: twenty, of which 0-4 are the
// standard devices at the start (input, output, error, AUX, PRN). A handle
// leads to an open file; duplicates (45h, 46h) lead to the same one and so
// share its position, as in DOS's system file table. A host file is closed
// when the last handle to it closes.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "emu/dos/dos_names.h"
#include "pc/constants.h"

namespace emu {

struct OpenFile {
    OpenFile() = default;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    DosDevice device = DosDevice::none;  // none: a host file
    bool standard_error = false;         // handle 2's console: the host's standard error
    int fd = -1;
    uint8_t access = DOS_ACCESS_READ_WRITE;
    uint32_t position = 0;
    bool written = false;
};

class DosHandles {
public:
    static constexpr unsigned kCount = DOS_HANDLES;

    void reset();
    // The file a handle leads to, or null for a closed or impossible handle.
    std::shared_ptr<OpenFile> file(uint16_t handle) const;
    bool free_handle() const;
    // The lowest free handle, given to `f`; nothing when all are taken.
    std::optional<uint16_t> add(std::shared_ptr<OpenFile> f);
    bool close(uint16_t handle);
    // Handle `to` leads where `from` does, closing what `to` had (46h).
    bool force(uint16_t from, uint16_t to);

private:
    std::array<std::shared_ptr<OpenFile>, kCount> table_;
};

}  // namespace emu
