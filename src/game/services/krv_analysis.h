// The analytics facade: design events (a name, mostly from UplEventConstTable) and progression events (a status and a
// level). Nothing is sent while the saved "DisagreePrivacy" is 1. One of the persistent services, but sending needs no
// instance.
#pragma once

#include "game/prelude.h"

namespace game {

class KRVAnalysis : public Component {
public:
    static inline Handle<KRVAnalysis> Instance;

    void CreationStep() override;
    void FirstFrameStep() override;

    static void LogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName, const std::string& value);
    static void LogEvent(const std::string& eventName, const std::map<std::string, std::string>& customFields,
                         bool mergeFields);
    static void LogLevelStart(int level);
    static void LogLevelComplete(int level);
    static void LogLevelFail(int level);

    static void InitQuillstat();
    // Sends "load", once in the life of a save.
    static void OnGameLog();
    // Keeps the attribution SDK's latest answer in a file of the data folder.
    static void OnAttibutionCallback(std::string_view result, int status);
    static const std::string& TrakelAppkey();
    static const std::string& TrakelAppChannel();
};

}  // namespace game
