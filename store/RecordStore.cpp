#include "store/RecordStore.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace zestwick {

void RecordStore::writePadded(std::string_view key, std::string_view text, std::size_t width) {
    buffer_.position = 0;
    buffer_.write(std::string(width, ' '));
    buffer_.position = 0;
    buffer_.write(text);
    store_.set(key, buffer_.bytes);
}

void RecordStore::elsSetItem(std::string_view key, std::string_view text) { writePadded(key, text, 8); }

void RecordStore::inlineWrite(std::string_view key, int value) { writePadded(key, std::to_string(value), 6); }

std::string RecordStore::elsGetItem(std::string_view key) const {
    auto bytes = store_.get(key);
    if (!bytes)
        return std::string(firstRunValue);
    return {bytes->begin(), bytes->end()};
}

void RecordStore::createOnFirstLaunch() {
    if (store_.get(firstLaunchKey))
        return;
    buffer_.position = 0;
    buffer_.write(firstRunValue);
    std::vector<KeyValueStore::Entry> entries;
    entries.reserve(recordKeys.size());
    for (std::string_view key : recordKeys)
        entries.emplace_back(std::string(key), buffer_.bytes);
    store_.setAll(entries);
}

int leadingInteger(std::string_view text) {
    auto digits = std::find_if(text.begin(), text.end(), [](char c) { return c < '0' || c > '9'; });
    int value = 0;
    if (std::from_chars(text.data(), text.data() + (digits - text.begin()), value).ec != std::errc())
        return 0;
    return value;
}

} // namespace zestwick
