/*
 * Reads the link file through AssetFolder into a Links value and keeps it for the rest of the run.
 * Failures are logged and never reach the caller, so a caller has to expect empty strings.
 */
#include "core/LinkSettings.h"

#include "core/AssetFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kFile = "links.json";

LinkSettings::Links Load() {
    LinkSettings::Links links;
    auto text = engine::ReadFile(AssetFolder::File(kFile));
    if (!text) {
        engine::log::Error("{}: cannot be read; no links will open", kFile);
        return links;
    }
    try {
        engine::Json json = engine::Json::Parse(*text, kFile);
        std::pair<const char*, std::string*> fields[] = {
            {"rateUs", &links.rateUs},
            {"rateUsSecondStore", &links.rateUsSecondStore},
            {"studioPage", &links.studioPage},
            {"socialPage", &links.socialPage},
            {"microblogPage", &links.microblogPage},
            {"supportMail", &links.supportMail},
            {"terms", &links.terms},
            {"privacy", &links.privacy}};
        for (auto& [key, field] : fields) {
            // Each key has its own try block, so one bad entry does not stop the ones after it
            // from being read. The outer block handles text that does not parse at all.
            try {
                *field = json[key].AsString();
            } catch (const engine::JsonError& e) {
                engine::log::Error("{}", e.what());
            }
        }
    } catch (const engine::JsonError& e) {
        engine::log::Error("{}", e.what());
    }
    return links;
}

}  // namespace

const LinkSettings::Links& LinkSettings::Get() {
    // The function-local static loads on the first call only, and its initialisation is
    // thread-safe in C++; later edits to the file need a restart.
    static const Links links = Load();
    return links;
}
