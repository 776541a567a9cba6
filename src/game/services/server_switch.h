// The persistent start-up service. It starts the publisher's SDK and fetches the cloud-control document each time the
// host reports the channel; the consent screen and the host reach the game through its `loadGameLogic`.
#pragma once

#include "game/prelude.h"

namespace game {

class LoadGameLogic {
public:
    // Asks the host for the player's consent; the answer goes to the consent screen.
    static void GetPrivacy();
    // Consent is given: keeps `onGame` and runs it.
    void JavaCallVanta_Privacy(Callback onGame);
    void LoadGame() const;

    static void GetChannelID();
    static void JavaCallVanta_ChannelID(const std::string& channelID);
    static void UplChannelID(const std::string& channelID);
    static void LoadConfig();
    static void InitPelksdk();
    static void InitQS();

private:
    Callback onGame_;
};

class ServerSwitch : public Component {
public:
    static inline Handle<ServerSwitch> Instance;

    void Describe(Fields& fields) override { BIND_FIELDS(fields, RNManager); }
    void CreationStep() override;

    static const std::string& url();
    static void InitPelkSdk();
    // The host's notice.
    static void getChannel(const std::string& channel);
    // One try, without a stored copy: a launch whose fetch fails runs with the start values.
    void LoadAdConfig();
    void SetRealNameVisible(bool isVisible) { RNManager->SetActive(isVisible); }

    // The real-name panel.
    Handle<Object> RNManager;
    // The last document that parsed.
    Json ServerConfig;
    LoadGameLogic loadGameLogic;

private:
    Sequence FetchAdConfig();
};

}  // namespace game
