// The desktop as the game's device. The application owns it.
#pragma once

#include "engine/platform/platform.h"

namespace desktop {

class DesktopDevice : public engine::Device {
public:
    explicit DesktopDevice(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

    // The desktop host offers the classes of a phone's.
    System GetSystem() const override { return System::Android; }
    std::string Region() const override;
    std::string DataFolder() const override { return dataFolder_; }
    void KeepScreenOn(bool isKeptOn) override;
    void OpenInBrowser(const std::string& address) override;

private:
    std::string dataFolder_;
};

}  // namespace desktop
