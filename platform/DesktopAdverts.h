#pragma once

#include "platform/Adverts.h"

#include <iosfwd>

namespace zestwick {

/// No advertising network is reached from the desktop: every call is recorded instead, with one
/// line on the error stream.
class DesktopAdverts final : public AdvertService {
public:
    explicit DesktopAdverts(std::ostream& log) : log_(log) {}

    void initialise(std::string_view publisherId) override;
    void requestInterstitial(std::string_view adUnitId, bool flag) override;
    int calls() const override { return calls_; }

private:
    std::ostream& log_;
    int calls_ = 0;
};

} // namespace zestwick
