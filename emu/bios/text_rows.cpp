#include "emu/bios/text_rows.h"

namespace emu {

TextScreen text_screen_after(const std::string& text) {
    TextScreen s;
    s.rows.emplace_back();
    size_t first = 0;  // the rows before it have scrolled off
    auto new_line = [&] {
        s.rows.emplace_back();
        // Scrolled-off rows are dropped in batches, so that a long text costs
        // a pass, not a pass per line.
        if (s.rows.size() - first > kTextRows) ++first;
        if (first >= 4 * kTextRows) {
            s.rows.erase(s.rows.begin(), s.rows.begin() + long(first));
            first = 0;
        }
    };
    unsigned& column = s.column;
    for (char c : text) {
        if (c == '\n') {
            new_line();
            column = 0;
        } else if (c == '\r') {
            column = 0;
        } else {
            if (column == kTextColumns) {
                new_line();
                column = 0;
            }
            std::string& row = s.rows.back();
            if (row.size() <= column) row.resize(column + 1, ' ');
            row[column++] = c;
        }
    }
    s.rows.erase(s.rows.begin(), s.rows.begin() + long(first));
    return s;
}

std::string shortest_text_for(const std::string& text) {
    const TextScreen s = text_screen_after(text);
    std::string out;
    for (size_t r = 0; r < s.rows.size(); ++r) {
        if (r != 0) out += '\n';
        out += s.rows[r];
    }
    // The cursor: back to the row's start, then over what is before it.
    const std::string& last = s.rows.back();
    if (s.column != last.size()) {
        out += '\r';
        out.append(last, 0, s.column);
    }
    return out;
}

}  // namespace emu
