/*
 * Finds files by walking a folder's entries until one fits the pattern and the attributes, then
 * writing it into the DTA. `first` stores the search's terms there and numbers the folder in
 * `searched_`; `next` reads the number and the position back; both then go through `from`, which
 * does the matching. The DTA holds only the folder's number, while its host path stays here, so
 * `next` needs a folder recorded since the last `reset`.
 */
#include "emu/dos/dos_find.h"

#include <sys/stat.h>

#include <algorithm>

#include "emu/dos/dos_memory.h"
#include "emu/dos/dos_names.h"
#include "pc/constants.h"

namespace emu {

namespace {

constexpr uint16_t kDefaultDtaOffset = 0x80;

// The DTA after a find: what find next continues from, then the match.
enum DtaField : uint16_t {
    kDtaSearchAttributes = 0x0C,
    kDtaPattern = 0x01,
    kDtaIndex = 0x0D,
    // Two bytes: the low 15 bits index `searched_`, and bit 15 marks the root folder.
    kDtaFolder = 0x0F,
    kDtaAttribute = 0x15,
    kDtaTime = 0x16,
    kDtaDate = 0x18,
    kDtaSize = 0x1A,
    kDtaName = 0x1E,
    kDtaNameBytes = 13,
};

void fail(Registers& r, uint16_t error) {
    r.set_ax(error);
    r.set_carry(true);
}

}  // namespace

void DosFind::reset() {
    dta_segment_ = DosMemory::kProgramSegment;
    dta_offset_ = kDefaultDtaOffset;
    searched_.clear();
}

void DosFind::copy_out(uint16_t segment, uint16_t offset, const uint8_t* bytes, uint32_t count) {
    // The cast wraps the offset at 64 KB, so bytes past FFFFh continue at 0000h of the same
    // segment.
    for (uint32_t i = 0; i < count; ++i) memory_.store_real(segment, uint16_t(offset + i), 1, bytes[i]);
}

void DosFind::copy_in(uint16_t segment, uint16_t offset, uint8_t* bytes, uint32_t count) const {
    for (uint32_t i = 0; i < count; ++i) bytes[i] = uint8_t(memory_.load_real(segment, uint16_t(offset + i), 1));
}

void DosFind::first(Registers& r, const std::string& name) {
    const DosDrive::Path p = drive_.resolve(name, true);
    if (p.error) return fail(r, p.error);
    const std::string padded = padded_form(p.pattern);
    uint16_t folder = 0;
    // A folder searched before keeps its number, so repeated searches do not lengthen the list.
    // Entries stay until `reset`, because a DTA may still hold their numbers.
    const auto known = std::find(searched_.begin(), searched_.end(), p.host);
    if (known != searched_.end()) {
        folder = uint16_t(known - searched_.begin());
    } else {
        folder = uint16_t(searched_.size());
        searched_.push_back(p.host);
    }
    // The root gets no dot entries, which `from` must know: folder 2 is stored as 0002h, or as
    // 8002h when it is the root.
    const uint16_t root_mark = p.parts.empty() ? 0x8000 : 0;
    memory_.store_real(dta_segment_, dta_offset_, 1, DOS_DRIVE_C);
    copy_out(dta_segment_, uint16_t(dta_offset_ + kDtaPattern), reinterpret_cast<const uint8_t*>(padded.data()), 11);
    memory_.store_real(dta_segment_, uint16_t(dta_offset_ + kDtaSearchAttributes), 1, uint8_t(r.cx()));
    memory_.store_real(dta_segment_, uint16_t(dta_offset_ + kDtaFolder), 2, uint16_t(folder | root_mark));
    from(r, uint16_t(folder | root_mark), 0);
}

void DosFind::next(Registers& r) {
    const uint16_t folder = uint16_t(memory_.load_real(dta_segment_, uint16_t(dta_offset_ + kDtaFolder), 2));
    const uint16_t index = uint16_t(memory_.load_real(dta_segment_, uint16_t(dta_offset_ + kDtaIndex), 2));
    // The number comes from memory the program can change, so it is checked before it indexes the
    // list.
    if ((folder & 0x7FFF) >= searched_.size()) return fail(r, DOS_ERROR_NO_MORE_FILES);
    from(r, folder, index);
}

void DosFind::from(Registers& r, uint16_t folder, uint16_t index) {
    const std::string& host = searched_[folder & 0x7FFF];
    const bool root = (folder & 0x8000) != 0;
    std::string padded(11, ' ');
    copy_in(dta_segment_, uint16_t(dta_offset_ + kDtaPattern), reinterpret_cast<uint8_t*>(padded.data()), 11);
    const uint8_t wanted = uint8_t(memory_.load_real(dta_segment_, uint16_t(dta_offset_ + kDtaSearchAttributes), 1));
    // A search for the volume label alone finds none: this drive has no label.
    if (wanted == DOS_ATTRIBUTE_VOLUME) return fail(r, DOS_ERROR_NO_MORE_FILES);
    // The list is built anew on each call, dot entries first, so in a subfolder the first real
    // entry has index 2.
    std::vector<DosDrive::Entry> entries;
    if (!root) entries = {{".", "."}, {"..", ".."}};
    for (const DosDrive::Entry& e : drive_.entries(host)) entries.push_back(e);
    for (uint16_t i = index; i < entries.size(); ++i) {
        const DosDrive::Entry& e = entries[i];
        const bool dots = e.name == "." || e.name == "..";
        if (dots ? padded.compare(0, 11, std::string(e.name).append(11 - e.name.size(), ' ')) != 0 &&
                       padded != "???????????"
                 : !matches_pattern(e.name, padded))
            continue;
        struct stat st;
        const std::string path = host + "/" + e.host;
        // A link that leads out of the drive is not on it.
        if ((!dots && !drive_.on_drive(path)) || stat(path.c_str(), &st) != 0) continue;
        const uint16_t attributes = dos_attributes(st);
        const uint16_t special = attributes & (DOS_ATTRIBUTE_HIDDEN | DOS_ATTRIBUTE_SYSTEM | DOS_ATTRIBUTE_DIRECTORY);
        // Hidden, system and folder entries appear only when asked for: with CX 0 a folder is
        // passed over, while a read-only file still matches.
        if ((special & ~wanted) != 0) continue;
        uint16_t t, d;
        dos_date_time(st.st_mtime, t, d);
        // One past the match: a match at index 2 stores 3, so `next` does not start on it again.
        memory_.store_real(dta_segment_, uint16_t(dta_offset_ + kDtaIndex), 2, uint16_t(i + 1));
        memory_.store_real(dta_segment_, uint16_t(dta_offset_ + kDtaAttribute), 1, uint8_t(attributes));
        memory_.store_real(dta_segment_, uint16_t(dta_offset_ + kDtaTime), 2, t);
        memory_.store_real(dta_segment_, uint16_t(dta_offset_ + kDtaDate), 2, d);
        // Folders report size 0, and a larger host file reports FFFFFFFFh, the most four bytes
        // hold.
        memory_.store_real(dta_segment_, uint16_t(dta_offset_ + kDtaSize), 4,
                           S_ISDIR(st.st_mode) ? 0 : uint32_t(std::min<off_t>(st.st_size, 0xFFFFFFFF)));
        uint8_t name[kDtaNameBytes] = {};
        std::copy(e.name.begin(), e.name.end(), name);
        copy_out(dta_segment_, uint16_t(dta_offset_ + kDtaName), name, kDtaNameBytes);
        r.set_carry(false);
        return;
    }
    // Leaves the search at the end of the list, so a further `next` fails the same way unless the
    // folder has grown.
    memory_.store_real(dta_segment_, uint16_t(dta_offset_ + kDtaIndex), 2, uint16_t(entries.size()));
    fail(r, DOS_ERROR_NO_MORE_FILES);
}

}  // namespace emu
