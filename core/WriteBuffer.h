#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zestwick {

/// The one byte buffer that every record write of a run goes through. It only ever grows:
/// writing overwrites the bytes at the write position, lengthens the buffer past its end and
/// leaves the position behind what was written. Stored values keep the bytes that a longer
/// earlier write left behind, and saved records depend on that.
struct WriteBuffer {
    std::vector<std::uint8_t> bytes;
    std::size_t position = 0;

    void write(std::string_view text) {
        for (char c : text) {
            if (position < bytes.size())
                bytes[position] = static_cast<std::uint8_t>(c);
            else
                bytes.push_back(static_cast<std::uint8_t>(c));
            ++position;
        }
    }
};

} // namespace zestwick
