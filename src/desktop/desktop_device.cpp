#include "desktop/desktop_device.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace desktop {

std::string DesktopDevice::Region() const {
    std::string region;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    for (const SDL_Locale* locale = locales; locale && locale->language && region.empty(); ++locale) {
        if (locale->country) region = locale->country;
    }
    SDL_free(locales);
    // A bare locale names no country; that of the game's own language stands in.
    return region.empty() ? "CN" : region;
}

void DesktopDevice::KeepScreenOn(bool isKeptOn) {
    (isKeptOn ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

void DesktopDevice::OpenInBrowser(const std::string& address) {
    // A run without a window opens none of another program's either.
    if (!SDL_GetKeyboardFocus() && !SDL_GetMouseFocus()) return engine::LogInfo("Would open {}", address);
    if (SDL_OpenURL(address.c_str()) != 0) engine::LogWarning("Could not open {}: {}", address, SDL_GetError());
}

}  // namespace desktop
