/*
 * Holds one settings object for the run and fills it from a parsed cloud document.
 * ReadCloudControlConfig picks a control block by platform and channel, then matches its items by
 * name and converts their params in document order. ChannelName must be set before the read, since
 * the choice of block depends on it.
 */
#include "game/services/ad_config_data.h"

#include <charconv>

namespace game {
namespace {

// The document may write a value as 30 or as "30"; both give the text 30.
std::string TextOf(const Json& value) {
    return value.IsString() ? value.AsString() : value.Dump();
}

bool ListsOurChannel(const Json& list) {
    return std::ranges::any_of(list.Items(),
                               [](const Json& name) { return TextOf(name) == ADConfigData::Instance().ChannelName; });
}

// Leaves `field` alone unless the whole text is a finite number.
bool ParseInto(const std::string& text, float& field) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so for "30s" the end lies before
    // the last character and the text is refused.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
    field = value;
    return true;
}

}  // namespace

ADConfigData& ADConfigData::Instance() {
    static ADConfigData instance;
    return instance;
}

// The whole object is replaced, so HasRealName and EventConfig go back to their defaults too.
void ADData::Reset() {
    *this = {.InterGap = 30, .InterDelay = 2, .InterIsOn = true, .HasBanner = true};
}

std::optional<std::string> ADData::ReadCloudControlConfig(const Json& document, GamingPlatformType platform) {
    LogInfo("开始读取json");
    if (!document.IsObject()) return "the document is no JSON object";

    // The first block serves every channel that the second list does not name, so the first list decides nothing.
    const bool takesSecondBlock = platform != GamingPlatformType::_233 && ListsOurChannel(document["list2"]);
    for (const Json& item : document[takesSecondBlock ? "control2" : "control1"]["adConfig"].Items()) {
        if (item["name"].IsNull()) return "an item has no \"name\"";
        const std::string name = TextOf(item["name"]), param = TextOf(item["param"]);
        float* number = name == "interGap" ? &InterGap : name == "interDelay" ? &InterDelay : nullptr;
        bool* flag = name == "interIsOn" ? &InterIsOn : name == "HasBanner" ? &HasBanner : nullptr;
        // Unknown names are skipped before the check of the param, so they may lack one.
        if (!number && !flag) continue;
        if (item["param"].IsNull()) return fmt::format("\"{}\" has no \"param\"", name);
        if (number && !ParseInto(param, *number)) return fmt::format("\"{}\" is no number", name);
        // Only the text 1 turns a flag on; 0 or true turns it off.
        if (flag) *flag = param == "1";
    }
    LogInfo("Vanta 读取云控数据成功:HasBanner=>{}", HasBanner ? "True" : "False");
    return std::nullopt;
}

}  // namespace game
