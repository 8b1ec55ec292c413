/*
 * Writes an exception's message and type to the error log as a fixed block of lines, followed by
 * one more block for a standard exception nested directly in it.
 */
#include "services/sdk/OUDebug.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/platform/Log.h"

namespace {

constexpr const char* kNotKept = "(not kept by C++)";

std::string TypeName(const std::exception& failure) {
    int status = 0;
    const char* mangled = typeid(failure).name();
    // The demangled name comes from malloc, hence std::free as its deleter; when demangling fails
    // the raw name is used.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : mangled;
}

}  // namespace

void OUDebug::DumpException(const std::exception& failure) {
    engine::log::Error("--------- Outer Exception Data ---------");
    WriteExceptionInfo(failure);
    try {
        // Does nothing unless the exception carries a nested one; a nested one that is no
        // std::exception is dropped.
        std::rethrow_if_nested(failure);
    } catch (const std::exception& inner) {
        engine::log::Error("--------- Inner Exception Data ---------");
        WriteExceptionInfo(inner);
    } catch (...) {
    }
}

void OUDebug::WriteExceptionInfo(const std::exception& failure) {
    engine::log::Error("Message: {}", failure.what());
    engine::log::Error("Exception Type: {}", TypeName(failure));
    engine::log::Error("Source: {}", kNotKept);
    engine::log::Error("StrackTrace: {}", kNotKept);
    engine::log::Error("TargetSite: {}", kNotKept);
}
