#pragma once
/// Where the game reads its JSON assets from: the folder the app names, else VELMONTRA_ASSETS,
/// else the installed copy beside the executable (share/velmontra under its prefix), else the
/// folder the build was made from.

#include <string>

class AssetFolder {
public:
    /// Set by the app before the first asset read; empty means "ask the environment".
    static inline std::string path;

    static std::string Path();
    /// A file inside the folder.
    static std::string File(const std::string& name) { return Path() + "/" + name; }
    /// The files the build makes and the game streams (the splash video): VELMONTRA_MEDIA, else
    /// the installed copy, else the build's own media folder.
    static std::string StreamingAssets();
};
