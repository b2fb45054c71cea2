#pragma once

#include <string_view>

namespace zestwick {

/// The mobile advertising service. No result of either call is returned or awaited.
class AdvertService {
public:
    virtual ~AdvertService() = default;
    /// Initialises the service for the publisher.
    virtual void initialise(std::string_view publisherId) = 0;
    /// Requests an interstitial advert for the ad unit.
    virtual void requestInterstitial(std::string_view adUnitId, bool flag) = 0;
    /// How many calls have been made, for the headless dump.
    virtual int calls() const = 0;
};

} // namespace zestwick
