/*
 * Each slot of the table is a shared pointer, and an empty one is a free handle. Clearing or
 * overwriting a slot drops one owner, and the destructor closes the descriptor when none is left.
 */
#include "emu/dos/dos_handles.h"

#include <unistd.h>

namespace emu {

OpenFile::~OpenFile() {
    if (fd >= 0) ::close(fd);
}

void DosHandles::reset() {
    for (auto& slot : table_) slot.reset();
    auto device = [](DosDevice d, bool standard_error = false) {
        auto f = std::make_shared<OpenFile>();
        f->device = d;
        f->standard_error = standard_error;
        return f;
    };
    // Input and output are one console, as in DOS.
    table_[0] = table_[1] = device(DosDevice::con);
    table_[2] = device(DosDevice::con, true);
    table_[3] = device(DosDevice::aux);
    table_[4] = device(DosDevice::prn);
}

std::shared_ptr<OpenFile> DosHandles::file(uint16_t handle) const {
    // The caller becomes an owner too, so the file stays open while it holds the pointer, even if
    // the handle is closed meanwhile.
    return handle < kCount ? table_[handle] : nullptr;
}

bool DosHandles::free_handle() const {
    for (const auto& slot : table_)
        if (!slot) return true;
    return false;
}

std::optional<uint16_t> DosHandles::add(std::shared_ptr<OpenFile> f) {
    for (uint16_t h = 0; h < kCount; ++h)
        if (!table_[h]) {
            table_[h] = std::move(f);
            return h;
        }
    // With a full table `f` is dropped on return, which closes its host file unless the caller
    // also holds it.
    return std::nullopt;
}

bool DosHandles::close(uint16_t handle) {
    if (handle >= kCount || !table_[handle]) return false;
    table_[handle].reset();
    return true;
}

bool DosHandles::force(uint16_t from, uint16_t to) {
    if (from >= kCount || to >= kCount || !table_[from]) return false;
    table_[to] = table_[from];
    return true;
}

}  // namespace emu
