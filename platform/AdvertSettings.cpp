#include "platform/AdvertSettings.h"

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <regex>

namespace zestwick {

namespace {

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::optional<std::string>(value) : std::nullopt;
}

std::string trimmed(const std::string& text) {
    auto first = text.find_first_not_of(" \t\r");
    auto last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

/// The value of `key = value` in the settings file, if it is set there.
std::optional<std::string> fileSetting(const std::optional<std::string>& file, const std::string& key) {
    if (!file)
        return std::nullopt;
    std::ifstream in(*file);
    for (std::string line; std::getline(in, line);) {
        auto equals = line.find('=');
        if (line.starts_with('#') || equals == std::string::npos || trimmed(line.substr(0, equals)) != key)
            continue;
        return trimmed(line.substr(equals + 1));
    }
    return std::nullopt;
}

} // namespace

bool wellFormed(const AdvertSettings& settings) {
    static const std::regex publisher("[a-z]{3}-([0-9]{16})");
    static const std::regex adUnit(".{10}-([0-9]{16})/[0-9]{10}");
    std::smatch p, u;
    return std::regex_match(settings.publisherId, p, publisher) && std::regex_match(settings.adUnitId, u, adUnit) &&
           p[1] == u[1];
}

AdvertSettings loadAdvertSettings(const std::optional<std::string>& settingsFile, std::ostream& errors) {
    auto setting = [&](const char* variable, const char* key, const char* placeholder) {
        if (auto value = environment(variable))
            return *value;
        return fileSetting(settingsFile, key).value_or(placeholder);
    };
    AdvertSettings settings{
        .publisherId = setting("ZESTWICK_AD_PUBLISHER_ID", "publisher_id", defaultPublisherId),
        .adUnitId = setting("ZESTWICK_AD_UNIT_ID", "ad_unit_id", defaultAdUnitId),
    };
    settings.valid = wellFormed(settings);
    if (!settings.valid)
        errors << "zestwick: the advertising settings are malformed, so no advert calls will be made.\n"
               << "  The publisher identifier must be three lowercase letters, a hyphen and 16 digits (got \""
               << settings.publisherId << "\");\n"
               << "  the ad unit identifier a ten-character prefix, a hyphen, the same 16 digits, a slash and "
                  "10 digits (got \""
               << settings.adUnitId << "\").\n"
               << "  Set ZESTWICK_AD_PUBLISHER_ID and ZESTWICK_AD_UNIT_ID, or publisher_id and ad_unit_id in "
               << settingsFile.value_or("the settings file") << ".\n";
    return settings;
}

std::optional<std::string> defaultSettingsFile() {
    if (auto config = environment("XDG_CONFIG_HOME"))
        return *config + "/zestwick/settings";
    if (auto home = environment("HOME"))
        return *home + "/.config/zestwick/settings";
    return std::nullopt;
}

} // namespace zestwick
