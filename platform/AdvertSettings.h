#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace zestwick {

/// The identifiers that the advertising service is called with. Both carry the same 16-digit
/// publisher account number.
struct AdvertSettings {
    std::string publisherId; // three lowercase letters, a hyphen, the account number: 20 characters
    std::string adUnitId;    // a ten-character prefix, a hyphen, the account number, a slash, 10 digits
    bool valid = true;       // malformed settings skip every advert call
};

/// Neutral placeholders of the right form.
inline constexpr const char* defaultPublisherId = "pub-0000000000000000";
inline constexpr const char* defaultAdUnitId = "app-adunit-0000000000000000/0000000000";

/// True when both identifiers have their form and the same account number.
bool wellFormed(const AdvertSettings& settings);

/// Reads the settings: ZESTWICK_AD_PUBLISHER_ID and ZESTWICK_AD_UNIT_ID from the environment,
/// else `publisher_id = ...` and `ad_unit_id = ...` lines of the settings file, else the
/// placeholders. A malformed setting is reported once on `errors` and marks the settings invalid.
AdvertSettings loadAdvertSettings(const std::optional<std::string>& settingsFile, std::ostream& errors);

/// The settings file in the game's config directory: $XDG_CONFIG_HOME/zestwick/settings, else
/// ~/.config/zestwick/settings; nothing when neither can be named.
std::optional<std::string> defaultSettingsFile();

} // namespace zestwick
