// One launch of the whole game on the desktop, with or without a window: its data folder, its host and its frames.
// The player's program, the playtest tool, the benchmark and the tests each own one, and never two at a time.
#pragma once

#include "desktop/desktop_device.h"
#include "desktop/desktop_host.h"
#include "engine/storage/saved_values.h"

namespace desktop {

class Application : public engine::Entity {
public:
    // Opens the save in `dataFolder`. Without a folder nothing is read or written.
    explicit Application(const std::string& dataFolder = {});
    ~Application() override;

    // Why the game must not be launched on this folder; empty when it may.
    const std::string& Refusal() const { return refusal_; }
    // Puts up a card that says so to the player, in place of a launch.
    void ShowRefusal();

    // Starts the game as a player sees it.
    void Launch();
    // Skips the start-up screens: starts the persistent services, then this scene, if one is named.
    void LaunchInto(const std::string& scene);
    // Does nothing unless it is running. Ends the launch when the game has asked to quit.
    void RunFrame();
    // Silent and still; the caller runs no frames meanwhile.
    void SetSuspended(bool isSuspended);
    // Runs every quit and destroy step, and saves. The saved values can still be read.
    void Quit();
    // False in a new scene until its first-frame steps have filled its screens and the level has started.
    bool IsWorthDrawing() const;
    bool IsRunning() const { return isRunning_; }

    DesktopHost& GetHost() { return host_; }
    Recorder& GetRecorder() { return recorder_; }

private:
    DesktopDevice device_;
    Recorder recorder_;
    DesktopHost host_{recorder_};
    engine::SavedValues::Opening opening_ = engine::SavedValues::Opening::Opened;
    std::string refusal_;
    int64_t sceneLoadedAt_ = 0;
    bool isRunning_ = false;
};

}  // namespace desktop
