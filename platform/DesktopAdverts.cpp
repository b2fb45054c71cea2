/*
 * Turns both advert calls into a log line and a step of one shared counter, so calls() gives
 * initialisations and interstitial requests added together.
 */
#include "platform/DesktopAdverts.h"

#include <ostream>

namespace zestwick {

void DesktopAdverts::initialise(std::string_view publisherId) {
    ++calls_;
    log_ << "zestwick: adverts: initialise for publisher " << publisherId << " (no advert is shown on this platform)\n";
}

void DesktopAdverts::requestInterstitial(std::string_view adUnitId, bool flag) {
    ++calls_;
    log_ << "zestwick: adverts: interstitial requested for ad unit " << adUnitId << " (flag "
         << (flag ? "true" : "false") << "; no advert is shown on this platform)\n";
}

} // namespace zestwick
