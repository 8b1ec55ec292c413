#pragma once
/// Where the game keeps the player's files and where it reads its JSON assets from.
///
/// The app sets both at start-up from its options; without that, the data folder comes from
/// VELMONTRA_DATA (or the user's data directory) and the assets from VELMONTRA_ASSETS.

#include <string>

class GameFolders {
public:
    /// Set by the app before the first save or asset read; empty means "ask the environment".
    static inline std::string data;
    static inline std::string assets;

    /// The persistent data folder, created if missing.
    static std::string Data();
    /// The asset folder.
    static std::string Assets();
};
