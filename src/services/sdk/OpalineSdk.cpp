#include "services/sdk/OpalineSdk.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <mutex>

#include "engine/platform/Log.h"
#include "services/sdk/AppActivity.h"
#include "services/sdk/OpalineDeepLinkManager.h"
#include "services/sdk/OpalineEvents.h"
#include "services/sdk/OpalineNative.h"

namespace {

using namespace opaline_native;

/// Marks an entry point that was looked for and is not there, so it is not looked for again.
char missingMarker;
void* const kMissing = &missingMarker;

std::mutex settingsLock;
OpalineSdk::HostSettings settings;
std::atomic<bool> editorMode{false};

/// At exit the library's threads stop before the statics they call into (the engine's log, this
/// wrapper's queues) are destroyed.
void StopAtExit() {
    OpalineSdk::Shutdown();
}

void ForwardNativeLog(int level, const char* line) {
    switch (level) {
        case 0: engine::log::Info("services: {}", line); break;
        case 1: engine::log::Warning("services: {}", line); break;
        default: engine::log::Error("services: {}", line); break;
    }
}

/// The library's file: beside the executable's folder in lib/ (where the build puts it), else
/// wherever the system's loader finds it.
void* OpenLibrary(const std::string& chosen, std::string& foundAt, std::string& error) {
    std::string file = "lib" + OpalineSdk::DLL_NAME + ".so";
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::vector<std::string> candidates;
    if (!chosen.empty()) {
        candidates.push_back(chosen);
    } else {
        if (!ec) candidates.push_back((exe.parent_path().parent_path() / "lib" / file).string());
        candidates.push_back(file);
    }
    for (const std::string& path : candidates) {
        if (path.find('/') != std::string::npos && !std::filesystem::exists(path)) continue;
        if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            foundAt = path;
            return handle;
        }
        const char* why = dlerror();
        error = why ? why : "unknown";
    }
    return nullptr;
}

struct Loaded {
    void* handle = nullptr;
    std::string path;
};

std::atomic<bool> loadTried{false};

const Loaded& LoadOnce() {
    static const Loaded loaded = [] {
        loadTried = true;
        Loaded l;
        OpalineSdk::HostSettings s;
        {
            std::lock_guard guard(settingsLock);
            s = settings;
        }
        std::string error = "not found";
        l.handle = OpenLibrary(s.libraryPath, l.path, error);
        if (!l.handle) {
            engine::log::Error(
                "the services library {} cannot be loaded ({}); the game goes on "
                "without ads, consent, analytics and downloads",
                OpalineSdk::DLL_NAME, error);
            return l;
        }
        // Hand over the host's settings first; this also builds the library's own state
        // before the UI thread exists, so the thread stops before the library at exit.
        if (auto log = reinterpret_cast<void (*)(void (*)(int, const char*))>(
                dlsym(l.handle, "OpalineHost_SetLog")))
            log(ForwardNativeLog);
        if (auto folder = reinterpret_cast<void (*)(const char*)>(
                dlsym(l.handle, "OpalineHost_SetDataFolder")))
            folder(s.dataFolder.c_str());
        if (auto language =
                reinterpret_cast<void (*)(const char*)>(dlsym(l.handle, "OpalineHost_SetLanguage")))
            language(s.language.c_str());
        // The engine's log and the UI thread exist before the exit handler is registered, so the
        // handler runs before either is destroyed.
        engine::log::Wanted(engine::log::Level::Info);
        AppActivity::Current();
        std::atexit(StopAtExit);
        return l;
    }();
    return loaded;
}

}  // namespace

namespace opaline_native {

void* Library::Resolve(const char* name, std::atomic<void*>& cache) {
    void* address = cache.load(std::memory_order_acquire);
    if (address == kMissing) return nullptr;
    if (address) return address;
    const Loaded& loaded = LoadOnce();
    if (!loaded.handle) {
        cache.store(kMissing, std::memory_order_release);
        return nullptr;
    }
    address = dlsym(loaded.handle, name);
    // Two threads may look the same name up at once; both store the same answer.
    void* expected = nullptr;
    if (cache.compare_exchange_strong(expected, address ? address : kMissing,
                                      std::memory_order_acq_rel) &&
        !address)
        engine::log::Error("the services library has no {}; the game goes on without it", name);
    return address;
}

bool Library::Available() {
    return LoadOnce().handle != nullptr;
}

std::string Library::Path() {
    return LoadOnce().path;
}

bool EditorMode() {
    return editorMode.load(std::memory_order_relaxed);
}

void RunOnUIThread(std::function<void()> step) {
    OpalineSdk::RunOnUIThread(std::move(step));
}

}  // namespace opaline_native

void OpalineSdk::Configure(HostSettings newSettings) {
    editorMode = newSettings.editorMode;
    std::lock_guard guard(settingsLock);
    settings = std::move(newSettings);
}

bool OpalineSdk::EditorMode() {
    return opaline_native::EditorMode();
}

void OpalineSdk::SetUp() {
    static bool done = false;
    if (done) return;
    done = true;
    OpalineEvents::CreateInstance();
    OpalineDeepLinkManager::CreateInstance();
}

void OpalineSdk::RunOnUIThread(std::function<void()> action) {
    if (EditorMode()) {
        action();
        return;
    }
    LoadOnce();  // the library first, so that it outlives the UI thread
    if (!AppActivity::Current().runOnUiThread(std::move(action)))
        engine::log::Error("runOnUiThread exception: the UI thread has stopped");
}

void OpalineSdk::CallNativeBoolFunction(int32_t (*query)(), ResultCallback callback) {
    RunOnUIThread([=, callback = std::move(callback)] {
        bool answer = query() != 0;
        if (callback) callback(answer);
    });
}

void OpalineSdk::CallNativeBoolFunction(int32_t (*query)(const char*), const std::string& text,
                                        ResultCallback callback) {
    RunOnUIThread([=, callback = std::move(callback)] {
        bool answer = query(text.c_str()) != 0;
        if (callback) callback(answer);
    });
}

void OpalineSdk::CallNativeBoolFunction(int32_t (*query)(const char**, int32_t),
                                        const TextList& list, ResultCallback callback) {
    RunOnUIThread([=, callback = std::move(callback)] {
        ListArg native(list);
        auto [array, count] = native.Args();
        bool answer = query(array, count) != 0;
        if (callback) callback(answer);
    });
}

void OpalineSdk::FlushUIThread() {
    AppActivity::Current().Flush();
}

void OpalineSdk::Settle() {
    constexpr int32_t kLimitMs = 1000;  // a stuck callback holds the game up no longer
    FlushUIThread();
    if (!loadTried || !Library::Available()) return;
    Direct<"OpalineHost_Settle">(kLimitMs);
    FlushUIThread();  // what the library's callbacks posted
}

void OpalineSdk::Shutdown() {
    s_shutDown = true;
    AppActivity::Current().Stop();
    // A library that was never loaded has nothing to stop, and loading it now would be a call.
    if (loadTried && Library::Available()) Direct<"OpalineHost_Shutdown">();
}

bool OpalineSdk::LoadConfig(const std::string& document) {
    SetUp();
    s_lastLoadedConfig = std::make_shared<const OpalineConfig>(OpalineConfig::Load(document));
    if (EditorMode()) return true;
    return Query<"Opaline_LoadConfig">(false, document);
}

std::shared_ptr<const OpalineConfig> OpalineSdk::LastLoadedConfig() {
    return s_lastLoadedConfig;
}

void OpalineSdk::Host::SetDrawing(const Drawing* drawing) {
    // The library copies the callbacks during the call.
    struct Native {
        void* user;
        void (*fillRect)(void*, float, float, float, float, uint32_t, float);
        void (*text)(void*, float, float, float, uint32_t, const char*);
        float (*textWidth)(void*, float, const char*);
        void (*title)(void*, float, float, float, uint32_t, const char*);
        float (*titleWidth)(void*, float, const char*);
    };
    Native native{};
    if (drawing)
        native = {drawing->user,      drawing->fillRect, drawing->text,
                  drawing->textWidth, drawing->title,    drawing->titleWidth};
    Direct<"OpalineHost_SetDrawing">(drawing ? static_cast<const void*>(&native) : nullptr);
}

void OpalineSdk::Host::Frame(float gameSeconds, float width, float height) {
    Direct<"OpalineHost_Frame">(gameSeconds, width, height);
}

bool OpalineSdk::Host::Tap(float x, float y) {
    return Query<"OpalineHost_Tap">(false, x, y);
}

OpalineSdk::Text OpalineSdk::Host::DescribeScreen() {
    return Query<"OpalineHost_DescribeScreen">(Text());
}

std::string OpalineSystemName(const char* group, const char* tail) {
    std::string name = "sys_";
    for (const char* c = group; *c; ++c) name += static_cast<char>(std::tolower(*c));
    name += '_';
    for (const char* c = tail; *c; ++c) {
        if (c != tail && std::isupper(static_cast<unsigned char>(*c)) &&
            std::islower(static_cast<unsigned char>(c[-1])))
            name += '-';
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    }
    return name;
}
