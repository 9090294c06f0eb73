// DOS's file services on drive C: (emu/dos/dos_drive.h), as DOS 5 answers them:
// create, open, close, read, write, seek, delete, rename, attributes,
// duplicate handles, folders, the disk transfer area and find first/next
// (emu/dos/dos_find.h), file dates, the current drive, free space and device
// information. Every failure sets the carry flag with DOS's error code in AX.
// What a program writes goes to the host file at once, so it is on disk when
// the handle is closed or the program ends, however it ends.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "emu/bios/console.h"
#include "emu/dos/dos_drive.h"
#include "emu/dos/dos_find.h"
#include "emu/dos/dos_handles.h"
#include "emu/memory.h"
#include "emu/registers.h"

namespace emu {

class DosFiles {
public:
    DosFiles(Memory& memory, Console& console) : find(memory, drive), memory_(memory), console_(console) {}
    void reset();
    // Serves the function in AH if it is one of these; false if it is not.
    bool serve(Registers& r);
    // Whether function AH is one of these (the host's disk is behind them).
    static bool serves(uint8_t function);

    DosDrive drive;
    DosHandles handles;
    DosFind find;

private:
    void create(Registers& r);
    void open(Registers& r);
    void close(Registers& r);
    void read(Registers& r);
    void write(Registers& r);
    void seek(Registers& r);
    void remove(Registers& r);
    void rename(Registers& r);
    void attributes(Registers& r);
    void duplicate(Registers& r);
    void force_duplicate(Registers& r);
    void get_directory(Registers& r);
    void change_directory(Registers& r);
    void make_directory(Registers& r);
    void remove_directory(Registers& r);
    void file_time(Registers& r);
    void free_space(Registers& r);
    void ioctl(Registers& r);
    void open_path(Registers& r, const DosDrive::Path& p, uint8_t access, bool create);

    std::string name_at(uint16_t segment, uint16_t offset) const;
    void copy_out(uint16_t segment, uint16_t offset, const uint8_t* bytes, uint32_t count);
    void copy_in(uint16_t segment, uint16_t offset, uint8_t* bytes, uint32_t count) const;

    Memory& memory_;
    Console& console_;
};

}  // namespace emu
