#pragma once
/// The boundary to the native services library: finding it and its entry points by name, turning
/// the wrapper's values into C arguments and back, and the call shapes that every module member
/// is made of (direct, direct with a result, posted, posted with a result). Each shape is written
/// once here; a member names its entry point and its fallback and nothing else.
///
/// A missing library or entry point is logged once and the member answers its fallback, as in
/// editor mode, so the game plays on without that service.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace opaline_native {

/// An entry point's name as a template argument, so that each has its own cached address.
template <size_t N>
struct EntryName {
    char text[N];
    constexpr EntryName(const char (&name)[N]) { std::copy_n(name, N, text); }  // NOLINT
};

/// Finds the library once and each entry point at its first call.
class Library {
public:
    /// The address of `name`, or null (logged once) when it or the library is missing. `cache`
    /// is the entry point's own slot, shared between threads.
    static void* Resolve(const char* name, std::atomic<void*>& cache);
    /// Whether the library could be loaded; loads it on first use.
    static bool Available();
    /// Where the library was found, or empty.
    static std::string Path();
};

/// The cached address of one entry point.
template <EntryName Name>
std::atomic<void*>& Slot() {
    static std::atomic<void*> address{nullptr};
    return address;
}

/// True while the game runs inside the editor: no member calls the library then.
bool EditorMode();

// Arguments. Each wrapper value becomes a holder that owns what the call needs and yields the
// C arguments as a tuple (a list yields two: the array and its count).

struct TextArg {
    std::optional<std::string> copy;
    std::tuple<const char*> Args() const { return {copy ? copy->c_str() : nullptr}; }
};
struct ListArg {
    std::vector<std::string> copies;
    std::vector<const char*> pointers;
    explicit ListArg(const std::vector<std::string>& list) : copies(list) {
        for (const std::string& s : copies) pointers.push_back(s.c_str());
        pointers.push_back(nullptr);  // the array ends with a null pointer
    }
    std::tuple<const char**, int32_t> Args() {
        return {pointers.data(), static_cast<int32_t>(copies.size())};
    }
};
template <class T>
struct PlainArg {
    T value;
    std::tuple<T> Args() const { return {value}; }
};

inline TextArg Marshal(const std::string& text) {
    return {text};
}
inline TextArg Marshal(std::string_view text) {
    return {std::string(text)};
}
inline TextArg Marshal(const char* text) {
    return {text ? std::optional<std::string>(text) : std::nullopt};
}
inline TextArg Marshal(const std::optional<std::string>& text) {
    return {text};
}
inline ListArg Marshal(const std::vector<std::string>& list) {
    return ListArg(list);
}
inline PlainArg<int32_t> Marshal(bool value) {
    return {value ? 1 : 0};
}
template <class T>
requires(std::is_arithmetic_v<T> || std::is_pointer_v<T> ||
         std::is_enum_v<T>) PlainArg<T> Marshal(T value) {
    return {value};
}

// Results.

template <class R>
struct Result {
    using Native = R;
    static R From(R value) { return value; }
};
template <>
struct Result<void> {
    using Native = void;
};
template <>
struct Result<bool> {
    using Native = int32_t;
    static bool From(int32_t value) { return value != 0; }
};
template <>
struct Result<std::optional<std::string>> {
    using Native = char*;
    /// Copies the library's text and frees its buffer with the process-wide allocator.
    static std::optional<std::string> From(char* text) {
        if (!text) return std::nullopt;
        std::string copy(text);
        std::free(text);
        return copy;
    }
};

template <EntryName Name>
void* Address() {
    return Library::Resolve(Name.text, Slot<Name>());
}

/// Calls the function at `address` with the converted arguments; the copies live until it
/// returns.
template <class R, class... A>
R Invoke(void* address, const A&... args) {
    auto holders = std::make_tuple(Marshal(args)...);
    auto native = std::apply([](auto&... h) { return std::tuple_cat(h.Args()...); }, holders);
    return std::apply(
        [address](auto... values) -> R {
            using Fn = typename Result<R>::Native (*)(decltype(values)...);
            if constexpr (std::is_void_v<R>)
                reinterpret_cast<Fn>(address)(values...);
            else
                return Result<R>::From(reinterpret_cast<Fn>(address)(values...));
        },
        native);
}

// The call shapes.

/// Direct, without a result: on the caller's thread; nothing in editor mode.
template <EntryName Name, class... A>
void Direct(const A&... args) {
    if (EditorMode()) return;
    if (void* address = Address<Name>()) Invoke<void>(address, args...);
}

/// Direct, with a result (also the `_Unsafe` twins): `fallback` in editor mode.
template <EntryName Name, class R, class... A>
R Query(R fallback, const A&... args) {
    if (EditorMode()) return fallback;
    void* address = Address<Name>();
    return address ? Invoke<R>(address, args...) : fallback;
}

/// Runs `step` on the UI thread (at once in editor mode). Defined by the facade.
void RunOnUIThread(std::function<void()> step);

/// Posted: the arguments are captured by value and the call runs later, in order, on the UI
/// thread; nothing is posted in editor mode.
template <EntryName Name, class... A>
void Posted(const A&... args) {
    if (EditorMode()) return;
    RunOnUIThread([=] { Direct<Name>(args...); });
}

/// Posted with a result: the boolean answer goes to `callback` (which may be empty) on the UI
/// thread; in editor mode nothing runs and nothing calls back.
template <EntryName Name, class... A>
void PostedWithResult(std::function<void(bool)> callback, const A&... args) {
    if (EditorMode()) return;
    RunOnUIThread([=, callback = std::move(callback)] {
        bool answer = Query<Name>(false, args...);
        if (callback) callback(answer);
    });
}

}  // namespace opaline_native
