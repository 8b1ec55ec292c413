#pragma once
/// Writes what is known of a failure to the engine's error log, with one level of the failure
/// nested inside it. C++ keeps no source, stack or failing method with an exception; those lines
/// say so.

#include <exception>

class OUDebug {
public:
    static void DumpException(const std::exception& failure);
    static void WriteExceptionInfo(const std::exception& failure);
};
