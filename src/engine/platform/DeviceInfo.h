#pragma once
/// Facts about the app and the machine that the game and its services report.

#include <string>

namespace engine {

class DeviceInfo {
public:
    /// The app's identifier and version; the app sets them at start-up.
    static void SetApp(std::string identifier, std::string version);
    static const std::string& AppIdentifier();
    static const std::string& AppVersion();
    /// The machine's model as its firmware names it, or the processor family.
    static std::string DeviceModel();
    /// The system language in English, such as "English" or "French"; "Unknown" if unclear.
    static std::string SystemLanguage();
    /// The language named by a locale such as "fr_CH.UTF-8"; "Unknown" if none is known.
    static std::string LanguageOfLocale(const std::string& locale);
};

}  // namespace engine
