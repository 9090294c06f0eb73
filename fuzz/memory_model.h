// What the emulated megabyte must hold after each call: a copy of it that the
// fuzzer changes exactly as the call is defined to change it, and nothing
// else. Drawing changes only frame pixels, the access operations only the
// bytes they address, a mode set only the new mode's memory and the BIOS's
// cursor bytes; everything else leaves memory as it was.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

#include "emu/dos/dos_memory.h"
#include "emu/memory.h"
#include "emu/vector_table.h"
#include "emu/bios/video_bios.h"
#include "exact_shapes.h"
#include "pc/constants.h"

namespace fuzz {

class MemoryModel {
public:
    explicit MemoryModel(const uint8_t* machine) : bytes_(machine, machine + emu::Memory::kSize) {}

    uint8_t& at(uint32_t linear) { return bytes_[linear]; }
    uint8_t frame(int x, int y) const { return bytes_[VIDEO_LINEAR_BASE + uint32_t(y) * 320 + uint32_t(x)]; }

    void draw(const std::vector<Pixel>& pixels, uint8_t colour) {
        for (const Pixel& p : pixels) bytes_[VIDEO_LINEAR_BASE + uint32_t(p.y) * 320 + uint32_t(p.x)] = colour;
    }

    void clear(uint8_t colour) { std::memset(&bytes_[VIDEO_LINEAR_BASE], colour, 64000); }

    // Video BIOS function 00h with AL: the cursor goes home on every mode set,
    // and unless bit 7 asks otherwise the new mode's memory is cleared.
    void set_mode(uint8_t al) {
        std::memset(&bytes_[emu::VideoBios::kBiosDataArea + emu::VideoBios::kCursorPositions], 0, 16);
        bytes_[emu::VideoBios::kBiosDataArea + emu::VideoBios::kActivePage] = 0;
        if (al & VIDEO_MODE_NO_CLEAR) return;
        const uint8_t mode = al & 0x7F;
        if (mode == emu::VideoBios::kMode13h) std::memset(&bytes_[VIDEO_LINEAR_BASE], 0, 0x10000);
        if (mode == emu::VideoBios::kTextMode)
            for (uint32_t cell = 0; cell < 80 * 25; ++cell) {
                bytes_[0xB8000 + 2 * cell] = ' ';
                bytes_[0xB8000 + 2 * cell + 1] = 0x07;
            }
    }

    void set_vector(uint8_t number, emu::FarPointer to) {
        uint8_t* v = &bytes_[4u * number];
        v[0] = uint8_t(to.offset);
        v[1] = uint8_t(to.offset >> 8);
        v[2] = uint8_t(to.segment);
        v[3] = uint8_t(to.segment >> 8);
    }

    // Bytes a call is allowed to change in ways the model does not work out
    // itself, taken as the machine holds them.
    void take(const uint8_t* machine, uint32_t linear, uint32_t count) {
        std::memcpy(&bytes_[linear], machine + linear, count);
    }

    // The first linear address where the machine differs, or -1.
    long first_difference(const uint8_t* machine) const {
        if (std::memcmp(machine, bytes_.data(), bytes_.size()) == 0) return -1;
        for (size_t i = 0; i < bytes_.size(); ++i)
            if (machine[i] != bytes_[i]) return long(i);
        return -1;
    }

private:
    std::vector<uint8_t> bytes_;
};

// DOS's memory control blocks as they lie in the machine, from the first one
// along the chain while it holds: the paragraphs a memory function (48h, 49h,
// 4Ah) may write.
inline std::vector<uint32_t> dos_control_blocks(const uint8_t* machine) {
    std::vector<uint32_t> blocks;
    for (uint32_t at = emu::DosMemory::kFirstBlock; at < emu::DosMemory::kEnd && blocks.size() < 0x10000;) {
        const uint8_t* b = machine + at * 16;
        if (b[0] != emu::DosMemory::kMiddle && b[0] != emu::DosMemory::kLast) break;
        blocks.push_back(at * 16);
        if (b[0] == emu::DosMemory::kLast) break;
        at += 1 + uint32_t(b[3] | b[4] << 8);
    }
    return blocks;
};

}  // namespace fuzz
