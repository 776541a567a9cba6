#include "desktop/application.h"

#include <malloc.h>

#include <filesystem>

#include "engine/audio/audio.h"
#include "engine/frame.h"
#include "engine/input/input.h"
#include "engine/scene/runtime.h"
#include "game/foundation/saves/data_manager.h"

namespace desktop {
namespace {

using namespace engine;
using Opening = SavedValues::Opening;

constexpr char kFirstScene[] = "Splash";
constexpr int kFramesToSettle = 2;

// The software rasteriser frees and takes megabytes for every picture. Giving them back to the system each time makes
// frames three times as long.
void KeepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

// A scene change frees the old scene, its ground and much of what the new one was built from, and the first pictures
// free what went into them; kept, those pages would count against the game for good. Returning them takes up to 2 ms.
bool IsTimeToGiveBackMemory(int64_t sceneLoadedAt) {
    return Time::Frame() == sceneLoadedAt || Time::Frame() == sceneLoadedAt + kFramesToSettle + 1;
}

}  // namespace

Application::Application(const std::string& dataFolder) : device_(dataFolder), recorder_(dataFolder) {
    KeepFreedMemory();
    Platform::Install({&host_, &recorder_, &recorder_, &recorder_, &recorder_, &device_});
    Audio::SetPlayOnceGate(game::DataManager::IsSoundActive);
    OnSceneLoaded().Subscribe(this, [this](const std::string& scene) {
        sceneLoadedAt_ = Time::Frame();
        LogInfo("Scene {}", scene);
        SavedValues::Checkpoint();
    });
    if (dataFolder.empty()) return;

    std::error_code reportedByOpen;
    std::filesystem::create_directories(dataFolder, reportedByOpen);
    const auto [opening, detail] = SavedValues::Open(dataFolder + "/save.db");
    opening_ = opening;
    if (opening == Opening::InUse) {
        refusal_ = fmt::format("Brandelor is already running on the save in {}", dataFolder);
    } else if (opening == Opening::Failed) {
        refusal_ = fmt::format("The save in {} cannot be opened: {}", dataFolder, detail);
    } else {
        OpenLogFile(dataFolder + "/log.txt");
        if (opening == Opening::Replaced) LogWarning("The save was damaged. It is kept as {}", detail);
    }
}

Application::~Application() {
    Quit();
    SavedValues::Close();
    Audio::SetPlayOnceGate(nullptr);
    Platform::Install({});
}

void Application::ShowRefusal() {
    isRunning_ = true;
    Template<>(opening_ == Opening::InUse ? "Desktop/AlreadyRunning" : "Desktop/SaveUnavailable").Instantiate();
}

void Application::Launch() {
    isRunning_ = true;
    LoadScene(kFirstScene);
    RunFrame();
    DesktopHost::ReportChannel();
    if (opening_ == Opening::Replaced) MakePersistent(*Template<>("Desktop/SaveDamaged").Instantiate());
}

void Application::LaunchInto(const std::string& scene) {
    isRunning_ = true;
    Template<>("Services/Services").Instantiate();
    DesktopHost::ReportChannel();
    if (!scene.empty()) LoadScene(scene);
    RunFrame();
}

void Application::RunFrame() {
    if (isRunning_) engine::RunFrame();
    if (IsTimeToGiveBackMemory(sceneLoadedAt_)) malloc_trim(0);
    if (Platform::IsQuitting()) Quit();
}

bool Application::IsWorthDrawing() const {
    return Time::Frame() >= sceneLoadedAt_ + kFramesToSettle;
}

void Application::SetSuspended(bool isSuspended) {
    Input::LiftAll();
    Audio::SetSuspended(isSuspended);
    Runtime::NotifySuspended(isSuspended);
    SavedValues::Commit();
    SavedValues::Checkpoint();
}

void Application::Quit() {
    if (!std::exchange(isRunning_, false)) return;
    Runtime::Shutdown();
    Input::Reset();
    SavedValues::Commit();
}

}  // namespace desktop
