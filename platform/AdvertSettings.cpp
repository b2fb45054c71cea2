/*
 * Finds the two advertising identifiers, checks their form and reports what is wrong. Each
 * identifier is looked up on its own, in the environment, then the settings file, then the
 * placeholders, and the pair is judged together afterwards. Both wellFormed and loadAdvertSettings
 * rest on the same list of faults, so they can't disagree. Malformed settings are still returned,
 * with valid set to false, and callers have to look at that flag.
 */
#include "platform/AdvertSettings.h"

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <regex>
#include <vector>

namespace zestwick {

namespace {

// A variable set to an empty string counts as unset, so the lookup moves on to the next source.
std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::optional<std::string>(value) : std::nullopt;
}

// Strips the carriage return too, so a file with Windows line ends reads the same. Text that is
// all blanks gives an empty string.
std::string trimmed(const std::string& text) {
    auto first = text.find_first_not_of(" \t\r");
    auto last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

/// The value of `key = value` in the settings file, if it is set there.
std::optional<std::string> fileSetting(const std::optional<std::string>& file, const std::string& key) {
    if (!file)
        return std::nullopt;
    // A file that can't be opened yields no lines, and so ends like one without the key.
    std::ifstream in(*file);
    for (std::string line; std::getline(in, line);) {
        auto equals = line.find('=');
        if (line.starts_with('#') || equals == std::string::npos || trimmed(line.substr(0, equals)) != key)
            continue;
        // The first matching line wins. A key with nothing after the sign returns an empty string,
        // not nullopt, so the placeholder isn't used and the form check reports it.
        return trimmed(line.substr(equals + 1));
    }
    return std::nullopt;
}

} // namespace

namespace {

const std::regex publisherForm("[a-z]{3}-([0-9]{16})");
// The prefix is ten of any character because it may hold a hyphen itself, as app-adunit does. The
// group captures the account number for the comparison in faults.
const std::regex adUnitForm(".{10}-([0-9]{16})/[0-9]{10}");

/// What is wrong with the settings, one line each; none when they are well formed.
std::vector<std::string> faults(const AdvertSettings& settings) {
    std::smatch p, u;
    bool publisher = std::regex_match(settings.publisherId, p, publisherForm);
    bool adUnit = std::regex_match(settings.adUnitId, u, adUnitForm);
    std::vector<std::string> found;
    if (!publisher)
        found.push_back("the publisher identifier must be three lowercase letters, a hyphen and 16 digits, as " +
                        std::string(defaultPublisherId) + " (got \"" + settings.publisherId + "\")");
    if (!adUnit)
        found.push_back("the ad unit identifier must be ten characters, a hyphen, 16 digits, a slash and 10 digits, "
                        "as " + std::string(defaultAdUnitId) + " (got \"" + settings.adUnitId + "\")");
    // Compared only when both forms match, since otherwise a capture is missing. Setting just one
    // identifier usually ends here: a real account number doesn't equal the sixteen zeros of the
    // other's placeholder.
    if (publisher && adUnit && p[1] != u[1])
        found.push_back("the 16 digits of the ad unit identifier (got \"" + settings.adUnitId +
                        "\") must be those of the publisher identifier (\"" + settings.publisherId + "\")");
    return found;
}

} // namespace

bool wellFormed(const AdvertSettings& settings) { return faults(settings).empty(); }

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
    std::vector<std::string> wrong = faults(settings);
    settings.valid = wrong.empty();
    if (!settings.valid) {
        errors << "zestwick: the advertising settings are malformed, so no advert calls will be made:\n";
        for (const auto& fault : wrong)
            errors << "  " << fault << ".\n";
        errors << "  Set ZESTWICK_AD_PUBLISHER_ID and ZESTWICK_AD_UNIT_ID, or publisher_id and ad_unit_id in "
               << settingsFile.value_or("the settings file") << ".\n";
    }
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
