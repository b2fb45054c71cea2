/*
 * Checks how the advert identifiers are judged, where they are loaded from and what the game does
 * when they are malformed. Loading takes an environment variable first, then the settings file,
 * then the built-in placeholders, and marks the result valid or writes the reason to a stream. The
 * last test hands settings marked invalid to a game and expects it to run without an advert call.
 */
#include "TestGame.h"

#include "core/Positions.h"
#include "platform/AdvertSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace zestwick;

// A well-formed publisher has three small letters, a hyphen and 16 digits. The ad unit has ten
// characters, a hyphen, the same 16 digits, a slash and ten more digits. A case is refused for one
// wrong part, or for two parts that do not match each other.
TEST(AdvertSettings, Form) {
    struct Case {
        const char* publisher;
        const char* adUnit;
        bool wellFormed;
    } cases[] = {
        {defaultPublisherId, defaultAdUnitId, true},
        {"abc-1234567890123456", "0123456789-1234567890123456/0000000001", true},
        {"abc-1234567890123456", "0123456789-6543210987654321/0000000001", false}, // another account
        {"ABC-1234567890123456", "0123456789-1234567890123456/0000000001", false},
        {"abc-123456789012345", "0123456789-123456789012345/0000000001", false},   // 15 digits
        {"abc-1234567890123456", "012345678-1234567890123456/0000000001", false},  // nine-character prefix
        {"abc-1234567890123456", "0123456789-1234567890123456/000000001", false},  // nine digits
        {"", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wellFormed({.publisherId = c.publisher, .adUnitId = c.adUnit}), c.wellFormed)
            << c.publisher << " " << c.adUnit;
}

TEST(AdvertSettings, EnvironmentOverFileOverPlaceholders) {
    auto file = std::filesystem::temp_directory_path() / "zestwick-advert-settings-test";
    // The temporary stream is closed at the end of the statement, so the text is on disk before it
    // is loaded. The lines cover a comment and an equals sign with and without spaces.
    std::ofstream(file) << "# adverts\npublisher_id = xyz-1111222233334444\nad_unit_id=abcdefghij-1111222233334444/5555555555\n";
    // Variables set on the machine running the tests would win over the file and the placeholders,
    // so they are cleared first.
    unsetenv("ZESTWICK_AD_PUBLISHER_ID");
    unsetenv("ZESTWICK_AD_UNIT_ID");
    std::ostringstream errors;

    auto placeholders = loadAdvertSettings(std::nullopt, errors);
    EXPECT_EQ(placeholders.publisherId, defaultPublisherId);
    EXPECT_TRUE(placeholders.valid);

    auto fromFile = loadAdvertSettings(file.string(), errors);
    EXPECT_EQ(fromFile.publisherId, "xyz-1111222233334444");
    EXPECT_EQ(fromFile.adUnitId, "abcdefghij-1111222233334444/5555555555");
    EXPECT_TRUE(fromFile.valid);
    // Both loads so far were silent, so the text searched below comes from the malformed load
    // alone.
    EXPECT_EQ(errors.str(), "");

    // Replaces the publisher only; the ad unit still comes from the file. Its account differs from
    // "pub-12", yet only the publisher may be reported.
    setenv("ZESTWICK_AD_PUBLISHER_ID", "pub-12", 1);
    auto malformed = loadAdvertSettings(file.string(), errors);
    unsetenv("ZESTWICK_AD_PUBLISHER_ID");
    EXPECT_FALSE(malformed.valid);
    EXPECT_NE(errors.str().find("malformed"), std::string::npos);
    EXPECT_NE(errors.str().find("pub-12"), std::string::npos);
    EXPECT_EQ(errors.str().find("ad unit"), std::string::npos) << "a well-formed ad unit identifier is called wrong";

    // One case has an ad unit with 12 digits in place of 16, the other a well-formed one of a
    // different account. Each must get its own message and not the other kind.
    struct Case {
        const char* publisher;
        const char* adUnit;
        const char* says;
        const char* saysNot;
    };
    const Case cases[] = {
        {"xyz-1111222233334444", "abcdefghij-111122223333/5555555555", "the ad unit identifier must be", "publisher identifier must"},
        {"xyz-1111222233334444", "abcdefghij-9999222233334444/5555555555", "must be those of the publisher", "must be three"},
    };
    for (const auto& c : cases) {
        std::ostringstream said;
        setenv("ZESTWICK_AD_PUBLISHER_ID", c.publisher, 1);
        setenv("ZESTWICK_AD_UNIT_ID", c.adUnit, 1);
        EXPECT_FALSE(loadAdvertSettings(std::nullopt, said).valid);
        EXPECT_NE(said.str().find(c.says), std::string::npos) << said.str();
        EXPECT_EQ(said.str().find(c.saysNot), std::string::npos) << said.str();
    }
    // The environment belongs to the whole process, so values left here would reach later tests.
    unsetenv("ZESTWICK_AD_PUBLISHER_ID");
    unsetenv("ZESTWICK_AD_UNIT_ID");
    std::filesystem::remove(file);
}

TEST(AdvertSettings, MalformedSettingsSkipEveryAdvertCallAndTheGameGoesOn) {
    MemoryStore store;
    SeededRandom random(1);
    std::ostringstream log;
    DesktopAdverts adverts(log);
    auto game = test::makeGame(Platform{.store = store,
                                        .random = random,
                                        .adverts = adverts,
                                        .advertSettings = {.publisherId = "bad", .adUnitId = "bad", .valid = false}});
    game->start();
    // Ten ticks bring the game to the start screen, which shows that invalid settings do not hold
    // it up.
    for (int i = 0; i < 10; ++i)
        game->tick();
    EXPECT_EQ(game->sequence.current(), positions::startScreen.first);
    // A direct request is dropped too, before it reaches the adverts object: its call count stays
    // 0 and its log empty.
    game->requestInterstitialAdvert();
    EXPECT_EQ(adverts.calls(), 0);
    EXPECT_EQ(log.str(), "");
}
