#pragma once
/// A listener callback of the event bus (event text, data text) that can be compared: two are
/// equal when made from the same function bound to the same object, so a listener can be
/// removed by handing over the same binding again.

#include <functional>
#include <string>

class OpalineListener {
public:
    using Function = void (*)(const std::string& event, const std::string& data);

    OpalineListener() = default;
    /// A plain function.
    OpalineListener(Function function)  // NOLINT: a function is a listener
        : object(nullptr),
          identity(reinterpret_cast<const void*>(function)),
          call([function](const std::string& e, const std::string& d) { function(e, d); }) {}

    /// A member function bound to `object`.
    template <auto Method, class T>
    static OpalineListener Bind(T* object) {
        OpalineListener l;
        l.object = object;
        l.identity = &Tag<Method>;
        l.call = [object](const std::string& e, const std::string& d) { (object->*Method)(e, d); };
        return l;
    }

    void operator()(const std::string& event, const std::string& data) const { call(event, data); }
    explicit operator bool() const { return static_cast<bool>(call); }
    bool operator==(const OpalineListener& other) const {
        return object == other.object && identity == other.identity;
    }

private:
    template <auto Method>
    static inline const char Tag = 0;  // one address per bound member function

    const void* object = nullptr;
    const void* identity = nullptr;
    std::function<void(const std::string&, const std::string&)> call;
};
